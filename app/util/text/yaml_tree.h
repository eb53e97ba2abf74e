// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <optional>

// YAML from outside (a pasted configuration, the back-end's proxy-core configuration) read into a
// plain tree within bounds: the text's size, the nesting depth, and the number of values the tree
// may hold once aliases are expanded (a few hundred bytes of aliases can stand for billions of
// values). Maps keep their keys in the order they came; merge keys ("<<") are applied as the proxy
// core applies them (keys of the map itself win, then the merged maps in their order). A map key
// must be a scalar, and a key may stand only once in a map.
namespace YamlTree {

struct Node
{
    enum class Kind { Null, Scalar, Map, List };
    Kind kind = Kind::Null;
    QString scalar;
    bool quoted = false; // the scalar was quoted or tagged: text, whatever it reads like
    int line = 0;        // 1-based, where the value stands in the text
    QList<QPair<QString, Node>> map;
    QList<Node> list;

    bool isMap() const { return kind == Kind::Map; }
    bool isList() const { return kind == Kind::List; }
    bool isScalar() const { return kind == Kind::Scalar; }
    // The value under key in a map, nothing when absent or when this is not a map.
    const Node *value(const QString &key) const;
    // The scalar under key, "" when there is none.
    QString text(const QString &key) const;
};

struct Limits
{
    qsizetype maxBytes = 1024 * 1024;
    int maxDepth = 64;
    // Every value of the tree, aliases counted as often as they stand. Reading stops for good once
    // four times as many were looked at (parts refused on the way included).
    qsizetype maxValues = 200000;
};

// The bound a text went beyond, when that is why it could not be read (its content is not at
// fault then).
enum class Bound {
    None,
    Size,   // longer than maxBytes
    Depth,  // nested deeper than maxDepth (or than the parser itself goes)
    Values, // standing for more than maxValues values
};

// Why a text could not be read: a sentence and the line, never any of the text.
struct Error
{
    QString reason;
    int line = 0; // 0 when not known
    Bound bound = Bound::None;
};

struct Result
{
    std::optional<Node> tree;
    Error error;
};

Result read(const QString &text, const Limits &limits = {});

// The same for the parts of a document: the document itself is read within the limits, each
// element of the list under the top-level key on its own, so that one element that breaks a rule
// costs only that element. A document that cannot be read gives the error; elements that cannot
// be read give theirs in place.
struct ListResult
{
    Error error;  // the document as a whole; empty reason when it was read
    bool hasList = false;
    QList<Result> items;
};
ListResult readList(const QString &text, const QString &topKey, const Limits &limits = {});

} // namespace YamlTree
