// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What the client channel does with each command the back-end sends: one row per command. A row
// reads its `data` and changes the boxes and keys its command names; bad data is logged and
// dropped, never thrown. Commands without a row are ignored.
namespace SocketCommands {

// Why a command's work did not do what it is for; nothing when it did, or when its data was
// dropped (logged where it is dropped).
using Failure = std::optional<QString>;

// Awaits work of the channel and logs how it went wrong, "<what> failed: <why>": the failure it
// ends with, or what it throws (also before its first wait). Throws nothing.
QCoro::Task<> runLogged(QString what, QCoro::Task<Failure> work);

// The log line of such a failure, for work that logs its own.
void logFailed(const QString &what, const QString &why);

struct Command
{
    qint64 cmd;
    const char *what; // for the log
    // The command's work: what it does before its first wait is done inside its frame, the rest
    // after it. Whatever way it ends, a failure it gives or a throw is logged with the command.
    std::function<QCoro::Task<Failure>(const QString &data)> run;
};

const QList<Command> &table();

// One text frame: a {"id", "cmd", "data"} message. False when the text is not such a message
// (logged and dropped). What a frame writes at once joins the turn's write group: readers see it
// at once, the files get a burst of frames in one transaction per box.
bool dispatchText(const QString &text);

// One binary frame: a remote-screen image followed by a 25-byte trailer: byte 0 the kind ("b"
// browser, "a" Android), bytes 1-24 the device id in ASCII decimal, left-padded with "0". The
// image goes to the device's frame map and the time (ms) under "browserFrame:<id>" or
// "androidFrame:<id>". False for a frame that does not fit (logged and dropped).
bool dispatchBinary(const QByteArray &frame);

inline constexpr int FrameTrailer = 25;

} // namespace SocketCommands
