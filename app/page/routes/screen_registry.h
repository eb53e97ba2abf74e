// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "route_node.h"

#include <QHash>

#include <functional>

class QWidget;

// Screens and section frames by name: the route tables name them, features register how to build
// them. A route whose screen is not registered shows the shared placeholder, which names the screen
// and its arguments; a section frame not registered yet shows its content under a thin header.
class ScreenRegistry
{
public:
    using Builder = std::function<QWidget *(const RouteState &)>;
    // Builds a section frame around content (the frame takes ownership of it).
    using FrameBuilder = std::function<QWidget *(QWidget *content, const RouteState &)>;

    static ScreenRegistry &instance();

    void add(const QString &name, Builder builder);
    bool contains(const QString &name) const { return m_builders.contains(name); }
    QWidget *build(const QString &name, const RouteState &state) const;

    void addFrame(const QString &name, FrameBuilder builder);
    bool containsFrame(const QString &name) const { return m_frames.contains(name); }
    QWidget *buildFrame(const QString &name, QWidget *content, const RouteState &state) const;

    // Forgets every screen and frame (the application's shut-down; a new start registers them anew).
    void clear()
    {
        m_builders.clear();
        m_frames.clear();
    }

private:
    QHash<QString, Builder> m_builders;
    QHash<QString, FrameBuilder> m_frames;
};
