// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>

#include <optional>

class QHttpServer;

namespace Standin {

// The local model server on loopback, speaking the part of the Ollama HTTP interface the
// application uses: GET /api/tags, POST /api/pull, DELETE /api/delete, POST /api/chat. It starts
// with a few demo models; a pull adds one, a removal takes it away, a chat answers with the text
// it was sent.
class ModelServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QString method; // "GET", "POST", "DELETE"
        QString path;
        QJsonObject body;
        QByteArray raw; // the body as sent
    };

    explicit ModelServer(QObject *parent = nullptr);
    ~ModelServer() override;

    // Listens on 127.0.0.1 (port 0: any free one); returns the port. Throws std::runtime_error when
    // it cannot.
    quint16 listen(quint16 port = 0);
    QString baseUrl() const; // "http://127.0.0.1:<port>"

    static QJsonArray demoModels();
    // The entries GET /api/tags lists, as they are sent.
    QJsonArray &models() { return m_models; }
    // Answers the next `times` requests with this status and {"error": text}.
    void failNext(int status, const QString &text, int times = 1);
    // Answers GET /api/tags with this object instead of the model list (an answer without
    // `models`, for instance).
    void setTagsAnswer(std::optional<QJsonObject> answer) { m_tagsAnswer = std::move(answer); }

    const QList<Request> &requests() const { return m_requests; }

    // The messages the next chat requests are answered with, one per request in order (each an
    // answer's `message`: `role`, `content`, `tool_calls`); the echo answers when none is left.
    void scriptChat(QList<QJsonObject> messages) { m_chatScript = std::move(messages); }
    // A message that calls the named tools, in order, with these arguments.
    static QJsonObject toolCalls(const QList<QPair<QString, QJsonObject>> &calls);

private:
    QHttpServer *m_http = nullptr;
    quint16 m_port = 0;
    QJsonArray m_models;
    QList<Request> m_requests;
    std::optional<QJsonObject> m_tagsAnswer;
    QList<QJsonObject> m_chatScript;
    int m_failStatus = 0;
    QString m_failText;
    int m_failTimes = 0;
};

} // namespace Standin
