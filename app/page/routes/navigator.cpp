// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "navigator.h"

void Navigator::setPages(const QList<Page> &pages)
{
    QStringList identities;
    QList<QWidget *> widgets;
    QList<bool> taken(m_identities.size(), false);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const Page &page = pages.at(i);
        // The first entry of that identity not yet taken by this list: a list naming one identity
        // twice gets two pages.
        qsizetype known = -1;
        for (qsizetype j = 0; j < m_identities.size() && known < 0; ++j)
            if (!taken.at(j) && m_identities.at(j) == page.identity)
                known = j;
        QWidget *widget = nullptr;
        if (known >= 0) {
            taken[known] = true;
            widget = m_widgets.at(known);
            if (widget && page.update)
                page.update(widget);
        }
        identities << page.identity;
        widgets << widget;
    }
    for (QWidget *old : std::as_const(m_widgets))
        if (old && !widgets.contains(old)) {
            removeWidget(old);
            old->deleteLater();
        }
    if (!widgets.isEmpty() && !widgets.constLast()) {
        // Only the top is shown, so only the top is built; it goes above the built pages below it.
        QWidget *widget = pages.constLast().create(this);
        insertWidget(count(), widget);
        widgets.last() = widget;
    }
    m_identities = identities;
    m_widgets = widgets;
    if (!widgets.isEmpty())
        setCurrentWidget(widgets.constLast());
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
