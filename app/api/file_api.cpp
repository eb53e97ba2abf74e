// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "file_api.h"

#include "api_box.h"
#include "api_calls.h"
#include "api_ids.h"
#include "api_path.h"
#include "api_read.h"
#include "generated/l10n.h"
#include "model/record_json_text.h"
#include "util/log/secret_mask.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace FileApi {
namespace {

// The credential's body: the object key, then whether the file is public.
struct CredentialBody
{
    QString name;
    bool isPub = false;
    MV_RECORD(CredentialBody, 0, MV_FIELD(name, "name", -1), MV_FIELD(isPub, "is_pub", -1))
};

QByteArray credentialBody(const QString &key, bool isPublic)
{
    return Record::toJsonText(CredentialBody{key, isPublic});
}

} // namespace

QCoro::Task<ApiPage<FileModel>> apiFileLocalList(QList<qint64> kinds, qint64 storage, qint64 page, qint64 tag)
{
    const QString joined = kinds.isEmpty() ? QStringLiteral("100") : Api::idsJoined(kinds);
    co_return co_await Api::getPage<FileModel>(Api::path("/resource/list3", storage, tag, joined, page, FilePageSize));
}

QCoro::Task<ApiPage<FileModel>> apiFileCloudExtsList(qint64 first, QString exts, qint64 page, qint64 second,
                                                     qint64 tag)
{
    const QString list = exts.isEmpty() ? QStringLiteral("all") : exts;
    co_return co_await Api::getPage<FileModel>(
        Api::path("/resource/list_exts3", first, tag, second, page, FilePageSize, list));
}

QCoro::Task<ApiResult> apiFileDel(QList<qint64> ids)
{
    co_return co_await Api::postPlain(QStringLiteral("/resource/delete"), Api::idsBody(ids));
}

QCoro::Task<ApiResult> apiFileTagChange(qint64 id, qint64 tag)
{
    co_return co_await Api::postPlain(Api::path("/resource/update_ftag", id, tag));
}

QCoro::Task<ApiResult> apiFileTagSaveLocalChange(qint64 id, qint64 tag, QString save, bool local)
{
    const QJsonValue body(QJsonObject{{QStringLiteral("save"), save}});
    co_return co_await Api::postPlain(Api::path("/resource/update_ftag_save", id, tag, local), body);
}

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
    // A success without a credential cannot upload: it fails with the interface's own "Fail".
    if (result.ok && result.value.isEmpty())
        result = {false, S::fail(), QString()};
    if (result.ok)
        SecretMask::addSecret(result.value);
    co_return ApiValue<QString>{result.ok, result.msg, result.value};
}

QCoro::Task<ApiValue<std::optional<FileModel>>> apiFileUploadOver(QByteArray map)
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
