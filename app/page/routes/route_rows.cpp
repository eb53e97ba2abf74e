// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "route_rows.h"

#include "screen_registry.h"

namespace RouteRows {
namespace {

QStringList segments(const QString &pattern)
{
    return pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool extends(const QStringList &longer, const QStringList &shorter)
{
    if (shorter.size() >= longer.size())
        return false;
    for (qsizetype i = 0; i < shorter.size(); ++i)
        if (shorter.at(i) != longer.at(i))
            return false;
    return true;
}

std::shared_ptr<RouteNode> node(const Row &row, const QString &branchNavigator)
{
    auto out = Routes::route(row.pattern, row.screen);
    out->screenKey = row.key;
    if (!row.args.isEmpty()) {
        out->arguments = [args = row.args](const RouteState &state) {
            QVariantMap values;
            for (const Arg &arg : args)
                values.insert(arg.name, arg.read(state));
            return values;
        };
    }
    if (row.flags & OnBranchNavigator)
        out->navigator = branchNavigator;
    out->wayBack = (row.flags & WayBack) != 0;
    return out;
}

} // namespace

Arg intArg(const QString &name, const QString &param)
{
    return {name, [param](const RouteState &s) { return QVariant(s.intParam(param)); }};
}

Arg textArg(const QString &name, const QString &param, const QString &fallback)
{
    return {name, [param, fallback](const RouteState &s) { return QVariant(s.textParam(param, fallback)); }};
}

Arg fixedArg(const QString &name, const QVariant &value)
{
    return {name, [value](const RouteState &) { return value; }};
}

Arg extraArg(const QString &name)
{
    return {name, [](const RouteState &s) { return s.extra; }};
}

KeyRule keyText(const QString &param)
{
    return [param](const RouteState &s) { return s.textParam(param); };
}

KeyRule keyId(const QString &param, const QString &prefix)
{
    return [param, prefix](const RouteState &s) { return prefix + QString::number(s.intParam(param)); };
}

KeyRule keyFixed(const QString &key)
{
    return [key](const RouteState &) { return key; };
}

RouteList nodes(const QList<Row> &rows, const QString &branchNavigator)
{
    QList<std::shared_ptr<RouteNode>> built;
    QList<QStringList> split;
    for (const Row &row : rows) {
        built.append(node(row, branchNavigator));
        split.append(segments(row.pattern));
    }
    RouteList top;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        qsizetype parent = -1;
        if (!(rows.at(i).flags & Standalone))
            for (qsizetype j = 0; j < rows.size(); ++j)
                if (extends(split.at(i), split.at(j)) && (parent < 0 || split.at(j).size() > split.at(parent).size()))
                    parent = j;
        (parent < 0 ? top : built.at(parent)->children).append(built.at(i));
    }
    return top;
}

std::shared_ptr<RouteNode> frame(const QString &name, RouteList children, QList<SelectionWrite> writes)
{
    auto out = Routes::section(
        [name](QWidget *content, const RouteState &state, QWidget *parent) {
            return ScreenRegistry::instance().buildFrame(name, content, state, parent);
        },
        std::move(children));
    out->frameName = name;
    out->writes = std::move(writes);
    return out;
}

SelectionWrite selectByRow(const QString &key, const QList<Row> &rows)
{
    QHash<QString, QString> values;
    for (const Row &row : rows)
        if (row.select)
            values.insert(row.pattern, QString::fromUtf8(row.select));
    return {key, [values](const RouteState &s) -> std::optional<QVariant> {
                const auto it = values.constFind(s.fullPattern);
                if (it == values.cend())
                    return std::nullopt;
                return QVariant(it.value());
            }};
}

SelectionWrite selectFixed(const QString &key, const QVariant &value)
{
    return {key, [value](const RouteState &) { return std::optional<QVariant>(value); }};
}

SelectionWrite selectIntParam(const QString &key, const QString &param)
{
    return {key, [param](const RouteState &s) { return std::optional<QVariant>(s.intParam(param)); }};
}

SelectionWrite selectTextParam(const QString &key, const QString &param, const QString &fallback)
{
    return {key, [param, fallback](const RouteState &s) { return std::optional<QVariant>(s.textParam(param, fallback)); }};
}

SelectionWrite selectSegment(const QString &key, const QString &prefix, int index)
{
    return {key, [prefix, index](const RouteState &s) -> std::optional<QVariant> {
                const QStringList parts = segments(s.fullPattern);
                if (!s.fullPattern.startsWith(prefix) || index >= parts.size())
                    return std::nullopt;
                return QVariant(parts.at(index));
            }};
}

SelectionWrite selectLastSegment(const QString &key)
{
    return {key, [](const RouteState &s) -> std::optional<QVariant> {
                const QStringList parts = segments(s.fullPattern);
                if (parts.isEmpty())
                    return std::nullopt;
                return QVariant(parts.last());
            }};
}

RouteNode *find(const RouteList &list, const QString &pattern)
{
    for (const auto &n : list) {
        if (n->kind == RouteNode::Kind::Route && n->pattern == pattern)
            return n.get();
        if (RouteNode *inner = find(n->children, pattern))
            return inner;
    }
    return nullptr;
}

} // namespace RouteRows
