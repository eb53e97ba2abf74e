// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "route_tree.h"

namespace {

QString join(const QString &parent, const QString &pattern)
{
    if (pattern.startsWith(QLatin1Char('/')))
        return pattern;
    if (parent.isEmpty() || parent == QLatin1String("/"))
        return QLatin1Char('/') + pattern;
    return parent + QLatin1Char('/') + pattern;
}

QStringList segments(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

void finish(const RouteList &nodes, const QString &parent)
{
    for (const auto &node : nodes) {
        QString base = parent;
        if (node->kind == RouteNode::Kind::Route) {
            node->fullPattern = join(parent, node->pattern);
            base = node->fullPattern;
        }
        finish(node->children, base);
        for (const Branch &branch : node->branches)
            finish(branch.routes, base);
    }
}

struct Matcher
{
    QStringList location;

    // Binds the pattern's parameters when it matches the first segments of the location.
    static bool prefix(const QStringList &pattern, const QStringList &location, QHash<QString, QString> &params)
    {
        if (pattern.size() > location.size())
            return false;
        for (int i = 0; i < pattern.size(); ++i) {
            if (pattern.at(i).startsWith(QLatin1Char(':')))
                params.insert(pattern.at(i).mid(1), location.at(i));
            else if (pattern.at(i).compare(location.at(i), Qt::CaseInsensitive) != 0) // "/ai/ChatGPT" is /ai/chatgpt
                return false;
        }
        return true;
    }

    bool walk(const RouteList &nodes, QList<const RouteNode *> &chain, QHash<QString, QString> &params,
              int &branch) const
    {
        for (const auto &node : nodes) {
            chain.append(node.get());
            if (node->kind == RouteNode::Kind::Route) {
                QHash<QString, QString> bound = params;
                const QStringList pattern = segments(node->fullPattern);
                if (prefix(pattern, location, bound)) {
                    if (pattern.size() == location.size()) {
                        params = bound;
                        return true;
                    }
                    if (walk(node->children, chain, bound, branch)) {
                        params = bound;
                        return true;
                    }
                }
            } else if (node->kind == RouteNode::Kind::Section) {
                if (walk(node->children, chain, params, branch))
                    return true;
            } else {
                for (int b = 0; b < node->branches.size(); ++b) {
                    if (walk(node->branches.at(b).routes, chain, params, branch)) {
                        branch = b;
                        return true;
                    }
                }
            }
            chain.removeLast();
        }
        return false;
    }
};

void collect(const RouteList &nodes, QList<QPair<QString, const RouteNode *>> &out)
{
    for (const auto &node : nodes) {
        if (node->kind == RouteNode::Kind::Route && node->hasScreen())
            out.append({node->fullPattern, node.get()});
        collect(node->children, out);
        for (const Branch &b : node->branches)
            collect(b.routes, out);
    }
}

} // namespace

const RouteNode *RouteMatch::route() const
{
    for (auto it = chain.crbegin(); it != chain.crend(); ++it)
        if ((*it)->kind == RouteNode::Kind::Route)
            return *it;
    return nullptr;
}

RouteTree::RouteTree(RouteList topLevel)
    : m_top(std::move(topLevel))
{
    finish(m_top, QString());
}

RouteMatch RouteTree::match(const QString &location, const QVariant &extra) const
{
    RouteMatch match;
    match.state.location = location;
    match.state.extra = extra;
    const QString path = location.section(QLatin1Char('?'), 0, 0);
    const Matcher matcher{segments(path)};
    for (int i = 0; i < m_top.size(); ++i) {
        QList<const RouteNode *> chain;
        QHash<QString, QString> params;
        int branch = -1;
        if (matcher.walk({m_top.at(i)}, chain, params, branch)) {
            match.chain = chain;
            match.top = i;
            match.branch = branch;
            match.state.params = params;
            if (const RouteNode *route = match.route())
                match.state.fullPattern = route->fullPattern;
            break;
        }
    }
    return match;
}

QList<QPair<QString, const RouteNode *>> RouteTree::screens() const
{
    QList<QPair<QString, const RouteNode *>> out;
    collect(m_top, out);
    return out;
}
