// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/resp_data.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QUrlQuery>

#include <chrono>
#include <optional>
#include <variant>

// One request to the back-end and what came of it.
namespace Api {

struct Request
{
    QByteArray method = "GET";
    QString path; // begins with "/"; outside values already percent-encoded (Api::PathBuilder)
    QUrlQuery query;
    std::optional<QJsonValue> body; // a JSON object or array; none sends no body
    // A body already written as JSON (a large array written straight into bytes); wins over body.
    std::optional<QByteArray> jsonBytes;
    std::optional<qint64> cTime;                             // cache age in seconds, GET only
    std::optional<std::chrono::milliseconds> receiveTimeout; // a call that is slow on purpose
};

// An answer that passed the status rule (any 2xx), or 304 when it came from the response cache.
struct Answer
{
    int status = 0;
    RespData resp;
    bool fromCache() const { return status == 304; }
};

enum class FailureKind {
    ConnectionTimeout,
    SendTimeout,
    ReceiveTimeout,
    BadCertificate,
    BadResponse, // a status outside 2xx
    Cancelled,
    ConnectionError,
    TooLarge, // the answer is larger than the client reads
    Unknown,
};

// The kind as the full description names it ("connection timeout").
QString kindName(FailureKind kind);

// A failure of the client. When the back-end answered (status outside 2xx), it carries that
// answer's status and body.
struct Failure
{
    FailureKind kind = FailureKind::Unknown;
    QString message;           // the client's own message
    QString error;             // the wrapped lower-level error, empty for none
    std::optional<int> status; // set when the failure carries an answer
    QByteArray body;
};

class Reply
{
public:
    Reply(Answer answer)
        : m_value(std::move(answer))
    {
    }
    Reply(Failure failure)
        : m_value(std::move(failure))
    {
    }

    bool ok() const { return std::holds_alternative<Answer>(m_value); }
    const Answer &answer() const { return std::get<Answer>(m_value); }
    const Failure &failure() const { return std::get<Failure>(m_value); }

private:
    std::variant<Answer, Failure> m_value;
};

} // namespace Api
