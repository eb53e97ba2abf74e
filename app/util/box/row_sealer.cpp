// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "row_sealer.h"

#include "box.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

namespace {

constexpr char Version = 1;
// The nonce length GCM takes by default, so no call sets it on the contexts.
constexpr int NonceSize = 12;
constexpr int TagSize = 16;
// What sealing adds to the plain bytes: 1 + 12 + 16 = 29, and so the size of a sealed empty text.
constexpr int Overhead = 1 + NonceSize + TagSize;
// Part of the file format: with another text here, openCheck would refuse the boxes already
// written.
constexpr char CheckText[] = "morvane box key check";

[[noreturn]] void cryptoFailed(const char *what)
{
    throw BoxError(QStringLiteral("the crypto library failed: %1").arg(QLatin1String(what)));
}

// The caller owns the returned context and frees it with EVP_MAC_CTX_free; on failure it is freed
// here before the throw.
EVP_MAC_CTX *newHmac(const QByteArray &key)
{
    EVP_MAC *mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    if (!mac)
        cryptoFailed("HMAC");
    EVP_MAC_CTX *ctx = EVP_MAC_CTX_new(mac);
    EVP_MAC_free(mac); // the context keeps its own reference
    char digest[] = "SHA256";
    // The length 0 lets OpenSSL measure the digest's name itself.
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                 OSSL_PARAM_construct_end()};
    if (!ctx
        || EVP_MAC_init(ctx, reinterpret_cast<const unsigned char *>(key.constData()), size_t(key.size()), params)
               != 1) {
        EVP_MAC_CTX_free(ctx);
        cryptoFailed("HMAC key");
    }
    return ctx;
}

// One HMAC-SHA256 of data under the keyed context, which stays ready for the next one.
QByteArray hmac(EVP_MAC_CTX *keyed, QByteArrayView data)
{
    // Finishing a MAC uses up its context, so the work is done on a duplicate and the key is set
    // up only once.
    EVP_MAC_CTX *ctx = EVP_MAC_CTX_dup(keyed);
    QByteArray out(32, Qt::Uninitialized);
    size_t length = 0;
    const bool ok =
        ctx && EVP_MAC_update(ctx, reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size())) == 1
        && EVP_MAC_final(ctx, reinterpret_cast<unsigned char *>(out.data()), &length, size_t(out.size())) == 1
        && length == size_t(out.size());
    EVP_MAC_CTX_free(ctx);
    // Checked after the duplicate is freed, so that the throw leaks nothing.
    if (!ok)
        cryptoFailed("HMAC");
    return out;
}

// Separate keys for sealing and for row ids, so that neither use weakens the other.
QByteArray deriveKey(const QByteArray &boxKey, const QByteArray &label)
{
    // The 32 bytes of HMAC-SHA256 output are just the length of an AES-256 key.
    EVP_MAC_CTX *ctx = newHmac(boxKey);
    QByteArray key;
    try {
        key = hmac(ctx, label);
    } catch (...) {
        EVP_MAC_CTX_free(ctx);
        throw;
    }
    EVP_MAC_CTX_free(ctx);
    return key;
}

// Wipes only the array it is given: data() detaches a shared one, and the other holders would keep
// the secret. OPENSSL_cleanse is a write the compiler does not drop.
void wipe(QByteArray &secret)
{
    OPENSSL_cleanse(secret.data(), size_t(secret.size()));
}

} // namespace

RowSealer::RowSealer(const QByteArray &boxKey, const QString &boxName)
{
    if (boxKey.size() != KeySize)
        throw BoxError(QStringLiteral("box \"%1\": the box key has %2 bytes instead of %3")
                           .arg(boxName)
                           .arg(boxKey.size())
                           .arg(KeySize));
    // For a box "chat" this is 6 + 1 + 4 + 1 = 12 bytes. The closing zero separates the name from
    // the row id that follows it in the additional data. The name keeps its case here, unlike in
    // the file name, so a box must be opened under the same spelling each time.
    m_boxTag = QByteArrayLiteral("mvbox1") + '\0' + boxName.toUtf8() + '\0';

    QByteArray sealKey = deriveKey(boxKey, QByteArrayLiteral("morvane box seal"));
    // The name is in the id key's label but not in the seal key's: boxes under one box key share
    // the seal key, and m_boxTag is what ties a sealed row to its box.
    QByteArray idKey = deriveKey(boxKey, QByteArrayLiteral("morvane box id") + '\0' + boxName.toUtf8());
    const auto *sealBytes = reinterpret_cast<const unsigned char *>(sealKey.constData());
    m_encrypt = EVP_CIPHER_CTX_new();
    m_decrypt = EVP_CIPHER_CTX_new();
    // The cipher and key are set here once; seal and open then pass only a fresh nonce, and the
    // context keeps the rest.
    const bool ok = m_encrypt && m_decrypt
                    && EVP_EncryptInit_ex(m_encrypt, EVP_aes_256_gcm(), nullptr, sealBytes, nullptr) == 1
                    && EVP_DecryptInit_ex(m_decrypt, EVP_aes_256_gcm(), nullptr, sealBytes, nullptr) == 1;
    try {
        if (!ok)
            cryptoFailed("AES-256-GCM");
        // The last step that can throw: newHmac frees its own context on failure, so the handler
        // has only the ciphers to free.
        m_idMac = newHmac(idKey);
    } catch (...) {
        wipe(sealKey);
        wipe(idKey);
        // The destructor does not run for a constructor that throws, so the contexts are freed
        // here; a null one is accepted.
        EVP_CIPHER_CTX_free(m_encrypt);
        EVP_CIPHER_CTX_free(m_decrypt);
        throw;
    }
    wipe(sealKey);
    wipe(idKey);
}

RowSealer::~RowSealer()
{
    EVP_CIPHER_CTX_free(m_encrypt);
    EVP_CIPHER_CTX_free(m_decrypt);
    EVP_MAC_CTX_free(m_idMac);
}

QByteArray RowSealer::rowId(const QString &key) const
{
    return hmac(m_idMac, key.toUtf8());
}

// Lets SealedBox::writeRow hash the UTF-8 bytes it has already made for packing.
QByteArray RowSealer::rowId(QByteArrayView utf8Key) const
{
    return hmac(m_idMac, utf8Key);
}

// Const, yet it changes the shared m_encrypt: calls on one sealer must not overlap. SealedBox
// keeps to this by waiting for a running worker write before it writes by itself.
QByteArray RowSealer::seal(const QByteArray &rowId, const QByteArray &plain) const
{
    // For 100 plain bytes the result has 129: the version at 0, the nonce at 1 to 12, the
    // ciphertext at 13 to 112 and the tag at 113 to 128.
    QByteArray out(Overhead + plain.size(), Qt::Uninitialized);
    auto *bytes = reinterpret_cast<unsigned char *>(out.data());
    bytes[0] = Version;
    unsigned char *nonce = bytes + 1;
    unsigned char *cipher = nonce + NonceSize;
    int length = 0;
    // The order is fixed. Each call draws a new nonce, as GCM must not use one twice under a key;
    // a null output marks additional data, which has to come before the text, box tag first and
    // row id second as in open; the tag exists only after the final step.
    const bool ok =
        RAND_bytes(nonce, NonceSize) == 1 && EVP_EncryptInit_ex(m_encrypt, nullptr, nullptr, nullptr, nonce) == 1
        && EVP_EncryptUpdate(m_encrypt, nullptr, &length, reinterpret_cast<const unsigned char *>(m_boxTag.constData()),
                             int(m_boxTag.size()))
               == 1
        && EVP_EncryptUpdate(m_encrypt, nullptr, &length, reinterpret_cast<const unsigned char *>(rowId.constData()),
                             int(rowId.size()))
               == 1
        && EVP_EncryptUpdate(m_encrypt, cipher, &length, reinterpret_cast<const unsigned char *>(plain.constData()),
                             int(plain.size()))
               == 1
        && EVP_EncryptFinal_ex(m_encrypt, cipher + length, &length) == 1
        && EVP_CIPHER_CTX_ctrl(m_encrypt, EVP_CTRL_GCM_GET_TAG, TagSize, cipher + plain.size()) == 1;
    if (!ok)
        cryptoFailed("sealing");
    return out;
}

// Failure is an empty result here, not a throw: SealedBox::load turns it into BoxDamaged with the
// row's number. Uses the shared m_decrypt, so calls must not overlap.
std::optional<QByteArray> RowSealer::open(QByteArrayView rowId, const char *sealed, qsizetype size) const
{
    // The size is tested first, so the version byte is there to read and cipherSize cannot be
    // negative.
    if (size < Overhead || sealed[0] != Version)
        return std::nullopt;
    const auto *bytes = reinterpret_cast<const unsigned char *>(sealed);
    const unsigned char *nonce = bytes + 1;
    const unsigned char *cipher = nonce + NonceSize;
    const int cipherSize = int(size - Overhead);
    QByteArray plain(cipherSize, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(plain.data());
    int length = 0;
    // The plain bytes are written before anything is authenticated. Only the final step compares
    // the tag, which must be set before it, so plain may leave this method only when the whole
    // chain has succeeded.
    const bool ok = EVP_DecryptInit_ex(m_decrypt, nullptr, nullptr, nullptr, nonce) == 1
                    && EVP_DecryptUpdate(m_decrypt, nullptr, &length,
                                         reinterpret_cast<const unsigned char *>(m_boxTag.constData()),
                                         int(m_boxTag.size()))
                           == 1
                    && EVP_DecryptUpdate(m_decrypt, nullptr, &length,
                                         reinterpret_cast<const unsigned char *>(rowId.data()), int(rowId.size()))
                           == 1
                    && EVP_DecryptUpdate(m_decrypt, out, &length, cipher, cipherSize) == 1
                    && EVP_CIPHER_CTX_ctrl(m_decrypt, EVP_CTRL_GCM_SET_TAG, TagSize,
                                           const_cast<unsigned char *>(cipher + cipherSize))
                           == 1
                    && EVP_DecryptFinal_ex(m_decrypt, out + length, &length) == 1;
    if (!ok)
        return std::nullopt;
    return plain;
}

QByteArray RowSealer::sealCheck() const
{
    // Sealed under an empty row id, while real rows have 32-byte ids: the check cannot pass for a
    // row, nor a row for the check. Its 21 characters make 50 sealed bytes.
    return seal({}, QByteArray(CheckText));
}

bool RowSealer::openCheck(const QByteArray &sealed) const
{
    // The empty row id must match the one in sealCheck, or the tag would not verify.
    const auto plain = open({}, sealed.constData(), sealed.size());
    return plain && *plain == QByteArray(CheckText);
}
