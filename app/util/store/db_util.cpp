// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "db_util.h"

#include "util/box/sealed_box.h"
#include "key_store_keychain.h"
#include "model/login_model.h"
#include "model/record_types.h"
#include "util/log/secret_mask.h"
#include "settings.h"
#include "util/config/tools_paths.h"

#include <QCoro/QCoroSignal>

#include <openssl/crypto.h>

#include <vector>

namespace {

struct BoxSlot
{
    Box *DBUtil::*field;
    const char *name;
};

// The boxes in their opening order.
const BoxSlot Boxes[] = {
    {&DBUtil::sys, "core"},
    {&DBUtil::contact, "contact"},
    {&DBUtil::waContact, "waContact"},
    {&DBUtil::message, "wsMsg"},
    {&DBUtil::waMessage, "waMsg"},
    {&DBUtil::waTemplate, "waTemplate"},
    {&DBUtil::resp, "apiRespCache"},
    {&DBUtil::wsConfig, "wsConfig"},
    {&DBUtil::android, "android"},
    {&DBUtil::browser, "browser"},
    {&DBUtil::country, "country"},
    {&DBUtil::contactCategory, "contactCategory"},
    {&DBUtil::chatGroup, "wsChatGroup"},
    {&DBUtil::fbrowser, "fbrowser"},
    {&DBUtil::manager, "manager"},
    {&DBUtil::website, "website"},
    {&DBUtil::websiteUser, "websiteUser"},
    {&DBUtil::websiteVisitor, "websiteVisitor"},
    {&DBUtil::websiteVisitorMessage, "websiteVisitorMessage"},
    {&DBUtil::label, "label"},
    {&DBUtil::proxyGroup, "proxyGroup"},
    {&DBUtil::ftag, "ftag"},
    {&DBUtil::quentaData, "quenta4"},
    {&DBUtil::quentaTask, "quenta_task4"},
    {&DBUtil::simLog, "sim_launch_log"},
};

// Wakes the callers of getInstance that arrive while the first call is still opening the boxes.
class OpenGate : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void finished();
};

struct Shared
{
    std::shared_ptr<KeyStore> keyStore;
    bool open = false;
    OpenGate *gate = nullptr; // set while the boxes are being opened
    QString error;            // why the last opening failed
};

Shared &shared()
{
    static Shared s;
    return s;
}

} // namespace

struct DBUtil::Private
{
    std::vector<std::unique_ptr<SealedBox>> boxes;

    static QCoro::Task<> openAll(DBUtil &db)
    {
        const QString folder = Tools::dbPath();
        registerRecordTypes();

        std::shared_ptr<KeyStore> store = shared().keyStore;
        if (!store)
            store = std::make_shared<KeychainKeyStore>();
        QByteArray key;
        try {
            key = co_await store->fetchOrCreateKey();
        } catch (const BoxError &) {
            throw;
        } catch (const std::exception &e) {
            throw BoxError(QStringLiteral("the credential store failed: %1").arg(QString::fromUtf8(e.what())));
        }
        if (key.size() != BoxKeySize)
            throw BoxError(QStringLiteral("the credential store gave a box key of %1 bytes").arg(key.size()));

        try {
            for (const BoxSlot &slot : Boxes) {
                auto box = SealedBox::open(folder, QLatin1String(slot.name), key);
                db.*(slot.field) = box.get();
                db.d->boxes.push_back(std::move(box));
            }
        } catch (...) {
            OPENSSL_cleanse(key.data(), size_t(key.size()));
            throw;
        }
        OPENSSL_cleanse(key.data(), size_t(key.size()));

        // Secrets kept by an earlier session stay out of the log from the start.
        if (const auto user = Settings::user.find())
            SecretMask::addSecret(user->token);
        Settings::password.find();
    }
};

DBUtil *DBUtil::instance = nullptr;

DBUtil::~DBUtil() = default;

QCoro::Task<DBUtil *> DBUtil::getInstance()
{
    Shared &s = shared();
    if (s.open)
        co_return instance;
    if (s.gate) {
        co_await qCoro(s.gate, &OpenGate::finished);
        if (!s.open)
            throw BoxError(s.error);
        co_return instance;
    }

    instance = new DBUtil;
    instance->d = std::make_unique<Private>();
    const auto gate = std::make_unique<OpenGate>();
    s.gate = gate.get();
    s.error.clear();
    try {
        co_await Private::openAll(*instance);
        s.open = true;
    } catch (const std::exception &e) {
        s.error = QString::fromUtf8(e.what());
    }
    if (!s.open) {
        // Nothing half-open stays behind: a later call starts again.
        delete instance;
        instance = nullptr;
    }
    s.gate = nullptr;
    Q_EMIT gate->finished();
    if (!s.open)
        throw BoxError(s.error);
    co_return instance;
}

void DBUtil::setKeyStore(std::shared_ptr<KeyStore> store)
{
    shared().keyStore = std::move(store);
}

void DBUtil::resetForTest()
{
    delete instance;
    instance = nullptr;
    shared().open = false;
}

void DBUtil::setLoginUser(const std::optional<LoginModel> &user)
{
    if (user) {
        SecretMask::addSecret(user->token);
        Settings::user.set(*user);
    } else {
        // The token stays masked: requests that carried it may still be logged after sign-out.
        Settings::user.remove();
    }
}

#include "db_util.moc"
