// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "platform_widgets.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "model/platform_code.h"
#include "service/launcher/browser_targets.h"

#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPair>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace PlatformWidgets {

Chip::Chip(const QString &text, const QColor &foreground, const QColor &background, QWidget *parent)
    : ClickableWidget(parent)
    , m_text(text)
    , m_foreground(foreground)
    , m_background(background)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Chip::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

QSize chipSize(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text) + 16, metrics.height() + 6};
}

void paintChip(QPainter *painter, const QRect &rect, const QString &text, const QFont &font,
               const QColor &foreground, const QColor &background)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(background);
    painter->drawRoundedRect(rect, rect.height() / 2.0, rect.height() / 2.0);
    painter->setFont(font);
    painter->setPen(foreground);
    painter->drawText(rect, Qt::AlignCenter, text);
    painter->restore();
}

QSize Chip::sizeHint() const
{
    return chipSize(font(), m_text);
}

void Chip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintChip(&painter, rect(), m_text, font(), m_foreground, m_background);
}

namespace {

void paintMarkDisc(QPainter *painter, const QRect &rect, char32_t glyph, const QString &picture,
                   const QString &letterOf, const QColor &color, qreal ratio)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawEllipse(rect);
    const int size = rect.width();
    const int inner = size * 11 / 20;
    if (glyph || !picture.isEmpty()) {
        const QPixmap mark = glyph ? Icons::glyphPixmap(Icons::fontAwesome(inner), glyph, inner, Theme::OnDark, ratio)
                                   : PaintedMarks::tinted(picture, inner, Theme::OnDark, ratio);
        painter->drawPixmap(rect.left() + (size - inner) / 2, rect.top() + (size - inner) / 2, mark);
    } else {
        QFont f = painter->font();
        f.setPixelSize(std::max(Theme::Px::Least, size / 2));
        f.setBold(true);
        painter->setFont(f);
        painter->setPen(Theme::OnDark);
        painter->drawText(rect, Qt::AlignCenter, letterOf.trimmed().left(1).toUpper());
    }
    painter->restore();
}

} // namespace

Badge::Badge(char32_t glyph, const QString &letterOf, const QColor &color, int size, QWidget *parent)
    : QWidget(parent)
    , m_glyph(glyph)
    , m_letter(letterOf.trimmed().left(1).toUpper())
    , m_color(color)
    , m_size(size)
{
    setFixedSize(size, size);
}

Badge *Badge::ofPlatform(qint64 target, const QColor &color, int size, QWidget *parent)
{
    auto *badge = new Badge(platformGlyph(target), platformName(target), color, size, parent);
    badge->m_picture = platformPicture(target);
    return badge;
}

void Badge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintMarkDisc(&painter, rect(), m_glyph, m_picture, m_letter, m_color, devicePixelRatioF());
}

void paintBadge(QPainter *painter, const QRect &rect, char32_t glyph, const QString &letterOf, const QColor &color,
                qreal ratio)
{
    paintMarkDisc(painter, rect, glyph, QString(), letterOf, color, ratio);
}

void paintPlatformBadge(QPainter *painter, const QRect &rect, qint64 target, const QColor &color, qreal ratio)
{
    paintMarkDisc(painter, rect, platformGlyph(target), platformPicture(target), platformName(target), color, ratio);
}

// The glyph drawn sharp at one and two pixels a point, with corner painting its mark over the
// glyph's top-left corner on each picture.
static QIcon glyphWithCorner(char32_t glyph, int size, const QColor &colour,
                             const std::function<void(QPainter &)> &corner)
{
    const QIcon plain = Icons::faIcon(glyph, size, colour);
    QIcon out;
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap picture = PaintedMarks::clear(QSize(size, size), ratio);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        plain.paint(&p, QRect(0, 0, size, size));
        corner(p);
        p.end();
        out.addPixmap(picture);
    }
    return out;
}

QIcon markedIcon(char32_t glyph, int size, const QColor &colour, const std::optional<QColor> &mark)
{
    if (!mark)
        return Icons::faIcon(glyph, size, colour);
    const qreal dot = std::max(5, size / 3);
    return glyphWithCorner(glyph, size, colour, [dot, fill = *mark](QPainter &p) {
        p.setPen(QPen(Theme::Surface, 1)); // a ring keeps the dot apart from the glyph
        p.setBrush(fill);
        p.drawEllipse(QRectF(0.5, 0.5, dot, dot));
    });
}

QIcon markedIcon(char32_t glyph, int size, const QColor &colour, const QIcon &corner)
{
    if (corner.isNull())
        return Icons::faIcon(glyph, size, colour);
    const int mark = std::max(8, size * 9 / 16);
    return glyphWithCorner(glyph, size, colour, [mark, &corner](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::Surface); // a ring keeps the picture apart from the glyph
        p.drawEllipse(QRectF(0, 0, mark + 1, mark + 1));
        corner.paint(&p, QRect(0, 0, mark, mark));
    });
}

QIcon platformIcon(qint64 target, int side)
{
    // Drawn once per platform and size (the window's thread only), for the sharpest screens; a
    // menu scales it to its icon size.
    static QHash<QPair<qint64, int>, QIcon> drawn;
    const QPair<qint64, int> key{target, side};
    if (const auto at = drawn.constFind(key); at != drawn.constEnd())
        return *at;
    constexpr qreal Ratio = 3.0;
    QPixmap pixmap = PaintedMarks::clear(QSize(side, side), Ratio);
    QPainter painter(&pixmap);
    paintPlatformBadge(&painter, QRect(0, 0, side, side), target, Theme::Primary, Ratio);
    painter.end();
    const QIcon icon(pixmap);
    drawn.insert(key, icon);
    return icon;
}

QString platformName(qint64 target)
{
    return BrowserExt::targetById(target).name;
}

char32_t platformGlyph(qint64 target)
{
    switch (target) {
    case PlatformCode::WhatsApp:
    case PlatformCode::WhatsAppBusiness:
        return Icons::Brand::WhatsApp;
    case PlatformCode::Facebook:
        return Icons::Brand::Facebook;
    case PlatformCode::Instagram:
        return Icons::Brand::Instagram;
    case PlatformCode::LinkedIn:
        return Icons::Brand::LinkedInIn;
    case PlatformCode::Browser:
        return Icons::Brand::Google;
    case PlatformCode::YouTube:
        return Icons::Brand::YouTubePlay;
    case PlatformCode::Reddit:
        return Icons::Brand::Reddit;
    case PlatformCode::GoogleMaps:
        return Icons::Fa::LocationDot;
    case PlatformCode::VK:
        return Icons::Brand::Vk;
    case PlatformCode::Pinterest:
        return Icons::Brand::Pinterest;
    case PlatformCode::Amazon:
        return Icons::Brand::Amazon;
    case PlatformCode::X:
    case PlatformCode::TikTok:
    case PlatformCode::Threads:
    case PlatformCode::Douyin:
    case PlatformCode::Zalo:
        return 0; // no glyph in the icon font: their picture, or their letter
    default:
        return Icons::Fa::Globe; // a code of no platform
    }
}

QString platformPicture(qint64 target)
{
    switch (target) {
    case PlatformCode::X:
        return QStringLiteral(":/assets/img/mark_x.svg");
    case PlatformCode::TikTok:
    case PlatformCode::Douyin:
        return QStringLiteral(":/assets/img/mark_tiktok.svg");
    case PlatformCode::Threads:
        return QStringLiteral(":/assets/img/mark_threads.svg");
    default:
        return {};
    }
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QLabel *coloured(const QString &text, const QColor &color, bool bold, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    setTextColor(label, color);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

QAbstractButton *textButton(char32_t glyph, const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setIcon(Icons::faIcon(glyph, 14, Theme::Primary));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace PlatformWidgets
