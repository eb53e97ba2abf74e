// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace Standin {

// A way for one route to misbehave, set by tests to drive the client's failure paths.
struct Fault
{
    enum class Kind {
        EnvelopeStatus, // `status` with an envelope body carrying `text` as msg
        PlainStatus,    // `status` with `text` as a plain-text body
        RawBody,        // `status` with `text` as the body, sent as JSON (a non-envelope, a crafted answer)
        Unauthorized,   // 401 with an envelope, whatever token came
        Delay,          // the normal answer, `delay` late
        Drop,           // the connection is closed without an answer
        Trickle,        // the headers at once, then the body one byte every `delay`
        Hold,           // the normal answer, sent once the test releases it (Server::releaseHeld)
        Cut,            // the headers announce the whole body; half of it goes, then the connection closes
        Unsized,        // the whole body with no length announced, the closing connection ending it
    };

    Kind kind = Kind::EnvelopeStatus;
    int status = 500;
    QString text;
    std::chrono::milliseconds delay{0};
    int times = -1; // how many requests it applies to; -1 for all
    int after = 0;  // how many requests pass untouched before it applies (a failure part-way)

    static Fault envelope(int status, QString msg) { return {Kind::EnvelopeStatus, status, std::move(msg)}; }
    static Fault plain(int status, QString body) { return {Kind::PlainStatus, status, std::move(body)}; }
    static Fault nonEnvelope(QString json) { return {Kind::RawBody, 200, std::move(json)}; }
    static Fault raw(int status, QString json) { return {Kind::RawBody, status, std::move(json)}; }
    static Fault unauthorized(QString msg) { return {Kind::Unauthorized, 401, std::move(msg)}; }
    static Fault delayed(std::chrono::milliseconds by) { return {Kind::Delay, 200, {}, by}; }
    static Fault drop() { return {Kind::Drop, 0, {}}; }
    static Fault held() { return {Kind::Hold, 200, {}}; }
    static Fault trickle(std::chrono::milliseconds perByte) { return {Kind::Trickle, 200, {}, perByte}; }
    static Fault cut() { return {Kind::Cut, 200, {}}; }
    static Fault unsized() { return {Kind::Unsized, 200, {}}; }
    // The same fault once `passing` requests have been answered normally.
    Fault afterRequests(int passing) const
    {
        Fault later = *this;
        later.after = passing;
        return later;
    }
};

} // namespace Standin
