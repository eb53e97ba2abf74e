// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "key_store.h"

#include <QMap>

// A box key held in memory for the life of the object (tests, benchmarks). It can be told to fail,
// as a credential store that cannot be reached does.
class MemoryKeyStore : public KeyStore
{
public:
    QCoro::Task<std::optional<QByteArray>> fetchKey() override;
    QCoro::Task<> storeKey(QByteArray key) override;

    std::optional<QByteArray> key;
    bool failing = false;
    int fetches = 0;
    int stores = 0;
};

// Credential-store entries held in memory (tests). It can be told to fail, as a store that cannot
// be reached does.
class MemorySecretStore : public SecretStore
{
public:
    QCoro::Task<std::optional<QByteArray>> read(QString service, QString account) override;
    QCoro::Task<> write(QString service, QString account, QByteArray secret) override;
    QCoro::Task<> remove(QString service, QString account) override;

    // service + "/" + account -> secret
    QMap<QString, QByteArray> entries;
    bool failing = false;
};
