// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "four_key_calls.h"

#include <QHash>

namespace FourKeyCalls {

ListOrder &orderOf(const QString &listPath)
{
    static QHash<QString, ListOrder> orders;
    return orders[listPath];
}

} // namespace FourKeyCalls
