// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/box/box.h"

#include <QHash>

namespace MvTest {

// A box held in memory only, for tests of code that reads and writes boxes. Values pass through
// the settings codec, so what cannot be stored fails here as it would on disk.
class MemoryBox : public Box
{
    Q_OBJECT
public:
    explicit MemoryBox(QString name, QObject *parent = nullptr)
        : Box(parent)
        , m_name(std::move(name))
    {
    }

    QString name() const override { return m_name; }
    bool contains(const QString &key) const override { return m_values.contains(key); }
    QVariant get(const QString &key, const QVariant &defaultValue = {}) const override
    {
        const auto it = m_values.constFind(key);
        return it == m_values.cend() ? defaultValue : it.value();
    }
    QStringList keys() const override { return m_order; }
    qsizetype size() const override { return m_values.size(); }

    void put(const QString &key, const QVariant &value) override
    {
        store(key, value);
        Q_EMIT changed({key});
    }
    void putAll(const QList<QPair<QString, QVariant>> &entries) override
    {
        QStringList keys;
        for (const auto &[key, value] : entries) {
            store(key, value);
            keys << key;
        }
        Q_EMIT changed(keys);
    }
    void remove(const QString &key) override
    {
        if (m_values.remove(key))
            m_order.removeOne(key);
        Q_EMIT changed({key});
    }
    void removeAll(const QStringList &keys) override
    {
        for (const QString &key : keys)
            if (m_values.remove(key))
                m_order.removeOne(key);
        Q_EMIT changed(keys);
    }
    void clear() override
    {
        const QStringList old = m_order;
        m_values.clear();
        m_order.clear();
        Q_EMIT changed(old);
    }
    void replaceAll(const QList<QPair<QString, QVariant>> &entries) override
    {
        QStringList keys = m_order;
        m_values.clear();
        m_order.clear();
        for (const auto &[key, value] : entries) {
            store(key, value);
            keys << key;
        }
        Q_EMIT changed(keys);
    }

private:
    void store(const QString &key, const QVariant &value)
    {
        // Round trip through the codec, as the sealed store does.
        QVariant stored;
        try {
            stored = Record::decodeAny(Record::encodeAny(value));
        } catch (const Record::RecordError &e) {
            throw BoxError(QStringLiteral("%1/%2: %3").arg(m_name, key, QString::fromUtf8(e.what())));
        }
        if (!m_values.contains(key))
            m_order << key;
        m_values.insert(key, stored);
    }

    QString m_name;
    QHash<QString, QVariant> m_values;
    QStringList m_order;
};

} // namespace MvTest
