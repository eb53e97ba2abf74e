// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "key_store.h"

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
