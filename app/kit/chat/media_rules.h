// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// What a chat may do with the media a message names. Messages come from outside: their folder
// (the chat's JID), their file key and their addresses are checked before anything touches the
// network; the download cache makes their names safe file names.
namespace ChatMedia {

// The origins (scheme, host and port) of the back-end's own hosts: the configured service hosts
// and the signed-in account's static address.
QStringList backendOrigins();
// Only addresses of those origins are fetched; anything else (another host, a loopback, private
// or link-local address that is not itself a configured host) is refused.
bool addressAllowed(const QUrl &address, const QStringList &origins);

// A document that would run as a program when opened (by its name's extension or its type).
bool isExecutable(const QString &fileName);

} // namespace ChatMedia
