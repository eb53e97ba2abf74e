// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "menu_item.h"

#include "page/routes/navigation.h"
#include "page/routes/router.h"
#include "util/config/mv.h"
#include "util/store/settings.h"
#include "kit/theme/icon_fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolTip>

namespace {

QPixmap logo(int size, const QColor &tint, bool ownColours)
{
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(QStringLiteral(":/img/logo.svg")).render(&painter, QRectF(0, 0, size, size));
    if (!ownColours) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRect(0, 0, size, size), tint);
    }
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
    connect(&m_tip, &QTimer::timeout, this,
            [this] { QToolTip::showText(mapToGlobal(QPoint(width(), height() / 2 - 10)), m_entry.title, this); });
    if (Router *router = Navigation::router())
        connect(router, &Router::changed, this, [this] { update(); });
    if (m_entry.index == 0)
        Settings::wattingChat.listen(this, [this] { update(); });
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
    return m_entry.index == 0 ? int(Settings::wattingChat.get().size()) : 0;
}

void MenuItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool selected = isSelected();
    const QColor dim = QColor::fromRgba(Mv::fcolor3().value(Mv::edition()));
    const int size = int(m_entry.size);
    // Centred, with the entry's right inset.
    const QRect iconRect((width() - int(m_entry.right) - size) / 2, (height() - size) / 2, size, size);

    if (m_entry.iconSet == MenuEntry::IconSet::Logo) {
        painter.drawPixmap(iconRect, logo(size, dim, selected));
        if (const int count = badge()) {
            const QString text = count > 99 ? QStringLiteral("99+") : QString::number(count);
            QFont font = painter.font();
            font.setPixelSize(10);
            font.setBold(true);
            painter.setFont(font);
            const int w = qMax(16, QFontMetrics(font).horizontalAdvance(text) + 8);
            const QRect pill(iconRect.right() - 9 + 1, iconRect.top() - 2 - 4, w, 16);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xF4, 0x43, 0x36));
            painter.drawRoundedRect(pill, 8, 8);
            painter.setPen(Qt::white);
            painter.drawText(pill, Qt::AlignCenter, text);
        }
        return;
    }
    const auto style = m_entry.iconSet == MenuEntry::IconSet::FontAwesomeBrands ? Icons::FaStyle::Brands
                                                                                : Icons::FaStyle::Solid;
    painter.drawPixmap(iconRect, Icons::glyphPixmap(Icons::fontAwesome(size, style), m_entry.icon, size,
                                                    selected ? QColor(Qt::white) : dim, 2.0));
}

void MenuItem::mouseReleaseEvent(QMouseEvent *event)
{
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
    m_tip.stop();
    QToolTip::hideText();
    QWidget::leaveEvent(event);
}
