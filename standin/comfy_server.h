// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QHttpServer;

namespace Standin {

// The image-workflow server on loopback, answering the requests the workflow runner sends:
// GET /embeddings, /extensions, /models/<folder>, /queue, /history/<id>, /view; POST /prompt,
// /history (deletions), /upload/image (a multipart form). Switches make it fail.
class ComfyServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QString method;
        QString path; // with the query
        QByteArray body;
    };
    struct Upload
    {
        QStringList fieldOrder; // the form's part names, in order
        QMap<QString, QByteArray> fields;
        QString fileName;
        QByteArray contentType;
        QByteArray bytes;
    };
    struct Prompt
    {
        QString id;
        qint64 number = 0;
        QString clientId;
        QJsonObject prompt;
    };

    explicit ComfyServer(QObject *parent = nullptr);
    ~ComfyServer() override;

    quint16 listen(quint16 port = 0);
    QString baseUrl() const;

    QStringList embeddings = {QStringLiteral("EasyNegative")};
    QStringList extensions = {QStringLiteral("/extensions/core/colorPalette.js")};
    QHash<QString, QStringList> models = {{QStringLiteral("checkpoints"), {QStringLiteral("sd_xl_base_1.0.safetensors")}}};

    // Switches.
    int failStatus = 0;           // every request answers with it (500, ...)
    bool neverComplete = false;   // queued prompts stay running: no history, listed in the queue
    bool missingOutputs = false;  // finished entries without `images`
    bool nameNotFilename = false; // images named under `name`
    int outputsPerPrompt = 2;
    // The output nodes of a finished entry, written in this order (each with its own images).
    QStringList outputNodes = {QStringLiteral("9")};

    // While set, the answers to GET /history/<id> wait, each as the server had it when asked,
    // until releaseHistory() sends them (and clears the switch).
    bool holdHistory = false;
    void releaseHistory();
    int heldHistory() const { return int(m_held.size()); }

    // A prompt the server no longer knows (as after a restart without its history).
    void forget(const QString &promptId);

    const QList<Request> &requests() const { return m_requests; }
    const QList<Upload> &uploads() const { return m_uploads; }
    const QList<Prompt> &prompts() const { return m_prompts; }
    const QStringList &deleted() const { return m_deleted; }

private:
    struct Held;
    // The entry's JSON text: its outputs in the order of outputNodes.
    QByteArray historyOf(const Prompt &prompt) const;

    QHttpServer *m_http = nullptr;
    quint16 m_port = 0;
    QList<Request> m_requests;
    QList<Upload> m_uploads;
    QList<Prompt> m_prompts;
    QStringList m_forgotten;
    QStringList m_deleted;
    qint64 m_number = 0;
    std::vector<std::unique_ptr<Held>> m_held;
};

} // namespace Standin
