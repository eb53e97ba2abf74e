// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "yaml_tree.h"

#include "util/helpers/app_module.h"

namespace YamlTree {
namespace {

// The module's entry points (yaml_tree_module.cpp).
using ReadText = void (*)(const QString *text, const Limits *limits, Result *out);
using ReadListText = void (*)(const QString *text, const QString *topKey, const Limits *limits, ListResult *out);

const Error ReaderMissing{QStringLiteral("the YAML reader cannot be opened"), 0};

template <typename Entry>
Entry yamlEntry(const char *symbol)
{
    return reinterpret_cast<Entry>(
        AppModule::entry("libmorvane_yaml.so", symbol, reinterpret_cast<const void *>(&YamlTree::read)));
}

} // namespace

const Node *Node::value(const QString &key) const
{
    if (kind != Kind::Map)
        return nullptr;
    for (const auto &[k, v] : map)
        if (k == key)
            return &v;
    return nullptr;
}

QString Node::text(const QString &key) const
{
    const Node *v = value(key);
    return v && v->isScalar() ? v->scalar : QString();
}

Result read(const QString &text, const Limits &limits)
{
    static const auto readText = yamlEntry<ReadText>("morvane_yaml_read");
    Result out;
    if (!readText)
        out.error = ReaderMissing;
    else
        readText(&text, &limits, &out);
    return out;
}

ListResult readList(const QString &text, const QString &topKey, const Limits &limits)
{
    static const auto readListText = yamlEntry<ReadListText>("morvane_yaml_read_list");
    ListResult out;
    if (!readListText)
        out.error = ReaderMissing;
    else
        readListText(&text, &topKey, &limits, &out);
    return out;
}

} // namespace YamlTree
