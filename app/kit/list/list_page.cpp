// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "list_page.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include "generated/l10n.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

ListPageBase::ListPageBase(QWidget *parent)
    : QWidget(parent)
    , m_bar(new QHBoxLayout)
    , m_title(new QLabel(this))
    , m_table(new SysDataTable(this))
    , m_pager(new SysPage(this))
{
    setObjectName(QStringLiteral("ListPage"));
    setAttribute(Qt::WA_StyledBackground);
    m_title->setObjectName(QStringLiteral("PageTitle"));
    m_title->hide();

    m_bar->setContentsMargins(0, 0, 0, 0);
    m_bar->setSpacing(8);
    m_bar->addWidget(m_title);
    m_bar->addStretch();
    m_trailingAt = m_bar->count();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 12);
    layout->setSpacing(12);
    layout->addLayout(m_bar);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_pager);

    connect(S::notifier(), &LanguageNotifier::languageChanged, this, &ListPageBase::retranslate);
}

void ListPageBase::setTitle(MessageText title)
{
    m_titleText = title;
    m_title->setVisible(title != nullptr);
    retranslate();
}

void ListPageBase::setActions(const QList<ListAction> &actions)
{
    qDeleteAll(m_actionButtons);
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
        m_bar->insertWidget(m_trailingAt++, button);
        m_actionButtons << button;
    }
    retranslate();
}

void ListPageBase::addLeading(QWidget *widget)
{
    m_bar->insertWidget(0, widget);
    ++m_trailingAt;
}

void ListPageBase::addTrailing(QWidget *widget)
{
    m_bar->addWidget(widget);
}

void ListPageBase::retranslate()
{
    m_title->setText(m_titleText ? m_titleText() : QString());
    for (int i = 0; i < m_actionButtons.size(); ++i)
        m_actionButtons.at(i)->setText(m_actions.at(i).label ? m_actions.at(i).label() : QString());
}

void ListPageBase::enableDelete()
{
    m_pager->setOnDelete([this] { deleteTicked(); });
}
