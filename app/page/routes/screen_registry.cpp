// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "screen_registry.h"

#include "placeholder_page.h"
#include "section_placeholder.h"

ScreenRegistry &ScreenRegistry::instance()
{
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::add(const QString &name, Builder builder)
{
    m_builders.insert(name, [builder = std::move(builder)](const RouteState &state, QWidget *) { return builder(state); });
}

void ScreenRegistry::add(const QString &name, PlacedBuilder builder)
{
    m_builders.insert(name, std::move(builder));
}

QWidget *ScreenRegistry::build(const QString &name, const RouteState &state, QWidget *parent) const
{
    const auto it = m_builders.constFind(name);
    if (it != m_builders.cend())
        return it.value()(state, parent);
    return new PlaceholderPage(name, state, parent);
}

void ScreenRegistry::addFrame(const QString &name, FrameBuilder builder)
{
    m_frames.insert(name, std::move(builder));
}

QWidget *ScreenRegistry::buildFrame(const QString &name, QWidget *content, const RouteState &state, QWidget *parent) const
{
    const auto it = m_frames.constFind(name);
    if (it != m_frames.cend())
        return it.value()(content, state, parent);
    return new SectionPlaceholder(name, content, parent);
}
