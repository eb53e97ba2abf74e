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

bool isMapType(Type type)
{
    return type == Type::TextMap || type == Type::TextListMap;
}

// Reads the keys of every object of a JSON text in the order the text gives them.
class KeyOrderScanner
{
public:
    explicit KeyOrderScanner(const QString &text)
        : m_text(text)
    {
    }

    QHash<QString, QStringList> run()
    {
        if (!value(QString(), 0))
            return {};
        blanks();
        return m_at == m_text.size() ? m_orders : QHash<QString, QStringList>();
    }

private:
    static constexpr int MaxDepth = 64;

    QChar peek() const { return m_at < m_text.size() ? m_text.at(m_at) : QChar(); }

    void blanks()
    {
        while (m_at < m_text.size() && QStringLiteral(" \t\r\n").contains(m_text.at(m_at)))
            ++m_at;
    }

    bool string(QString *decoded)
    {
        const qsizetype start = m_at++;
        while (m_at < m_text.size() && m_text.at(m_at) != QLatin1Char('"'))
            m_at += m_text.at(m_at) == QLatin1Char('\\') ? 2 : 1;
        if (m_at >= m_text.size())
            return false;
        ++m_at;
        if (decoded) {
            // The escapes are JSON's own: the JSON reader decodes the one string.
            const QByteArray one = '[' + m_text.mid(start, m_at - start).toUtf8() + ']';
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(one, &error);
            if (error.error != QJsonParseError::NoError)
                return false;
            *decoded = doc.array().at(0).toString();
        }
        return true;
    }

    bool value(const QString &path, int depth)
    {
        if (depth > MaxDepth)
            return false;
        blanks();
        const QChar c = peek();
        if (c == QLatin1Char('{'))
            return object(path, depth);
        if (c == QLatin1Char('[')) {
            ++m_at;
            blanks();
            if (peek() == QLatin1Char(']')) {
                ++m_at;
                return true;
            }
            for (int index = 0;; ++index) {
                if (!value(QStringLiteral("%1[%2]").arg(path).arg(index), depth + 1))
                    return false;
                blanks();
                const QChar next = peek();
                ++m_at;
                if (next == QLatin1Char(']'))
                    return true;
                if (next != QLatin1Char(','))
                    return false;
            }
        }
        if (c == QLatin1Char('"'))
            return string(nullptr);
        // A number, true, false or null: up to the next delimiter.
        const qsizetype start = m_at;
        while (m_at < m_text.size() && !QStringLiteral(",]} \t\r\n").contains(m_text.at(m_at)))
            ++m_at;
        return m_at > start;
    }

    bool object(const QString &path, int depth)
    {
        ++m_at;
        QStringList keys;
        blanks();
        if (peek() == QLatin1Char('}')) {
            ++m_at;
            m_orders.insert(path, keys);
            return true;
        }
        for (;;) {
            blanks();
            QString key;
            if (peek() != QLatin1Char('"') || !string(&key))
                return false;
            blanks();
            if (peek() != QLatin1Char(':'))
                return false;
            ++m_at;
            if (!value(path.isEmpty() ? key : path + QLatin1Char('/') + key, depth + 1))
                return false;
            if (!keys.contains(key))
                keys << key;
            blanks();
            const QChar next = peek();
            ++m_at;
            if (next == QLatin1Char('}'))
                break;
            if (next != QLatin1Char(','))
                return false;
        }
        m_orders.insert(path, keys);
        return true;
    }

    const QString &m_text;
    qsizetype m_at = 0;
    QHash<QString, QStringList> m_orders;
};

ReadResult readWith(const Schema &schema, const QJsonObject &json, const QHash<QString, QStringList> *orders,
                    const QString &prefix);

} // namespace

int Schema::slot(const char *key) const
{
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (std::strcmp(keys[i].key, key) == 0)
            return int(i);
    }
    return -1;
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

QString Entry::valueText(const char *key) const
{
    const int i = schema->slot(key);
    if (i < 0 || !values[std::size_t(i)])
        return QString();
    const std::size_t slot = std::size_t(i);
    return ProxyEntry::valueText(*values[slot], slot < keyOrders.size() ? keyOrders[slot] : QStringList());
}

void Entry::set(const char *key, const QJsonValue &value, const QStringList &order)
{
    const int i = schema->slot(key);
    if (i < 0)
        return;
    values[std::size_t(i)] = value;
    keyOrders.resize(values.size());
    keyOrders[std::size_t(i)] = order;
}

void Entry::unset(const char *key)
{
    const int i = schema->slot(key);
    if (i < 0)
        return;
    values[std::size_t(i)].reset();
    if (std::size_t(i) < keyOrders.size())
        keyOrders[std::size_t(i)].clear();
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
    e.keyOrders.resize(schema.keys.size());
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
    return readWith(schema, json, nullptr, QString());
}

namespace {

// Reads the entry; the maps take their key order from `orders` (the text's), under `prefix`.
ReadResult readWith(const Schema &schema, const QJsonObject &json, const QHash<QString, QStringList> *orders,
                    const QString &prefix)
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
        e.keyOrders[i].clear();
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
            ReadResult inner = readWith(*k.option, v.toObject(), orders, prefix + QLatin1String(k.key) + QLatin1Char('/'));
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
        if (orders && isMapType(k.type))
            e.keyOrders[i] = orders->value(prefix + QLatin1String(k.key));
    }
    return {std::move(e), {}};
}

} // namespace

ReadResult readText(const Schema &schema, const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {std::nullopt, {QLatin1String(schema.name), QStringLiteral("(not a JSON object)")}};
    const QHash<QString, QStringList> orders = keyOrders(text);
    return readWith(schema, doc.object(), &orders, QString());
}

QHash<QString, QStringList> keyOrders(const QString &jsonText)
{
    return KeyOrderScanner(jsonText).run();
}

QString valueText(const QJsonValue &value, const QStringList &order)
{
    if (value.isObject() && !order.isEmpty()) {
        const QJsonObject object = value.toObject();
        QStringList keys;
        for (const QString &key : order)
            if (object.contains(key) && !keys.contains(key))
                keys << key;
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!keys.contains(it.key()))
                keys << it.key();
        QStringList members;
        for (const QString &key : keys)
            members << valueText(QJsonValue(key)) + QLatin1Char(':') + valueText(object.value(key));
        return QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
    }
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
            value = valueText(*entry.values[i], i < entry.keyOrders.size() ? entry.keyOrders[i] : QStringList());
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
