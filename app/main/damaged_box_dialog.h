// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

// The start-up's questions and notices about the local data, shown before or over the window.
namespace DamagedBoxDialog {

// Asks whether to set the damaged box aside and go on; true when the operator agrees.
bool ask(const QString &box, const QString &reason);
// Tells which damaged boxes were set aside, once the window is up.
void showNotices();
// Says why the start failed, so the operator is never left without a window.
void showStartFailure(const QString &reason);

} // namespace DamagedBoxDialog
