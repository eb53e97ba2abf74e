// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/record_registry.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <stdexcept>

// A box that cannot be opened, read or written: names the box and, where one is involved, the key.
class BoxError : public std::runtime_error
{
public:
    explicit BoxError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

// Id lists as boxes keep them (QVariantList of whole numbers).
namespace BoxIds {
// An item read as a whole number (a real is cut to its whole part); nothing for other values.
std::optional<qint64> idOf(const QVariant &item);
bool holds(const QVariantList &list, qint64 id);
} // namespace BoxIds

// A typed key-value box: loaded whole into memory when opened (reads are memory reads) and written
// through to its sealed file. Values are those the settings codec takes (texts, numbers, booleans,
// lists, maps, registered records). Listeners run after the write, on the event loop.
class Box : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString name() const = 0;

    // Completes once the box's content is in memory (at once for a box opened in place). Screens
    // that may come before that await it; a read or write before it waits for the content, never
    // sees the box empty. Throws BoxError when the box could not be opened.
    virtual QCoro::Task<> whenOpen() { co_return; }
    // Whether its content is in memory, so that a read now does not wait (always, for a box opened
    // in place). Never waits and never starts an opening.
    virtual bool isOpen() const { return true; }

    virtual bool contains(const QString &key) const = 0;
    // The stored value, or defaultValue when the key is absent (the default is never stored).
    virtual QVariant get(const QString &key, const QVariant &defaultValue = {}) const = 0;
    virtual QStringList keys() const = 0;
    virtual qsizetype size() const = 0;

    // Writes; throw BoxError (naming box and key) when a value cannot be stored. A failed write
    // leaves what was stored before.
    virtual void put(const QString &key, const QVariant &value) = 0;
    // Several keys in one transaction.
    virtual void putAll(const QList<QPair<QString, QVariant>> &entries) = 0;
    // The same for a large write: what is read and the listeners (once, with the keys) have it at
    // once, and the file gets it off the window's thread, in one transaction; a box in memory
    // writes it as putAll does. A value that cannot be stored is logged and left out of the file.
    virtual void putAllLater(const QList<QPair<QString, QVariant>> &entries) { putAll(entries); }
    // Completes once what putAllLater wrote has reached the file.
    virtual QCoro::Task<> whenWritten() { co_return; }
    virtual void remove(const QString &key) = 0;
    virtual void removeAll(const QStringList &keys) = 0;
    virtual void clear() = 0;
    // Replaces the whole content in one transaction (synchronisation).
    virtual void replaceAll(const QList<QPair<QString, QVariant>> &entries) = 0;
    // Puts the whole number id at the front of the id list under key (a list of whole numbers,
    // newest first; none, or a value that is no list, counts as empty) unless the list holds it
    // already. True when it was put. A burst of these on one key costs in proportion to the
    // burst, not to the list's length times the burst.
    virtual bool putIdFirst(const QString &key, qint64 id);
    // Puts items, in their order, at the front of the list under key (none, or a value that is no
    // list, counts as empty). A burst of these on one key costs in proportion to the burst.
    virtual void putFirst(const QString &key, const QVariantList &items);

    // Typed reads of records: nothing when absent or of another type.
    template<Record::IsRecord T>
    std::optional<T> record(const QString &key) const
    {
        const QVariant v = get(key);
        if (!v.isValid() || v.metaType() != QMetaType::fromType<T>())
            return std::nullopt;
        return v.value<T>();
    }
    template<Record::IsRecord T>
    QList<T> records() const
    {
        QList<T> out;
        for (const QString &key : keys())
            if (auto r = record<T>(key))
                out.append(std::move(*r));
        return out;
    }
    template<Record::IsRecord T>
    void putRecord(const QString &key, const T &value)
    {
        put(key, QVariant::fromValue(value));
    }

    // Calls listener after every write or delete of one of the keys (after the write, on the
    // event loop); an empty key list listens to the whole box. Ends with context, or when the
    // connection is broken. A write is told to every listener of the box in one pass: one
    // posted event per write, however many listen; a listener made after the write does not
    // hear it.
    QMetaObject::Connection listen(const QStringList &keys, QObject *context, std::function<void()> listener);

Q_SIGNALS:
    // The keys written or deleted by one operation (all keys for clear/replaceAll).
    void changed(const QStringList &keys);
    // The listeners' pass over a write, a turn after it: those made up to `upTo` heard it.
    void told(const QStringList &keys, quint64 upTo, QPrivateSignal);

private:
    quint64 m_listeners = 0; // listeners made so far
    bool m_telling = false;  // writes are passed on to the listeners
};
