// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "list_bar.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include "generated/language_notifier.h"
#include "kit/widgets/plain_tip.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace {

QString ellipsis()
{
    return QStringLiteral("\u2026");
}

// The title reads whole while the bar has room for it beside the other controls at their least
// (the actions down to their icons); only a bar too short for that draws it elided, the whole
// text (text()) then in its tool tip.
class ListBarTitle : public QLabel
{
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override
    {
        const QSize full = QLabel::minimumSizeHint();
        const int least = leastWidth();
        return {std::clamp(m_room, least, std::max(least, full.width())), full.height()};
    }

    // The least width of all: a few letters.
    int leastWidth() const
    {
        return qMin(QLabel::minimumSizeHint().width(), fontMetrics().horizontalAdvance(ellipsis()) * 3);
    }

    // The width the bar can give the title with every other control at its least.
    void setRoom(int room)
    {
        if (room == m_room)
            return;
        m_room = room;
        updateGeometry();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect area = contentsRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
        style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        updateTip();
    }
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            updateTip();
    }

public:
    void updateTip()
    {
        const bool cut = fontMetrics().horizontalAdvance(text()) > contentsRect().width();
        setToolTip(cut ? PlainTip::of(text()) : QString());
    }

private:
    int m_room = QWIDGETSIZE_MAX;
};

// An action of the bar. Where the bar runs short (the smallest window, a long language) the
// actions give way from the last one: each shows its icon alone (folded), and a text that still
// does not fit is drawn cut with an ellipsis; the whole text is then in a plain tool tip, and
// text() always keeps it. A button without an icon keeps a few letters.
class ListBarButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

    // The width with the whole text.
    int fullWidth() const { return QToolButton::sizeHint().width(); }
    // The width with the icon alone (a few letters without an icon).
    int leastWidth() const
    {
        const int textWidth = fontMetrics().horizontalAdvance(text());
        const int kept = icon().isNull() ? qMin(textWidth, fontMetrics().horizontalAdvance(ellipsis()) * 3) : 0;
        return fullWidth() - textWidth + kept;
    }
    bool canFold() const { return !icon().isNull(); }
    void setFolded(bool folded)
    {
        if (folded == m_folded)
            return;
        m_folded = folded;
        updateGeometry();
        updateTip();
        update();
    }

    QSize sizeHint() const override
    {
        QSize size = QToolButton::sizeHint();
        if (m_folded)
            size.setWidth(leastWidth());
        return size;
    }
    QSize minimumSizeHint() const override { return {leastWidth(), QToolButton::sizeHint().height()}; }

    // The text as drawn at the button's width.
    QString shownText() const
    {
        if (m_folded)
            return {};
        const int room = width() - (fullWidth() - fontMetrics().horizontalAdvance(text()));
        if (room >= fontMetrics().horizontalAdvance(text()))
            return text();
        return room >= fontMetrics().horizontalAdvance(ellipsis()) ? fontMetrics().elidedText(text(), Qt::ElideRight, room)
                                                                   : QString();
    }

    void updateTip() { setToolTip(shownText() == text() ? QString() : PlainTip::of(text())); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.text = shownText();
        if (option.text.isEmpty())
            option.toolButtonStyle = Qt::ToolButtonIconOnly;
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QToolButton::resizeEvent(event);
        updateTip();
    }

private:
    bool m_folded = false;
};

} // namespace

ListBar::ListBar(QWidget *parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
    , m_title(new ListBarTitle(this))
{
    setObjectName(QStringLiteral("ListBar"));
    m_title->setObjectName(QStringLiteral("PageTitle"));
    m_title->hide();
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(8);
    m_row->addWidget(m_title);
    m_row->addStretch();
    m_trailingAt = m_row->count();
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &ListBar::retranslate);
}

void ListBar::setTitle(MessageText title)
{
    m_titleText = title;
    m_title->setVisible(title != nullptr);
    retranslate();
}

void ListBar::setActions(const QList<ListAction> &actions)
{
    qDeleteAll(m_actionButtons);
    m_trailingAt -= int(m_actionButtons.size());
    m_actionButtons.clear();
    m_actions = actions;
    for (const ListAction &action : actions) {
        auto *button = new ListBarButton(this);
        button->setObjectName(QStringLiteral("Link"));
        // A tool button keeps its size; these give way where the bar runs short.
        button->setSizePolicy(QSizePolicy::Preferred, button->sizePolicy().verticalPolicy());
        button->setCursor(Qt::PointingHandCursor);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        if (action.glyph)
            button->setIcon(Icons::faIcon(action.glyph, 13, Theme::Primary));
        connect(button, &QToolButton::clicked, this, [run = action.run] {
            if (run)
                run();
        });
        m_row->insertWidget(m_trailingAt++, button);
        m_actionButtons << button;
    }
    retranslate();
}

void ListBar::addLeading(QWidget *widget)
{
    m_row->insertWidget(0, widget);
    ++m_trailingAt;
}

void ListBar::addTrailing(QWidget *widget)
{
    m_row->addWidget(widget);
}

void ListBar::retranslate()
{
    if (m_titleText)
        m_title->setText(m_titleText());
    static_cast<ListBarTitle *>(m_title)->updateTip();
    for (int i = 0; i < m_actionButtons.size(); ++i)
        m_actionButtons.at(i)->setText(m_actions.at(i).label ? m_actions.at(i).label() : QString());
    updateButtonTips();
}

void ListBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateButtonTips();
}

QSize ListBar::minimumSizeHint() const
{
    // The title's whole width is kept only while the bar has room for it: a narrower bar cuts it.
    QSize least = QWidget::minimumSizeHint();
    if (!m_title->isHidden()) {
        const auto *title = static_cast<const ListBarTitle *>(m_title);
        least.rwidth() -= title->minimumSizeHint().width() - title->leastWidth();
    }
    return least;
}

bool ListBar::event(QEvent *event)
{
    // A control shown, hidden or given another text changes the room left for the title.
    if (event->type() == QEvent::LayoutRequest)
        fitTitle();
    return QWidget::event(event);
}

void ListBar::fitTitle()
{
    // What the bar needs with the whole title and every action whole; the actions that may give
    // way fold from the last one until it fits. The screen's own controls that give way (a cut
    // link) count at their least, those that do not at their size.
    const QMargins margins = m_row->contentsMargins() + contentsMargins();
    const int room = width() - margins.left() - margins.right();
    int others = 0;    // the other controls at their least
    int need = 0;      // the other controls, the actions whole
    int shown = 0;
    for (int i = 0; i < m_row->count(); ++i) {
        QWidget *widget = m_row->itemAt(i)->widget();
        if (!widget || widget == m_title || widget->isHidden())
            continue;
        ++shown;
        const bool shrinks = (int(widget->sizePolicy().horizontalPolicy()) & QSizePolicy::ShrinkFlag) != 0;
        const int least = std::max(widget->minimumWidth(), shrinks ? widget->minimumSizeHint().width() : widget->sizeHint().width());
        others += least;
        auto *action = m_actionButtons.contains(widget) ? static_cast<ListBarButton *>(widget) : nullptr;
        need += action && shrinks ? action->fullWidth() : least;
    }
    const int spacing = m_row->spacing() * shown;
    const int title = m_title->isHidden() ? 0 : m_title->sizeHint().width();
    for (qsizetype i = m_actionButtons.size() - 1; i >= 0; --i) {
        auto *action = static_cast<ListBarButton *>(m_actionButtons.at(i));
        const bool shrinks = (int(action->sizePolicy().horizontalPolicy()) & QSizePolicy::ShrinkFlag) != 0;
        const bool fold = shrinks && action->canFold() && !action->isHidden() && title + need + spacing > room;
        if (fold)
            need -= action->fullWidth() - action->leastWidth();
        action->setFolded(fold);
    }
    static_cast<ListBarTitle *>(m_title)->setRoom(room - others - spacing);
}

void ListBar::updateButtonTips()
{
    fitTitle();
    for (QToolButton *button : std::as_const(m_actionButtons))
        static_cast<ListBarButton *>(button)->updateTip();
}
