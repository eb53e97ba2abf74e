// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "key_store.h"
#include "model/wa_api_model.h"

#include <QCoro/QCoroTask>

#include <memory>

// The API key and password of the stored Business API accounts. The settings box keeps the
// accounts with both fields empty; the two values live in the credential store, one entry per
// account id, and in memory while the application runs.
namespace WaCredentials {

// The credential store's service and the entry of an account.
inline constexpr auto Service = "Morvane";
QString entryOf(qint64 accountId);

// The store the credentials go to. None (the default) keeps them in memory only; the start-up
// installs the platform's.
void setStore(std::shared_ptr<SecretStore> store);
bool hasStore();

// The accounts as the settings box keeps them: the credentials are taken out, remembered and
// written to the store (in the background; a failure is logged); entries of accounts no longer in
// the list are removed.
QList<WaAccount> keep(QList<WaAccount> accounts);

// The account with the credentials remembered for its id (empty when none are).
WaAccount filled(WaAccount account);

// Once at start-up, with the settings box open: credentials still stored in the settings box move
// to the credential store and are emptied there; those of the other accounts are read back into
// memory. A store that cannot be reached leaves the settings box as it is.
QCoro::Task<> moveStored();

// Forgets what is remembered (the shut-down).
void forget();

} // namespace WaCredentials
