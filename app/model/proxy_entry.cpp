// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_entry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <cstring>

namespace ProxyEntry {
namespace {

bool isTextList(const QJsonValue &v)
{
    if (!v.isArray())
        return false;
    for (const QJsonValue &item : v.toArray()) {
        if (!item.isString())
            return false;
    }
    return true;
}

bool isMapOf(const QJsonValue &v, bool (*valueOk)(const QJsonValue &))
{
    if (!v.isObject())
        return false;
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!valueOk(it.value()))
            return false;
    }
    return true;
}

bool isText(const QJsonValue &v)
{
    return v.isString();
}

// The value as the key's type holds it, or nothing when it is of another kind.
std::optional<QJsonValue> typed(Type type, const QJsonValue &v)
{
    switch (type) {
    case Type::Text:
        return v.isString() ? std::optional(v) : std::nullopt;
    case Type::Int: {
        if (!v.isDouble())
            return std::nullopt;
        // A number the entry cannot hold (1.0e300 as a port) makes it unreadable, as any value of
        // the wrong kind does.
        const double whole = std::trunc(v.toDouble());
        if (!std::isfinite(whole) || whole < -9007199254740992.0 || whole > 9007199254740992.0)
            return std::nullopt;
        return QJsonValue(qint64(whole));
    }
    case Type::Bool:
        return v.isBool() ? std::optional(v) : std::nullopt;
    case Type::TextList:
        return isTextList(v) ? std::optional(v) : std::nullopt;
    case Type::TextMap:
        return isMapOf(v, isText) ? std::optional(v) : std::nullopt;
    case Type::TextListMap:
        return isMapOf(v, isTextList) ? std::optional(v) : std::nullopt;
    case Type::Option:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

int Schema::slot(const char *key) const
{
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (std::strcmp(keys[i].key, key) == 0)
            return int(i);
    }
    return -1;
}

int Schema::typeSlot() const
{
    return slot("type");
}

bool Entry::has(const char *key) const
{
    const int i = schema->slot(key);
    if (i < 0)
        return false;
    return schema->keys[std::size_t(i)].type == Type::Option ? !options[std::size_t(i)].empty()
                                                             : values[std::size_t(i)].has_value();
}

QJsonValue Entry::value(const char *key) const
{
    const int i = schema->slot(key);
    if (i < 0 || !values[std::size_t(i)])
        return QJsonValue(QJsonValue::Undefined);
    return *values[std::size_t(i)];
}

void Entry::set(const char *key, const QJsonValue &value)
{
    const int i = schema->slot(key);
    if (i >= 0)
        values[std::size_t(i)] = value;
}

void Entry::unset(const char *key)
{
    const int i = schema->slot(key);
    if (i >= 0)
        values[std::size_t(i)].reset();
}

Entry *Entry::option(const char *key)
{
    const int i = schema->slot(key);
    if (i < 0 || !schema->keys[std::size_t(i)].option)
        return nullptr;
    auto &slot = options[std::size_t(i)];
    if (slot.empty())
        slot.push_back(fresh(*schema->keys[std::size_t(i)].option));
    return &slot.front();
}

const Entry *Entry::optionIfAny(const char *key) const
{
    const int i = schema->slot(key);
    if (i < 0 || options[std::size_t(i)].empty())
        return nullptr;
    return &options[std::size_t(i)].front();
}

QString ReadError::text() const
{
    return QStringLiteral("%1: cannot read \"%2\"").arg(kind, key);
}

Entry fresh(const Schema &schema)
{
    Entry e;
    e.schema = &schema;
    e.values.resize(schema.keys.size());
    e.options.resize(schema.keys.size());
    for (std::size_t i = 0; i < schema.keys.size(); ++i) {
        const Key &k = schema.keys[i];
        if (k.fresh.isUndefined())
            continue;
        if (k.type == Type::Option)
            e.options[i].push_back(fresh(*k.option));
        else
            e.values[i] = k.fresh;
    }
    return e;
}

ReadResult read(const Schema &schema, const QJsonObject &json)
{
    Entry e = fresh(schema);
    for (std::size_t i = 0; i < schema.keys.size(); ++i) {
        const Key &k = schema.keys[i];
        const QJsonValue v = json.value(QLatin1String(k.key));
        const auto fail = [&] {
            return ReadResult{std::nullopt, {QLatin1String(schema.name), QLatin1String(k.key)}};
        };
        e.values[i].reset();
        e.options[i].clear();
        if (v.isUndefined() || v.isNull()) {
            if (k.absent == Absent::Fails)
                return fail();
            if (k.absent == Absent::Default)
                e.values[i] = k.fallback;
            continue;
        }
        if (k.type == Type::Option) {
            if (!v.isObject())
                return fail();
            ReadResult inner = read(*k.option, v.toObject());
            if (!inner.entry) {
                inner.error.kind = QLatin1String(schema.name);
                inner.error.key = QStringLiteral("%1/%2").arg(QLatin1String(k.key), inner.error.key);
                return inner;
            }
            e.options[i].push_back(std::move(*inner.entry));
            continue;
        }
        std::optional<QJsonValue> value = typed(k.type, v);
        if (!value)
            return fail();
        e.values[i] = std::move(value);
    }
    return {std::move(e), {}};
}

ReadResult readText(const Schema &schema, const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {std::nullopt, {QLatin1String(schema.name), QStringLiteral("(not a JSON object)")}};
    return read(schema, doc.object());
}

QString valueText(const QJsonValue &value)
{
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    // A scalar or a list is written as the one element of an array, without the brackets.
    const QString wrapped = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    return wrapped.mid(1, wrapped.size() - 2);
}

QString toText(const Entry &entry)
{
    QString out = QStringLiteral("{");
    bool first = true;
    for (std::size_t i = 0; i < entry.schema->keys.size(); ++i) {
        const Key &k = entry.schema->keys[i];
        QString value;
        if (k.type == Type::Option) {
            if (entry.options[i].empty())
                continue;
            value = toText(entry.options[i].front());
        } else {
            if (!entry.values[i])
                continue;
            value = valueText(*entry.values[i]);
        }
        if (!first)
            out += QLatin1Char(',');
        first = false;
        out += valueText(QJsonValue(QLatin1String(k.key))) + QLatin1Char(':') + value;
    }
    out += QLatin1Char('}');
    return out;
}

QString configLine(const QString &entryText)
{
    return QStringLiteral("  - ") + entryText;
}

} // namespace ProxyEntry
