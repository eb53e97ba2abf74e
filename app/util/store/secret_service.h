// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QString>

#include <chrono>
#include <limits>
#include <optional>

// Reads an entry QtKeychain keeps in the desktop's Secret Service (org.freedesktop.secrets)
// straight over D-Bus: three calls on the bus Qt already speaks. QtKeychain itself loads libsecret
// with GLib's own D-Bus stack for every start, which cost the start-up more than the rest of its
// store. The secret comes over the encrypted session the service offers (a 1024-bit
// Diffie-Hellman exchange, AES-128), as libsecret asks for it, never in the clear.
namespace SecretService {

// The item's attributes: QtKeychain's, for binary data under a service and an account.
inline constexpr auto ServiceAttribute = "server";
inline constexpr auto AccountAttribute = "user";
inline constexpr auto TypeAttribute = "type";
inline constexpr auto Base64Type = "base64";

// The secret of the unlocked item kept for the service and account, or nothing: when the service
// holds none, keeps it locked, is not on the bus or answers otherwise than expected. The caller
// then asks QtKeychain, which also prompts to unlock and knows the other stores.
QCoro::Task<std::optional<QByteArray>> find(QDBusConnection bus, QString service, QString account);

// Opens a session with the service and sends the entry's search now, from any thread, for the
// next find on this bus to take up (for any entry: a search for another is sent then). Nothing is
// sent without a bus.
void openAhead(const QDBusConnection &bus, const QString &service, const QString &account);

// Readies what the first find spends its first milliseconds on, all of it shared by every thread:
// the seeding of the crypto library's random generators and the look-up of the exchange's
// algorithms. Runs on any thread, any number of times; find works without it.
void prepare();

// How long each call to the service may take before the read gives up and leaves it to QtKeychain.
inline constexpr std::chrono::milliseconds CallTimeout{5000};
// No limit: the call waits for the service's answer.
inline constexpr std::chrono::milliseconds NoCallTimeout{std::numeric_limits<int>::max()};

// Replaces CallTimeout for the calls sent from now on, from any thread; std::nullopt puts it back.
// A test whose verdict must not hang on the machine's speed waits for every answer
// (NoCallTimeout); one of a service that never answers gives up sooner.
void setCallTimeoutForTest(std::optional<std::chrono::milliseconds> timeout);

} // namespace SecretService
