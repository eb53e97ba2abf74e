// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "list_page.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

ListPageBase::ListPageBase(QWidget *parent)
    : QWidget(parent)
    , m_bar(new ListBar(this))
    , m_table(new SysDataTable(this))
    , m_pager(new SysPage(this))
{
    setObjectName(QStringLiteral("ListPage"));
    setAttribute(Qt::WA_StyledBackground);

    auto *layout = BoxLayout::column(this, {24, 16, 24, 12}, 12);
    layout->addWidget(m_bar);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_pager);
}

QLabel *ListPageBase::title() const
{
    return m_bar->title();
}

const QList<QToolButton *> &ListPageBase::actionButtons() const
{
    return m_bar->actionButtons();
}

void ListPageBase::setTitle(MessageText title)
{
    m_bar->setTitle(title);
}

void ListPageBase::setTitleText(const QString &text)
{
    m_bar->setTitleText(text);
}

void ListPageBase::setActions(const QList<ListAction> &actions)
{
    m_bar->setActions(actions);
}

void ListPageBase::addLeading(QWidget *widget)
{
    m_bar->addLeading(widget);
}

void ListPageBase::addTrailing(QWidget *widget)
{
    m_bar->addTrailing(widget);
}

QHBoxLayout *ListPageBase::addFilterBar()
{
    if (m_filters)
        return m_filters;
    auto *filters = new QWidget(this);
    filters->setObjectName(QStringLiteral("filterBar"));
    m_filters = BoxLayout::row(filters, {0, 0, 0, 4});
    m_filters->addStretch();
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, filters);
    return m_filters;
}

QToolButton *ListPageBase::filterButton(const QString &objectName, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(Icons::faIcon(Icons::Fa::CaretDown, 12, Theme::Icon));
    button->setLayoutDirection(Qt::RightToLeft);
    return button;
}

void ListPageBase::retranslate()
{
    m_bar->retranslate();
}

void ListPageBase::enableDelete()
{
    m_pager->setOnDelete([this] { deleteTicked(); });
}
