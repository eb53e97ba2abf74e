// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_media_scan.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

namespace MediaScan {

bool isMediaName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString ext = fileName.mid(dot).toLower();
    static const QStringList media = {QStringLiteral(".png"), QStringLiteral(".jpeg"), QStringLiteral(".jpg"),
                                      QStringLiteral(".mp4"), QStringLiteral(".mov"),  QStringLiteral(".avi")};
    return media.contains(ext);
}

Cancel cancelFlag()
{
    return std::make_shared<std::atomic_bool>(false);
}

QString streamedMd5(const QString &path, const Cancel &cancel)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Md5);
    QByteArray piece(1 << 20, Qt::Uninitialized);
    for (;;) {
        if (cancel && cancel->load())
            return {};
        const qint64 read = file.read(piece.data(), piece.size());
        if (read < 0)
            return {};
        if (read == 0)
            break;
        hash.addData(QByteArrayView(piece.constData(), read));
    }
    return QString::fromLatin1(hash.result().toHex());
}

QList<File> scanFolder(const QString &folder, const Cancel &cancel,
                       const std::function<void(const QString &path)> &beforeDigest)
{
    QList<File> out;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return out;
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString inside = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (cancel && cancel->load())
            break;
        if (!isMediaName(entry.fileName()))
            continue;
        QString path = entry.absoluteFilePath();
        if (entry.isSymLink()) {
            // A link may point anywhere on the computer: only its targets within the folder count.
            const QString target = entry.canonicalFilePath();
            if (target.isEmpty() || !target.startsWith(inside))
                continue;
        }
        if (beforeDigest)
            beforeDigest(path);
        const QFileInfo now(path);
        if (!now.isFile())
            continue; // gone since the listing
        const QString md5 = streamedMd5(path, cancel);
        if (md5.isEmpty())
            continue;
        out.append({std::move(path), md5, now.size()});
    }
    return out;
}

QFuture<QList<File>> scanLater(QString folder, Cancel cancel)
{
    return QtConcurrent::run([folder = std::move(folder), cancel = std::move(cancel)] { return scanFolder(folder, cancel); });
}

} // namespace MediaScan
