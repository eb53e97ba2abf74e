// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/text/yaml_tree.h"

#include <QList>
#include <QString>

#include <optional>

// Turns pasted text into proxies to add: either a proxy core configuration (YAML with a top-level
// "proxies" list) or lines of the form type://server:port:user:password. Nothing here talks to the
// back-end; the import screen adds what comes out, one after the other.
namespace ProxyImport {

struct Proxy
{
    QString name;
    int ptype = 0;
    QString content; // the entry as compact JSON, keys in the order they came
};

// A line or entry that was left out. Says where and why, never what it held (it may carry a
// password).
struct Problem
{
    int where = 0; // 1-based: the line of a line list, the entry of a configuration
    QString reason;
    YamlTree::Bound bound = YamlTree::Bound::None; // the entry went beyond what the reader takes
};

struct Result
{
    bool configuration = false;
    QString error; // a configuration that cannot be read at all; nothing is imported then
    // ... because the configuration went beyond what the reader takes (its list of proxies alone
    // too long, or nested too deeply)
    YamlTree::Bound bound = YamlTree::Bound::None;
    QList<Proxy> proxies;
    QList<Problem> problems;
};

Result parse(const QString &text);
// The most of a configuration's list of proxies that is read, in MB.
int readableMegabytes();

// The kind of a core entry: its type word, refined by its transport ("network") or plug-in.
std::optional<int> kindOf(const QString &type, const QString &network, const QString &plugin);

} // namespace ProxyImport
