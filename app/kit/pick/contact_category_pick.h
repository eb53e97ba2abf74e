// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QtGlobal>

#include <optional>

class QWidget;

namespace ContactCategoryPick {

// The one category chosen in the contact categories' picker over `context`, with nothing
// preselected; none when the picker is closed without one.
QCoro::Task<std::optional<qint64>> one(QWidget *context);

} // namespace ContactCategoryPick
