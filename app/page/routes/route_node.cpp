// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "route_node.h"

qint64 RouteState::intParam(const QString &name) const
{
    bool ok = false;
    const qint64 value = params.value(name).toLongLong(&ok, 10);
    return ok ? value : 0;
}

QString RouteState::textParam(const QString &name, const QString &fallback) const
{
    const auto it = params.constFind(name);
    return it == params.cend() ? fallback : it.value();
}

ScreenCall RouteNode::call(const RouteState &state) const
{
    ScreenCall out;
    out.screen = chooseScreen ? chooseScreen(state) : screen;
    if (screenKey)
        out.key = screenKey(state);
    if (arguments)
        out.arguments = arguments(state);
    return out;
}

namespace Routes {

std::shared_ptr<RouteNode> route(const QString &pattern, const QString &screen, RouteList children)
{
    auto node = std::make_shared<RouteNode>();
    node->pattern = pattern;
    node->screen = screen;
    node->children = std::move(children);
    return node;
}

std::shared_ptr<RouteNode> redirect(const QString &pattern, const QString &to)
{
    auto node = std::make_shared<RouteNode>();
    node->pattern = pattern;
    node->redirect = [to](const RouteState &) { return std::optional<QString>(to); };
    return node;
}

std::shared_ptr<RouteNode> section(std::function<QWidget *(QWidget *, const RouteState &, QWidget *)> frame,
                                   RouteList children)
{
    auto node = std::make_shared<RouteNode>();
    node->kind = RouteNode::Kind::Section;
    node->sectionFrame = std::move(frame);
    node->children = std::move(children);
    return node;
}

} // namespace Routes
