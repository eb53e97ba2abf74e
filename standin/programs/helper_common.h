// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

#include <optional>

// Pieces the helper stand-ins (robot, proxy core, media server) share.
namespace HelperStandin {

// True for names and addresses of this computer's loopback: "localhost", 127.0.0.0/8 and ::1.
// Names are never resolved, so a forward proxy that asks this can only reach loopback.
bool isLoopbackHost(const QString &host);

// The file under root that the request path names (still percent-encoded, relative to root), or
// nothing when it would leave root (through "..", links or an absolute path) or is not a file.
std::optional<QString> fileUnder(const QString &root, const QString &encodedPath);

// A port number from the text, or nothing when it is not 1 to 65535.
std::optional<quint16> portFrom(const QString &text);

// Writes a line to standard output at once: the application logs its helpers' output lines.
void say(const QString &line);

// A request to end the process (SIGTERM, SIGINT) quits the application's event loop, so that what
// runs on aboutToQuit (a helper ending its child) still happens. Call once the application exists.
void quitOnSignals();

} // namespace HelperStandin
