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

QCoro::Task<QByteArray> KeychainKeyStore::fetchOrCreateKey()
{
    auto read = newJob<QKeychain::ReadPasswordJob>();
    co_await run(*read);
    if (read->error() == QKeychain::NoError) {
        const QByteArray key = read->binaryData();
        // A key of the wrong size is not replaced: that would make every sealed box unreadable.
        if (key.size() != BoxKeySize)
            throw BoxError(QStringLiteral("the box key in the credential store is damaged (%1 bytes)").arg(key.size()));
        co_return key;
    }
    // Only a missing entry makes a new key; a store that is locked or absent must not.
    if (read->error() != QKeychain::EntryNotFound)
        throw BoxError(QStringLiteral("cannot read the box key from the credential store: %1").arg(read->errorString()));

    const QByteArray key = newBoxKey();
    auto write = newJob<QKeychain::WritePasswordJob>();
    write->setBinaryData(key);
    co_await run(*write);
    if (write->error() != QKeychain::NoError)
        throw BoxError(QStringLiteral("cannot keep the box key in the credential store: %1").arg(write->errorString()));
    co_return key;
}
