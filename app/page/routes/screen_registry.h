// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "route_node.h"

#include <QHash>

#include <functional>

class QWidget;

// Screens by name: the route tables name screens, features register how to build them. A route
// whose screen is not registered shows the shared placeholder, which names the screen and its
// arguments.
class ScreenRegistry
{
public:
    using Builder = std::function<QWidget *(const RouteState &)>;

    static ScreenRegistry &instance();

    void add(const QString &name, Builder builder);
    bool contains(const QString &name) const { return m_builders.contains(name); }
    QWidget *build(const QString &name, const RouteState &state) const;

private:
    QHash<QString, Builder> m_builders;
};
