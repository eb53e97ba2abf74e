// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "uploads.h"

#include "api/file_api.h"
#include "generated/l10n.h"
#include "model/record_json_text.h"
#include "util/log/logger.h"
#include "util/net/uploader.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QCoro/QCoroFuture>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

// Puts local files into a resource library and answers with a digest, a library record or a
// download address. uploadFile does the work in a fixed order: logged-in user, file size, MD5
// digest, look-up by digest, then either a record alone or a transfer with a credential, closed by
// a call to the library. The two chat helpers wrap it with fixed arguments and turn its result
// into a ChatUpload. Failures come back as results with the flag off, so callers test ok first.
// uploadName splits a path for the recorded names: "C:\a\photo.old.jpg" gives "photo.old.jpg",
// "jpg" and "photo.old".
UploadName uploadName(const QString &path)
{
    UploadName out;
    // Without a separator both searches give -1, so slash + 1 is 0 and the whole path is the name.
    const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    out.fileName = path.mid(slash + 1);
    const qsizetype dot = out.fileName.lastIndexOf(QLatin1Char('.'));
    out.ext = dot < 0 ? out.fileName : out.fileName.mid(dot + 1);
    out.baseName = out.fileName;
    // For a name without a dot, such as "README", ext is the name itself; ".README" does not occur
    // in it, so baseName stays whole.
    out.baseName.remove(QLatin1Char('.') + out.ext);
    return out;
}

namespace Tools {
namespace {

// Both the JSON map and the transfer's variables carry booleans as these texts.
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// What the library records for a file whose content stays on this computer, its keys in this
// order; all are texts except the size.
struct LocalMap
{
    QString key;
    QString mimeType;
    qint64 fsize = 0;
    QString fname;
    QString ext;
    QString cid;
    QString did;
    QString dtype;
    QString ftype;
    QString bucket;
    QString md5;
    QString isPublic;
    // The member isPublic is written as "public", a C++ keyword that no member could be named.
    MV_RECORD(LocalMap, 0, MV_FIELD(key, "key", -1), MV_FIELD(mimeType, "mimeType", -1), MV_FIELD(fsize, "fsize", -1),
              MV_FIELD(fname, "fname", -1), MV_FIELD(ext, "ext", -1), MV_FIELD(cid, "cid", -1),
              MV_FIELD(did, "did", -1), MV_FIELD(dtype, "dtype", -1), MV_FIELD(ftype, "ftype", -1),
              MV_FIELD(bucket, "bucket", -1), MV_FIELD(md5, "md5", -1), MV_FIELD(isPublic, "public", -1))
};

QByteArray localMap(const QString &key, qint64 size, const UploadName &name, qint64 companyId, int ftype,
                    const QString &md5, bool isPublic)
{
    // The values are matched to the members by position, so a member added or moved in LocalMap
    // has to be added or moved here too. mimeType and bucket stay empty.
    return Record::toJsonText(LocalMap{key, QString(), size, name.fileName, name.ext, QString::number(companyId),
                                       QStringLiteral("0"), QStringLiteral("3"), QString::number(ftype), QString(), md5,
                                       flag(isPublic)});
}

// Repeats what localMap records under md5, cid, did, dtype, ftype and public, with an "x:" prefix;
// a value changed in one belongs in the other as well.
QList<QPair<QString, QString>> customVars(const QString &md5, qint64 companyId, int ftype, bool isPublic)
{
    return {
        {QStringLiteral("x:md5"), md5},
        {QStringLiteral("x:cid"), QString::number(companyId)},
        {QStringLiteral("x:did"), QStringLiteral("0")},
        {QStringLiteral("x:dtype"), QStringLiteral("3")},
        {QStringLiteral("x:ftype"), QString::number(ftype)},
        {QStringLiteral("x:public"), flag(isPublic)},
    };
}

} // namespace

// Uses nothing but its argument and its own locals, which lets uploadFile run it on a pool thread.
// An empty file still has a digest of 32 digits, so an empty answer means only that opening or
// reading failed.
QString fileMd5(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

QCoro::Task<UploadResult> uploadFile(bool toCloud, bool isPublic, QString path, int ftype, qint64 limitMb,
                                     UploadOptions options)
{
    const std::optional<LoginModel> user = Settings::user.find();
    if (!user)
        co_return UploadResult{false, S::rlogin(), {}, {}};

    const QFileInfo measured(path);
    if (!measured.isFile())
        co_return UploadResult{false, S::fileUnreadableAt(path), {}, {}};
    const qint64 size = measured.size();
    // A limit of 20 allows 20 * 1,048,576 = 20,971,520 bytes, that size included. Files that are
    // only recorded have no limit.
    if (toCloud && size > limitMb * 1'048'576)
        co_return UploadResult{false, S::uploadLimit(limitMb), {}, {}};

    // Large files take a while to digest: off the event loop.
    const QString md5 = co_await QtConcurrent::run(fileMd5, path);
    if (md5.isEmpty())
        co_return UploadResult{false, S::fileUnreadableAt(path), {}, {}};

    const UploadName name = uploadName(path);
    logger().info(name.baseName);
    const QString key = QString::fromUtf8("%1/%2/%3").arg(user->id).arg(md5, name.fileName);
    const FileInfo info{name.baseName, md5, size, name.ext, ftype};
    // Runs before the look-up, so the caller hears of the file even when nothing needs sending.
    // From here on every result carries info.
    if (options.uploadPre)
        options.uploadPre(info);

    // A failed look-up does not end the upload: the file is then handled as a new one.
    const ApiValue<QList<FileModel>> known = co_await FileApi::apiFileByMd5s(md5);
    if (known.ok && !known.value.isEmpty())
        co_return UploadResult{true, QString(), info, known.value.first()};

    if (!toCloud) {
        const QByteArray map = localMap(key, size, name, user->id, ftype, md5, isPublic);
        const auto over = co_await FileApi::apiFileUploadOver(map);
        if (!over.ok)
            co_return UploadResult{false, over.msg, info, {}};
        co_return UploadResult{true, S::success(), info, over.value};
    }

    const ApiValue<QString> credential = co_await FileApi::apiFileUploadCred(key, isPublic);
    if (!credential.ok)
        co_return UploadResult{false, credential.msg, info, {}};

    // Declared outside the if so that a controller made here lives in the coroutine's frame until
    // the transfer has ended.
    std::unique_ptr<PutController> own;
    PutController *controller = options.putController;
    if (!controller) {
        own = std::make_unique<PutController>();
        controller = own.get();
    }
    bool succeeded = false;
    // The listener writes to a local through a reference, so it must be disconnected before this
    // coroutine ends: a controller given by the caller can live longer and report again.
    const auto listener =
        QObject::connect(controller, &PutController::statusChanged, [&succeeded](PutController::Status status) {
            if (status == PutController::Status::Success)
                succeeded = true;
        });

    logger().info(QString::fromUtf8("start upload"));
    PutOptions put;
    put.key = key;
    put.controller = controller;
    put.customVars = customVars(md5, user->id, ftype, isPublic);
    const PutResult sent = co_await Uploader::instance().putFile(path, credential.value, put);
    QObject::disconnect(listener);
    logger().info(QString::fromUtf8("upload end"));

    // Only a transfer that reported success counts; a failed or cancelled part never does.
    if (!succeeded || !sent.ok) {
        if (!sent.error.isEmpty())
            logger().warning(QString::fromUtf8("upload failed: %1").arg(sent.error));
        // The user gets the general message; the transfer's own error text goes only to the log.
        co_return UploadResult{false, S::fail(), info, {}};
    }
    // What the transfer answered takes the place of the map that the local branch builds itself.
    const auto over = co_await FileApi::apiFileUploadOver(sent.data);
    if (!over.ok)
        co_return UploadResult{false, over.msg, info, {}};
    co_return UploadResult{true, S::success(), info, over.value};
}

QCoro::Task<ChatUpload> uploadChatMedia(QString path)
{
    // Asked here as well as in uploadFile, so that a missing login answers with this message
    // instead of that of uploadFile.
    if (!Settings::user.find())
        co_return ChatUpload{false, S::c57(), {}};
    const UploadResult result = co_await uploadFile(true, false, path, 1, 20);
    if (!result.ok)
        co_return ChatUpload{false, result.msg, {}};
    // info can be read without a test because each successful return of uploadFile fills it.
    co_return ChatUpload{true, QString(), result.info->md5};
}

QCoro::Task<ChatUpload> uploadChatMediaUrl(QString path)
{
    if (!Settings::user.find())
        co_return ChatUpload{false, S::c57(), {}};
    const UploadResult result = co_await uploadFile(true, true, path, 1, 20);
    if (!result.ok)
        co_return ChatUpload{false, result.msg, {}};
    // The address is asked for by digest, which also works when uploadFile found the file already
    // in the library and sent nothing.
    const ApiValue<QString> url = co_await FileApi::apiFileUrlByMd5(result.info->md5, 300);
    if (!url.ok)
        co_return ChatUpload{false, url.msg, {}};
    co_return ChatUpload{true, QString(), url.value};
}

QCoro::Task<DownloadUrl> fileDonwloadUrl(QString md5)
{
    const ApiValue<QString> url = co_await FileApi::apiFileUrlByMd5(md5, 3600);
    co_return DownloadUrl{url.ok, url.msg, url.value};
}

} // namespace Tools
