// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "key_store_memory.h"

QCoro::Task<std::optional<QByteArray>> MemoryKeyStore::fetchKey()
{
    ++fetches;
    if (failing)
        throw KeyStoreUnavailable(QStringLiteral("the credential store cannot be reached"));
    // A copy: QCoro 0.8 moves from an lvalue given to co_return.
    co_return std::optional<QByteArray>(key);
}

QCoro::Task<> MemoryKeyStore::storeKey(QByteArray newKey)
{
    if (failing)
        throw KeyStoreUnavailable(QStringLiteral("the credential store cannot be reached"));
    ++stores;
    key = std::move(newKey);
    co_return;
}
