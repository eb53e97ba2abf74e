// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>

class QHttpServer;

namespace Standin {

// The outside AI service of the text and image tools on loopback: POST /gpt/completions answers
// a plain text; POST /images/generations, /images/edits and /images/variations answer
// {"data": [{"url": ...}]} with addresses of pictures it serves itself under /img/. A request
// whose Authorization is not the expected credential gets 401. Every request is recorded.
// GET /web/<service>/ (and /chat/, /app, /next) is a small web chat page of the named service for
// the AI web pages, with links of other schemes, a download (/web/<service>/file, whose suggested
// name tries to leave the folder) and a button that asks for the camera and the microphone.
class AiServiceServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QString path;
        QByteArray authorization;
        QByteArray body; // as sent
        QJsonObject json;
    };

    explicit AiServiceServer(QObject *parent = nullptr);
    ~AiServiceServer() override;

    quint16 listen(quint16 port = 0);
    QString baseUrl() const;

    QString credential = QStringLiteral("sk-demo-ai-credential");
    // Answers `times` requests with this status, after answering `after` requests as usual.
    void failNext(int status, int times = 1, int after = 0)
    {
        m_failStatus = status;
        m_failTimes = times;
        m_failAfter = after;
    }
    // Image answers with this many addresses each (1 by default).
    int imagesPerAnswer = 1;
    // An image answer of another shape (no `data`).
    bool brokenImageAnswer = false;

    const QList<Request> &requests() const { return m_requests; }
    // The web chat pages asked for, by path.
    const QStringList &pagesShown() const { return m_pages; }

private:
    QHttpServer *m_http = nullptr;
    quint16 m_port = 0;
    QList<Request> m_requests;
    QStringList m_pages;
    int m_failStatus = 0;
    int m_failTimes = 0;
    int m_failAfter = 0;
    int m_counter = 0;
};

} // namespace Standin
