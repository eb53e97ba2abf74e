// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "navigator.h"
#include "page_left.h"
#include "router.h"

#include <QPointer>
#include <QWidget>

class QStackedLayout;

// Shows what the router says: the top-level frame (built once while it stays), the branch
// container inside it and the stack of screens of the branch shown.
class RouterView : public QWidget
{
    Q_OBJECT
public:
    explicit RouterView(Router *router, QWidget *parent = nullptr);

    QWidget *frame() const { return m_frame; }
    BranchContainer *container() const { return m_container; }
    // The navigator of the branch shown (or the root one outside branch frames).
    Navigator *currentNavigator() const;
    // Follows every change of the screen shown.
    PageLeft &pageLeft() { return m_pageLeft; }

private:
    void render();
    QList<Navigator::Page> pages(const RouteMatch &match, qsizetype from, qsizetype end, const QString &prefix) const;

    Router *m_router;
    QStackedLayout *m_layout;
    int m_frameTop = -1;
    QPointer<QWidget> m_frame;
    QPointer<BranchContainer> m_container;
    Navigator *m_root;
    PageLeft m_pageLeft;
    bool m_rendered = false;
};
