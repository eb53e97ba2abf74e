// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "libx.h"

#include <QHash>
#include <QRgb>
#include <QString>

// The edition's settings. This build is the edition "morvane"; the other entries are kept as data.
// Each table is built on first use and kept, so updateUrl and chrome reflect the route as it was
// then (a change of `net` reaches them at the next start).
namespace Mv {

inline constexpr auto Edition = "morvane";
QString edition();

const QHash<QString, QRgb> &color1();
const QHash<QString, QRgb> &color2();
const QHash<QString, QRgb> &fcolor1();
const QHash<QString, QRgb> &fcolor2();
const QHash<QString, QRgb> &fcolor3();
const QHash<QString, QString> &docPath();
const QHash<QString, QString> &updateUrl();
const QHash<QString, Libx> &chrome();

// The tables are built once per process; tests rebuild them.
void resetForTest();

} // namespace Mv
