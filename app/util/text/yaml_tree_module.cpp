// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The module that holds the YAML parser (libmorvane_yaml.so), opened by yaml_tree the first time a
// text is read. Its entry points fill the tree types of yaml_tree.h, built with the same Qt the
// application runs on.

#include "yaml_tree.h"

#include <QSet>
#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/yaml.h>

namespace YamlTree {
namespace {

const QString MergeKey = QStringLiteral("<<");

struct Failure
{
    Error error;
};

class Builder
{
public:
    explicit Builder(const Limits &limits)
        : m_limits(limits)
    {
    }

    Node build(const YAML::Node &node, int depth)
    {
        if (depth > m_limits.maxDepth)
            fail(QStringLiteral("it is nested too deeply"), node, Bound::Depth);
        if (++m_values > m_limits.maxValues || ++m_work > WorkFactor * m_limits.maxValues)
            fail(QStringLiteral("it stands for too many values"), node, Bound::Values);
        Node out;
        out.line = node.Mark().line >= 0 ? node.Mark().line + 1 : 0;
        switch (node.Type()) {
        case YAML::NodeType::Scalar:
            out.kind = Node::Kind::Scalar;
            out.scalar = QString::fromStdString(node.Scalar());
            out.quoted = node.Tag() != "?";
            break;
        case YAML::NodeType::Sequence:
            out.kind = Node::Kind::List;
            for (const YAML::Node &item : node)
                out.list.append(build(item, depth + 1));
            break;
        case YAML::NodeType::Map:
            out.kind = Node::Kind::Map;
            buildMap(node, depth, out);
            break;
        default:
            break;
        }
        return out;
    }

    // A part that broke a rule keeps none of its values: the next parts may use them. The work
    // spent on it counts all the same, so that many such parts cannot go on without end.
    qsizetype values() const { return m_values; }
    void dropValuesFrom(qsizetype mark) { m_values = mark; }

private:
    static constexpr qsizetype WorkFactor = 4;

    [[noreturn]] void fail(const QString &reason, const YAML::Node &node, Bound bound = Bound::None)
    {
        throw Failure{{reason, node.Mark().line >= 0 ? node.Mark().line + 1 : 0, bound}};
    }

    void buildMap(const YAML::Node &node, int depth, Node &out)
    {
        QSet<QString> own;
        QList<YAML::Node> merged;
        for (const auto &item : node) {
            if (!item.first.IsScalar())
                fail(QStringLiteral("a key is not a plain value"), item.first);
            const QString key = QString::fromStdString(item.first.Scalar());
            if (key == MergeKey && item.first.Tag() == "?") {
                if (item.second.IsMap())
                    merged.append(item.second);
                else if (item.second.IsSequence())
                    for (const YAML::Node &source : item.second)
                        merged.append(source);
                else
                    fail(QStringLiteral("a merge does not name a map"), item.second);
                continue;
            }
            if (own.contains(key))
                fail(QStringLiteral("a key stands twice"), item.first);
            own.insert(key);
            out.map.append({key, build(item.second, depth + 1)});
        }
        // Keys of the map itself win; among the merged maps the first to hold a key gives it.
        for (const YAML::Node &source : merged) {
            if (!source.IsMap())
                fail(QStringLiteral("a merge does not name a map"), source);
            const Node resolved = build(source, depth + 1);
            for (const auto &[key, value] : resolved.map) {
                if (own.contains(key))
                    continue;
                own.insert(key);
                out.map.append({key, value});
            }
        }
    }

    const Limits &m_limits;
    qsizetype m_values = 0;
    qsizetype m_work = 0;
};

std::optional<YAML::Node> load(const QString &text, const Limits &limits, Error &error)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > limits.maxBytes) {
        error = {QStringLiteral("the text is too long"), 0, Bound::Size};
        return std::nullopt;
    }
    try {
        return YAML::Load(bytes.toStdString());
    } catch (const YAML::DeepRecursion &e) {
        // Deeper than the parser goes, and so far deeper than the tree would take.
        error = {QStringLiteral("it is nested too deeply"), e.mark.line >= 0 ? e.mark.line + 1 : 0, Bound::Depth};
    } catch (const YAML::Exception &e) {
        error = {QStringLiteral("it is not YAML"), e.mark.line >= 0 ? e.mark.line + 1 : 0};
    } catch (const std::exception &) {
        error = {QStringLiteral("it is not YAML"), 0};
    }
    return std::nullopt;
}

Result buildResult(const YAML::Node &node, const Limits &limits)
{
    try {
        Builder builder(limits);
        return {builder.build(node, 0), {}};
    } catch (const Failure &f) {
        return {std::nullopt, f.error};
    } catch (const YAML::Exception &e) {
        return {std::nullopt, {QStringLiteral("it is not YAML"), e.mark.line >= 0 ? e.mark.line + 1 : 0}};
    }
}


Result readText(const QString &text, const Limits &limits)
{
    Error error;
    const std::optional<YAML::Node> root = load(text, limits, error);
    if (!root)
        return {std::nullopt, error};
    return buildResult(*root, limits);
}

ListResult readListText(const QString &text, const QString &topKey, const Limits &limits)
{
    ListResult out;
    const std::optional<YAML::Node> root = load(text, limits, out.error);
    if (!root)
        return out;
    try {
        if (!root->IsMap())
            return out;
        // The top level is read for the list only: its other keys are not built.
        std::optional<YAML::Node> list;
        for (const auto &item : *root)
            if (item.first.IsScalar() && QString::fromStdString(item.first.Scalar()) == topKey) {
                if (list) {
                    out.error = {QStringLiteral("a key stands twice"), item.first.Mark().line + 1};
                    return out;
                }
                list = item.second;
            }
        if (!list || !list->IsSequence())
            return out;
        out.hasList = true;
        // The elements share one budget: an alias standing in many of them counts each time.
        Builder builder(limits);
        for (const YAML::Node &element : *list) {
            const qsizetype mark = builder.values();
            try {
                out.items.append({builder.build(element, 1), {}});
            } catch (const Failure &f) {
                builder.dropValuesFrom(mark);
                out.items.append({std::nullopt, f.error});
            }
        }
    } catch (const YAML::Exception &e) {
        out.error = {QStringLiteral("it is not YAML"), e.mark.line >= 0 ? e.mark.line + 1 : 0};
    }
    return out;
}

} // namespace
} // namespace YamlTree

extern "C" __attribute__((visibility("default"))) void morvane_yaml_read(const QString *text,
                                                                           const YamlTree::Limits *limits,
                                                                           YamlTree::Result *out)
{
    *out = YamlTree::readText(*text, *limits);
}

extern "C" __attribute__((visibility("default"))) void morvane_yaml_read_list(const QString *text,
                                                                                const QString *topKey,
                                                                                const YamlTree::Limits *limits,
                                                                                YamlTree::ListResult *out)
{
    *out = YamlTree::readListText(*text, *topKey, *limits);
}
