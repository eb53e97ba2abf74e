// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "key_store_memory.h"

QCoro::Task<QByteArray> MemoryKeyStore::fetchOrCreateKey()
{
    ++fetches;
    if (failing)
        throw BoxError(QStringLiteral("the credential store cannot be reached"));
    if (!key)
        key = newBoxKey();
    // A copy: QCoro 0.8 moves from an lvalue given to co_return.
    co_return QByteArray(*key);
}
