// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "list_bar.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include "generated/language_notifier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

ListBar::ListBar(QWidget *parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
    , m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("ListBar"));
    m_title->setObjectName(QStringLiteral("PageTitle"));
    m_title->hide();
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
    for (int i = 0; i < m_actionButtons.size(); ++i)
        m_actionButtons.at(i)->setText(m_actions.at(i).label ? m_actions.at(i).label() : QString());
}
