// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/file_model.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class PutController;

// What an upload answers: the flag, a message for a toast, the measured file and the library's
// record of it.
struct UploadResult
{
    bool ok = false;
    QString msg;
    std::optional<FileInfo> info;
    std::optional<FileModel> file;
};

// Name, extension and base name of an uploaded file, as the library records them.
struct UploadName
{
    QString fileName; // after the last "/" or "\"
    QString ext;      // after the last "." of the name; the whole name when it has none
    QString baseName; // the name with every occurrence of "." + ext removed
};
UploadName uploadName(const QString &path);

namespace Tools {

struct UploadOptions
{
    PutController *putController = nullptr;          // one is made when none is given
    std::function<void(const FileInfo &)> uploadPre; // called once the file is measured and digested
};

// Puts a local file into the company's resource library. A file the library already holds (same
// MD5) is not sent again. With toCloud its content goes to the object store (sizes above limitMb
// refused); without, the library only records it. Every failure, a failed part of the transfer
// included, comes back as a result with the flag off; nothing throws.
QCoro::Task<UploadResult> uploadFile(bool toCloud, bool isPublic, QString path, int ftype, qint64 limitMb,
                                     UploadOptions options = {});

struct ChatUpload
{
    bool ok = false;
    QString msg;
    QString value; // the digest, or the download address
};

// A chat attachment (private, kind 1, 20 MB): answers its digest.
QCoro::Task<ChatUpload> uploadChatMedia(QString path);
// A chat attachment of the Business API inbox (public): answers a download address of it.
QCoro::Task<ChatUpload> uploadChatMediaUrl(QString path);

// The download address of a library file.
struct DownloadUrl
{
    bool ok = false;
    QString msg;
    QString url;
};
QCoro::Task<DownloadUrl> fileDonwloadUrl(QString md5);

// Lower-case hex MD5 of a file's content, read in pieces; empty when it cannot be read.
QString fileMd5(const QString &path);

} // namespace Tools
