// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// A file of the company's resource library in the back-end's object store.
struct FileModel : SelectModel
{
    qint64 uid = 0;
    qint64 createAt = 0;
    qint64 did = 0;   // device that holds the file
    qint64 dtype = 0; // kind of that device; kept
    QString ext;
    qint64 ftype = 0;
    qint64 id = 0;
    QString md5; // lowercase hex; names the file in the store
    QString name;
    QString path; // path in the object store
    qint64 size = 0;
    qint64 updateAt = 0;
    bool isPublic = false;
    qint64 tag = 0; // file tag id, 0 for none
    QString save;   // local path when the file lies on this computer
    bool local = false;

    MV_RECORD(FileModel, 0,
              MV_FIELD(uid, "uid", -1, Record::Required),
              MV_FIELD(createAt, "create_at", -1, Record::Required),
              MV_FIELD(did, "did", -1, Record::Required),
              MV_FIELD(dtype, "dtype", -1, Record::Required),
              MV_FIELD(ext, "ext", -1, Record::Required),
              MV_FIELD(ftype, "ftype", -1, Record::Required),
              MV_FIELD(id, "id", -1, Record::Required),
              MV_FIELD(md5, "md5", -1, Record::Required),
              MV_FIELD(name, "name", -1, Record::Required),
              MV_FIELD(path, "path", -1, Record::Required),
              MV_FIELD(size, "size", -1, Record::Required),
              MV_FIELD(updateAt, "update_at", -1, Record::Required),
              MV_FIELD(isPublic, "public", -1, Record::Required),
              MV_FIELD(tag, "tag", -1),
              MV_FIELD(save, "save", -1),
              MV_FIELD(local, "local", -1))
};

// A file just uploaded to the object store; written to JSON, never read from it.
struct FileInfo
{
    QString name;
    QString md5;
    qint64 size = 0;
    QString ext;
    qint64 ftype = 0;

    MV_RECORD(FileInfo, 0,
              MV_FIELD(name, "name", -1),
              MV_FIELD(md5, "md5", -1),
              MV_FIELD(size, "size", -1),
              MV_FIELD(ext, "ext", -1),
              MV_FIELD(ftype, "ftype", -1))
};
