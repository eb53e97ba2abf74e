// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QHash>
#include <QRgb>
#include <QString>

// The edition's settings. This build is the edition "morvane"; the other entries are kept as data.
namespace Mv {

inline constexpr auto Edition = "morvane";
QString edition();

// The editions the tables name.
namespace Editions {
inline const QString morvane = QStringLiteral("morvane");
inline const QString quenta = QStringLiteral("quenta");
inline const QString ostra = QStringLiteral("ostra");
inline const QString belk = QStringLiteral("belk");
} // namespace Editions

const QHash<QString, QRgb> &color1();
const QHash<QString, QRgb> &color2();
const QHash<QString, QRgb> &fcolor1();
const QHash<QString, QRgb> &fcolor2();
const QHash<QString, QRgb> &fcolor3();
const QHash<QString, QString> &docPath();
// The update feeds and browser archives of the editions: mv_downloads.h.

} // namespace Mv
