// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_avatar.h"

#include "chat_icons.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/plain_tip.h"
#include "media_fetch.h"
#include "model/topic.h"
#include "util/net/media_address.h"
#include "util/store/settings.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace {

const QString Folder = QStringLiteral("avatar");
constexpr qint64 RetrySeconds = 600;

// When the picture at the address was last fetched anew (ms); written after a forced re-fetch.
Settings::Key<qint64> photoChange(const QString &address)
{
    return {Topic::photoChange(address), 0};
}

} // namespace

WsAvatar::WsAvatar(const QString &address, const Options &options, QWidget *parent)
    : QWidget(parent)
    , m_address(address)
    , m_options(options)
    , m_spin(new QTimer(this))
{
    setObjectName(QStringLiteral("WsAvatar"));
    setFixedSize(options.width, options.width);
    m_spin->setInterval(60);
    connect(m_spin, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 30) % 360;
        update();
    });
    if (options.badge != 0) {
        const int size = qMax(12, options.width * 2 / 5);
        m_badge = ChatIcons::label(options.badge, size - 4, options.badgeColor, this);
        m_badge->setFixedSize(size, size);
        Theme::setLook(m_badge, Theme::Look::AvatarBadge, size / 2);
        m_badge->setToolTip(PlainTip::of(options.badgeTip));
        m_badge->move(options.width - size, options.width - size);
    }
    if (address.isEmpty())
        return;
    // A new picture under the same address: read the file again.
    photoChange(address).listen(this, [this] {
        m_fetchedAgain = false;
        QPixmapCache::clear();
        decode();
    });
    setPath(Tools::parseSaveUrl(Folder, address));
    if (m_path.isEmpty()) {
        if (options.fetchWhenPainted)
            m_fetchOnPaint = true;
        else
            QTimer::singleShot(10, this, [this] { loadFile(false); });
    }
}

void WsAvatar::loadFile(bool force)
{
    [](QPointer<WsAvatar> self, QString address, bool force) -> QCoro::Task<> {
        const ChatMedia::Fetched fetched = co_await ChatMedia::fetch(Folder, address, RetrySeconds, force);
        if (!self)
            co_return;
        if (fetched.path != self->m_path)
            self->setPath(fetched.path);
        else if (force)
            self->decode(); // the same file, new content
    }(this, m_address, force);
}

void WsAvatar::setPath(const QString &path)
{
    m_path = path;
    decode();
}

QSize WsAvatar::pictureSize() const
{
    const int inner = innerWidth(m_options);
    return QSize(inner, inner) * devicePixelRatioF();
}

void WsAvatar::decode()
{
    ++m_decoding;
    if (m_path.isEmpty()) {
        m_picture = QPixmap();
        setLoading(false);
        return;
    }
    const QSize size = pictureSize();
    const QString cacheKey = QStringLiteral("WsAvatar/%1/%2x%3").arg(m_path).arg(size.width()).arg(size.height());
    if (QPixmapCache::find(cacheKey, &m_picture)) {
        setLoading(false);
        return;
    }
    // Off the window's thread: a burst of new chats makes many views, each with its own file.
    [](QPointer<WsAvatar> self, quint64 decoding, QString path, QSize size, QString cacheKey) -> QCoro::Task<> {
        const QImage image = co_await QtConcurrent::run([path, size] {
            QImage read(path);
            if (!read.isNull() && !size.isEmpty())
                read = read.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            return read;
        });
        if (!self || self->m_decoding != decoding)
            co_return;
        if (!image.isNull())
            QPixmapCache::insert(cacheKey, QPixmap::fromImage(image));
        self->decoded(image);
    }(this, m_decoding, m_path, size, cacheKey);
}

void WsAvatar::decoded(const QImage &image)
{
    m_picture = QPixmap::fromImage(image);
    if (m_picture.isNull() && !m_fetchedAgain) {
        m_fetchedAgain = true;
        QPixmapCache::clear();
        setLoading(true);
        loadFile(true);
        return;
    }
    setLoading(false);
}

void WsAvatar::setLoading(bool loading)
{
    m_loading = loading;
    if (loading)
        m_spin->start();
    else
        m_spin->stop();
    update();
}

void WsAvatar::paintEvent(QPaintEvent *)
{
    if (std::exchange(m_fetchOnPaint, false))
        QTimer::singleShot(ShownFetchMs, this, [this] { loadFile(false); });
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const int width = m_options.width;
    const int border = m_options.border;
    QPainterPath outer;
    outer.addEllipse(QRectF(0.5, 0.5, width - 1, width - 1));
    // A light circle under a ring in the border colour, and the white circle inside that holds
    // the picture or the mark.
    p.fillPath(outer, border > 0 ? m_options.borderColor : Theme::Row);
    const int inner = innerWidth(m_options);
    const QRect innerRect(border, border, inner, inner);
    QPainterPath clip;
    clip.addEllipse(QRectF(innerRect).adjusted(0.5, 0.5, -0.5, -0.5));
    p.fillPath(clip, Theme::Surface);
    const qreal ratio = devicePixelRatioF();
    if (!m_picture.isNull()) {
        p.setClipPath(clip);
        const QSize target = innerRect.size() * ratio;
        // Sized for the view when decoded; scaled here only when the screen's ratio changed since.
        const QSize has = m_picture.size();
        const bool sized = (has.width() == target.width() && has.height() >= target.height())
                           || (has.height() == target.height() && has.width() >= target.width());
        const QPixmap scaled =
            sized ? m_picture : m_picture.scaled(target, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const QRectF source((scaled.width() - target.width()) / 2.0, (scaled.height() - target.height()) / 2.0,
                            target.width(), target.height());
        p.drawPixmap(QRectF(innerRect), scaled, source);
        return;
    }
    const int mark = markSize(m_options);
    const QRectF markRect((width - mark) / 2.0, (width - mark) / 2.0, mark, mark);
    if (m_loading) {
        QPen pen(Theme::Primary, qMax(2, mark / 8));
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawArc(markRect.adjusted(2, 2, -2, -2), -m_angle * 16, 270 * 16);
        return;
    }
    const char32_t glyph = m_options.icon != 0 ? m_options.icon : m_options.group ? Icons::Fa::Users : Icons::Fa::User;
    const QFont font = m_options.materialIcon ? Icons::material(mark) : Icons::fontAwesome(mark);
    const QPixmap picture = Icons::glyphPixmap(font, glyph, mark, Theme::Primary, ratio);
    p.drawPixmap(markRect.topLeft(), picture);
}
