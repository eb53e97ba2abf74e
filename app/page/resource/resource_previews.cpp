// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "resource_previews.h"

#include "kit/chat/media_fetch.h"
#include "kit/list/file_pictures.h"
#include "kit/theme/painted_marks.h"
#include "util/config/tools_paths.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The picture's room inside the cell's black box.
constexpr QSize ResourcePreviewInner{ResourcePreviews::Fit.width() - 16, ResourcePreviews::Fit.height() - 8};

bool resourcePictureName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')))
        return false;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

// Reads and fits the picture away from the window's thread; a null image when it cannot be read.
// Only the first of the candidates that reads gives the picture.
QImage resourceReadFitted(const QStringList &paths)
{
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.isFile() || info.size() > ResourcePreviews::LargestFile)
            continue;
        QImage image = FilePictures::readFitted(path, ResourcePreviewInner);
        if (!image.isNull())
            return image;
    }
    return {};
}

// The fitted picture centred in a cell-wide canvas (the table draws a cell's picture at its left;
// the cell's own black ground shows around it).
QPixmap resourceFramed(const QImage &image)
{
    QPixmap out = PaintedMarks::clear(ResourcePreviews::Fit);
    QPainter painter(&out);
    painter.drawImage(QPoint((out.width() - image.width()) / 2, (out.height() - image.height()) / 2), image);
    return out;
}

} // namespace

ResourcePreviews::ResourcePreviews(QObject *parent)
    : QObject(parent)
{
}

bool ResourcePreviews::previewed(const FileModel &file)
{
    const QString ext = file.ext.toLower();
    return ext == QLatin1String("jpg") || ext == QLatin1String("png") || ext == QLatin1String("jpeg");
}

QString ResourcePreviews::keyOf(const FileModel &file)
{
    return file.md5.isEmpty() ? QStringLiteral("save:") + file.save : file.md5;
}

QStringList ResourcePreviews::localSources(const FileModel &file)
{
    QStringList out;
    // A local file is shown from the path it was saved under; a cloud file has none.
    if (file.local && !file.save.isEmpty())
        out << file.save;
    // This computer's copy: the file server's folder, where the upload box keeps every added file.
    if (file.md5.size() == 32 && resourcePictureName(file.name))
        out << QDir(Tools::cachePath()).filePath(QStringLiteral("server/files/%1/%2").arg(file.md5, file.name));
    // A picture fetched before.
    if (!file.md5.isEmpty())
        if (const QString cached = ChatMedia::cached(QStringLiteral("static"), file.md5); !cached.isEmpty())
            out << cached;
    return out;
}

QPixmap ResourcePreviews::picture(const FileModel &file)
{
    if (!previewed(file))
        return {};
    const QString key = keyOf(file);
    if (key == QLatin1String("save:") || m_failed.contains(key))
        return {};
    const auto it = m_pictures.constFind(key);
    if (it != m_pictures.cend())
        return it.value();
    if (!m_loading.contains(key)) {
        m_loading.insert(key);
        load(file);
    }
    return {};
}

QCoro::Task<> ResourcePreviews::load(FileModel file)
{
    const QPointer<ResourcePreviews> self(this);
    const QString key = keyOf(file);
    // The saved path and the copies here are looked at (and read) on a worker: a saved path may
    // name a slow or absent drive.
    QImage image = co_await QtConcurrent::run(resourceReadFitted, localSources(file));
    if (!self)
        co_return;
    if (image.isNull() && !file.md5.isEmpty()) {
        const QString folder = QStringLiteral("static");
        const ChatMedia::Fetched fetched = co_await ChatMedia::fetch(folder, file.md5);
        if (!self)
            co_return;
        if (!fetched.path.isEmpty()) {
            image = co_await QtConcurrent::run(resourceReadFitted, QStringList{fetched.path});
            if (!self)
                co_return;
        }
    }
    m_loading.remove(key);
    if (image.isNull()) {
        m_failed.insert(key);
    } else {
        ++m_decoded;
        m_pictures.insert(key, resourceFramed(image));
        m_order << key;
        while (m_order.size() > KeptMost)
            m_pictures.remove(m_order.takeFirst());
    }
    Q_EMIT arrived();
}
