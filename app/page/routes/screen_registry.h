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
    // A screen built in the parent it is shown in. A screen built apart is moved there once built,
    // and every widget of it is then styled again under the application's style sheet: the
    // screens a start shows first are built in place.
    using PlacedBuilder = std::function<QWidget *(const RouteState &, QWidget *parent)>;
    // Builds a section frame around content (the frame takes ownership of it), in its parent.
    using FrameBuilder = std::function<QWidget *(QWidget *content, const RouteState &, QWidget *parent)>;

    static ScreenRegistry &instance();

    void add(const QString &name, Builder builder);
    void add(const QString &name, PlacedBuilder builder);
    bool contains(const QString &name) const { return m_builders.contains(name); }
    // The screen, in parent when its builder builds in place (otherwise without a parent).
    QWidget *build(const QString &name, const RouteState &state, QWidget *parent = nullptr) const;

    void addFrame(const QString &name, FrameBuilder builder);
    bool containsFrame(const QString &name) const { return m_frames.contains(name); }
    QWidget *buildFrame(const QString &name, QWidget *content, const RouteState &state, QWidget *parent = nullptr) const;

    // Forgets every screen and frame (the application's shut-down; a new start registers them anew).
    void clear()
    {
        m_builders.clear();
        m_frames.clear();
    }

private:
    QHash<QString, PlacedBuilder> m_builders;
    QHash<QString, FrameBuilder> m_frames;
};
