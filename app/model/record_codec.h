// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// How each kind of member reads and writes JSON and the box form. A reader returns false when the
// value has a kind it cannot take; the member then keeps its initial value.

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <cmath>
#include <optional>
#include <stdexcept>

namespace Record {

// A record that cannot be read: names the record and the key or field.
class RecordError : public std::runtime_error
{
public:
    explicit RecordError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

template<typename T>
concept IsRecord = requires {
    T::TypeId;
    T::RecordName;
    T::fields();
};

template<IsRecord T>
T fromJson(const QJsonObject &json);
template<IsRecord T>
QJsonObject toJson(const T &record);
template<IsRecord T>
QCborValue toCbor(const T &record);
template<IsRecord T>
T fromCborFields(const QCborMap &map);

template<typename V>
struct Codec;

template<>
struct Codec<bool>
{
    static bool fromJson(const QJsonValue &v, bool &out)
    {
        if (v.isBool())
            out = v.toBool();
        else if (v.isDouble())
            out = v.toDouble() != 0;
        else if (v.isString() && (v.toString() == QLatin1String("true") || v.toString() == QLatin1String("1")))
            out = true;
        else if (v.isString() && (v.toString() == QLatin1String("false") || v.toString() == QLatin1String("0")))
            out = false;
        else
            return false;
        return true;
    }
    static QJsonValue toJson(bool v) { return v; }
    static bool fromCbor(const QCborValue &v, bool &out)
    {
        if (!v.isBool())
            return false;
        out = v.toBool();
        return true;
    }
    static QCborValue toCbor(bool v) { return v; }
};

// Whole numbers: any JSON number (a fraction is cut), or a text holding a number.
template<typename I>
    requires std::is_integral_v<I> && (!std::is_same_v<I, bool>)
struct Codec<I>
{
    static bool fromJson(const QJsonValue &v, I &out)
    {
        if (v.isDouble()) {
            const double d = v.toDouble();
            if (!std::isfinite(d))
                return false;
            out = d == std::trunc(d) ? I(v.toInteger(qint64(d))) : I(std::trunc(d));
            return true;
        }
        if (v.isString()) {
            bool ok = false;
            const QString text = v.toString().trimmed();
            const qint64 whole = text.toLongLong(&ok);
            if (ok) {
                out = I(whole);
                return true;
            }
            const double d = text.toDouble(&ok);
            if (ok && std::isfinite(d)) {
                out = I(std::trunc(d));
                return true;
            }
        }
        return false;
    }
    static QJsonValue toJson(I v) { return qint64(v); }
    static bool fromCbor(const QCborValue &v, I &out)
    {
        if (v.isInteger())
            out = I(v.toInteger());
        else if (v.isDouble())
            out = I(std::trunc(v.toDouble()));
        else
            return false;
        return true;
    }
    static QCborValue toCbor(I v) { return qint64(v); }
};

template<>
struct Codec<double>
{
    static bool fromJson(const QJsonValue &v, double &out)
    {
        if (v.isDouble()) {
            out = v.toDouble();
            return true;
        }
        if (v.isString()) {
            bool ok = false;
            const double d = v.toString().trimmed().toDouble(&ok);
            if (ok)
                out = d;
            return ok;
        }
        return false;
    }
    static QJsonValue toJson(double v) { return v; }
    static bool fromCbor(const QCborValue &v, double &out)
    {
        if (v.isDouble())
            out = v.toDouble();
        else if (v.isInteger())
            out = double(v.toInteger());
        else
            return false;
        return true;
    }
    static QCborValue toCbor(double v) { return v; }
};

// Texts: a JSON text, or a number written out as text.
template<>
struct Codec<QString>
{
    static bool fromJson(const QJsonValue &v, QString &out)
    {
        if (v.isString())
            out = v.toString();
        else if (v.isDouble())
            out = v.toDouble() == std::trunc(v.toDouble()) && std::abs(v.toDouble()) < 9.007e15
                ? QString::number(v.toInteger())
                : QString::number(v.toDouble(), 'g', 17);
        else if (v.isBool())
            out = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        else
            return false;
        return true;
    }
    static QJsonValue toJson(const QString &v) { return v; }
    static bool fromCbor(const QCborValue &v, QString &out)
    {
        if (!v.isString())
            return false;
        out = v.toString();
        return true;
    }
    static QCborValue toCbor(const QString &v) { return v; }
};

// Any JSON value, kept as it came.
template<>
struct Codec<QJsonValue>
{
    static bool fromJson(const QJsonValue &v, QJsonValue &out)
    {
        out = v;
        return true;
    }
    static QJsonValue toJson(const QJsonValue &v) { return v; }
    static bool fromCbor(const QCborValue &v, QJsonValue &out)
    {
        out = v.toJsonValue();
        return true;
    }
    static QCborValue toCbor(const QJsonValue &v) { return QCborValue::fromJsonValue(v); }
};

template<>
struct Codec<QJsonObject>
{
    static bool fromJson(const QJsonValue &v, QJsonObject &out)
    {
        if (!v.isObject())
            return false;
        out = v.toObject();
        return true;
    }
    static QJsonValue toJson(const QJsonObject &v) { return v; }
    static bool fromCbor(const QCborValue &v, QJsonObject &out)
    {
        if (!v.isMap())
            return false;
        out = v.toMap().toJsonObject();
        return true;
    }
    static QCborValue toCbor(const QJsonObject &v) { return QCborMap::fromJsonObject(v); }
};

template<typename V>
struct Codec<std::optional<V>>
{
    static bool fromJson(const QJsonValue &v, std::optional<V> &out)
    {
        V value{};
        if (!Codec<V>::fromJson(v, value))
            return false;
        out = std::move(value);
        return true;
    }
    static QJsonValue toJson(const std::optional<V> &v) { return v ? Codec<V>::toJson(*v) : QJsonValue(); }
    static bool fromCbor(const QCborValue &v, std::optional<V> &out)
    {
        V value{};
        if (!Codec<V>::fromCbor(v, value))
            return false;
        out = std::move(value);
        return true;
    }
    static QCborValue toCbor(const std::optional<V> &v) { return v ? Codec<V>::toCbor(*v) : QCborValue(nullptr); }
};

// Lists: items of the wrong kind are skipped, the others kept in order.
template<typename V>
struct Codec<QList<V>>
{
    static bool fromJson(const QJsonValue &v, QList<V> &out)
    {
        if (!v.isArray())
            return false;
        const QJsonArray array = v.toArray();
        QList<V> items;
        items.reserve(array.size());
        for (const QJsonValue &item : array) {
            V value{};
            if (Codec<V>::fromJson(item, value))
                items.append(std::move(value));
        }
        out = std::move(items);
        return true;
    }
    static QJsonValue toJson(const QList<V> &v)
    {
        QJsonArray array;
        for (const V &item : v)
            array.append(Codec<V>::toJson(item));
        return array;
    }
    static bool fromCbor(const QCborValue &v, QList<V> &out)
    {
        if (!v.isArray())
            return false;
        const QCborArray array = v.toArray();
        QList<V> items;
        items.reserve(array.size());
        for (const QCborValue &item : array) {
            V value{};
            if (Codec<V>::fromCbor(item, value))
                items.append(std::move(value));
        }
        out = std::move(items);
        return true;
    }
    static QCborValue toCbor(const QList<V> &v)
    {
        QCborArray array;
        for (const V &item : v)
            array.append(Codec<V>::toCbor(item));
        return array;
    }
};

// Nested records: a JSON object, and in the box form the record's own tagged form.
template<IsRecord V>
struct Codec<V>
{
    static bool fromJson(const QJsonValue &v, V &out)
    {
        if (!v.isObject())
            return false;
        out = Record::fromJson<V>(v.toObject());
        return true;
    }
    static QJsonValue toJson(const V &v) { return Record::toJson(v); }
    static bool fromCbor(const QCborValue &v, V &out)
    {
        const QCborValue inner = v.isTag() ? v.taggedValue() : v;
        const QCborArray parts = inner.toArray();
        if (parts.size() != 2 || !parts.at(1).isMap())
            return false;
        out = Record::fromCborFields<V>(parts.at(1).toMap());
        return true;
    }
    static QCborValue toCbor(const V &v) { return Record::toCbor(v); }
};

} // namespace Record
