// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/file_model.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <optional>

// The resource-library calls an upload makes: the files known by a digest, the one-time upload
// credential of the object store, the record of a finished upload, and a file's download address.
namespace FileApi {

// The library's page size.
inline constexpr qint64 FilePageSize = 50;

// The library's files, 50 a page: storage -1 all, 0 cloud, 1 local; tag -1 any; kinds joined by
// "," ("100" for none).
QCoro::Task<ApiPage<FileModel>> apiFileLocalList(QList<qint64> kinds, qint64 storage, qint64 page, qint64 tag);
// The files of some extensions ("png,jpg" or "all").
QCoro::Task<ApiPage<FileModel>> apiFileCloudExtsList(qint64 first, QString exts, qint64 page, qint64 second,
                                                     qint64 tag);
QCoro::Task<ApiResult> apiFileDel(QList<qint64> ids);
// Tag 0 removes the file's tag.
QCoro::Task<ApiResult> apiFileTagChange(qint64 id, qint64 tag);
// The tag, the local copy's path and whether the file stays on this computer only.
QCoro::Task<ApiResult> apiFileTagSaveLocalChange(qint64 id, qint64 tag, QString save, bool local);

// The library's files with that digest (several digests joined by ","); cache age 0 by default.
QCoro::Task<ApiValue<QList<FileModel>>> apiFileByMd5s(QString md5s, qint64 cTime = 0);
// The credential for object key "<company id>/<md5>/<file name>". It is a secret: it is registered
// with the secret mask as soon as it arrives and never logged.
QCoro::Task<ApiValue<QString>> apiFileUploadCred(QString key, bool isPublic);
// Records a finished upload: the object store's reply map unchanged, or the local map, each as
// the JSON text that goes out (its keys in their order).
QCoro::Task<ApiValue<std::optional<FileModel>>> apiFileUploadOver(QByteArray map);
QCoro::Task<ApiValue<QString>> apiFileUrlByMd5(QString md5, qint64 cTime = 604800);
// The download address of a file kept by the back-end, by its digest; an empty digest answers
// (false, "", "") without a request.
QCoro::Task<ApiValue<QString>> apiFileUrlByMd5V2(QString md5, qint64 cTime);

} // namespace FileApi
