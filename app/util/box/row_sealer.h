// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct evp_cipher_ctx_st;
struct evp_mac_ctx_st;

// Seals the rows of one box with AES-256-GCM under keys derived from the installation's 256-bit
// box key. A sealed row is: version byte, 96-bit random nonce, ciphertext, 128-bit tag. The
// additional data binds every row to its box and its row id, so a row moved to another box or to
// another row id no longer opens. Row ids are an HMAC-SHA256 of the key under a per-box id key:
// the same key gives the same row id in one box and unrelated ids in two boxes, and keys are not
// readable on disk.
class RowSealer
{
public:
    static constexpr int KeySize = 32;
    static constexpr int RowIdSize = 32;

    // Throws BoxError when the key is not 256 bits or the crypto library fails.
    RowSealer(const QByteArray &boxKey, const QString &boxName);
    ~RowSealer();
    RowSealer(const RowSealer &) = delete;
    RowSealer &operator=(const RowSealer &) = delete;

    QByteArray rowId(const QString &key) const;
    // The same of the key's UTF-8 form.
    QByteArray rowId(QByteArrayView utf8Key) const;
    QByteArray seal(const QByteArray &rowId, const QByteArray &plain) const;
    // The plain bytes, or nothing when the row does not authenticate.
    std::optional<QByteArray> open(QByteArrayView rowId, const char *sealed, qsizetype size) const;

    // A sealed known text kept beside the rows, so that a box opened under another key is told
    // apart from a damaged one.
    QByteArray sealCheck() const;
    bool openCheck(const QByteArray &sealed) const;

private:
    QByteArray m_boxTag; // additional-data prefix naming the box
    evp_cipher_ctx_st *m_encrypt = nullptr;
    evp_cipher_ctx_st *m_decrypt = nullptr;
    evp_mac_ctx_st *m_idMac = nullptr;
};
