// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "key_store_wa.h"

#include "settings.h"
#include "util/log/logger.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace WaCredentials {
namespace {

// Splits Business API credentials from their accounts, around one process-wide state: the store
// and the pairs remembered by account id. moveStored() loads that memory from the store or the
// settings, keep() compares each later list with it to find the entries to write or remove, and
// filled() puts the pairs back. Since keep() works from the difference, it can remove only entries
// that were remembered before.
struct Pair
{
    QString apikey;
    QString apipwd;
};

struct State
{
    std::shared_ptr<SecretStore> store;
    QHash<qint64, Pair> known;
};

State &state()
{
    static State s;
    return s;
}

QByteArray pack(const Pair &pair)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("apikey"), pair.apikey}, {QStringLiteral("apipwd"), pair.apipwd}})
        .toJson(QJsonDocument::Compact);
}

// Text that is not a JSON object, or lacks a field, gives empty strings rather than an error.
Pair unpack(const QByteArray &secret)
{
    const QJsonObject object = QJsonDocument::fromJson(secret).object();
    return {object.value(QStringLiteral("apikey")).toString(), object.value(QStringLiteral("apipwd")).toString()};
}

QList<WaAccount> storedAccounts()
{
    QList<WaAccount> out;
    for (const QVariant &item : Settings::waBusinessApi.get())
        if (item.canConvert<WaAccount>())
            out << item.value<WaAccount>();
    return out;
}

// Writes and removals in the background, in the order given.
QCoro::Task<> update(std::shared_ptr<SecretStore> store, QList<std::pair<qint64, std::optional<Pair>>> changes)
{
    // Both parameters are held by value, so the store and the list outlive the waits.
    for (const auto &[id, pair] : changes) {
        // Caught per entry, so one failure does not stop the changes after it.
        try {
            if (pair)
                co_await store->write(QLatin1String(Service), entryOf(id), pack(*pair));
            else
                co_await store->remove(QLatin1String(Service), entryOf(id));
        } catch (const std::exception &e) {
            logger().warning(QStringLiteral("the credentials of Business API account %1 are not in the credential store: %2")
                                 .arg(id)
                                 .arg(QString::fromUtf8(e.what())));
        }
    }
}

} // namespace

QString entryOf(qint64 accountId)
{
    return QStringLiteral("wa-api-account-%1").arg(accountId);
}

void setStore(std::shared_ptr<SecretStore> store)
{
    state().store = std::move(store);
}

bool hasStore()
{
    return state().store != nullptr;
}

// Accounts must come in with their credentials filled: an empty pair counts as a change and
// replaces the remembered one.
QList<WaAccount> keep(QList<WaAccount> accounts)
{
    State &s = state();
    // With 1 and 2 remembered, a list of 1 unchanged and 3 gives a write for 3 and a removal for
    // 2.
    QList<std::pair<qint64, std::optional<Pair>>> changes;
    QHash<qint64, Pair> known;
    for (WaAccount &account : accounts) {
        const Pair pair{account.apikey, account.apipwd};
        const auto before = s.known.constFind(account.id);
        if (before == s.known.cend() || before->apikey != pair.apikey || before->apipwd != pair.apipwd)
            changes.append({account.id, pair});
        known.insert(account.id, pair);
        account.apikey.clear();
        account.apipwd.clear();
    }
    for (auto it = s.known.cbegin(); it != s.known.cend(); ++it)
        if (!known.contains(it.key()))
            changes.append({it.key(), std::nullopt});
    s.known = known;
    if (s.store && !changes.isEmpty())
        update(s.store, changes);
    return accounts;
}

WaAccount filled(WaAccount account)
{
    // An unknown id gives an empty pair, which overwrites whatever the account held.
    const Pair pair = state().known.value(account.id);
    account.apikey = pair.apikey;
    account.apipwd = pair.apipwd;
    return account;
}

QCoro::Task<> moveStored()
{
    const std::shared_ptr<SecretStore> store = state().store;
    QList<WaAccount> accounts = storedAccounts();
    QHash<qint64, Pair> known;
    bool moved = false;
    try {
        for (WaAccount &account : accounts) {
            // Only an account with both fields empty is read back; one filled field is enough to
            // move it.
            if (account.apikey.isEmpty() && account.apipwd.isEmpty()) {
                if (!store)
                    continue;
                const std::optional<QByteArray> secret = co_await store->read(QLatin1String(Service), entryOf(account.id));
                if (secret)
                    known.insert(account.id, unpack(*secret));
                continue;
            }
            const Pair pair{account.apikey, account.apipwd};
            if (store)
                co_await store->write(QLatin1String(Service), entryOf(account.id), pack(pair));
            known.insert(account.id, pair);
            account.apikey.clear();
            account.apipwd.clear();
            moved = true;
        }
    } catch (const std::exception &e) {
        // Nothing is lost: the settings box keeps what the store could not take.
        logger().warning(QStringLiteral("the Business API credentials stay where they are: %1").arg(QString::fromUtf8(e.what())));
        co_return;
    }
    // Reached only when the whole loop succeeded; a failure leaves the earlier memory as it was.
    state().known = known;
    // Saved after the writes were awaited, so the settings give up no value before the store has
    // it. Without a store they stay the lasting copy.
    if (moved && store)
        Settings::waBusinessApi.set(Settings::variants(accounts));
}

void forget()
{
    state().known.clear();
}

} // namespace WaCredentials
