// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "key_store.h"

#include <memory>

// Entries of the platform credential store (the desktop's Secret Service, the macOS keychain)
// through QtKeychain. A read asks the Secret Service over D-Bus first (SecretService::find), where
// QtKeychain keeps its entries there, and QtKeychain only when that finds nothing. No fallback to a
// plain settings file: a store that does not answer is an error.
class KeychainSecretStore : public SecretStore
{
public:
    QCoro::Task<std::optional<QByteArray>> read(QString service, QString account) override;
    QCoro::Task<> write(QString service, QString account, QByteArray secret) override;
    QCoro::Task<> remove(QString service, QString account) override;
};

// The box key in the platform credential store, under the service "Morvane". Never written to a
// file.
class KeychainKeyStore : public KeyStore
{
public:
    static constexpr auto Service = "Morvane";
    static constexpr auto Entry = "box-key";

    explicit KeychainKeyStore(std::shared_ptr<SecretStore> entries = std::make_shared<KeychainSecretStore>());

    QCoro::Task<std::optional<QByteArray>> fetchKey() override;
    QCoro::Task<> storeKey(QByteArray key) override;

    // Sends the key's read to the Secret Service now, from any thread, where QtKeychain keeps its
    // entries there (SecretService::openAhead): the next fetch takes up its answers.
    static void openAhead();

private:
    std::shared_ptr<SecretStore> m_entries;
};
