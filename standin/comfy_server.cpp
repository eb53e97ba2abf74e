// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "comfy_server.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QUuid>

#include <stdexcept>

namespace Standin {
namespace {

struct ComfyOut
{
    QByteArray body;
    QByteArray type = QByteArrayLiteral("application/json");
    int status = 200;
};

ComfyOut comfyJson(const QJsonObject &object, int status = 200)
{
    return {QJsonDocument(object).toJson(QJsonDocument::Compact), QByteArrayLiteral("application/json"), status};
}

ComfyOut comfyArray(const QStringList &list)
{
    return {QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact)};
}

// The parts of a multipart form, in order.
ComfyServer::Upload parseComfyForm(const QByteArray &contentType, const QByteArray &body)
{
    ComfyServer::Upload upload;
    const int at = contentType.indexOf("boundary=");
    if (at < 0)
        return upload;
    QByteArray boundary = contentType.mid(at + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
    const QByteArray marker = "--" + boundary;
    qsizetype pos = body.indexOf(marker);
    while (pos >= 0) {
        pos += marker.size();
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF
        const qsizetype headEnd = body.indexOf("\r\n\r\n", pos);
        const qsizetype next = body.indexOf(marker, headEnd);
        if (headEnd < 0 || next < 0)
            break;
        const QByteArray head = body.mid(pos, headEnd - pos);
        const QByteArray value = body.mid(headEnd + 4, next - headEnd - 4 - 2);
        static const QRegularExpression nameOf(QStringLiteral("name=\"([^\"]*)\""));
        static const QRegularExpression fileOf(QStringLiteral("filename=\"([^\"]*)\""));
        static const QRegularExpression typeOf(QStringLiteral("(?i)content-type:\\s*([^\\r\\n]+)"));
        const QString headText = QString::fromUtf8(head);
        const QString name = nameOf.match(headText).captured(1);
        upload.fieldOrder.append(name);
        if (const auto file = fileOf.match(headText); file.hasMatch()) {
            upload.fileName = file.captured(1);
            upload.contentType = typeOf.match(headText).captured(1).trimmed().toUtf8();
            upload.bytes = value;
        } else {
            upload.fields.insert(name, value);
        }
        pos = next;
    }
    return upload;
}

} // namespace

struct ComfyServer::Held
{
    ComfyOut out;
    QHttpServerResponder responder;
};

ComfyServer::ComfyServer(QObject *parent)
    : QObject(parent)
    , m_http(new QHttpServer(this))
{
    const auto handle = [this](const QHttpServerRequest &request) -> ComfyOut {
        const QString path = request.url().path();
        const QString query = request.url().query();
        const QByteArray method = request.method() == QHttpServerRequest::Method::Get ? "GET" : "POST";
        m_requests.append({QString::fromLatin1(method), query.isEmpty() ? path : path + QLatin1Char('?') + query, request.body()});
        if (failStatus)
            return comfyJson(QJsonObject{{"error", "failed on purpose"}}, failStatus);
        if (method == "GET" && path == QLatin1String("/embeddings"))
            return comfyArray(embeddings);
        if (method == "GET" && path == QLatin1String("/extensions"))
            return comfyArray(extensions);
        if (method == "GET" && path.startsWith(QLatin1String("/models/")))
            return comfyArray(models.value(path.mid(8)));
        if (method == "POST" && path == QLatin1String("/upload/image")) {
            Upload upload = parseComfyForm(request.value(QByteArrayLiteral("Content-Type")), request.body());
            m_uploads.append(upload);
            return comfyJson(QJsonObject{{"name", upload.fileName}, {"subfolder", ""}, {"type", "input"}});
        }
        if (method == "POST" && path == QLatin1String("/prompt")) {
            const QJsonObject body = QJsonDocument::fromJson(request.body()).object();
            Prompt prompt{QUuid::createUuid().toString(QUuid::WithoutBraces), ++m_number,
                          body.value(QStringLiteral("client_id")).toString(), body.value(QStringLiteral("prompt")).toObject()};
            m_prompts.append(prompt);
            return comfyJson(QJsonObject{{"prompt_id", prompt.id}, {"number", prompt.number}, {"node_errors", QJsonObject()}});
        }
        if (method == "GET" && path == QLatin1String("/queue")) {
            QJsonArray running;
            if (neverComplete)
                for (const Prompt &p : std::as_const(m_prompts))
                    if (!m_forgotten.contains(p.id))
                        running.append(QJsonArray{p.number, p.id, p.prompt, QJsonObject{{"client_id", p.clientId}}});
            return comfyJson(QJsonObject{{"queue_running", running}, {"queue_pending", QJsonArray()}});
        }
        if (method == "GET" && path.startsWith(QLatin1String("/history/"))) {
            const QString id = path.mid(9);
            for (const Prompt &p : std::as_const(m_prompts))
                if (p.id == id && !neverComplete && !m_forgotten.contains(id) && !m_deleted.contains(id))
                    return ComfyOut{"{" + QJsonDocument(QJsonArray{id}).toJson(QJsonDocument::Compact).mid(1).chopped(1) + ':' +
                                    historyOf(p) + '}'};
            return comfyJson(QJsonObject());
        }
        if (method == "POST" && path == QLatin1String("/history")) {
            for (const QJsonValue &id : QJsonDocument::fromJson(request.body()).object().value(QStringLiteral("delete")).toArray())
                m_deleted.append(id.toString());
            return comfyJson(QJsonObject());
        }
        if (method == "GET" && path == QLatin1String("/view")) {
            QFile file(QStringLiteral(":/standin/demo/library/helmet-red.png"));
            file.open(QIODevice::ReadOnly);
            return {file.readAll(), QByteArrayLiteral("image/png"), 200};
        }
        return comfyJson(QJsonObject{{"error", "not found"}}, 404);
    };
    m_http->setMissingHandler([this, handle](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        const ComfyOut out = handle(request);
        if (holdHistory && request.url().path().startsWith(QLatin1String("/history/"))) {
            m_held.push_back(std::make_unique<Held>(Held{out, std::move(responder)}));
            return;
        }
        responder.write(out.body, out.type, QHttpServerResponder::StatusCode(out.status));
    });
}

ComfyServer::~ComfyServer() = default;

void ComfyServer::releaseHistory()
{
    holdHistory = false;
    std::vector<std::unique_ptr<Held>> held = std::move(m_held);
    m_held.clear();
    for (const std::unique_ptr<Held> &h : held)
        h->responder.write(h->out.body, h->out.type, QHttpServerResponder::StatusCode(h->out.status));
}

quint16 ComfyServer::listen(quint16 port)
{
    m_port = m_http->listen(QHostAddress::LocalHost, port);
    if (m_port == 0)
        throw std::runtime_error(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port).toStdString());
    return m_port;
}

QString ComfyServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void ComfyServer::forget(const QString &promptId)
{
    m_forgotten.append(promptId);
}

QByteArray ComfyServer::historyOf(const Prompt &prompt) const
{
    const auto compact = [](const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); };
    QByteArray outputs = "{";
    for (qsizetype n = 0; n < outputNodes.size(); ++n) {
        QJsonObject output;
        if (!missingOutputs) {
            QJsonArray images;
            for (int i = 1; i <= outputsPerPrompt; ++i) {
                const QString name = n == 0 ? QStringLiteral("ComfyUI_%1_%2.png").arg(prompt.number).arg(i)
                                            : QStringLiteral("ComfyUI_%1_%2_%3.png").arg(prompt.number).arg(outputNodes.at(n)).arg(i);
                images.append(QJsonObject{{nameNotFilename ? "name" : "filename", name}, {"subfolder", ""}, {"type", "output"}});
            }
            output.insert(QStringLiteral("images"), images);
        }
        if (n > 0)
            outputs += ',';
        outputs += QJsonDocument(QJsonArray{outputNodes.at(n)}).toJson(QJsonDocument::Compact).mid(1).chopped(1) + ':' + compact(output);
    }
    outputs += '}';
    const QJsonArray head{prompt.number, prompt.id, prompt.prompt, QJsonObject{{"client_id", prompt.clientId}}, QJsonArray()};
    const QJsonObject status{{"status_str", "success"}, {"completed", true}, {"messages", QJsonArray()}};
    return "{\"prompt\":" + QJsonDocument(head).toJson(QJsonDocument::Compact) + ",\"outputs\":" + outputs +
           ",\"status\":" + compact(status) + '}';
}

} // namespace Standin
