// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "route_node.h"

// Where a location leads: the nodes from the top of the tree down to the deepest route matched.
struct RouteMatch
{
    QList<const RouteNode *> chain;
    int top = -1;    // index of the top-level node
    int branch = -1; // index of the branch inside a branch frame, -1 outside one
    RouteState state;

    bool found() const { return !chain.isEmpty(); }
    // The deepest route of the match, or null.
    const RouteNode *route() const;
};

// The route tree: joins the patterns once and matches locations against it.
class RouteTree
{
public:
    explicit RouteTree(RouteList topLevel);

    RouteMatch match(const QString &location, const QVariant &extra = {}) const;
    const RouteList &topLevel() const { return m_top; }
    // Every route of the tree with a screen, as (full pattern, node), in table order.
    QList<QPair<QString, const RouteNode *>> screens() const;

private:
    RouteList m_top;
};
