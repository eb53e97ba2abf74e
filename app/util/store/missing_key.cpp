// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "missing_key.h"

namespace MissingKey {
namespace {

// Keeps one process-wide callback in a function-local static, empty until setAsk() fills it; ask()
// answers Quit while it is empty.
Ask &installed()
{
    static Ask ask;
    return ask;
}

} // namespace

void setAsk(Ask ask)
{
    installed() = std::move(ask);
}

bool askInstalled()
{
    return bool(installed());
}

Choice ask(int sealedBoxes)
{
    return installed() ? installed()(sealedBoxes) : Choice::Quit;
}

} // namespace MissingKey
