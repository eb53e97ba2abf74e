// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "db_util.h"

#include "key_store_keychain.h"
#include "missing_key.h"
#include "model/login_model.h"
#include "model/record_types.h"
#include "settings.h"
#include "settings_records.h"
#include "util/box/box_set_aside.h"
#include "util/box/deferred_box.h"
#include "util/box/sealed_box.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/log/secret_mask.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>
#include <openssl/crypto.h>

#include <algorithm>
#include <exception>
#include <vector>

namespace {

struct BoxSlot
{
    Box *DBUtil::*field;
    const char *name;
    bool cacheOnly = false; // only copies of the back-end's data: set aside and refilled when damaged
    // A table that grows with use (the chats' messages and contacts): once large, it is read from
    // its file only when something first asks for it, not with the rest of the store.
    bool grows = false;
};

// The boxes in their opening order.
const BoxSlot Boxes[] = {
    {&DBUtil::sys, "core"},
    {&DBUtil::contact, "contact", false, true},
    {&DBUtil::waContact, "waContact", false, true},
    {&DBUtil::message, "wsMsg", false, true},
    {&DBUtil::waMessage, "waMsg", false, true},
    {&DBUtil::waTemplate, "waTemplate"},
    {&DBUtil::resp, "apiRespCache", true},
    {&DBUtil::wsConfig, "wsConfig"},
    {&DBUtil::android, "android"},
    {&DBUtil::browser, "browser"},
    {&DBUtil::country, "country", true},
    {&DBUtil::contactCategory, "contactCategory", true},
    {&DBUtil::chatGroup, "wsChatGroup"},
    {&DBUtil::fbrowser, "fbrowser"},
    {&DBUtil::manager, "manager", true},
    {&DBUtil::website, "website"},
    {&DBUtil::websiteUser, "websiteUser"},
    {&DBUtil::websiteVisitor, "websiteVisitor"},
    {&DBUtil::websiteVisitorMessage, "websiteVisitorMessage", false, true},
    {&DBUtil::label, "label", true},
    {&DBUtil::proxyGroup, "proxyGroup", true},
    {&DBUtil::ftag, "ftag", true},
    {&DBUtil::quentaData, "quenta4"},
    {&DBUtil::quentaTask, "quenta_task4"},
    {&DBUtil::simLog, "sim_launch_log"},
};

// A box whose file is larger than this waits for the first screen before it is read, and a
// growing table that large waits for something to ask for it.
constexpr qint64 LargeBoxBytes = 4 * 1024 * 1024;

// The size of a box's file, with the rows not yet checkpointed in the write-ahead file beside it.
qint64 fileBytes(const QString &folder, const QString &name)
{
    const QString file = folder + QLatin1Char('/') + SealedBox::fileName(name);
    return QFileInfo(file).size() + QFileInfo(file + QStringLiteral("-wal")).size();
}

// The boxes as they are started: the settings box, then the others smallest file first, so that
// the many small boxes a screen asks for are open while the few large ones are still being read.
std::vector<BoxSlot> openingOrder(const QString &folder)
{
    std::vector<std::pair<qint64, BoxSlot>> sized;
    for (const BoxSlot &slot : Boxes) {
        const qint64 size = fileBytes(folder, QLatin1String(slot.name));
        sized.emplace_back(slot.field == &DBUtil::sys ? -1 : size, slot);
    }
    std::stable_sort(sized.begin(), sized.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<BoxSlot> order;
    for (const auto &[size, slot] : sized)
        order.push_back(slot);
    return order;
}

// Wakes the callers that arrive while an earlier call is still opening the boxes. It lives as long
// as the process: a waiter may be woken after the call that opened has ended.
class OpenGate : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void finished();
};

// A fetch of the box key started ahead of the opening, and the store it asked.
struct KeyAhead
{
    std::shared_ptr<KeyStore> store;
    QCoro::Task<std::optional<QByteArray>> fetch;
};

struct Shared
{
    std::shared_ptr<KeyStore> keyStore;
    std::optional<KeyAhead> keyAhead;
    bool started = false;     // the settings box is open, the others are opening or open
    bool open = false;        // every box is open
    bool opening = false;     // the settings box is being opened
    bool awaitingAll = false; // the other boxes are being awaited
    OpenGate *gate = new OpenGate;
    QString error;              // why the last opening failed
    std::exception_ptr failure; // and its error, of its own kind
    // Told when a history read only once asked for cannot be opened.
    std::function<void(const QString &)> onLateFailure;
};

Shared &shared()
{
    static Shared s;
    return s;
}

// Throws the last opening's error again, of its own kind.
[[noreturn]] void rethrowFailure(const Shared &s)
{
    if (s.failure)
        std::rethrow_exception(s.failure);
    throw BoxError(s.error);
}

// Keeps why an opening failed, for this call and every call waiting on it.
void keepOpeningFailure(Shared &s, const std::exception &e)
{
    s.error = QString::fromUtf8(e.what());
    s.failure = dynamic_cast<const BoxError *>(&e) ? std::current_exception() : nullptr;
}

// Waits while another call's opening is under way (`busy`), then throws its failure unless
// `reached` came true.
template<typename Busy>
QCoro::Task<> awaitOpeningUnderWay(Shared &s, Busy busy, const bool &reached)
{
    while (busy())
        co_await qCoro(s.gate, &OpenGate::finished);
    if (!reached)
        rethrowFailure(s);
}

// The sealed boxes' files in the folder (not the plain form an older installation left).
QStringList sealedBoxFiles(const QString &folder)
{
    QStringList out;
    for (const QString &file : QDir(folder).entryList({QStringLiteral("*.box")}, QDir::Files, QDir::Name))
        if (!file.endsWith(QLatin1String(".plain.box")))
            out << file;
    return out;
}

// The key from the store; the fetch holds the store until it has answered.
QCoro::Task<std::optional<QByteArray>> fetchFrom(std::shared_ptr<KeyStore> store)
{
    co_return co_await store->fetchKey();
}

// The installation's key from the store (the one set, or the platform's credential store). A key
// is made only where no sealed box could need the old one: on a first start, or once the
// operator has set the old boxes aside. The first answer is the fetch started ahead, when it
// asked the same store.
QCoro::Task<QByteArray> obtainKey(const QString &folder)
{
    std::shared_ptr<KeyStore> storeHeld = shared().keyStore;
    std::optional<KeyAhead> ahead = std::exchange(shared().keyAhead, std::nullopt);
    if (ahead && storeHeld && ahead->store != storeHeld)
        ahead.reset();
    if (!storeHeld)
        storeHeld = ahead ? ahead->store : std::make_shared<KeychainKeyStore>();
    KeyStore &store = *storeHeld;
    for (;;) {
        std::optional<QByteArray> stored;
        if (ahead) {
            stored = co_await ahead->fetch;
            ahead.reset();
        } else {
            stored = co_await store.fetchKey();
        }
        if (stored) {
            // A key of the wrong size is not replaced: that would make every sealed box unreadable.
            if (stored->size() != BoxKeySize)
                throw BoxError(QStringLiteral("the box key in the credential store is damaged (%1 bytes)")
                                   .arg(stored->size()));
            co_return QByteArray(*stored);
        }
        const QStringList sealed = sealedBoxFiles(folder);
        if (!sealed.isEmpty()) {
            logger().error(QStringLiteral("the box key is missing from the credential store; %1 sealed boxes are in %2")
                               .arg(sealed.size())
                               .arg(folder));
            const MissingKey::Choice choice = MissingKey::ask(int(sealed.size()));
            if (choice == MissingKey::Choice::TryAgain)
                continue;
            if (choice != MissingKey::Choice::SetAside)
                throw BoxKeyMissing(QStringLiteral("the box key is missing from the credential store"));
            for (const QString &file : sealed) {
                const QString name = file.chopped(4);
                const QString kept = BoxSetAside::setAside(folder, name);
                logger().warning(QStringLiteral("box \"%1\" is set aside as %2: its key is missing").arg(name, kept));
            }
        }
        QByteArray key = newBoxKey();
        co_await store.storeKey(key);
        co_return key;
    }
}

} // namespace

struct DBUtil::Private
{
    std::vector<std::unique_ptr<Box>> boxes;
    QList<DeferredBox *> deferred;
    // The workers that open the other boxes; a few at once, so that a small box a screen wants
    // is not queued behind the largest one.
    QThreadPool pool;

    // Registers the record types, fetches the key and opens the settings box in place; every other
    // box starts opening on the pool and is put into its field at once.
    static QCoro::Task<> openFirst(DBUtil &db, OthersOpen others)
    {
        const QString folder = Tools::dbPath();
        registerRecordTypes();

        QByteArray key;
        try {
            key = co_await obtainKey(folder);
        } catch (const BoxError &) {
            throw;
        } catch (const std::exception &e) {
            throw KeyStoreUnavailable(QStringLiteral("the credential store failed: %1").arg(QString::fromUtf8(e.what())));
        }

        try {
            db.d->pool.setMaxThreadCount(3);
            for (const BoxSlot &slot : openingOrder(folder)) {
                const QString name = QLatin1String(slot.name);
                std::unique_ptr<Box> box;
                if (slot.field == &DBUtil::sys) {
                    box = BoxSetAside::open(folder, name, key, slot.cacheOnly, true);
                } else {
                    // The response cache starts empty at every start.
                    const bool empty = slot.field == &DBUtil::resp;
                    // A large box is read once the first screen is up (getInstance), unless
                    // something needs it before; a large history (a long-used installation's
                    // messages) only once something asks for it.
                    const bool large = fileBytes(folder, name) > LargeBoxBytes;
                    const DeferredBox::Opening opening = slot.grows && large ? DeferredBox::Opening::WhenAsked
                        : others == OthersOpen::WithWholeStore || large       ? DeferredBox::Opening::Later
                                                                              : DeferredBox::Opening::Now;
                    auto deferred = std::make_unique<DeferredBox>(folder, name, key, &db.d->pool, empty,
                                                                  slot.cacheOnly, opening);
                    if (opening == DeferredBox::Opening::WhenAsked)
                        deferred->setOnFailure(&Private::failedWhenAsked);
                    db.d->deferred.append(deferred.get());
                    box = std::move(deferred);
                }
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

    // A history asked for once the store was open could not be opened: a damaged file is set
    // aside when the operator agrees; otherwise the start-up is told, as of any box that fails.
    static void failedWhenAsked(DeferredBox &box)
    {
        const QString name = box.name();
        QString reason = box.errorText();
        if (box.failedDamaged()) {
            QPointer<DeferredBox> alive(&box);
            const bool setAside = BoxSetAside::ask(name, reason);
            if (!alive)
                return;
            if (setAside) {
                try {
                    box.setAsideAndReopen();
                    return;
                } catch (const std::exception &e) {
                    reason = QString::fromUtf8(e.what());
                }
            }
        }
        logger().error(QStringLiteral("box \"%1\" could not be opened when asked for: %2").arg(name, reason));
        if (const auto tell = shared().onLateFailure)
            QMetaObject::invokeMethod(
                qApp, [tell, reason] { tell(reason); }, Qt::QueuedConnection);
    }

    // Completes once every box is open but the large histories, which open when asked for;
    // throws the first failure in opening order.
    static QCoro::Task<> awaitAll(DBUtil &db)
    {
        QList<DeferredBox *> boxes;
        for (DeferredBox *box : std::as_const(db.d->deferred))
            if (!box->opensWhenAsked())
                boxes.append(box);
        for (DeferredBox *box : boxes)
            box->start();
        for (DeferredBox *box : boxes) {
            if (!box->isSettled())
                co_await qCoro(box, &DeferredBox::settled);
            // A damaged box that holds the operator's data is set aside only when they agree.
            if (box->failedDamaged() && BoxSetAside::ask(box->name(), box->errorText()))
                box->setAsideAndReopen();
            co_await box->whenOpen();
        }
    }

    // Ends a step of the opening (`underWay` its flag): a failed one leaves nothing half-open
    // behind, so that a later call starts again; the calls waiting on it are told, and its
    // failure is this call's too.
    static DBUtil *endStep(Shared &s, bool &underWay, const bool &reached)
    {
        if (!reached) {
            delete instance;
            instance = nullptr;
            s.started = false;
        }
        underWay = false;
        Q_EMIT s.gate->finished();
        if (!reached)
            rethrowFailure(s);
        return instance;
    }
};

DBUtil *DBUtil::instance = nullptr;

DBUtil::~DBUtil() = default;

QCoro::Task<DBUtil *> DBUtil::openForFirstWindow()
{
    return openForFirstWindow(OthersOpen::BesideFirstWindow);
}

QCoro::Task<DBUtil *> DBUtil::openForFirstWindow(OthersOpen others)
{
    Shared &s = shared();
    if (s.opening)
        co_await awaitOpeningUnderWay(
            s, [&s] { return s.opening; }, s.started);
    if (s.started)
        co_return instance;

    instance = new DBUtil;
    instance->d = std::make_unique<Private>();
    Settings::setBoxSource([] { return instance ? instance->sys : nullptr; });
    s.opening = true;
    s.error.clear();
    s.failure = nullptr;
    try {
        co_await Private::openFirst(*instance, others);
        s.started = true;
    } catch (const std::exception &e) {
        keepOpeningFailure(s, e);
    }
    co_return Private::endStep(s, s.opening, s.started);
}

QCoro::Task<DBUtil *> DBUtil::getInstance()
{
    Shared &s = shared();
    if (s.open)
        co_return instance;
    if (s.opening || s.awaitingAll) {
        // Another call is opening: its outcome is this call's.
        co_await awaitOpeningUnderWay(
            s, [&s] { return s.opening || s.awaitingAll; }, s.open);
        co_return instance;
    }
    DBUtil *db = co_await openForFirstWindow();
    if (s.open)
        co_return db;
    if (s.awaitingAll) {
        co_await awaitOpeningUnderWay(
            s, [&s] { return s.awaitingAll; }, s.open);
        co_return instance;
    }

    s.awaitingAll = true;
    try {
        co_await Private::awaitAll(*db);
        s.open = true;
    } catch (const std::exception &e) {
        keepOpeningFailure(s, e);
    }
    co_return Private::endStep(s, s.awaitingAll, s.open);
}

void DBUtil::setKeyStore(std::shared_ptr<KeyStore> store)
{
    shared().keyStore = std::move(store);
}

void DBUtil::fetchKeyAhead()
{
    Shared &s = shared();
    if (s.opening || s.started || s.keyAhead)
        return;
    std::shared_ptr<KeyStore> store = s.keyStore ? s.keyStore : std::make_shared<KeychainKeyStore>();
    QCoro::Task<std::optional<QByteArray>> fetch = fetchFrom(store);
    s.keyAhead = KeyAhead{std::move(store), std::move(fetch)};
}

void DBUtil::setOnLateFailure(std::function<void(const QString &)> tell)
{
    shared().onLateFailure = std::move(tell);
}

bool DBUtil::isOpen()
{
    return shared().open;
}

void DBUtil::close()
{
    delete instance;
    instance = nullptr;
    shared().open = false;
    shared().started = false;
    shared().keyAhead.reset();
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
