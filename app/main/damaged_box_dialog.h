// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/store/missing_key.h"

#include <QString>

// The start-up's questions and notices about the local data, shown before or over the window.
namespace DamagedBoxDialog {

// Asks whether to set the damaged box aside and go on; true when the operator agrees.
bool ask(const QString &box, const QString &reason);
// The box key is missing while sealed boxes are on disk: try the credential store again once the
// key is back, set the old boxes aside, or quit.
MissingKey::Choice askMissingKey(int sealedBoxes);
// Tells which damaged boxes were set aside, once the window is up.
void showNotices();
// Says why the start failed, so the operator is never left without a window.
void showStartFailure(const QString &reason);
// Says that no credential store can be reached, so the local data cannot be opened.
void showNoKeyStore(const QString &reason);

} // namespace DamagedBoxDialog
