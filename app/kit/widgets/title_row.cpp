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
#include <QVBoxLayout>

#include <numeric>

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

// The lines of a title row. A widget with a layout is given its height for a width by its layout:
// this one asks the row, which knows where its actions stand at that width.
class TitleRowLines : public QVBoxLayout
{
public:
    explicit TitleRowLines(TitleRow *row)
        : QVBoxLayout(row)
        , m_owner(row)
    {
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // The row's width and height include its margins; the layout's do not.
        const QMargins margins = m_owner->contentsMargins();
        return m_owner->heightForWidth(width + margins.left() + margins.right()) - margins.top() - margins.bottom();
    }

private:
    TitleRow *m_owner;
};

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
    , m_row(new QHBoxLayout)
    , m_more(new QHBoxLayout)
    , m_title(new TitleLabel(this))
{
    auto *lines = new TitleRowLines(this);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(4);
    lines->addLayout(m_row);
    lines->addLayout(m_more);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(8);
    m_row->addWidget(m_title);
    m_row->addStretch();
    m_trailingAt = m_row->count();
    m_more->setContentsMargins(0, 0, 0, 0);
    m_more->addStretch();
}

TitleAction *TitleRow::addAction(const QIcon &icon, const QString &text)
{
    // A new action is the last one: it joins the second line if the others there do.
    const bool wrapped = m_wrappedFrom < m_actions.size();
    auto *action = new TitleAction(this);
    action->setIcon(icon);
    action->setText(text);
    if (wrapped)
        m_more->addWidget(action);
    else
        m_row->insertWidget(m_trailingAt++, action);
    m_actions << action;
    if (!wrapped)
        m_wrappedFrom = m_actions.size();
    return action;
}

void TitleRow::clearActions()
{
    m_trailingAt -= int(m_wrappedFrom);
    qDeleteAll(m_actions);
    m_actions.clear();
    m_wrappedFrom = 0;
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

QSize TitleRow::sizeHint() const
{
    // The lines' own hint takes its height for its width: the row's is that of one line.
    const QMargins margins = contentsMargins();
    QSize hint = m_row->sizeHint().grownBy(margins);
    for (qsizetype i = m_wrappedFrom; i < m_actions.size(); ++i)
        if (!m_actions.at(i)->isHidden())
            hint.rwidth() += m_actions.at(i)->fullWidth() + m_row->spacing();
    return hint;
}

QSize TitleRow::minimumSizeHint() const
{
    // The title's whole width is kept only while the row has room for it: a narrower row cuts it.
    // Nor are the actions' whole texts: they may fold to their icons.
    const QMargins margins = contentsMargins();
    return {planAt(width()).least, m_row->minimumSize().height() + margins.top() + margins.bottom()};
}

int TitleRow::heightForWidth(int width) const
{
    const Plan plan = planAt(width);
    if (plan.wrapFrom < m_actions.size())
        return plan.twoLines;
    return sizeHint().height();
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

TitleRow::Plan TitleRow::planAt(int width) const
{
    const QMargins margins = m_row->contentsMargins() + contentsMargins();
    const int room = width - margins.left() - margins.right();
    const int gap = m_row->spacing();
    const auto leastOf = [](const QWidget *widget) {
        return std::max(widget->minimumWidth(),
                        shrinks(widget) ? widget->minimumSizeHint().width() : widget->sizeHint().width());
    };
    // The screen's own controls of the first line, at their least.
    int fixed = 0;
    int shown = 0;
    int height = 0;
    for (int i = 0; i < m_row->count(); ++i) {
        QWidget *widget = m_row->itemAt(i)->widget();
        if (!widget || widget->isHidden())
            continue;
        if (auto *action = qobject_cast<TitleAction *>(widget); action && m_actions.contains(action))
            continue;
        height = std::max(height, widget->sizeHint().height());
        if (widget == m_title)
            continue;
        ++shown;
        fixed += leastOf(widget);
    }
    // The actions: whole, and at their least (an action that does not give way keeps its size).
    const qsizetype count = m_actions.size();
    QList<int> whole(count, 0);
    QList<int> least(count, 0);
    int shownActions = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const TitleAction *action = m_actions.at(i);
        if (action->isHidden())
            continue;
        ++shownActions;
        whole[i] = action->givesWay() ? action->fullWidth() : leastOf(action);
        least[i] = action->givesWay() ? action->leastWidth() : whole[i];
    }
    shown += shownActions + (m_title->isHidden() ? 0 : 1);
    const int title = m_title->isHidden() ? 0 : m_title->sizeHint().width();
    const int spacing = gap * std::max(0, shown - 1);
    const int sumWhole = std::accumulate(whole.cbegin(), whole.cend(), 0);
    const int sumLeast = std::accumulate(least.cbegin(), least.cend(), 0);

    Plan out;
    out.least = margins.left() + margins.right() + (m_title->isHidden() ? 0 : m_title->leastWidth()) + fixed + sumLeast
                + spacing;
    // One line: the actions that may give way fold from the last one until the row fits.
    int need = title + fixed + sumWhole + spacing;
    out.folds = QList<bool>(count, false);
    const bool short1 = need > room;
    int others = fixed + spacing;
    for (qsizetype i = count - 1; i >= 0; --i) {
        const TitleAction *action = m_actions.at(i);
        const bool fold = action->givesWay() && action->canFold() && !action->isHidden() && need > room;
        if (fold)
            need -= whole[i] - least[i];
        out.folds[i] = fold;
        others += fold || !action->canFold() ? least[i] : whole[i];
    }
    out.titleRoom = room - others;
    // Two lines: the fewest last actions go onto the second line so that the first holds the title
    // and the rest whole, and only if the second holds them whole too.
    out.wrapFrom = count;
    if (!short1 || shownActions == 0)
        return out;
    int first = title + fixed + sumWhole + spacing;
    int second = -gap;
    int height2 = 0;
    qsizetype from = count;
    while (from > 0 && first > room) {
        --from;
        if (m_actions.at(from)->isHidden())
            continue;
        first -= whole[from] + gap;
        second += whole[from] + gap;
        height2 = std::max(height2, m_actions.at(from)->sizeHint().height());
    }
    if (first > room || second > room)
        return out;
    for (qsizetype i = 0; i < from; ++i)
        if (!m_actions.at(i)->isHidden())
            height = std::max(height, m_actions.at(i)->sizeHint().height());
    out.wrapFrom = from;
    out.wrappedRoom = room - (first - title);
    const QMargins own = contentsMargins();
    out.twoLines = own.top() + m_row->contentsMargins().top() + height + m_row->contentsMargins().bottom()
                   + layout()->spacing() + height2 + own.bottom();
    return out;
}

void TitleRow::wrapFrom(qsizetype first)
{
    if (first == m_wrappedFrom)
        return;
    for (qsizetype i = m_actions.size() - 1; i >= m_wrappedFrom; --i) {
        m_more->removeWidget(m_actions.at(i));
        m_row->insertWidget(m_trailingAt, m_actions.at(i));
    }
    m_trailingAt += int(m_actions.size() - m_wrappedFrom);
    for (qsizetype i = first; i < m_actions.size(); ++i) {
        m_row->removeWidget(m_actions.at(i));
        m_more->addWidget(m_actions.at(i));
    }
    m_trailingAt -= int(m_actions.size() - first);
    m_wrappedFrom = first;
}

void TitleRow::fit()
{
    const Plan plan = planAt(width());
    const bool wrap = plan.wrapFrom < m_actions.size() && height() >= plan.twoLines;
    // The second line keeps the first one's sides and gaps (a change lays the row out again).
    const QMargins margins = m_row->contentsMargins();
    if (const QMargins sides(margins.left(), 0, margins.right(), 0); m_more->contentsMargins() != sides)
        m_more->setContentsMargins(sides);
    if (m_more->spacing() != m_row->spacing())
        m_more->setSpacing(m_row->spacing());
    wrapFrom(wrap ? plan.wrapFrom : m_actions.size());
    for (qsizetype i = 0; i < m_actions.size(); ++i)
        m_actions.at(i)->setFolded(!wrap && plan.folds.at(i));
    m_title->setRoom(wrap ? plan.wrappedRoom : plan.titleRoom);
}
