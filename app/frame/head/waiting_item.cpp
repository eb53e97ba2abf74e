// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "waiting_item.h"

#include "im_platform.h"
#include "kit/chat/ws_avatar.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "waiting_open.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Height = 48;
constexpr int Ring = 2;

// The badge of the entry's platform, `side` pixels square.
QPixmap drawBadge(const WaitingQueue::Item &item, int side, qreal ratio)
{
    QString icon;
    switch (item.entry.kind) {
    case WaitingQueue::Kind::WhatsApp:
        icon = QStringLiteral("whatsapp");
        break;
    case WaitingQueue::Kind::Website:
        icon = QStringLiteral("web");
        break;
    case WaitingQueue::Kind::BusinessApi:
        return Icons::glyphPixmap(Icons::material(side - 2), Icons::Md::Api, side, Theme::WhatsApp, ratio);
    case WaitingQueue::Kind::DirectMessage: {
        static const QHash<QString, QString> icons = {
            {QStringLiteral("facebook"), QStringLiteral("facebook")},
            {QStringLiteral("instagram"), QStringLiteral("instagram")},
            {QStringLiteral("twitter"), QStringLiteral("x")},
            {QStringLiteral("vk"), QStringLiteral("vk")},
        };
        icon = icons.value(WaitingOpen::imPlatformOf(item.device.target));
        if (icon.isEmpty())
            return Icons::glyphPixmap(Icons::fontAwesome(side - 6), Icons::Fa::Comment, side, Theme::Primary, ratio);
        break;
    }
    }
    return ImPlatform::platformIcon(icon, side);
}

// Drawn once per platform, size and pixel ratio: the strip makes an item for every new waiting
// chat, and drawing an icon from its picture file each time would cost more than the item.
QPixmap badgeOf(const WaitingQueue::Item &item, int side, qreal ratio)
{
    static QHash<QString, QPixmap> drawn;
    const QString platform = item.entry.kind == WaitingQueue::Kind::DirectMessage
                                 ? WaitingOpen::imPlatformOf(item.device.target)
                                 : QString();
    const QString key = QStringLiteral("%1/%2/%3/%4").arg(int(item.entry.kind)).arg(platform).arg(side).arg(ratio);
    if (const auto it = drawn.constFind(key); it != drawn.cend())
        return *it;
    return drawn[key] = drawBadge(item, side, ratio);
}

// The badge on its white disc, so that every platform's mark reads over any picture. Painted: the
// strip makes an item for every new waiting chat, and a styled label costs a burst more than the
// item's picture.
class BadgeDisc final : public QWidget
{
public:
    BadgeDisc(QPixmap badge, QWidget *parent)
        : QWidget(parent)
        , m_badge(std::move(badge))
    {
        setFixedSize(WaitingItem::BadgeSide, WaitingItem::BadgeSide);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::Surface);
        p.drawEllipse(rect());
        const QSizeF size = m_badge.deviceIndependentSize();
        p.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), m_badge);
    }

private:
    QPixmap m_badge;
};

} // namespace

WaitingItem::WaitingItem(const WaitingQueue::Item &item, QWidget *parent)
    : ClickableWidget(parent)
    , m_item(item)
{
    setObjectName(item.entry.text);
    setFixedSize(Width, Height);
    setCursor(Qt::PointingHandCursor);
    const QRect disc = discRect();
    const int inner = Diameter - 2 * Ring;
    switch (item.entry.kind) {
    case WaitingQueue::Kind::WhatsApp:
    case WaitingQueue::Kind::DirectMessage: {
        const bool direct = item.entry.kind == WaitingQueue::Kind::DirectMessage;
        WsAvatar::Options options;
        options.width = inner;
        options.group = item.entry.group;
        options.fetchWhenPainted = true; // most items of a burst leave the strip before they show
        auto *avatar = new WsAvatar(direct ? item.partner.avatar : item.avatar, options, this);
        avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
        avatar->move(disc.topLeft() + QPoint(Ring, Ring));
        break;
    }
    case WaitingQueue::Kind::Website:
        m_picture = visitorPicture(item.visitor.fingerprint, 38);
        break;
    case WaitingQueue::Kind::BusinessApi:
        m_disc = WaitingQueue::discText(item);
        break;
    }
    auto *badge = new BadgeDisc(badgeOf(item, BadgeSide - 4, devicePixelRatioF()), this);
    badge->move(disc.topLeft() - QPoint(3, 1));
    badge->raise();
}

QRect WaitingItem::discRect() const
{
    return QRect((Width - Diameter) / 2, (Height - Diameter) / 2, Diameter, Diameter);
}

QPixmap WaitingItem::visitorPicture(const QString &fingerprint, int side)
{
    const QByteArray hash = QCryptographicHash::hash(fingerprint.toUtf8(), QCryptographicHash::Sha256);
    const auto byte = [&hash](int i) { return quint8(hash.at(i % hash.size())); };
    const QColor colour = QColor::fromHsl(byte(0) * 360 / 256, 150 + byte(1) % 60, 110 + byte(2) % 40);
    QPixmap picture = PaintedMarks::clear(QSize(side, side));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath round;
    round.addEllipse(QRectF(0, 0, side, side));
    p.setClipPath(round);
    p.fillRect(picture.rect(), Theme::Surface);
    const qreal cell = side * 0.7 / 5;
    const qreal origin = side * 0.15;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            if ((byte(3 + row * 3 + col) & 1) == 0)
                continue;
            p.fillRect(QRectF(origin + col * cell, origin + row * cell, cell, cell), colour);
            p.fillRect(QRectF(origin + (4 - col) * cell, origin + row * cell, cell, cell), colour);
        }
    return picture;
}

void WaitingItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect disc = discRect();
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::Surface);
    p.drawEllipse(disc);
    const QRect inner = disc.adjusted(Ring, Ring, -Ring, -Ring);
    if (m_item.entry.kind == WaitingQueue::Kind::Website) {
        p.drawPixmap(disc.center() - QPoint(m_picture.width() / 2, m_picture.height() / 2) + QPoint(1, 1), m_picture);
    } else if (m_item.entry.kind == WaitingQueue::Kind::BusinessApi) {
        p.setBrush(Theme::InitialsDisc);
        p.drawEllipse(inner);
        QFont font = p.font();
        font.setPixelSize(Theme::Px::Body);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Theme::OnDark);
        p.drawText(inner, Qt::AlignCenter, m_disc);
    }
}
