// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "key_store_keychain.h"

#include "key_store.h"

#include <qt6keychain/keychain.h>

#include <QCoro/QCoroSignal>

#include <memory>

namespace {

template<typename Job>
std::unique_ptr<Job> newJob()
{
    auto job = std::make_unique<Job>(QLatin1String(KeychainKeyStore::Service));
    job->setAutoDelete(false);
    // Never fall back to a plain settings file when no credential store answers.
    job->setInsecureFallback(false);
    job->setKey(QLatin1String(KeychainKeyStore::Entry));
    return job;
}

template<typename Job>
QCoro::Task<> run(Job &job)
{
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
}

} // namespace

QCoro::Task<std::optional<QByteArray>> KeychainKeyStore::fetchKey()
{
    auto read = newJob<QKeychain::ReadPasswordJob>();
    co_await run(*read);
    if (read->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    // A store that is absent, locked or refuses is not an empty one: no new key may follow.
    if (read->error() != QKeychain::NoError)
        throw KeyStoreUnavailable(
            QStringLiteral("cannot read the box key from the credential store: %1").arg(read->errorString()));
    co_return std::optional<QByteArray>(read->binaryData());
}

QCoro::Task<> KeychainKeyStore::storeKey(QByteArray key)
{
    auto write = newJob<QKeychain::WritePasswordJob>();
    write->setBinaryData(key);
    co_await run(*write);
    if (write->error() != QKeychain::NoError)
        throw KeyStoreUnavailable(
            QStringLiteral("cannot keep the box key in the credential store: %1").arg(write->errorString()));
}
