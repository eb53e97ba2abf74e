// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "title_row.h"

#include "kit/widgets/plain_tip.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {

QString ellipsis()
{
    return QStringLiteral("\u2026");
}

bool shrinks(const QWidget *widget)
{
    return (int(widget->sizePolicy().horizontalPolicy()) & QSizePolicy::ShrinkFlag) != 0;
}

} // namespace

TitleLabel::TitleLabel(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("PageTitle"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A title is often outside text (a device's or a task's name): it is measured as plain text,
    // as it is drawn.
    setTextFormat(Qt::PlainText);
}

QSize TitleLabel::minimumSizeHint() const
{
    // The whole text's width is the size hint's: a label's own least may be a pixel short of it.
    const QSize full(QLabel::sizeHint().width(), QLabel::minimumSizeHint().height());
    const int least = leastWidth();
    return {std::clamp(m_room, least, std::max(least, full.width())), full.height()};
}

int TitleLabel::leastWidth() const
{
    return qMin(QLabel::sizeHint().width(), fontMetrics().horizontalAdvance(ellipsis()) * 3);
}

void TitleLabel::setRoom(int room)
{
    if (room == m_room)
        return;
    m_room = room;
    updateGeometry();
}

QString TitleLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void TitleLabel::updateTip()
{
    const bool cut = fontMetrics().horizontalAdvance(text()) > contentsRect().width();
    const QString tip = cut ? PlainTip::of(text()) : QString();
    if (tip != toolTip())
        setToolTip(tip);
}

void TitleLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shownText(),
                          foregroundRole());
}

void TitleLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateTip();
}

void TitleLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateTip();
}

TitleAction::TitleAction(QWidget *parent)
    : QToolButton(parent)
{
    // A tool button keeps its size; these give way where the row runs short.
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
}

int TitleAction::fullWidth() const
{
    return QToolButton::sizeHint().width();
}

int TitleAction::leastWidth() const
{
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int kept = icon().isNull() ? qMin(textWidth, fontMetrics().horizontalAdvance(ellipsis()) * 3) : 0;
    return fullWidth() - textWidth + kept;
}

void TitleAction::setFolded(bool folded)
{
    if (folded == m_folded)
        return;
    m_folded = folded;
    updateGeometry();
    updateTip();
    update();
}

bool TitleAction::givesWay() const
{
    return shrinks(this);
}

QSize TitleAction::sizeHint() const
{
    QSize size = QToolButton::sizeHint();
    if (m_folded)
        size.setWidth(leastWidth());
    return size;
}

QSize TitleAction::minimumSizeHint() const
{
    // An action with an icon gives way by folding, in the order the row chooses, never squeezed
    // by the layout beside the others; one without an icon is cut to a few letters.
    return {canFold() && givesWay() ? sizeHint().width() : leastWidth(), QToolButton::sizeHint().height()};
}

QString TitleAction::shownText() const
{
    if (m_folded)
        return {};
    const int room = width() - (fullWidth() - fontMetrics().horizontalAdvance(text()));
    if (room >= fontMetrics().horizontalAdvance(text()))
        return text();
    return room >= fontMetrics().horizontalAdvance(ellipsis()) ? fontMetrics().elidedText(text(), Qt::ElideRight, room)
                                                               : QString();
}

void TitleAction::updateTip()
{
    const QString tip = shownText() == text() ? QString() : PlainTip::of(text());
    if (tip != toolTip())
        setToolTip(tip);
}

void TitleAction::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text = shownText();
    if (option.text.isEmpty())
        option.toolButtonStyle = Qt::ToolButtonIconOnly;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

void TitleAction::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    updateTip();
}

TitleRow::TitleRow(QWidget *parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
    , m_title(new TitleLabel(this))
{
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(8);
    m_row->addWidget(m_title);
    m_row->addStretch();
    m_trailingAt = m_row->count();
}

TitleAction *TitleRow::addAction(const QIcon &icon, const QString &text)
{
    auto *action = new TitleAction(this);
    action->setIcon(icon);
    action->setText(text);
    m_row->insertWidget(m_trailingAt++, action);
    m_actions << action;
    return action;
}

void TitleRow::clearActions()
{
    m_trailingAt -= int(m_actions.size());
    qDeleteAll(m_actions);
    m_actions.clear();
}

void TitleRow::addLeading(QWidget *widget)
{
    m_row->insertWidget(0, widget);
    ++m_trailingAt;
}

void TitleRow::addTrailing(QWidget *widget, int stretch)
{
    m_row->addWidget(widget, stretch);
}

QSize TitleRow::minimumSizeHint() const
{
    // The title's whole width is kept only while the row has room for it: a narrower row cuts it.
    // Nor are the actions' whole texts: they may fold to their icons.
    QSize least = QWidget::minimumSizeHint();
    if (!m_title->isHidden())
        least.rwidth() -= m_title->minimumSizeHint().width() - m_title->leastWidth();
    for (const TitleAction *action : m_actions)
        if (!action->isHidden())
            least.rwidth() -= action->minimumSizeHint().width() - action->leastWidth();
    return least;
}

bool TitleRow::event(QEvent *event)
{
    // A control shown, hidden or given another text changes the room left for the title.
    if (event->type() == QEvent::LayoutRequest) {
        fit();
        m_title->updateTip();
        for (TitleAction *action : std::as_const(m_actions))
            action->updateTip();
    }
    return QWidget::event(event);
}

void TitleRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fit();
    for (TitleAction *action : std::as_const(m_actions))
        action->updateTip();
}

void TitleRow::fit()
{
    // What the row needs with the whole title and every action whole; the actions that may give
    // way fold from the last one until it fits.
    const QMargins margins = m_row->contentsMargins() + contentsMargins();
    const int room = width() - margins.left() - margins.right();
    int others = 0; // the other controls at their least
    int need = 0;   // the other controls, the actions whole
    int shown = 0;
    for (int i = 0; i < m_row->count(); ++i) {
        QWidget *widget = m_row->itemAt(i)->widget();
        if (!widget || widget == m_title || widget->isHidden())
            continue;
        ++shown;
        const int least = std::max(widget->minimumWidth(),
                                   shrinks(widget) ? widget->minimumSizeHint().width() : widget->sizeHint().width());
        others += least;
        auto *action = qobject_cast<TitleAction *>(widget);
        need += action && m_actions.contains(action) && action->givesWay() ? action->fullWidth() : least;
    }
    const int spacing = m_row->spacing() * shown;
    const int title = m_title->isHidden() ? 0 : m_title->sizeHint().width();
    for (qsizetype i = m_actions.size() - 1; i >= 0; --i) {
        TitleAction *action = m_actions.at(i);
        const bool fold = action->givesWay() && action->canFold() && !action->isHidden() && title + need + spacing > room;
        if (fold)
            need -= action->fullWidth() - action->leastWidth();
        action->setFolded(fold);
    }
    m_title->setRoom(room - others - spacing);
}
