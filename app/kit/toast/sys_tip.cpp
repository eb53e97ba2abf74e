// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sys_tip.h"

#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace {

// Shows a message in a small window once the pointer has rested on an element or area. SysTip
// passes its events to SysTipPopup::track(), which turns hovering into rest() and leaving, hiding
// or pressing into leave(). rest() keeps the area function and message and starts the wait; when
// it ends, showAt() builds the window on first use, fills it and positions it through place().
// Later tips reuse that window.
constexpr int ShadowRoom = 14; // transparent margin around the box for its shadow

} // namespace

SysTip::SysTip(QWidget *child, const QString &message, Options options, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_message(message)
{
    // Made in the body: making it sends this widget its child event, which event() handles once
    // the popup is there.
    m_popup = new SysTipPopup(this, options);
    auto *layout = BoxLayout::row(this, {});
    layout->addWidget(child);
    // Without this attribute Qt sends no hover events, and track() would never start a tip.
    setAttribute(Qt::WA_Hover);
}

void SysTip::setMessage(const QString &message)
{
    // Kept here for the next hover, while the popup's copy serves a tip that is waiting or
    // showing.
    m_message = message;
    m_popup->setMessage(message);
}

void SysTip::bindMessage(std::function<QString()> make)
{
    Tr::bind(this, "message", [this, make = std::move(make)] { setMessage(make()); });
}

QWidget *SysTip::tip() const
{
    return m_popup->tip();
}

// An element at (100, 50) of 40 by 20, a tip of 100 by 30 and an offset of 20 give x = 70, with y
// = 90 below or y = 0 above.
QPoint SysTip::place(const QRect &anchor, const QSize &tip, const QRect &screen, qreal offset, Side side)
{
    const int gap = qRound(offset);
    int x = anchor.x() + anchor.width() / 2 - tip.width() / 2;
    // The inner max keeps the upper bound from falling under the lower one, which std::clamp does
    // not allow; a tip wider than the screen starts at its left edge.
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - tip.width()));
    const int below = anchor.bottom() + 1 + gap;
    const int above = anchor.top() - gap - tip.height();
    if (side == Side::Above)
        return {x, above >= screen.top() ? above : below};
    return {x, below + tip.height() > screen.bottom() + 1 ? above : below};
}

bool SysTip::event(QEvent *event)
{
    if (m_popup)
        m_popup->track(event, this, m_message);
    return QWidget::event(event);
}

SysTipPopup::SysTipPopup(QWidget *owner, SysTip::Options options)
    : QObject(owner)
    , m_owner(owner)
    , m_options(options)
{
    m_wait.setSingleShot(true);
    m_wait.setInterval(options.waitDuration ? int(options.waitDuration->count())
                                            : owner->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
    // An area that is gone by then (its row left the list) shows no tip.
    connect(&m_wait, &QTimer::timeout, this, [this] {
        const QRect area = m_anchor ? m_anchor() : QRect();
        if (area.isValid())
            showAt(area, m_message);
    });
}

void SysTipPopup::rest(Anchor anchor, const QString &message)
{
    // Stops a wait begun for another area before the anchor and message are replaced.
    leave();
    m_anchor = std::move(anchor);
    m_message = message;
    if (!message.isEmpty())
        m_wait.start();
}

void SysTipPopup::track(const QEvent *event, QWidget *element, const QString &message)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
        // The position is worked out when the wait ends, so an element that moved meanwhile gets
        // its tip at the new place.
        rest([element] { return QRect(element->mapToGlobal(QPoint(0, 0)), element->size()); }, message);
        break;
    case QEvent::HoverLeave:
    case QEvent::Hide:
    case QEvent::MouseButtonPress:
        leave();
        break;
    default:
        break;
    }
}

void SysTipPopup::leave()
{
    m_wait.stop();
    if (m_tip)
        m_tip->hide();
}

void SysTipPopup::setMessage(const QString &message)
{
    m_message = message;
    if (m_tip)
        m_tip->findChild<QLabel *>()->setText(message);
}

QWidget *SysTipPopup::tip() const
{
    return m_tip && m_tip->isVisible() ? m_tip.data() : nullptr;
}

void SysTipPopup::showAt(const QRect &anchor, const QString &message)
{
    m_message = message;
    if (!m_tip) {
        m_tip = new QWidget(m_owner, Qt::ToolTip | Qt::FramelessWindowHint);
        m_tip->setObjectName(QStringLiteral("SysTip"));
        m_tip->setAttribute(Qt::WA_TranslucentBackground);
        auto *layout = BoxLayout::row(m_tip, {ShadowRoom, ShadowRoom / 2, ShadowRoom, ShadowRoom + 4});
        auto *box = new QLabel(m_tip);
        // Markup characters in a message show as they are typed.
        box->setTextFormat(Qt::PlainText);
        Theme::setLook(box, Theme::Look::TipBox);
        auto *shadow = new QGraphicsDropShadowEffect(box);
        shadow->setColor(Theme::Shadow);
        shadow->setOffset(2, 8);
        shadow->setBlurRadius(12);
        box->setGraphicsEffect(shadow);
        layout->addWidget(box);
    }
    m_tip->findChild<QLabel *>()->setText(message);
    // The size must follow the new text before it is used for the placing below.
    m_tip->adjustSize();
    QScreen *screen = m_owner->screen();
    const QRect free = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 20, 1 << 20);
    // The box inside the shadow margin stands `verticalOffset` from the element.
    const QSize inner = m_tip->size() - QSize(2 * ShadowRoom, ShadowRoom / 2 + ShadowRoom + 4);
    const QPoint at = SysTip::place(anchor, inner, free, m_options.verticalOffset, m_options.side);
    // The window is larger than its box: 100 by 30 inside makes 128 by 55 outside, so it moves
    // back by 14 and 7 to put the box itself at the computed point.
    m_tip->move(at - QPoint(ShadowRoom, ShadowRoom / 2));
    m_tip->show();
}
