// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "key_store_memory.h"

// Stands in for a credential store with plain members, so a caller can preset or inspect contents
// and switch on failure. Each operation checks failing before it touches the stored data, and the
// exception reaches whoever awaits the task.
QCoro::Task<std::optional<QByteArray>> MemoryKeyStore::fetchKey()
{
    // Counted before the failure check, so refused fetches count too.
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
    // Counted only once accepted; a refused store changes neither the count nor the key.
    ++stores;
    key = std::move(newKey);
    co_return;
}

namespace {

// "Morvane" and "box-key" give "Morvane/box-key".
QString entryName(const QString &service, const QString &account)
{
    return service + QLatin1Char('/') + account;
}

} // namespace

QCoro::Task<std::optional<QByteArray>> MemorySecretStore::read(QString service, QString account)
{
    if (failing)
        throw KeyStoreUnavailable(QStringLiteral("the credential store cannot be reached"));
    const auto found = entries.constFind(entryName(service, account));
    // An absent entry is an empty result, kept apart from a store that fails.
    co_return found == entries.cend() ? std::nullopt : std::optional<QByteArray>(*found);
}

QCoro::Task<> MemorySecretStore::write(QString service, QString account, QByteArray secret)
{
    if (failing)
        throw KeyStoreUnavailable(QStringLiteral("the credential store cannot be reached"));
    entries.insert(entryName(service, account), secret);
    co_return;
}

QCoro::Task<> MemorySecretStore::remove(QString service, QString account)
{
    if (failing)
        throw KeyStoreUnavailable(QStringLiteral("the credential store cannot be reached"));
    // Removing an absent entry is no error.
    entries.remove(entryName(service, account));
    co_return;
}
