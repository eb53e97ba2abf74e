// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QUrl>

// Keeps secrets out of the log, toasts and error texts. Two layers: values registered as secret
// (the session token, the password digest, upload credentials) are replaced wherever they appear,
// and addresses are masked by shape (the token segment of the channel paths, credential-like query
// items) before they are shown.
namespace SecretMask {

inline constexpr auto Mask = "***";

void addSecret(const QString &value);
void removeSecret(const QString &value);

// The text with every registered secret replaced.
QString apply(const QString &text);

// The address with its secret parts masked: registered secrets, the token of
// "/chat/merchant/<token>", the password of "/manager/<phone>/<password>/...", and query items
// named like credentials (token, password, pwd, key, secret, signature, credential, authorization).
QString url(const QUrl &address);
QString url(const QString &address);

} // namespace SecretMask
