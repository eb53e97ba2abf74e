// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "secret_service.h"

#include "util/log/logger.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QList>
#include <QMutex>
#include <QScopeGuard>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>

namespace SecretService {
namespace {

const QString Name = QStringLiteral("org.freedesktop.secrets");
const QString ServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString ServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString ItemInterface = QStringLiteral("org.freedesktop.Secret.Item");
const QString SessionInterface = QStringLiteral("org.freedesktop.Secret.Session");
const QString Algorithm = QStringLiteral("dh-ietf1024-sha256-aes128-cbc-pkcs7");

// The service answers in milliseconds; one that does not is left to QtKeychain, which waits longer.
std::atomic<int> callTimeoutMs{int(CallTimeout.count())};
constexpr int PrimeBytes = 128;
constexpr int PrivateBits = 256;
constexpr int AesKeyBytes = 16;
constexpr int AesBlockBytes = 16;
// Far above any entry this application keeps (a box key, a pair of API credentials).
constexpr int MaxSecretBytes = 64 * 1024;

struct BnFree
{
    void operator()(BIGNUM *value) const { BN_clear_free(value); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;

struct BnCtxFree
{
    void operator()(BN_CTX *ctx) const { BN_CTX_free(ctx); }
};

struct CipherFree
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

struct KdfFree
{
    void operator()(EVP_KDF_CTX *ctx) const { EVP_KDF_CTX_free(ctx); }
};

// Wipes what it holds when it goes.
class SecretBytes
{
public:
    explicit SecretBytes(qsizetype size)
        : m_bytes(size, '\0')
    {
    }
    ~SecretBytes() { OPENSSL_cleanse(m_bytes.data(), size_t(m_bytes.size())); }
    SecretBytes(const SecretBytes &) = delete;
    SecretBytes &operator=(const SecretBytes &) = delete;

    unsigned char *data() { return reinterpret_cast<unsigned char *>(m_bytes.data()); }
    qsizetype size() const { return m_bytes.size(); }

private:
    QByteArray m_bytes;
};

// Our side of the session's key exchange: the group of RFC 2409's second Oakley group (a 1024-bit
// prime, generator 2), the shared value padded to the prime's length and drawn through HKDF-SHA256
// without salt or info into the AES-128 key, as the Secret Service defines the algorithm.
class Exchange
{
public:
    bool start()
    {
        m_prime.reset(BN_get_rfc2409_prime_1024(nullptr));
        m_private.reset(BN_secure_new());
        Bn generator(BN_new());
        Bn pub(BN_new());
        std::unique_ptr<BN_CTX, BnCtxFree> ctx(BN_CTX_secure_new());
        if (!m_prime || !m_private || !generator || !pub || !ctx || BN_set_word(generator.get(), 2) != 1)
            return false;
        // A private value of 256 bits: far above the 160 the group's strength asks for, and a
        // quarter of the work of one as long as the prime.
        if (BN_priv_rand(m_private.get(), PrivateBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) != 1)
            return false;
        BN_set_flags(m_private.get(), BN_FLG_CONSTTIME);
        if (BN_mod_exp(pub.get(), generator.get(), m_private.get(), m_prime.get(), ctx.get()) != 1)
            return false;
        m_public = QByteArray(BN_num_bytes(pub.get()), Qt::Uninitialized);
        BN_bn2bin(pub.get(), reinterpret_cast<unsigned char *>(m_public.data()));
        return true;
    }

    const QByteArray &publicValue() const { return m_public; }

    // The AES key both sides derive from the service's public value, or false for a value outside
    // (1, p - 1).
    bool aesKey(const QByteArray &peer, std::array<unsigned char, AesKeyBytes> &key) const
    {
        if (peer.isEmpty() || peer.size() > PrimeBytes)
            return false;
        Bn peerValue(BN_bin2bn(reinterpret_cast<const unsigned char *>(peer.constData()), int(peer.size()), nullptr));
        Bn upper(BN_dup(m_prime.get()));
        Bn shared(BN_secure_new());
        std::unique_ptr<BN_CTX, BnCtxFree> ctx(BN_CTX_secure_new());
        if (!peerValue || !upper || !shared || !ctx || BN_sub_word(upper.get(), 1) != 1)
            return false;
        if (BN_cmp(peerValue.get(), BN_value_one()) <= 0 || BN_cmp(peerValue.get(), upper.get()) >= 0)
            return false;
        if (BN_mod_exp(shared.get(), peerValue.get(), m_private.get(), m_prime.get(), ctx.get()) != 1)
            return false;
        SecretBytes ikm(PrimeBytes);
        if (BN_bn2binpad(shared.get(), ikm.data(), PrimeBytes) != PrimeBytes)
            return false;
        std::unique_ptr<EVP_KDF, decltype(&EVP_KDF_free)> kdf(EVP_KDF_fetch(nullptr, "HKDF", nullptr), &EVP_KDF_free);
        if (!kdf)
            return false;
        std::unique_ptr<EVP_KDF_CTX, KdfFree> kctx(EVP_KDF_CTX_new(kdf.get()));
        if (!kctx)
            return false;
        char digest[] = "SHA256";
        const OSSL_PARAM params[] = {
            OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
            OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, ikm.data(), size_t(ikm.size())),
            OSSL_PARAM_construct_end(),
        };
        return EVP_KDF_derive(kctx.get(), key.data(), key.size(), params) == 1;
    }

private:
    Bn m_prime;
    Bn m_private;
    QByteArray m_public;
};

// The AES-128-CBC plaintext with its PKCS#7 padding taken off, or nothing when it does not decrypt.
std::optional<QByteArray> decrypt(const std::array<unsigned char, AesKeyBytes> &key, const QByteArray &iv,
                                  const QByteArray &value)
{
    if (iv.size() != AesBlockBytes || value.isEmpty() || value.size() % AesBlockBytes != 0
        || value.size() > MaxSecretBytes)
        return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CipherFree> ctx(EVP_CIPHER_CTX_new());
    SecretBytes plain(value.size());
    int first = 0;
    int last = 0;
    if (!ctx
        || EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(),
                              reinterpret_cast<const unsigned char *>(iv.constData()))
               != 1
        || EVP_DecryptUpdate(ctx.get(), plain.data(), &first,
                             reinterpret_cast<const unsigned char *>(value.constData()), int(value.size()))
               != 1
        || EVP_DecryptFinal_ex(ctx.get(), plain.data() + first, &last) != 1)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char *>(plain.data()), first + last);
}

// Sends a call to the service at once; answer() awaits its reply.
QDBusPendingCall send(const QDBusConnection &bus, const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(Name, path, interface, method);
    message.setArguments(arguments);
    return bus.asyncCall(message, callTimeoutMs.load());
}

// The service's reply to a call sent, or nothing for an error, a timeout or no bus.
QCoro::Task<std::optional<QDBusMessage>> answer(QDBusPendingCall pending)
{
    QDBusPendingCallWatcher watcher(pending);
    if (!watcher.isFinished())
        co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    QDBusMessage reply = watcher.reply();
    if (reply.type() != QDBusMessage::ReplyMessage)
        co_return std::nullopt;
    co_return reply;
}

QDBusArgument attributes(const QString &service, const QString &account)
{
    QDBusArgument map;
    map.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<QString>());
    const std::array<std::pair<QString, QString>, 3> pairs{{
        {QLatin1String(ServiceAttribute), service},
        {QLatin1String(AccountAttribute), account},
        {QLatin1String(TypeAttribute), QLatin1String(Base64Type)},
    }};
    for (const auto &[key, value] : pairs) {
        map.beginMapEntry();
        map << key << value;
        map.endMapEntry();
    }
    map.endMap();
    return map;
}

// Closes the session when the read ends, without waiting for the answer.
class SessionClose
{
public:
    SessionClose(QDBusConnection bus, QString path)
        : m_bus(std::move(bus))
        , m_path(std::move(path))
    {
    }
    ~SessionClose()
    {
        // A read cut short after the application has gone leaves the session to the bus, which
        // closes it with the connection.
        if (QCoreApplication::instance())
            m_bus.send(QDBusMessage::createMethodCall(Name, m_path, SessionInterface, QStringLiteral("Close")));
    }
    SessionClose(const SessionClose &) = delete;
    SessionClose &operator=(const SessionClose &) = delete;

private:
    QDBusConnection m_bus;
    QString m_path;
};

QDBusPendingCall search(const QDBusConnection &bus, const QString &service, const QString &account)
{
    return send(bus, ServicePath, ServiceInterface, QStringLiteral("SearchItems"),
                {QVariant::fromValue(attributes(service, account))});
}

// A session's opening and an entry's search, sent together: the search needs no session, and is
// answered while the session key is agreed, a round trip fewer before the start-up has its key.
struct Opening
{
    QString bus; // the connection's name
    QString service;
    QString account;
    std::unique_ptr<Exchange> exchange;
    QDBusPendingCall opening;
    QDBusPendingCall searching;
};

std::optional<Opening> begin(const QDBusConnection &bus, const QString &service, const QString &account)
{
    auto exchange = std::make_unique<Exchange>();
    if (!bus.isConnected() || !exchange->start())
        return std::nullopt;
    QDBusPendingCall opening = send(bus, ServicePath, ServiceInterface, QStringLiteral("OpenSession"),
                                    {Algorithm, QVariant::fromValue(QDBusVariant(exchange->publicValue()))});
    return Opening{
        bus.name(), service, account, std::move(exchange), std::move(opening), search(bus, service, account)};
}

// The one opening sent ahead (openAhead) and not yet taken by a find.
struct Ahead
{
    QMutex mutex;
    std::optional<Opening> opening;
};

Ahead &ahead()
{
    // Never destroyed: an opening not taken up goes with the process, not after the bus.
    static Ahead *held = new Ahead;
    return *held;
}

// The opening sent ahead on this bus, taken once: its session serves any entry, and its search
// the entry it was sent for.
std::optional<Opening> takeAhead(const QDBusConnection &bus, const QString &service, const QString &account)
{
    std::optional<Opening> taken;
    {
        const QMutexLocker lock(&ahead().mutex);
        taken.swap(ahead().opening);
    }
    if (!taken || taken->bus != bus.name())
        return std::nullopt;
    if (taken->service != service || taken->account != account) {
        taken->searching = search(bus, service, account);
        taken->service = service;
        taken->account = account;
    }
    return taken;
}

} // namespace

void openAhead(const QDBusConnection &bus, const QString &service, const QString &account)
{
    std::optional<Opening> opening = begin(bus, service, account);
    if (!opening)
        return;
    const QMutexLocker lock(&ahead().mutex);
    ahead().opening = std::move(opening);
}

QCoro::Task<std::optional<QByteArray>> find(QDBusConnection bus, QString service, QString account)
{
    if (!bus.isConnected())
        co_return std::nullopt;
    std::optional<Opening> sent = takeAhead(bus, service, account);
    if (!sent)
        sent = begin(bus, service, account);
    if (!sent)
        co_return std::nullopt;
    const Exchange &exchange = *sent->exchange;
    const QDBusPendingCall searching = sent->searching;
    const std::optional<QDBusMessage> opened = co_await answer(sent->opening);
    if (!opened || opened->arguments().size() != 2)
        co_return std::nullopt;
    const QByteArray peer = qvariant_cast<QDBusVariant>(opened->arguments().at(0)).variant().toByteArray();
    const QString session = qvariant_cast<QDBusObjectPath>(opened->arguments().at(1)).path();
    if (session.isEmpty() || session == QLatin1String("/"))
        co_return std::nullopt;
    const SessionClose close(bus, session);
    std::array<unsigned char, AesKeyBytes> key{};
    const bool keyed = exchange.aesKey(peer, key);
    const auto wipe = qScopeGuard([&key] { OPENSSL_cleanse(key.data(), key.size()); });
    if (!keyed) {
        logger().warning(
            QStringLiteral("the Secret Service's session key could not be agreed; asking through QtKeychain"));
        co_return std::nullopt;
    }

    const std::optional<QDBusMessage> found = co_await answer(searching);
    if (!found || found->arguments().size() != 2)
        co_return std::nullopt;
    // A locked item is left to QtKeychain, which asks the operator to unlock it.
    const auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(found->arguments().at(0));
    if (unlocked.isEmpty())
        co_return std::nullopt;

    const std::optional<QDBusMessage> got =
        co_await answer(send(bus, unlocked.first().path(), ItemInterface, QStringLiteral("GetSecret"),
                             {QVariant::fromValue(QDBusObjectPath(session))}));
    if (!got || got->arguments().size() != 1)
        co_return std::nullopt;
    const QDBusArgument secret = qvariant_cast<QDBusArgument>(got->arguments().at(0));
    if (secret.currentSignature() != QLatin1String("(oayays)"))
        co_return std::nullopt;
    QDBusObjectPath secretSession;
    QByteArray iv;
    QByteArray value;
    QString contentType;
    secret.beginStructure();
    secret >> secretSession >> iv >> value >> contentType;
    secret.endStructure();
    const std::optional<QByteArray> text = decrypt(key, iv, value);
    if (!text) {
        logger().warning(
            QStringLiteral("the Secret Service's answer could not be decrypted; asking through QtKeychain"));
        co_return std::nullopt;
    }
    auto decoded = QByteArray::fromBase64Encoding(*text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        co_return std::nullopt;
    co_return std::move(decoded.decoded);
}

void setCallTimeoutForTest(std::optional<std::chrono::milliseconds> timeout)
{
    const std::chrono::milliseconds limit =
        std::clamp(timeout.value_or(CallTimeout), std::chrono::milliseconds(1), NoCallTimeout);
    callTimeoutMs.store(int(limit.count()));
}

void prepare()
{
    unsigned char byte = 0;
    RAND_priv_bytes(&byte, 1);
    OPENSSL_cleanse(&byte, 1);
    EVP_KDF_free(EVP_KDF_fetch(nullptr, "HKDF", nullptr));
    EVP_MD_free(EVP_MD_fetch(nullptr, "SHA256", nullptr));
    EVP_CIPHER_free(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr));
}

} // namespace SecretService
