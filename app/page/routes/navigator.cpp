// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "navigator.h"

void Navigator::setPages(const QList<Page> &pages)
{
    QStringList identities;
    QList<QWidget *> widgets;
    for (const Page &page : pages) {
        const int known = m_identities.indexOf(page.identity);
        QWidget *widget = nullptr;
        if (known >= 0 && !identities.contains(page.identity)) {
            widget = m_widgets.at(known);
            if (page.update)
                page.update(widget);
        } else {
            widget = page.create();
            addWidget(widget);
        }
        identities << page.identity;
        widgets << widget;
    }
    for (QWidget *old : std::as_const(m_widgets))
        if (!widgets.contains(old)) {
            removeWidget(old);
            old->deleteLater();
        }
    m_identities = identities;
    m_widgets = widgets;
    if (!widgets.isEmpty())
        setCurrentWidget(widgets.last());
}

BranchContainer::BranchContainer(int branches, QWidget *parent)
    : QStackedWidget(parent)
    , m_navigators(branches, nullptr)
{
}

Navigator *BranchContainer::navigator(int branch)
{
    if (branch < 0 || branch >= m_navigators.size())
        return nullptr;
    if (!m_navigators.at(branch)) {
        auto *navigator = new Navigator(this);
        navigator->setObjectName(QStringLiteral("branch%1").arg(branch));
        addWidget(navigator);
        m_navigators[branch] = navigator;
    }
    return m_navigators.at(branch);
}

void BranchContainer::showBranch(int branch)
{
    Navigator *shown = navigator(branch);
    if (!shown)
        return;
    setCurrentWidget(shown);
    if (m_shown != branch) {
        m_shown = branch;
        Q_EMIT branchShown(branch);
    }
}
