// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "balance_ext.h"

#include "generated/l10n.h"

#include <generated/l10n.h>

namespace BalanceExt {

ColouredText getIo(const BalanceModel &record)
{
    switch (record.io) {
    case 0:
        return {S::a24(), Colour::Green};
    case 1:
        return {S::a25(), Colour::Red};
    default:
        return {QString(), Colour::Red};
    }
}

ColouredText getCate(const BalanceModel &record)
{
    switch (record.cate) {
    case 0:
        return {S::a27(), Colour::Green};
    case 1:
        return {S::a28(), Colour::Green};
    case 2:
        return {S::a29(), Colour::Red};
    case 3:
        return {S::a30(), Colour::Red};
    default:
        return {QString(), Colour::Red};
    }
}

ColouredText getStatue(const BalanceModel &record)
{
    switch (record.statue) {
    case 0:
        return {S::a32(), Colour::Blue};
    case 1:
        return {S::a33(), Colour::BlueGrey};
    case 2:
        return {S::a34(), Colour::Green};
    case 3:
        return {S::a35(), Colour::Red};
    default:
        return {QString(), Colour::Red};
    }
}

} // namespace BalanceExt
