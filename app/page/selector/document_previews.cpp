// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "document_previews.h"

#include "kit/chat/media_fetch.h"
#include "kit/list/file_pictures.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"

#include <QCoro/QCoroFuture>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The room of the picture inside its black, round-cornered ground.
constexpr QSize DocumentPreviewInner{DocumentPreviews::Fit.width() - 8, DocumentPreviews::Fit.height() - 4};

// The fitted picture on its black, round-cornered ground, centred in a cell-wide canvas (the table
// draws a cell's picture at its left).
QPixmap framed(const QImage &image)
{
    const QSize fit = DocumentPreviews::Fit;
    const QSize ground(image.width() + 8, fit.height());
    QPixmap out = PaintedMarks::clear(fit);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF corner((fit.width() - ground.width()) / 2.0, 0);
    QPainterPath path;
    path.addRoundedRect(QRectF(corner, QSizeF(ground)), 8, 8);
    painter.fillPath(path, Theme::ScreenGround);
    painter.drawImage(QPoint((fit.width() - image.width()) / 2, (fit.height() - image.height()) / 2), image);
    return out;
}

} // namespace

bool DocumentPreviews::previewed(const FileModel &file)
{
    return file.ext == QLatin1String("jpg") || file.ext == QLatin1String("png") || file.ext == QLatin1String("jpeg");
}

QPixmap DocumentPreviews::picture(const FileModel &file)
{
    if (!previewed(file) || file.md5.isEmpty() || m_failed.contains(file.md5))
        return {};
    const auto it = m_pictures.constFind(file.md5);
    if (it != m_pictures.cend())
        return it.value();
    if (!m_loading.contains(file.md5)) {
        m_loading.insert(file.md5);
        load(file);
    }
    return {};
}

QCoro::Task<> DocumentPreviews::load(FileModel file)
{
    QPointer<DocumentPreviews> self(this);
    QString path = !file.save.isEmpty() && QFileInfo(file.save).isFile() ? file.save : QString();
    if (path.isEmpty()) {
        const QString folder = QStringLiteral("static");
        const ChatMedia::Fetched fetched = co_await ChatMedia::fetch(folder, file.md5);
        path = fetched.path;
    }
    QImage image;
    if (!path.isEmpty())
        image = co_await QtConcurrent::run(&FilePictures::readFitted, path, DocumentPreviewInner);
    if (!self)
        co_return;
    m_loading.remove(file.md5);
    if (image.isNull())
        m_failed.insert(file.md5);
    else
        m_pictures.insert(file.md5, framed(image));
    Q_EMIT arrived();
}
