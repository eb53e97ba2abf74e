// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_avatar.h"

#include "chat_icons.h"
#include "fetched_picture.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/plain_tip.h"
#include "model/topic.h"
#include "util/store/settings.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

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
    m_fetched = new FetchedPicture(address,
                                   {.folder = Folder,
                                    .retrySeconds = RetrySeconds,
                                    .size = [this] { return pictureSize(); },
                                    .cacheStem = QStringLiteral("WsAvatar")},
                                   this);
    m_fetched->shown = [this](const QPixmap &picture) {
        m_picture = picture;
        setLoading(false);
    };
    // A copy that did not decode is fetched again while the loading mark turns.
    m_fetched->fetchingAgain = [this] { setLoading(true); };
    if (address.isEmpty())
        return;
    // A new picture under the same address: read the file again.
    photoChange(address).listen(this, [this] { m_fetched->reread(); });
    m_fetched->open();
    if (m_fetched->path().isEmpty()) {
        if (options.fetchWhenPainted)
            m_fetchOnPaint = true;
        else
            QTimer::singleShot(10, this, [this] { m_fetched->fetch(false); });
    }
}

const QString &WsAvatar::path() const
{
    return m_fetched->path();
}

QSize WsAvatar::pictureSize() const
{
    const int inner = innerWidth(m_options);
    return QSize(inner, inner) * devicePixelRatioF();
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
        QTimer::singleShot(ShownFetchMs, this, [this] { m_fetched->fetch(false); });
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
