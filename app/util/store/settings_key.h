// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/box/box.h"

#include <QStringList>
#include <QVariant>

#include <cmath>
#include <functional>
#include <optional>

// Typed keys of the settings box `core`. A key knows its name, its kind and the default its
// readers get while it is absent; reading never stores that default.
namespace Settings {

// The settings box. Reaching it before the boxes are open is a programming error: throws BoxError.
Box &box();
// Whether the settings box is open: always, once the start-up has opened the store. Only what
// also runs without a store (a toast, a sound, a view looked at on its own) asks.
bool isOpen();
// Where box() finds the settings box: the store installs it as it opens (settings know the store
// only by this); null, or a source that gives null, while the store is not open.
void setBoxSource(Box *(*source)());

// Keeps a text value out of the log and error texts once it has been set or read.
void maskSecret(const QString &value);

// How a kind travels through the box. from() gives nothing for a value of another kind.
template<typename T>
struct Stored
{
    static std::optional<T> from(const QVariant &v)
    {
        if (v.metaType() == QMetaType::fromType<T>())
            return v.value<T>();
        return std::nullopt;
    }
    static QVariant to(const T &value) { return QVariant::fromValue(value); }
};

template<>
struct Stored<qint64>
{
    static std::optional<qint64> from(const QVariant &v)
    {
        switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
            return v.toLongLong();
        case QMetaType::Double:
            return std::isfinite(v.toDouble()) ? std::optional<qint64>(qint64(std::trunc(v.toDouble()))) : std::nullopt;
        default:
            return std::nullopt;
        }
    }
    static QVariant to(qint64 value) { return value; }
};

template<>
struct Stored<double>
{
    static std::optional<double> from(const QVariant &v)
    {
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
            return v.toDouble();
        return std::nullopt;
    }
    static QVariant to(double value) { return value; }
};

// Lists keep the items of their kind and skip the others.
template<>
struct Stored<QStringList>
{
    static std::optional<QStringList> from(const QVariant &v)
    {
        if (v.typeId() != QMetaType::QVariantList)
            return std::nullopt;
        QStringList out;
        for (const QVariant &item : v.toList())
            if (item.typeId() == QMetaType::QString)
                out.append(item.toString());
        return out;
    }
    static QVariant to(const QStringList &value) { return value; }
};

template<>
struct Stored<QList<qint64>>
{
    static std::optional<QList<qint64>> from(const QVariant &v)
    {
        if (v.typeId() != QMetaType::QVariantList)
            return std::nullopt;
        QList<qint64> out;
        for (const QVariant &item : v.toList())
            if (const auto number = Stored<qint64>::from(item))
                out.append(*number);
        return out;
    }
    static QVariant to(const QList<qint64> &value)
    {
        QVariantList list;
        list.reserve(value.size());
        for (qint64 number : value)
            list.append(number);
        return list;
    }
};

// A list of records as the box keeps it, one item a record; read back, the items of another type
// are skipped.
template<typename T>
QVariantList variants(const QList<T> &records)
{
    QVariantList list;
    list.reserve(records.size());
    for (const T &record : records)
        list.append(QVariant::fromValue(record));
    return list;
}

template<typename T>
QList<T> recordsOf(const QVariantList &items)
{
    QList<T> out;
    for (const QVariant &item : items)
        if (item.metaType() == QMetaType::fromType<T>())
            out.append(item.value<T>());
    return out;
}

// Lists of records keep the records of their type and skip the other items.
template<Record::IsRecord T>
struct Stored<QList<T>>
{
    static std::optional<QList<T>> from(const QVariant &v)
    {
        if (v.typeId() != QMetaType::QVariantList)
            return std::nullopt;
        return recordsOf<T>(v.toList());
    }
    static QVariant to(const QList<T> &value) { return variants(value); }
};

// A default worked out when it is read (the system language, for instance).
template<typename T>
struct Computed
{
    T (*compute)();
};

enum Flag : unsigned {
    Plain = 0,
    Secret = 1, // a text kept out of the log: a password digest, a token
};

template<typename T>
class Key
{
public:
    Key(QString name, T fallback, unsigned flags = Plain)
        : m_name(std::move(name))
        , m_fallback(std::move(fallback))
        , m_flags(flags)
    {
    }
    Key(QString name, Computed<T> fallback, unsigned flags = Plain)
        : m_name(std::move(name))
        , m_compute(fallback.compute)
        , m_flags(flags)
    {
    }

    const QString &name() const { return m_name; }
    T defaultValue() const { return m_compute ? m_compute() : m_fallback; }

    // The stored value; the key's default (or the reader's own) when absent or of another kind.
    T get() const { return get(defaultValue()); }
    T get(const T &fallback) const
    {
        const auto value = find();
        return value ? *value : fallback;
    }
    // Nothing when absent or of another kind.
    std::optional<T> find() const
    {
        const QVariant stored = box().get(m_name);
        if (!stored.isValid())
            return std::nullopt;
        std::optional<T> value = Stored<T>::from(stored);
        if constexpr (std::is_same_v<T, QString>)
            if (value && (m_flags & Secret))
                maskSecret(*value);
        return value;
    }
    void set(const T &value) const
    {
        if constexpr (std::is_same_v<T, QString>)
            if (m_flags & Secret)
                maskSecret(value);
        box().put(m_name, Stored<T>::to(value));
    }
    // The key and its stored form, for several keys written in one transaction (Box::putAll).
    QPair<QString, QVariant> entry(const T &value) const
    {
        if constexpr (std::is_same_v<T, QString>)
            if (m_flags & Secret)
                maskSecret(value);
        return {m_name, Stored<T>::to(value)};
    }
    void remove() const { box().remove(m_name); }
    // Called after every write or delete of the key, on the event loop; ends with context.
    QMetaObject::Connection listen(QObject *context, std::function<void()> listener) const
    {
        return box().listen({m_name}, context, std::move(listener));
    }

private:
    QString m_name;
    T m_fallback{};
    T (*m_compute)() = nullptr;
    unsigned m_flags = Plain;
};

// A key holding a record, absent until written ("none" as default).
template<Record::IsRecord T>
class RecordKey
{
public:
    explicit RecordKey(QString name)
        : m_name(std::move(name))
    {
    }

    const QString &name() const { return m_name; }
    std::optional<T> find() const { return box().template record<T>(m_name); }
    void set(const T &value) const { box().putRecord(m_name, value); }
    QPair<QString, QVariant> entry(const T &value) const { return {m_name, QVariant::fromValue(value)}; }
    void remove() const { box().remove(m_name); }
    QMetaObject::Connection listen(QObject *context, std::function<void()> listener) const
    {
        return box().listen({m_name}, context, std::move(listener));
    }

private:
    QString m_name;
};

} // namespace Settings
