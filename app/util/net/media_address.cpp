// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_address.h"

#include "util/config/tools_paths.h"
#include "util/helpers/video_thumbnail.h"
#include "util/log/logger.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace Tools {
namespace {

constexpr qsizetype MaxNameLength = 200;

QString filesFolder()
{
    return serverPath() + QStringLiteral("/files");
}

} // namespace

QString safeBaseName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const bool forbidden = c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c);
        out += forbidden ? QLatin1Char('_') : c;
    }
    out = out.trimmed();
    if (out.size() > MaxNameLength)
        out = out.right(MaxNameLength); // the end keeps the extension
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        return QStringLiteral("_");
    return out;
}

QCoro::Task<std::optional<QString>> autoSaveFile(QString name, QString path)
{
    const auto key = Settings::autoFile(QStringLiteral("static"), name);
    const QString folder = ensureFolder(filesFolder());
    const QString last = path.mid(qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
    QString ext = last.mid(last.lastIndexOf(QLatin1Char('.')) + 1);
    if (ext.isEmpty())
        ext = QStringLiteral("opus");
    const QString copy = folder + QLatin1Char('/') + safeBaseName(name + QLatin1Char('.') + ext);
    // Written beside the old copy and renamed over it at the end: a copy that fails half-way (a
    // full disk, a source gone) leaves the old copy as it was.
    QFile source(path);
    QSaveFile target(copy);
    bool copied = source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly);
    while (copied && !source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        copied = !chunk.isEmpty() && target.write(chunk) == chunk.size();
    }
    if (copied)
        copied = target.commit();
    else
        target.cancelWriting();
    if (!copied) {
        const QString why = source.error() != QFileDevice::NoError ? source.errorString() : target.errorString();
        logger().warning(QStringLiteral("cannot copy %1 to %2: %3").arg(path, copy, why));
        co_return std::nullopt;
    }
    const QString still = copy + QStringLiteral(".png");
    const bool video = copy.endsWith(QLatin1String(".mp4")) || copy.endsWith(QLatin1String(".mov"))
                    || copy.endsWith(QLatin1String(".avi"));
    if (video && !QFileInfo::exists(still))
        co_await makeVideoThumbnail(copy, still);
    key.set(copy);
    co_return copy;
}

QString autoFileCache(const QString &folder, const QString &nameOrUrl)
{
    const bool address = nameOrUrl.startsWith(QLatin1String("http"));
    return Settings::autoFile(address ? folder : QStringLiteral("static"), nameOrUrl).get();
}

QString parseSaveUrl(const QString &folder, const QString &address)
{
    if (address.isEmpty())
        return {};
    const QString segment = QUrl(address).path().section(QLatin1Char('/'), -1);
    const QString path =
        filesFolder() + QLatin1Char('/') + safeBaseName(folder) + QLatin1Char('/') + safeBaseName(segment);
    return QFileInfo(path).isFile() ? path : QString();
}

QString wsNumberAvatarUrl(const QString &number)
{
    const std::optional<LoginModel> user = Settings::user.find();
    if (!user)
        return {};
    return user->staticUrl + QStringLiteral("/avatar/") + number + QStringLiteral(".png");
}

QString getPrintSize(qint64 bytes)
{
    if (bytes == 0)
        return QStringLiteral("0 B");
    const double b = double(bytes);
    if (b < 102.4)
        return QString::number(b, 'f', 2) + QStringLiteral("  B");
    if (b < 104'857.6)
        return QString::number(b / 1024.0, 'f', 2) + QStringLiteral("  KB");
    if (b < 107'374'182.4)
        return QString::number(b / 1'048'576.0, 'f', 2) + QStringLiteral("  MB");
    return QString::number(b / 1'073'741'824.0, 'f', 2) + QStringLiteral("  GB");
}

QCoro::Task<> folderExists(QString path)
{
    if (!QDir().mkpath(path))
        logger().error(QString::fromUtf8("cannot create folder %1").arg(path));
    co_return;
}

QCoro::Task<> deleteDirectory(QString path)
{
    QDir dir(path);
    if (dir.exists() && !dir.removeRecursively())
        logger().warning(QString::fromUtf8("Error deleting directory: cannot remove all of %1").arg(path));
    co_return;
}

} // namespace Tools
