// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

namespace Standin {

// The back-end's cloud object store and the resource library's records, as the stand-in keeps them.
//
// The store's protocol (ours; the credential travels as "Authorization: UpToken <credential>",
// the custom variables x:md5, x:cid, x:did, x:dtype, x:ftype, x:public as query items):
//   POST /store/put?key=<key>&x:...              the whole file as the body -> the reply map
//   POST /store/uploads?key=<key>                 -> {"upload_id"}
//   PUT  /store/uploads/<upload id>/<part>        one part (numbered from 1) -> {"etag": md5 of the part}
//   POST /store/uploads/<upload id>/complete?x:... {"parts":[{"part", "etag"}]} -> the reply map
//   GET  /store/object/<company id>/<md5>/<name>  the stored content
// A credential is good for the one key it was issued for, until an upload with it completes. The
// content's MD5 must equal x:md5 and the key's digest segment, or nothing is stored.
struct UploadCredential
{
    QString key;
    bool isPublic = false;
    qint64 companyId = 0;
};

struct PartUpload
{
    QString key;
    QString credential;
    QMap<int, QByteArray> parts;
};

struct ObjectStore
{
    QHash<QString, UploadCredential> credentials;
    QHash<QString, QByteArray> objects; // key -> content
    QHash<QString, PartUpload> partUploads;
    QList<QJsonObject> files; // FileModel objects of the resource library
    int maxPartBytes = 4 * 1024 * 1024;
};

} // namespace Standin
