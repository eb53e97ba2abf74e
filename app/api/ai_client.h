// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <chrono>

// The one client of the local model server (the Ollama HTTP interface): the deployment's AI host
// (http://127.0.0.1:11434 unless set otherwise) under "/api", JSON bodies, no extra headers. A
// request that cannot be sent is tried again a few times; a request that still cannot be sent,
// or an answer outside 2xx, comes back as a failure with its text (the server's own `error` when
// it gave one).
class AiClient
{
public:
    struct Retries
    {
        int attempts = 3; // in all, the first one included
        std::chrono::milliseconds pause{400};
    };

    // GET /tags: the answer object (`models`: `model`, `size`, `modified_at`, ...).
    QCoro::Task<ApiValue<QJsonObject>> listModels();
    // POST /pull {model, insecure: false, stream: false}; ends when the server has finished.
    QCoro::Task<ApiResult> pull(QString model);
    // DELETE /delete {model}.
    QCoro::Task<ApiResult> remove(QString model);
    // POST /chat {model, messages, stream: false, keep_alive: 5, tools}: the answer object
    // (`message`: `role`, `content`, `tool_calls`).
    QCoro::Task<ApiValue<QJsonObject>> chat(QString model, QJsonArray messages, QJsonArray tools);
    // The same with the tool definitions given as JSON text, sent as they stand (their members'
    // order kept).
    QCoro::Task<ApiValue<QJsonObject>> chat(QString model, QJsonArray messages, QByteArray toolsText);

    void setRetriesForTest(Retries retries) { m_retries = retries; }
    // The largest answer read, as for the back-end client; a larger one fails the call as soon as
    // its size shows.
    static constexpr qint64 DefaultMaxAnswerBytes = 32 * 1024 * 1024;
    void setMaxAnswerBytes(qint64 bytes) { m_maxAnswerBytes = bytes; }

private:
    QCoro::Task<ApiValue<QJsonObject>> send(QByteArray method, QString path, QJsonObject body,
                                            std::chrono::milliseconds receiveLimit);
    QCoro::Task<ApiValue<QJsonObject>> sendText(QByteArray method, QString path, QByteArray bytes,
                                                std::chrono::milliseconds receiveLimit);

    Retries m_retries;
    qint64 m_maxAnswerBytes = DefaultMaxAnswerBytes;
};

namespace Tools {
// Created on first use.
AiClient &aiClient();
} // namespace Tools
