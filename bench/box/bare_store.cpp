// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "bare_store.h"

#include <QtEndian>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <stdexcept>

namespace Bare {

namespace {

QByteArray hmac(const QByteArray &key, const QByteArray &data)
{
    QByteArray out(32, Qt::Uninitialized);
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.constData(), int(key.size()), reinterpret_cast<const unsigned char *>(data.constData()),
         size_t(data.size()), reinterpret_cast<unsigned char *>(out.data()), &length);
    return out;
}

QByteArray boxTag(const QString &boxName)
{
    return QByteArrayLiteral("mvbox1") + '\0' + boxName.toUtf8() + '\0';
}

void check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(what);
}

} // namespace

std::vector<Row> openAll(const QString &file, const QString &boxName, const QByteArray &boxKey)
{
    const QByteArray sealKey = hmac(boxKey, QByteArrayLiteral("morvane box seal"));
    const QByteArray tag = boxTag(boxName);
    sqlite3 *db = nullptr;
    check(sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "open");
    sqlite3_stmt *select = nullptr;
    check(sqlite3_prepare_v2(db, "SELECT id, data FROM rows ORDER BY seq", -1, &select, nullptr) == SQLITE_OK,
          "select");
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char *>(sealKey.constData()),
                       nullptr);
    std::vector<Row> rows;
    while (sqlite3_step(select) == SQLITE_ROW) {
        const auto *id = static_cast<const unsigned char *>(sqlite3_column_blob(select, 0));
        const int idSize = sqlite3_column_bytes(select, 0);
        const auto *sealed = static_cast<const unsigned char *>(sqlite3_column_blob(select, 1));
        const int size = sqlite3_column_bytes(select, 1);
        const int cipherSize = size - 29;
        Row row{QByteArray(reinterpret_cast<const char *>(id), idSize), QByteArray(cipherSize, Qt::Uninitialized)};
        auto *out = reinterpret_cast<unsigned char *>(row.plain.data());
        int length = 0;
        const bool ok = EVP_DecryptInit_ex(ctx, nullptr, nullptr, nullptr, sealed + 1) == 1
            && EVP_DecryptUpdate(ctx, nullptr, &length, reinterpret_cast<const unsigned char *>(tag.constData()),
                                 int(tag.size()))
                == 1
            && EVP_DecryptUpdate(ctx, nullptr, &length, id, idSize) == 1
            && EVP_DecryptUpdate(ctx, out, &length, sealed + 13, cipherSize) == 1
            && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, 16, const_cast<unsigned char *>(sealed + 13 + cipherSize))
                == 1
            && EVP_DecryptFinal_ex(ctx, out + length, &length) == 1;
        check(ok, "row does not authenticate");
        rows.push_back(std::move(row));
    }
    EVP_CIPHER_CTX_free(ctx);
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

void writeAll(const QString &file, const QString &boxName, const QByteArray &boxKey,
              const QList<QPair<QString, QByteArray>> &values)
{
    const QByteArray sealKey = hmac(boxKey, QByteArrayLiteral("morvane box seal"));
    const QByteArray idKey = hmac(boxKey, QByteArrayLiteral("morvane box id") + '\0' + boxName.toUtf8());
    const QByteArray tag = boxTag(boxName);
    sqlite3 *db = nullptr;
    check(sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK, "open");
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                     "CREATE TABLE IF NOT EXISTS rows(seq INTEGER PRIMARY KEY, id BLOB NOT NULL UNIQUE, data BLOB NOT NULL)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO rows(seq, id, data) VALUES(?1, ?2, ?3)", -1, &insert, nullptr)
              == SQLITE_OK,
          "insert");
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char *>(sealKey.constData()),
                       nullptr);
    sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM rows", nullptr, nullptr, nullptr);
    QByteArray plain;
    QByteArray sealed;
    qint64 seq = 0;
    for (const auto &[key, value] : values) {
        const QByteArray utf8 = key.toUtf8();
        const QByteArray id = hmac(idKey, utf8);
        const quint32 keyLength = qToLittleEndian(quint32(utf8.size()));
        plain.resize(0);
        plain.append(reinterpret_cast<const char *>(&keyLength), 4).append(utf8).append(value);
        sealed.resize(29 + plain.size());
        auto *bytes = reinterpret_cast<unsigned char *>(sealed.data());
        bytes[0] = 1;
        int length = 0;
        const bool ok = RAND_bytes(bytes + 1, 12) == 1
            && EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, bytes + 1) == 1
            && EVP_EncryptUpdate(ctx, nullptr, &length, reinterpret_cast<const unsigned char *>(tag.constData()),
                                 int(tag.size()))
                == 1
            && EVP_EncryptUpdate(ctx, nullptr, &length, reinterpret_cast<const unsigned char *>(id.constData()),
                                 int(id.size()))
                == 1
            && EVP_EncryptUpdate(ctx, bytes + 13, &length, reinterpret_cast<const unsigned char *>(plain.constData()),
                                 int(plain.size()))
                == 1
            && EVP_EncryptFinal_ex(ctx, bytes + 13 + length, &length) == 1
            && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, bytes + 13 + plain.size()) == 1;
        check(ok, "sealing");
        sqlite3_bind_int64(insert, 1, ++seq);
        sqlite3_bind_blob(insert, 2, id.constData(), int(id.size()), SQLITE_STATIC);
        sqlite3_bind_blob(insert, 3, sealed.constData(), int(sealed.size()), SQLITE_STATIC);
        check(sqlite3_step(insert) == SQLITE_DONE, "insert");
        sqlite3_reset(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    EVP_CIPHER_CTX_free(ctx);
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

} // namespace Bare
