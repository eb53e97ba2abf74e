// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/box/box.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The box key: 256 random bits per installation.
inline constexpr int BoxKeySize = 32;

// A fresh random box key. Throws BoxError when the system gives no randomness.
QByteArray newBoxKey();

// The credential store cannot be reached or read (no Secret Service on the desktop, a store that
// stays locked): no key can be had, and none may be made.
class KeyStoreUnavailable : public BoxError
{
public:
    using BoxError::BoxError;
};

// The credential store holds no box key while sealed boxes are on disk, and the operator neither
// restored it nor set the old boxes aside.
class BoxKeyMissing : public BoxError
{
public:
    using BoxError::BoxError;
};

// Where the installation's 256-bit box key is kept.
class KeyStore
{
public:
    virtual ~KeyStore() = default;
    // The stored key, or nothing when the store holds none. Throws KeyStoreUnavailable when the
    // store cannot be asked.
    virtual QCoro::Task<std::optional<QByteArray>> fetchKey() = 0;
    // Keeps the key in the store. Throws BoxError when it cannot.
    virtual QCoro::Task<> storeKey(QByteArray key) = 0;
};

// Secrets kept in the platform credential store, each under a service and an account name (the
// box key, the Business API credentials). Never written to a file.
class SecretStore
{
public:
    virtual ~SecretStore() = default;
    // The secret, or nothing when the store holds none. Throws KeyStoreUnavailable when the store
    // cannot be asked.
    virtual QCoro::Task<std::optional<QByteArray>> read(QString service, QString account) = 0;
    // Keeps the secret, replacing one held before. Throws KeyStoreUnavailable when it cannot.
    virtual QCoro::Task<> write(QString service, QString account, QByteArray secret) = 0;
    // Forgets the secret; one that is not there is no failure. Throws KeyStoreUnavailable when
    // the store cannot be asked.
    virtual QCoro::Task<> remove(QString service, QString account) = 0;
};
