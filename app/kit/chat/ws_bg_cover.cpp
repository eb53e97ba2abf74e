// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_bg_cover.h"

#include "kit/chat/chat_palette.h"
#include "kit/chat/media_fetch.h"
#include "kit/theme/theme.h"
#include "util/net/media_address.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QString CoverFolder = QStringLiteral("cover");
constexpr qint64 CoverRetrySeconds = 120;

// Scales picture to cover area, centred, cutting what spills over.
void drawCovering(QPainter &p, const QRect &area, const QImage &picture)
{
    if (picture.isNull() || area.isEmpty())
        return;
    const QSizeF size = QSizeF(picture.size()).scaled(QSizeF(area.size()), Qt::KeepAspectRatioByExpanding);
    const QRectF target(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                        size.width(), size.height());
    p.drawImage(target, picture);
}

} // namespace

WsBgCover::WsBgCover(const QString &address, QWidget *parent)
    : QWidget(parent)
    , m_address(address)
{
    setObjectName(QStringLiteral("WsBgCover"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setPath(Tools::parseSaveUrl(CoverFolder, address));
    // An empty address has nothing to fetch: the built-in background stays.
    if (m_path.isEmpty() && !address.isEmpty())
        QTimer::singleShot(10, this, [this] { loadFile(false); });
}

void WsBgCover::loadFile(bool force)
{
    [](QPointer<WsBgCover> self, QString address, bool force) -> QCoro::Task<> {
        const ChatMedia::Fetched fetched = co_await ChatMedia::fetch(CoverFolder, address, CoverRetrySeconds, force);
        if (self && !fetched.path.isEmpty())
            self->setPath(fetched.path);
    }(this, m_address, force);
}

void WsBgCover::setPath(const QString &path)
{
    m_path = path;
    decode();
}

void WsBgCover::decode()
{
    const quint64 decoding = ++m_decoding;
    if (m_path.isEmpty()) {
        decoded(QImage());
        return;
    }
    // Off the window's thread: a cover is a full photo, and the panel opens with every chat.
    [](QPointer<WsBgCover> self, quint64 decoding, QString path) -> QCoro::Task<> {
        const QImage picture = co_await QtConcurrent::run([path] { return QImage(path); });
        if (self && self->m_decoding == decoding)
            self->decoded(picture);
    }(this, decoding, m_path);
}

void WsBgCover::decoded(const QImage &picture)
{
    m_picture = picture;
    update();
    // A copy that cannot be decoded is fetched anew, once; the built-in background shows meanwhile.
    if (picture.isNull() && !m_path.isEmpty() && !m_fetchedAgain) {
        m_fetchedAgain = true;
        loadFile(true);
    }
}

QImage WsBgCover::builtIn()
{
    return ChatPalette::wallpaper();
}

void WsBgCover::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setClipRect(rect());
    drawCovering(p, rect(), m_picture.isNull() ? builtIn() : m_picture);
    p.fillRect(QRect(0, 0, width(), BandHeight), Theme::CoverBand);
}
