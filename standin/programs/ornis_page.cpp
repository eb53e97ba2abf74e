// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ornis_page.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int ChromeHeight = 84; // tab strip and address bar
constexpr int PostHeight = 150;
constexpr int Posts = 12;

QColor siteColour(const QString &site)
{
    if (site.contains(QLatin1String("facebook")))
        return QColor(0x18, 0x77, 0xF2);
    if (site.contains(QLatin1String("instagram")))
        return QColor(0xC1, 0x35, 0x84);
    if (site.contains(QLatin1String("tiktok")))
        return QColor(0x10, 0x10, 0x10);
    if (site.contains(QLatin1String("whatsapp")))
        return QColor(0x25, 0xD3, 0x66);
    return QColor(0x3F, 0x51, 0xB5);
}

} // namespace

OrnisPage::OrnisPage(QString profileName, QString home)
    : m_name(std::move(profileName))
    , m_home(home.isEmpty() ? QStringLiteral("about:blank") : std::move(home))
{
    m_site = QUrl(m_home).host();
    if (m_site.startsWith(QLatin1String("www.")))
        m_site = m_site.mid(4);
    if (m_site.isEmpty())
        m_site = m_home;
}

void OrnisPage::pointer(int cmd, double x, double y)
{
    const QPointF at(std::clamp(x, 0.0, 1.0) * Width, std::clamp(y, 0.0, 1.0) * Height);
    m_pointer = at;
    if (cmd == 94) {
        m_click = at;
        ++m_clicks;
    }
}

void OrnisPage::scroll(double height, double deltaY)
{
    if (height <= 0)
        return;
    const int pixels = int(deltaY * Height / height);
    const int most = Posts * PostHeight - (Height - ChromeHeight - 70);
    m_scroll = std::clamp(m_scroll + pixels, 0, std::max(0, most));
}

QImage OrnisPage::render(const QString &clock) const
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(QColor(0xF0, 0xF2, 0xF5));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(13);
    p.setFont(font);

    // The feed, moved by the scroll, under the site's header.
    const QColor brand = siteColour(m_site);
    const int top = ChromeHeight + 56;
    p.setClipRect(0, top, Width, Height - top);
    for (int i = 0; i < Posts; ++i) {
        const QRect card(180, top + 16 + i * PostHeight - m_scroll, 600, PostHeight - 16);
        if (card.bottom() < top || card.top() > Height)
            continue;
        p.setPen(QColor(0xDD, 0xDF, 0xE2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(card, 8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv((i * 47) % 360, 90, 220));
        p.drawEllipse(QRect(card.left() + 16, card.top() + 14, 40, 40));
        p.setPen(QColor(0x1C, 0x1E, 0x21));
        QFont bold = font;
        bold.setBold(true);
        p.setFont(bold);
        p.drawText(card.left() + 68, card.top() + 32, QStringLiteral("Post %1").arg(i + 1));
        p.setFont(font);
        p.setPen(QColor(0x65, 0x67, 0x6B));
        p.drawText(card.left() + 68, card.top() + 50, QStringLiteral("%1 · %2").arg(m_site, clock));
        p.setBrush(QColor(0xE4, 0xE6, 0xEB));
        p.setPen(Qt::NoPen);
        for (int line = 0; line < 3; ++line)
            p.drawRoundedRect(QRect(card.left() + 16, card.top() + 70 + line * 18, 560 - line * 120, 10), 4, 4);
    }
    p.setClipping(false);

    // The site's header: its name and the profile signed in.
    p.fillRect(QRect(0, ChromeHeight, Width, 56), brand);
    QFont title = font;
    title.setPixelSize(22);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(24, ChromeHeight, 400, 56), Qt::AlignVCenter | Qt::AlignLeft, m_site);
    p.setFont(font);
    p.drawText(QRect(Width - 424, ChromeHeight, 400, 56), Qt::AlignVCenter | Qt::AlignRight, m_name);

    // The browser around it: a tab with the page's title, the address bar with the start page.
    p.fillRect(QRect(0, 0, Width, ChromeHeight), QColor(0xDE, 0xE1, 0xE6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF7, 0xF8, 0xFA));
    p.drawRoundedRect(QRect(12, 8, 240, 36), 8, 8);
    p.setPen(QColor(0x20, 0x21, 0x24));
    p.drawText(QRect(28, 8, 210, 36), Qt::AlignVCenter | Qt::AlignLeft, m_site);
    p.setBrush(Qt::white);
    p.setPen(QColor(0xC8, 0xCB, 0xD0));
    p.drawRoundedRect(QRect(96, 48, Width - 200, 28), 14, 14);
    p.setPen(QColor(0x20, 0x21, 0x24));
    p.drawText(QRect(116, 48, Width - 240, 28), Qt::AlignVCenter | Qt::AlignLeft, m_home);
    p.setPen(QColor(0x5F, 0x63, 0x68));
    p.drawText(QRect(Width - 96, 48, 84, 28), Qt::AlignVCenter | Qt::AlignRight, clock);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(0x9A, 0xA0, 0xA6));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(24 + i * 22, 62), 6, 6);
    }

    // The last click and the pointer.
    if (m_click.x() >= 0) {
        p.setPen(QPen(QColor(0xE5, 0x39, 0x35), 2));
        p.setBrush(QColor(0xE5, 0x39, 0x35, 60));
        p.drawEllipse(m_click, 14, 14);
    }
    if (m_pointer.x() >= 0) {
        QPainterPath arrow;
        arrow.moveTo(m_pointer);
        arrow.lineTo(m_pointer + QPointF(0, 18));
        arrow.lineTo(m_pointer + QPointF(5, 13));
        arrow.lineTo(m_pointer + QPointF(12, 13));
        arrow.closeSubpath();
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(Qt::black);
        p.drawPath(arrow);
    }
    return image;
}
