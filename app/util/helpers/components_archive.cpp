// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "components_archive.h"

#include "zip_archive.h"

#include <QCoro/QCoroFuture>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>
#include <sys/stat.h>

#include <algorithm>

namespace Components {
namespace {

constexpr qint64 BlockSize = 1 << 20;

const QFileDevice::Permissions Mode755 = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                         | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser
                                         | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                         | QFileDevice::ExeOther;

// A relative path that only goes down: no absolute start, no drive letter, no ".." part. Both
// separators count, since archives made on Windows use backslashes.
bool staysBelow(const QString &name)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'))
        || drive.match(name).hasMatch())
        return false;
    const QStringList parts = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

bool isLink(const Zip::EntryInfo &info)
{
    // Archives made on Unix keep the file mode in the high half of the external attributes.
    return info.versionCreated >> 8 == 3 && S_ISLNK(info.externalAttr >> 16);
}

bool isFolder(const QString &name)
{
    return name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
}

UnpackResult failed(const QString &error)
{
    return {false, error};
}

// The sizes the archive declares for its entries, added up; -1 when an entry cannot be read.
qint64 declaredSize(Zip::Reader &zip)
{
    qint64 total = 0;
    for (bool more = zip.first(); more; more = zip.next()) {
        Zip::EntryInfo info;
        if (!zip.info(&info))
            return -1;
        total += info.size;
    }
    return total;
}

// Reads every entry of the archive into folder, never more than maxBytes in all.
UnpackResult readInto(const QString &archive, const QString &folder, qint64 maxBytes)
{
    Zip::Reader zip(archive);
    if (zip.missing())
        return failed(Zip::missingText());
    if (!zip.isOpen())
        return failed(QStringLiteral("cannot open the archive (error %1)").arg(zip.error()));
    const qint64 declared = declaredSize(zip);
    if (declared < 0)
        return failed(QStringLiteral("cannot read an entry (error %1)").arg(zip.error()));
    if (declared > maxBytes)
        return failed(
            QStringLiteral("the archive unpacks to %1 bytes, more than the %2 allowed").arg(declared).arg(maxBytes));
    const QDir root(folder);
    qint64 written = 0;
    for (bool more = zip.first(); more; more = zip.next()) {
        Zip::EntryInfo info;
        if (!zip.info(&info))
            return failed(QStringLiteral("cannot read an entry (error %1)").arg(zip.error()));
        const QString name = info.name;
        if (!staysBelow(name))
            return failed(QStringLiteral("the entry %1 leaves its folder").arg(name));
        const QString path = root.filePath(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
        if (isFolder(name)) {
            if (!QDir().mkpath(path))
                return failed(QStringLiteral("cannot create %1").arg(name));
            continue;
        }
        if (!QDir().mkpath(QFileInfo(path).path()))
            return failed(QStringLiteral("cannot create the folder of %1").arg(name));
        if (!zip.begin())
            return failed(QStringLiteral("cannot read the entry %1").arg(name));
        if (isLink(info)) {
            // A link's target is a path: far less than a block.
            const QString linkTarget = QString::fromUtf8(zip.read(BlockSize));
            zip.end();
            if (!staysBelow(linkTarget))
                return failed(QStringLiteral("the link %1 leaves its folder").arg(name));
            QFile::remove(path);
            if (!QFile::link(linkTarget, path))
                return failed(QStringLiteral("cannot create the link %1").arg(name));
            continue;
        }
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return failed(QStringLiteral("cannot write %1: %2").arg(name, out.errorString()));
        // The declared sizes are only a claim: what is written is counted against them too.
        QByteArray block;
        qint64 entryWritten = 0;
        while (!(block = zip.read(BlockSize)).isEmpty()) {
            entryWritten += block.size();
            written += block.size();
            if (entryWritten > info.size || written > maxBytes)
                return failed(QStringLiteral("the entry %1 unpacks to more than it declares").arg(name));
            if (out.write(block) != block.size())
                return failed(QStringLiteral("cannot write %1: %2").arg(name, out.errorString()));
        }
        if (const int error = zip.end(); error != 0)
            return failed(QStringLiteral("the entry %1 is damaged (error %2)").arg(name).arg(error));
    }
    if (zip.error() != 0)
        return failed(QStringLiteral("cannot read the archive (error %1)").arg(zip.error()));
    return {true, {}};
}

// Puts one unpacked file (or link) in the place of the same name below target.
bool replaceWith(const QString &from, const QString &to)
{
    const QFileInfo existing(to);
    if (existing.exists() || existing.isSymLink()) {
        if (existing.isDir() && !existing.isSymLink()) {
            if (!QDir(to).removeRecursively())
                return false;
        } else if (!QFile::remove(to)) {
            return false;
        }
    }
    return QDir().mkpath(existing.path()) && QFile::rename(from, to);
}

// Moves the unpacked tree into target, the installed file last.
UnpackResult moveIntoPlace(const QString &staging, const QString &target, const QString &installedFile)
{
    if (!QFileInfo::exists(target)) {
        if (QDir().rename(staging, target))
            return {true, {}};
    }
    const QDir from(staging);
    const QDir to(target);
    const QString installedRelative = to.relativeFilePath(installedFile);
    QStringList files;
    QStringList folders;
    // Links are not followed: a link to a folder is moved as a link.
    QDirIterator it(staging, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        (entry.isDir() && !entry.isSymLink() ? folders : files).append(from.relativeFilePath(entry.filePath()));
    }
    for (const QString &relative : folders) {
        const QFileInfo existing(to.filePath(relative));
        if (existing.isSymLink() || (existing.exists() && !existing.isDir()))
            QFile::remove(existing.filePath());
        if (!QDir().mkpath(to.filePath(relative)))
            return failed(QStringLiteral("cannot create %1").arg(relative));
    }
    std::stable_partition(files.begin(), files.end(), [&](const QString &f) { return f != installedRelative; });
    for (const QString &relative : files) {
        if (!replaceWith(from.filePath(relative), to.filePath(relative)))
            return failed(QStringLiteral("cannot put %1 in place").arg(relative));
    }
    return {true, {}};
}

} // namespace

namespace {

// The workers are started from plain functions: a lambda inside a coroutine that copies one of the
// coroutine's parameters has been seen to take the text without its reference count.
QFuture<QString> md5Later(const QString &path)
{
    return QtConcurrent::run([path] { return fileMd5(path); });
}

QFuture<UnpackResult> unpackLater(const QString &archive, const QString &target, const QString &installedFile)
{
    return QtConcurrent::run([archive, target, installedFile] { return unpack(archive, target, installedFile); });
}

QFuture<bool> makeExecutableLater(const QString &folder)
{
    return QtConcurrent::run([folder] { return makeExecutable(folder, nullptr); });
}

} // namespace

QString fileMd5(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Md5);
    QByteArray block;
    while (!(block = file.read(BlockSize)).isEmpty())
        hash.addData(block);
    if (file.error() != QFileDevice::NoError)
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

QCoro::Task<QString> fileMd5Async(const QString &path)
{
    co_return co_await md5Later(path);
}

UnpackResult unpack(const QString &archive, const QString &target, const QString &installedFile, qint64 maxBytes)
{
    const QString parent = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(parent))
        return failed(QStringLiteral("cannot create %1").arg(parent));
    // Beside the target, so moving into place is a rename on the same file system.
    QTemporaryDir staging(parent + QStringLiteral("/.unpacking-XXXXXX"));
    if (!staging.isValid())
        return failed(QStringLiteral("cannot create a temporary folder: %1").arg(staging.errorString()));
    UnpackResult result = readInto(archive, staging.path(), maxBytes);
    if (!result.ok)
        return result;
    result = moveIntoPlace(staging.path(), target, installedFile);
    if (!result.ok)
        QFile::remove(installedFile);
    return result;
}

QCoro::Task<UnpackResult> unpackAsync(const QString &archive, const QString &target, const QString &installedFile)
{
    co_return co_await unpackLater(archive, target, installedFile);
}

bool makeExecutable(const QString &folder, QString *error)
{
    const QFileInfo root(folder);
    if (!root.isDir()) {
        if (error)
            *error = QStringLiteral("%1 is not a folder").arg(folder);
        return false;
    }
    auto apply = [&](const QString &path) {
        if (QFileInfo(path).isSymLink() || QFile::setPermissions(path, Mode755))
            return true;
        if (error)
            *error = QStringLiteral("cannot change the permissions of %1").arg(path);
        return false;
    };
    if (!apply(folder))
        return false;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (!apply(it.next()))
            return false;
    }
    return true;
}

QCoro::Task<bool> makeExecutableAsync(const QString &folder)
{
    co_return co_await makeExecutableLater(folder);
}

} // namespace Components
