// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "menu_item.h"

#include "frame/count_badge.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "page/routes/navigation.h"
#include "page/routes/router.h"
#include "util/config/mv.h"
#include "websocket/waiting_queue.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QToolTip>

#include <algorithm>

namespace {

// Paints one menu entry according to the router's current branch and turns a left click into a
// branch switch. Selection is not stored here: a click only asks the router, whose changed signal
// schedules a repaint, and the paint compares the current branch with the entry's index. Entry 0
// also repaints when the waiting queue reports a change, and reads the queue's size afresh for its
// badge. The tooltip runs separately, through a single-shot timer started on enter and stopped on
// leave.
constexpr CountBadge Badge(Theme::Px::Pill, 16, 8);

// The logo in its own colours when its branch is shown, else in the menu's dim colour: the tile
// takes the tint and the light mark on it stays white, so the logo keeps its shape.
QPixmap menuLogo(int size, const QColor &tint, bool ownColours)
{
    // Drawn from the picture once for each look; every paint of the menu asks again.
    const QString key = QStringLiteral("mv-menu-logo/%1/%2/%3").arg(size).arg(tint.rgba()).arg(ownColours);
    // Size, tint and colour mode are all in the key, so a different tint or a change of selection
    // cannot pick up a picture made for another look.
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    // Twice the logical size, matched by the device pixel ratio of 2 set below. The format is not
    // premultiplied, so the loop can read and replace colours without touching alpha.
    QImage image(size * 2, size * 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The painter's own block ends it before the pixels are edited and the image is converted.
        QPainter painter(&image);
        QSvgRenderer(QStringLiteral(":/img/logo.svg")).render(&painter, QRectF(0, 0, size * 2, size * 2));
    }
    if (!ownColours) {
        // The tile's colours are darker than this; the mark and its smoothed edge are lighter.
        constexpr int MarkFrom = 170;
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = line[x];
                // Grey 170 or less gives 0 (pure tint) and 255 gives 1 (white). Grey 212 gives
                // 42/85, about 0.49, so a tint channel of 100 becomes 176.
                const double light = std::clamp((qGray(px) - MarkFrom) / double(255 - MarkFrom), 0.0, 1.0);
                const auto mix = [&](int from) { return int(from + (255 - from) * light); };
                line[x] = qRgba(mix(tint.red()), mix(tint.green()), mix(tint.blue()), qAlpha(px));
            }
        }
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(2);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

MenuItem::MenuItem(const MenuEntry &entry, QWidget *parent)
    : QWidget(parent)
    , m_entry(entry)
{
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(int(entry.size) + 20);
    m_tip.setSingleShot(true);
    m_tip.setInterval(300);
    // The title is read when the timer fires, so a title set in the meantime is the one shown.
    connect(&m_tip, &QTimer::timeout, this,
            [this] { QToolTip::showText(mapToGlobal(QPoint(width(), height() / 2 - 10)), m_entry.title, this); });
    if (Router *router = Navigation::router())
        connect(router, &Router::changed, this, [this] { update(); });
    if (m_entry.index == 0)
        WaitingQueue::listen(this, [this] { update(); });
}

void MenuItem::setTitle(const QString &title)
{
    m_entry.title = title;
}

bool MenuItem::isSelected() const
{
    const Router *router = Navigation::router();
    return router && router->currentBranch() == m_entry.index;
}

int MenuItem::badge() const
{
    return m_entry.index == 0 ? int(WaitingQueue::size()) : 0;
}

QRect MenuItem::iconRect() const
{
    // Centred, with the entry's right inset.
    const int size = int(m_entry.size);
    // With width 60, right inset 4 and size 24, the left edge is (60 - 4 - 24) / 2 = 16. The fixed
    // height of size + 20 leaves 10 above and below.
    return {(width() - int(m_entry.right) - size) / 2, (height() - size) / 2, size, size};
}

QRect MenuItem::badgeRect() const
{
    const QRect icon = iconRect();
    return Badge.place(badge(), QPoint(icon.right() - 8, icon.top() - 6), rect());
}

void MenuItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool selected = isSelected();
    const QColor dim = QColor::fromRgba(Mv::fcolor3().value(Mv::edition()));
    const int size = int(m_entry.size);
    const QRect iconRect = this->iconRect();

    if (m_entry.iconSet == MenuEntry::IconSet::Logo) {
        painter.drawPixmap(iconRect, menuLogo(size, dim, selected));
        if (const int count = badge())
            Badge.paint(painter, badgeRect(), count);
        return;
    }
    const auto style = m_entry.iconSet == MenuEntry::IconSet::FontAwesomeBrands ? Icons::FaStyle::Brands
                                                                                : Icons::FaStyle::Solid;
    painter.drawPixmap(iconRect, Icons::glyphPixmap(Icons::fontAwesome(size, style), m_entry.icon, size,
                                                    selected ? Theme::OnDark : dim, 2.0));
}

void MenuItem::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the entry does not switch, so a press can be abandoned by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        if (Router *router = Navigation::router())
            router->switchBranch(m_entry.index);
    QWidget::mouseReleaseEvent(event);
}

void MenuItem::enterEvent(QEnterEvent *event)
{
    m_tip.start();
    QWidget::enterEvent(event);
}

void MenuItem::leaveEvent(QEvent *event)
{
    // Stopping the timer cancels a tip still waiting; hideText removes one already showing.
    m_tip.stop();
    QToolTip::hideText();
    QWidget::leaveEvent(event);
}
