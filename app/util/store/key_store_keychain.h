// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "key_store.h"

// The box key in the platform credential store (the desktop's Secret Service, the macOS
// keychain), under the service "Morvane". Never written to a file.
class KeychainKeyStore : public KeyStore
{
public:
    static constexpr auto Service = "Morvane";
    static constexpr auto Entry = "box-key";

    QCoro::Task<std::optional<QByteArray>> fetchKey() override;
    QCoro::Task<> storeKey(QByteArray key) override;
};
