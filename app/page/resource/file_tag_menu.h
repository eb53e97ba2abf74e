// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/tr.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtGlobal>

#include <optional>

class QToolButton;
class QWidget;

namespace FileTagMenu {

// The stored file tags as a menu under `button`, `noneText` (no tag, -1) first, made again after a
// language switch while the menu is open: the tag chosen, -1 when the menu closed without a
// choice; none once `page` has gone meanwhile.
QCoro::Task<std::optional<qint64>> ask(QWidget *page, QToolButton *button, Tr::Make noneText);
// The menu button's text: the chosen tag's name, `noneText` for none (-1) or one not stored.
QString buttonText(qint64 tag, const QString &noneText);

} // namespace FileTagMenu
