// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_avatar.h"

#include "chat_icons.h"
#include "media_fetch.h"

#include "util/view/icon_fonts.h"
#include "util/view/theme.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

#include <QCoro/QCoroTask>

WsAvatar::WsAvatar(const QString &address, const Options &options, QWidget *parent)
    : QWidget(parent)
    , m_address(address)
    , m_options(options)
{
    setObjectName(QStringLiteral("WsAvatar"));
    setFixedSize(options.width, options.width);
    if (options.badge != 0) {
        const int size = qMax(12, options.width * 2 / 5);
        m_badge = ChatIcons::label(options.badge, size - 4, options.badgeColor, this);
        m_badge->setFixedSize(size, size);
        m_badge->setStyleSheet(QStringLiteral("background: white; border-radius: %1px;").arg(size / 2));
        m_badge->setToolTip(options.badgeTip);
        m_badge->move(options.width - size, options.width - size);
    }
    if (!address.isEmpty()) {
        setPath(ChatMedia::cached(QStringLiteral("avatar"), address));
        if (m_path.isEmpty())
            QTimer::singleShot(10, this, &WsAvatar::loadFile);
    }
}

void WsAvatar::loadFile()
{
    [](QPointer<WsAvatar> self, QString address) -> QCoro::Task<> {
        const ChatMedia::Fetched fetched = co_await ChatMedia::fetch(QStringLiteral("avatar"), address);
        if (self && !fetched.path.isEmpty() && fetched.path != self->m_path)
            self->setPath(fetched.path);
    }(this, m_address);
}

void WsAvatar::setPath(const QString &path)
{
    m_path = path;
    m_picture = path.isEmpty() ? QPixmap() : QPixmap(path);
    update();
}

void WsAvatar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF circle(0.5, 0.5, m_options.width - 1, m_options.width - 1);
    QPainterPath clip;
    clip.addEllipse(circle);
    p.fillPath(clip, Theme::Row);
    if (!m_picture.isNull()) {
        p.setClipPath(clip);
        const QPixmap scaled = m_picture.scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatioByExpanding,
                                                Qt::SmoothTransformation);
        const QRectF source((scaled.width() - width() * devicePixelRatioF()) / 2,
                            (scaled.height() - height() * devicePixelRatioF()) / 2, width() * devicePixelRatioF(),
                            height() * devicePixelRatioF());
        p.drawPixmap(rect(), scaled, source);
        return;
    }
    const int glyph = m_options.width / 2;
    const QPixmap mark = Icons::glyphPixmap(Icons::fontAwesome(glyph), m_options.group ? ChatIcons::Users : ChatIcons::User,
                                            glyph, Theme::Primary, devicePixelRatioF());
    p.drawPixmap(QPoint((width() - glyph) / 2, (height() - glyph) / 2), mark);
}
