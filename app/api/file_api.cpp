// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "file_api.h"

#include "api_box.h"
#include "api_path.h"
#include "api_read.h"

#include "util/log/secret_mask.h"

namespace FileApi {
namespace {

QJsonObject credentialBody(const QString &key, bool isPublic)
{
    return {{QStringLiteral("name"), key}, {QStringLiteral("is_pub"), isPublic}};
}

} // namespace

QCoro::Task<ApiValue<QList<FileModel>>> apiFileByMd5s(QString md5s, qint64 cTime)
{
    const Api::Reply reply = co_await ApiBox::instance().get(Api::path("/resource/query_list_md5", md5s), cTime);
    co_return Api::readValue(reply, Api::records<FileModel>);
}

QCoro::Task<ApiValue<QString>> apiFileUploadCred(QString key, bool isPublic)
{
    const Api::Reply reply =
        co_await ApiBox::instance().post(QString::fromUtf8("/resource/replace_cred"), credentialBody(key, isPublic));
    ApiValue<QString> result = Api::readValue(reply, Api::text);
    if (result.ok && result.value.isEmpty())
        result = {false, QString::fromUtf8("no upload credential came back"), QString()};
    if (result.ok)
        SecretMask::addSecret(result.value);
    co_return ApiValue<QString>{result.ok, result.msg, result.value};
}

QCoro::Task<ApiValue<std::optional<FileModel>>> apiFileUploadOver(QJsonObject map)
{
    const Api::Reply reply = co_await ApiBox::instance().post(QString::fromUtf8("/resource/upload_over"), map);
    co_return Api::readValue(
        reply, [](const QJsonValue &data) { return std::optional<FileModel>(Api::record<FileModel>(data)); });
}

QCoro::Task<ApiValue<QString>> apiFileUrlByMd5(QString md5, qint64 cTime)
{
    co_return Api::readValue(co_await ApiBox::instance().get(Api::path("/resource/url", md5), cTime), Api::text);
}

QCoro::Task<ApiValue<QString>> apiFileUrlByMd5V2(QString md5, qint64 cTime)
{
    if (md5.isEmpty())
        co_return ApiValue<QString>{false, QString(), QString()};
    co_return Api::readValue(co_await ApiBox::instance().get(Api::path("/resource/url2", md5), cTime), Api::text);
}

} // namespace FileApi
