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
#include <QToolButton>

namespace {

// The title gives way first when the bar is short of room: it keeps its whole text (text()), is
// drawn elided, and then shows the whole text as its tool tip, so the buttons keep theirs.
class ListBarTitle : public QLabel
{
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override
    {
        const QSize full = QLabel::minimumSizeHint();
        return {qMin(full.width(), fontMetrics().horizontalAdvance(QStringLiteral("\u2026")) * 3), full.height()};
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
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Link"));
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

void ListBar::updateButtonTips()
{
    // Where the room truly ends the style shortens a button's text: the whole text is its tool tip.
    for (QToolButton *button : std::as_const(m_actionButtons))
        button->setToolTip(button->width() < button->sizeHint().width() ? button->text() : QString());
}
