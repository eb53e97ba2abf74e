// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "comfyui_api.h"

#include "api_path.h"
#include "generated/l10n.h"
#include "own_client.h"
#include "timed_reply.h"
#include "util/log/logger.h"
#include "util/store/settings.h"
#include "util/text/json_order.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

std::chrono::milliseconds &connectLimit()
{
    static std::chrono::milliseconds limit = 10s;
    return limit;
}

std::chrono::milliseconds &answerLimit()
{
    static std::chrono::milliseconds limit = 30s;
    return limit;
}

constexpr qint64 MaxAnswerBytes = 32 * 1024 * 1024;

bool isText(const QJsonValue &v)
{
    return v.isString();
}

// A JSON integer (12.0 is not one).
std::optional<qint64> integer(const QJsonValue &v)
{
    if (!v.isDouble())
        return std::nullopt;
    const QVariant variant = v.toVariant();
    if (variant.typeId() != QMetaType::LongLong && variant.typeId() != QMetaType::Int && variant.typeId() != QMetaType::ULongLong)
        return std::nullopt;
    return v.toInteger();
}

std::optional<QList<qint64>> integers(const QJsonValue &v, bool *bad)
{
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isArray()) {
        *bad = true;
        return std::nullopt;
    }
    QList<qint64> list;
    for (const QJsonValue &e : v.toArray()) {
        const auto n = integer(e);
        if (!n) {
            *bad = true;
            return std::nullopt;
        }
        list.append(*n);
    }
    return list;
}

struct Answer
{
    bool ok = false;
    QString msg;
    QByteArray body;
};

QString unreadable()
{
    return S::netBadAnswer();
}

QCoro::Task<Answer> send(QByteArray method, QString path, QByteArray body, QHttpMultiPart *form = nullptr,
                         std::chrono::milliseconds limit = answerLimit())
{
    auto client = Api::ownClient(QString());
    Api::OwnClient network = std::move(std::get<Api::OwnClient>(client));
    // Read at every call: a change of the address applies to the next request.
    QNetworkRequest request(QUrl(Settings::comfyuiApi.get() + path));
    QNetworkReply *reply = nullptr;
    if (form) {
        reply = network->post(request, form);
        form->setParent(reply);
    } else if (method == "GET") {
        reply = network->get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        reply = network->sendCustomRequest(request, method, body);
    }
    const Api::ServiceReply read = co_await Api::readServiceReply(reply, {connectLimit(), limit, MaxAnswerBytes},
                                                                  QStringLiteral("workflow server"));
    Answer answer{!read.failure, Api::serviceFailureText(read), read.body};
    if (!answer.ok)
        logger().info(QStringLiteral("workflow server %1 %2: %3").arg(QString::fromLatin1(method), path, answer.msg));
    co_return answer;
}

QCoro::Task<ApiValue<QStringList>> textList(QString path)
{
    const Answer answer = co_await send("GET", path, {});
    if (!answer.ok)
        co_return ApiValue<QStringList>{false, answer.msg, {}};
    const QJsonDocument document = QJsonDocument::fromJson(answer.body);
    if (!document.isArray())
        co_return ApiValue<QStringList>{false, unreadable(), {}};
    QStringList list;
    for (const QJsonValue &v : document.array())
        list.append(v.toString());
    co_return ApiValue<QStringList>{true, QString(), list};
}

// An answer whose body is one object of kind `T`: a failed call keeps its text, a body that reads as
// no such object is unreadable.
template<typename T>
ApiValue<std::optional<T>> objectAnswer(const Answer &answer)
{
    if (!answer.ok)
        return {false, answer.msg, std::nullopt};
    const std::optional<T> read = T::fromJson(QJsonDocument::fromJson(answer.body).object());
    if (!read)
        return {false, unreadable(), std::nullopt};
    return {true, QString(), read};
}

} // namespace

std::optional<ComfyuiConfigModel> ComfyuiConfigModel::fromJson(const QJsonObject &json)
{
    const QJsonValue index = json.value(QStringLiteral("index"));
    const QJsonValue lines = json.value(QStringLiteral("inputLine"));
    if (!isText(json.value(QStringLiteral("name"))) || !isText(json.value(QStringLiteral("node"))) ||
        !isText(json.value(QStringLiteral("type"))) || !isText(json.value(QStringLiteral("desc"))) || !index.isDouble() ||
        !lines.isDouble())
        return std::nullopt;
    return ComfyuiConfigModel{json.value(QStringLiteral("name")).toString(), json.value(QStringLiteral("node")).toString(),
                              json.value(QStringLiteral("type")).toString(), json.value(QStringLiteral("value")),
                              json.value(QStringLiteral("desc")).toString(), qint64(index.toDouble()),
                              qint64(lines.toDouble())};
}

QJsonObject ComfyuiConfigModel::toJson() const
{
    return {{QStringLiteral("name"), name},   {QStringLiteral("node"), node},   {QStringLiteral("type"), type},
            {QStringLiteral("value"), value}, {QStringLiteral("desc"), desc},   {QStringLiteral("index"), index},
            {QStringLiteral("inputLine"), inputLine}};
}

std::optional<ComfyuiRequireModel> ComfyuiRequireModel::fromJson(const QJsonObject &json)
{
    if (!isText(json.value(QStringLiteral("name"))) || !isText(json.value(QStringLiteral("path"))))
        return std::nullopt;
    return ComfyuiRequireModel{json.value(QStringLiteral("name")).toString(), json.value(QStringLiteral("path")).toString()};
}

QJsonObject ComfyuiRequireModel::toJson() const
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("path"), path}};
}

std::optional<QueuePromptResponse> QueuePromptResponse::fromJson(const QJsonObject &json)
{
    const auto number = integer(json.value(QStringLiteral("number")));
    if (!isText(json.value(QStringLiteral("prompt_id"))) || !number || !json.value(QStringLiteral("node_errors")).isObject())
        return std::nullopt;
    return QueuePromptResponse{json.value(QStringLiteral("prompt_id")).toString(), *number,
                               json.value(QStringLiteral("node_errors")).toObject().toVariantMap()};
}

std::optional<QueueItem> QueueItem::fromJson(const QJsonArray &json)
{
    const auto number = integer(json.at(0));
    if (!number || !isText(json.at(1)))
        return std::nullopt;
    return QueueItem{*number, json.at(1).toString()};
}

QJsonObject QueueItem::toJson() const
{
    return {{QStringLiteral("number"), number}, {QStringLiteral("prompt"), prompt}};
}

std::optional<QueueResponse> QueueResponse::fromJson(const QJsonObject &json)
{
    QueueResponse response;
    for (auto [key, list] : {std::pair{"queue_running", &response.running}, std::pair{"queue_pending", &response.pending}}) {
        const QJsonValue items = json.value(QLatin1String(key));
        if (!items.isArray())
            return std::nullopt;
        for (const QJsonValue &item : items.toArray()) {
            if (!item.isArray())
                return std::nullopt;
            const auto read = QueueItem::fromJson(item.toArray());
            if (!read)
                return std::nullopt;
            list->append(*read);
        }
    }
    return response;
}

QJsonObject QueueResponse::toJson() const
{
    QJsonArray running;
    for (const QueueItem &item : this->running)
        running.append(item.toJson());
    QJsonArray pending;
    for (const QueueItem &item : this->pending)
        pending.append(item.toJson());
    return {{QStringLiteral("queue_running"), running}, {QStringLiteral("queue_pending"), pending}};
}

std::optional<ImageInfo> ImageInfo::fromJson(const QJsonObject &json)
{
    QJsonValue name = json.value(QStringLiteral("filename"));
    if (name.isUndefined() || name.isNull())
        name = json.value(QStringLiteral("name"));
    if (!isText(name) || !isText(json.value(QStringLiteral("subfolder"))) || !isText(json.value(QStringLiteral("type"))))
        return std::nullopt;
    return ImageInfo{name.toString(), json.value(QStringLiteral("subfolder")).toString(), json.value(QStringLiteral("type")).toString()};
}

QJsonObject ImageInfo::toJson() const
{
    return {{QStringLiteral("filename"), filename}, {QStringLiteral("subfolder"), subfolder}, {QStringLiteral("type"), type}};
}

std::optional<OutputEntry> OutputEntry::fromJson(const QJsonObject &json)
{
    OutputEntry entry;
    bool bad = false;
    entry.width = integers(json.value(QStringLiteral("width")), &bad);
    entry.height = integers(json.value(QStringLiteral("height")), &bad);
    entry.ratio = integers(json.value(QStringLiteral("ratio")), &bad);
    const QJsonValue images = json.value(QStringLiteral("images"));
    if (images.isArray()) {
        QList<ImageInfo> list;
        for (const QJsonValue &v : images.toArray()) {
            const auto image = ImageInfo::fromJson(v.toObject());
            if (!v.isObject() || !image)
                return std::nullopt;
            list.append(*image);
        }
        entry.images = list;
    } else if (!images.isUndefined() && !images.isNull()) {
        return std::nullopt;
    }
    if (bad)
        return std::nullopt;
    return entry;
}

std::optional<StatusData> StatusData::fromJson(const QJsonObject &json)
{
    const QJsonValue messages = json.value(QStringLiteral("messages"));
    if (!isText(json.value(QStringLiteral("status_str"))) || !json.value(QStringLiteral("completed")).isBool() ||
        !messages.isArray())
        return std::nullopt;
    StatusData status{json.value(QStringLiteral("status_str")).toString(), json.value(QStringLiteral("completed")).toBool(), {}};
    for (const QJsonValue &m : messages.toArray()) {
        if (!m.isArray())
            return std::nullopt;
        status.messages.append(m.toArray().toVariantList());
    }
    return status;
}

std::optional<HistoryEntry> HistoryEntry::fromJson(const QJsonObject &json)
{
    const QJsonValue prompt = json.value(QStringLiteral("prompt"));
    const QJsonValue outputs = json.value(QStringLiteral("outputs"));
    const QJsonValue status = json.value(QStringLiteral("status"));
    if (!prompt.isArray() || !outputs.isObject() || !status.isObject())
        return std::nullopt;
    const QJsonArray p = prompt.toArray();
    if (!integer(p.at(0)) || !isText(p.at(1)) || p.size() < 4 || !p.at(3).isObject() ||
        !isText(p.at(3).toObject().value(QStringLiteral("client_id"))))
        return std::nullopt;
    HistoryEntry entry;
    entry.prompt = p;
    // Sorted by node id here; the answer's own order is put back by the caller, who has its text.
    const QJsonObject outputObject = outputs.toObject();
    for (auto it = outputObject.constBegin(); it != outputObject.constEnd(); ++it) {
        const auto output = OutputEntry::fromJson(it.value().toObject());
        if (!it.value().isObject() || !output)
            return std::nullopt;
        entry.outputs.append({it.key(), *output});
    }
    const auto read = StatusData::fromJson(status.toObject());
    if (!read)
        return std::nullopt;
    entry.status = *read;
    return entry;
}

namespace ComfyuiApi {

QCoro::Task<ApiValue<std::optional<QueueResponse>>> apiComfUiQueue()
{
    const Answer answer = co_await send("GET", QStringLiteral("/queue"), {});
    co_return objectAnswer<QueueResponse>(answer);
}

QCoro::Task<ApiValue<std::optional<HistoryEntry>>> apiComfUiHistory(QString promptId)
{
    const Answer answer = co_await send("GET", Api::path("/history", promptId), {});
    if (!answer.ok)
        co_return ApiValue<std::optional<HistoryEntry>>{false, answer.msg, std::nullopt};
    const QJsonDocument document = QJsonDocument::fromJson(answer.body);
    if (!document.isObject())
        co_return ApiValue<std::optional<HistoryEntry>>{false, unreadable(), std::nullopt};
    std::optional<HistoryEntry> found;
    const QJsonObject all = document.object();
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        const auto entry = HistoryEntry::fromJson(it.value().toObject());
        if (!entry)
            co_return ApiValue<std::optional<HistoryEntry>>{false, unreadable(), std::nullopt};
        if (it.key() == promptId)
            found = entry;
    }
    if (found) {
        // The outputs in the order the server wrote them, which the object read above has lost.
        const QStringList order = JsonOrder::memberNames(answer.body, {promptId, QStringLiteral("outputs")});
        std::stable_sort(found->outputs.begin(), found->outputs.end(), [&order](const auto &a, const auto &b) {
            return order.indexOf(a.first) < order.indexOf(b.first);
        });
    }
    co_return ApiValue<std::optional<HistoryEntry>>{true, QString(), found};
}

QCoro::Task<ApiResult> apiComfUiHistoryDelete(QStringList promptIds)
{
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("delete"), QJsonArray::fromStringList(promptIds)}}).toJson(QJsonDocument::Compact);
    const Answer answer = co_await send("POST", QStringLiteral("/history"), body);
    co_return ApiResult{answer.ok, answer.ok ? QString() : answer.msg};
}

QCoro::Task<ApiValue<std::optional<QueuePromptResponse>>> apiComfUiQueuePrompt(QString clientId, QJsonObject prompt)
{
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("client_id"), clientId}, {QStringLiteral("prompt"), prompt}}).toJson(QJsonDocument::Compact);
    const Answer answer = co_await send("POST", QStringLiteral("/prompt"), body);
    co_return objectAnswer<QueuePromptResponse>(answer);
}

QCoro::Task<ApiValue<std::optional<ImageInfo>>> apiComfUiUploadImage(QString localFile)
{
    auto *file = new QFile(localFile);
    if (localFile.isEmpty() || !file->open(QIODevice::ReadOnly)) {
        const QString why = localFile.isEmpty() ? QStringLiteral("No file was chosen.")
                                                : QStringLiteral("The file %1 cannot be read: %2").arg(localFile, file->errorString());
        delete file;
        co_return ApiValue<std::optional<ImageInfo>>{false, why, std::nullopt};
    }
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    const auto field = [form](const char *name, const QByteArray &value) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, QByteArray("form-data; name=\"") + name + '"');
        part.setBody(value);
        form->append(part);
    };
    field("subfolder", QByteArray());
    field("overwrite", QByteArrayLiteral("true"));
    QHttpPart image;
    QString base = QFileInfo(localFile).fileName();
    base.remove(QLatin1Char('"'));
    image.setHeader(QNetworkRequest::ContentDispositionHeader,
                    QByteArray("form-data; name=\"image\"; filename=\"") + base.toUtf8() + '"');
    image.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    image.setBodyDevice(file);
    file->setParent(form);
    form->append(image);
    const Answer answer = co_await send("POST", QStringLiteral("/upload/image"), {}, form, 5min);
    co_return objectAnswer<ImageInfo>(answer);
}

QCoro::Task<ApiValue<QStringList>> apiComfUiExtensions()
{
    return textList(QStringLiteral("/extensions"));
}

QCoro::Task<ApiValue<QStringList>> apiComfUiModels(QString folder)
{
    return textList(Api::path("/models", folder));
}

QCoro::Task<ApiValue<QStringList>> apiComfUiEmbeddings()
{
    return textList(QStringLiteral("/embeddings"));
}

QString apiComfUiImageView(const ImageInfo &image, bool preview)
{
    const auto encoded = [](const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    return Settings::comfyuiApi.get() + QStringLiteral("/view?filename=") + encoded(image.filename) + QStringLiteral("&type=") +
           encoded(image.type) + QStringLiteral("&subfolder=") + encoded(image.subfolder) + QStringLiteral("&preview=") +
           (preview ? QStringLiteral("true") : QStringLiteral("false"));
}

void setTimeoutsForTest(std::chrono::milliseconds connect, std::chrono::milliseconds answer)
{
    connectLimit() = connect;
    answerLimit() = answer;
}

} // namespace ComfyuiApi
