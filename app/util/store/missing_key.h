// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <functional>

// The credential store holds no box key while sealed boxes are on disk: a new key would make them
// all unreadable, so none is made unless the operator sets the old boxes aside.
namespace MissingKey {

enum class Choice {
    TryAgain, // the operator has put the key back into the credential store: ask the store again
    SetAside, // keep the old boxes' files aside and begin with a new key and empty boxes
    Quit,     // stop the start, touching nothing
};

// The operator's choice, given how many sealed boxes are on disk. The application installs it;
// without it the start stops. Asked on the window's thread.
using Ask = std::function<Choice(int sealedBoxes)>;
void setAsk(Ask ask);
bool askInstalled();
Choice ask(int sealedBoxes);

} // namespace MissingKey
