// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <optional>

// One input of a workflow's form (an element of the workflow's decoded `config`).
struct ComfyuiConfigModel
{
    QString name;
    QString node; // dotted path in the prompt object; also names the stored value
    QString type; // "input", "image", "video", "audio"; another type is a file input not shown
    QJsonValue value;
    QString desc;
    qint64 index = 0;
    qint64 inputLine = 0;

    static std::optional<ComfyuiConfigModel> fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// One model or extension a workflow needs.
struct ComfyuiRequireModel
{
    QString name;
    QString path;

    static std::optional<ComfyuiRequireModel> fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The records read from the workflow server's answers; a reader that meets a missing or
// ill-typed required member gives none.
struct QueuePromptResponse
{
    QString promptId;
    qint64 number = 0;
    QVariantMap nodeErrors;
    static std::optional<QueuePromptResponse> fromJson(const QJsonObject &json);
};

struct QueueItem
{
    qint64 number = 0;
    QString prompt;
    static std::optional<QueueItem> fromJson(const QJsonArray &json);
    QJsonObject toJson() const;
};

struct QueueResponse
{
    QList<QueueItem> running;
    QList<QueueItem> pending;
    static std::optional<QueueResponse> fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct ImageInfo
{
    QString filename;
    QString subfolder;
    QString type;
    static std::optional<ImageInfo> fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct OutputEntry
{
    std::optional<QList<qint64>> width;
    std::optional<QList<qint64>> height;
    std::optional<QList<qint64>> ratio;
    std::optional<QList<ImageInfo>> images;
    static std::optional<OutputEntry> fromJson(const QJsonObject &json);
};

struct StatusData
{
    QString statusStr;
    bool completed = false;
    QList<QVariantList> messages;
    static std::optional<StatusData> fromJson(const QJsonObject &json);
};

struct HistoryEntry
{
    QJsonArray prompt;                          // kept as the server sent it
    QList<QPair<QString, OutputEntry>> outputs; // node id to its outputs, in the answer's order
    StatusData status;
    static std::optional<HistoryEntry> fromJson(const QJsonObject &json);
};

// The workflow server's client: the address in `comfyuiApi`, read anew at every call, each path
// appended to it as it stands. A client of its own per call (no back-end token or headers), with
// time-outs: 10 s to connect and 30 s for an answer (5 minutes for an upload).
namespace ComfyuiApi {

QCoro::Task<ApiValue<std::optional<QueueResponse>>> apiComfUiQueue();
// The entry under the prompt id, none when the answer holds none.
QCoro::Task<ApiValue<std::optional<HistoryEntry>>> apiComfUiHistory(QString promptId);
QCoro::Task<ApiResult> apiComfUiHistoryDelete(QStringList promptIds);
QCoro::Task<ApiValue<std::optional<QueuePromptResponse>>> apiComfUiQueuePrompt(QString clientId, QJsonObject prompt);
// A multipart form: `subfolder` "", `overwrite` "true", then the file as `image`.
QCoro::Task<ApiValue<std::optional<ImageInfo>>> apiComfUiUploadImage(QString localFile);
QCoro::Task<ApiValue<QStringList>> apiComfUiExtensions();
QCoro::Task<ApiValue<QStringList>> apiComfUiModels(QString folder);
QCoro::Task<ApiValue<QStringList>> apiComfUiEmbeddings();
// The view address of a result; the values are percent-encoded.
QString apiComfUiImageView(const ImageInfo &image, bool preview = false);

// For tests: shorter limits.
void setTimeoutsForTest(std::chrono::milliseconds connect, std::chrono::milliseconds answer);

} // namespace ComfyuiApi
