// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One element of the proxy core's "proxies" list, held as a typed record of its kind. The fifteen
// kinds share this one reader and writer; each kind is a table of its keys (proxy_entry_kinds.cpp).
namespace ProxyEntry {

enum class Type { Text, Int, Bool, TextList, TextMap, TextListMap, Option };

// What reading does when the key is absent or null.
enum class Absent { Fails, Default, Stays };

struct Schema;

struct Key
{
    const char *key;
    Type type;
    Absent absent;
    QJsonValue fallback = {}; // the value read for an absent key (Absent::Default)
    QJsonValue fresh = {};    // the value of a new entry; undefined: absent (Option: true = created)
    const Schema *option = nullptr;
};

struct Schema
{
    const char *name;
    std::vector<Key> keys;
    int slot(const char *key) const;
};

// The values of one entry in its schema's key order; an option record is a nested Entry. A map
// keeps its keys in the order they came (QJsonObject alone would sort them).
struct Entry
{
    const Schema *schema = nullptr;
    std::vector<std::optional<QJsonValue>> values;
    std::vector<std::vector<Entry>> options; // per slot: none, or one option record
    std::vector<QStringList> keyOrders;      // per slot holding a map: its keys as they came

    bool has(const char *key) const;
    QJsonValue value(const char *key) const; // undefined when absent
    // The value's compact JSON text as the entry text writes it (a map in its own order); "" when
    // absent.
    QString valueText(const char *key) const;
    // A map's keys come in `order`; keys it does not name follow in the map's own order.
    void set(const char *key, const QJsonValue &value, const QStringList &order = {});
    void unset(const char *key);
    Entry *option(const char *key); // created with its fresh values when absent
    const Entry *optionIfAny(const char *key) const;
};

// Why an entry could not be read: the kind and the failing key, never a value.
struct ReadError
{
    QString kind;
    QString key;
    QString text() const;
};

struct ReadResult
{
    std::optional<Entry> entry;
    ReadError error;
};

Entry fresh(const Schema &schema);
ReadResult read(const Schema &schema, const QJsonObject &json);
ReadResult readText(const Schema &schema, const QString &text);

// Compact JSON text with the keys in the schema's order; absent values are left out.
QString toText(const Entry &entry);

// The line this entry takes in the "proxies" list of the core's configuration.
QString configLine(const QString &entryText);

// The table of kind 0..14; nullptr outside.
const Schema *schemaOf(qint64 ptype);

// Compact JSON of any value, as toText writes it; an object with the keys of `order` first, in
// that order.
QString valueText(const QJsonValue &value, const QStringList &order = {});

// The keys of the JSON object in the text, in the order the text gives them ("" for the object
// itself, "a/b" for the object under key "b" of the object under key "a"); nothing for text that
// is not JSON.
QHash<QString, QStringList> keyOrders(const QString &jsonText);

} // namespace ProxyEntry
