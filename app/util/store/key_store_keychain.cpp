// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "key_store_keychain.h"

#include "key_store.h"
#include "secret_service.h"

#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {

template<typename Job>
std::unique_ptr<Job> newJob(const QString &service, const QString &account)
{
    auto job = std::make_unique<Job>(service);
    job->setAutoDelete(false);
    // Never fall back to a plain settings file when no credential store answers.
    job->setInsecureFallback(false);
    job->setKey(account);
    return job;
}

template<typename Job>
QCoro::Task<> run(Job &job)
{
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
}

// QtKeychain keeps its entries in the desktop's Secret Service, except on a KDE desktop, where it
// keeps them in KWallet's own store: there a Secret Service may still hold older entries of the
// same names, which are not the ones QtKeychain writes.
bool entriesInSecretService()
{
    return !qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QLatin1String("KDE"), Qt::CaseInsensitive)
           && qEnvironmentVariableIsEmpty("KDE_FULL_SESSION");
}

} // namespace

QCoro::Task<std::optional<QByteArray>> KeychainSecretStore::read(QString service, QString account)
{
    // Where QtKeychain keeps its entries in the Secret Service, that is asked directly first;
    // QtKeychain answers what it cannot.
    if (entriesInSecretService()) {
        if (std::optional<QByteArray> found =
                co_await SecretService::find(QDBusConnection::sessionBus(), service, account))
            co_return found;
    }
    auto job = newJob<QKeychain::ReadPasswordJob>(service, account);
    co_await run(*job);
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    // A store that is absent, locked or refuses is not an empty one.
    if (job->error() != QKeychain::NoError)
        throw KeyStoreUnavailable(job->errorString());
    co_return std::optional<QByteArray>(job->binaryData());
}

QCoro::Task<> KeychainSecretStore::write(QString service, QString account, QByteArray secret)
{
    auto job = newJob<QKeychain::WritePasswordJob>(service, account);
    job->setBinaryData(secret);
    co_await run(*job);
    if (job->error() != QKeychain::NoError)
        throw KeyStoreUnavailable(job->errorString());
}

QCoro::Task<> KeychainSecretStore::remove(QString service, QString account)
{
    auto job = newJob<QKeychain::DeletePasswordJob>(service, account);
    co_await run(*job);
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        throw KeyStoreUnavailable(job->errorString());
}

void KeychainKeyStore::openAhead()
{
    if (entriesInSecretService())
        SecretService::openAhead(QDBusConnection::sessionBus(), QLatin1String(Service), QLatin1String(Entry));
}

KeychainKeyStore::KeychainKeyStore(std::shared_ptr<SecretStore> entries)
    : m_entries(std::move(entries))
{
}

QCoro::Task<std::optional<QByteArray>> KeychainKeyStore::fetchKey()
{
    try {
        co_return co_await m_entries->read(QLatin1String(Service), QLatin1String(Entry));
    } catch (const KeyStoreUnavailable &e) {
        // No new key may follow a store that cannot be read.
        throw KeyStoreUnavailable(
            QStringLiteral("cannot read the box key from the credential store: %1").arg(QString::fromUtf8(e.what())));
    }
}

QCoro::Task<> KeychainKeyStore::storeKey(QByteArray key)
{
    try {
        co_await m_entries->write(QLatin1String(Service), QLatin1String(Entry), std::move(key));
    } catch (const KeyStoreUnavailable &e) {
        throw KeyStoreUnavailable(
            QStringLiteral("cannot keep the box key in the credential store: %1").arg(QString::fromUtf8(e.what())));
    }
}
