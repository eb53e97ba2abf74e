// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <chrono>

// The outside AI service of the text and image tools, at the deployment's AI service address
// (`aiServiceHost`). Every call is a POST with a JSON body through a client of its own (none of
// the back-end's address, token, headers or cache), carrying the company's AI credential as it
// is, as the `Authorization` header; the credential is read anew for every request and never
// written to the log. 50 s to connect and 50 s for the answer.
namespace AiService {

inline constexpr std::chrono::seconds SendLimit{50};
inline constexpr std::chrono::seconds ReceiveLimit{50};

// A JSON object written with its members in the order given (a JSON object of the toolkit would
// sort them).
using Members = QList<QPair<QString, QJsonValue>>;
QByteArray orderedJson(const Members &members);

// The completion request's body: the system text and the prompt, 1000 tokens, "gpt-4-turbo",
// no streaming, temperature 1.
QByteArray completionBody(const QString &systemText, const QString &prompt);

// POST /gpt/completions: the answer's whole body as the generated text.
QCoro::Task<ApiValue<QString>> completions(QByteArray body);
// POST path (/images/generations, /images/edits, /images/variations): the addresses in the
// answer's `data` list (`url` of each entry); any other answer fails.
QCoro::Task<ApiValue<QStringList>> images(QString path, QByteArray body);

} // namespace AiService
