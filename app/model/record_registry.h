// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QVariant>

namespace Record {

// What the store knows of one registered record type.
struct TypeInfo
{
    int typeId = 0;
    QString name;
    QMetaType metaType;
    QCborValue (*encode)(const QVariant &) = nullptr;
    QVariant (*decode)(const QCborValue &) = nullptr;
    // Reads the fields map of the box form from a stream (throws RecordError like decode).
    QVariant (*decodeFields)(QCborStreamReader &) = nullptr;
};

// The record types the box store can hold, each under its fixed type id. Ids and names are unique;
// registering a second type under a taken id is refused.
class Registry
{
public:
    static Registry &instance();

    template<IsRecord T>
    void add()
    {
        static_assert(T::TypeId > 0, "only records with a type id are stored");
        TypeInfo info;
        info.typeId = T::TypeId;
        info.name = QString::fromLatin1(T::RecordName);
        info.metaType = QMetaType::fromType<T>();
        info.encode = [](const QVariant &v) { return Record::toCbor(v.value<T>()); };
        info.decode = [](const QCborValue &v) { return QVariant::fromValue(Record::fromCbor<T>(v)); };
        // Read in place, into the value the box keeps: no record is copied into it afterwards.
        info.decodeFields = [](QCborStreamReader &r) {
            QVariant value(QMetaType::fromType<T>());
            if (!Record::readFieldsStream(r, *static_cast<T *>(value.data())))
                throw RecordError(QStringLiteral("%1: not a record in box form").arg(QLatin1String(T::RecordName)));
            return value;
        };
        insert(info);
    }

    // Adds the type when it is not registered yet under the same id and name (idempotent), and
    // refuses a different type under a taken id.
    template<IsRecord T>
    void ensure()
    {
        if (const TypeInfo *known = byId(T::TypeId); known && known->metaType == QMetaType::fromType<T>())
            return;
        add<T>();
    }

    const TypeInfo *byId(int typeId) const;
    const TypeInfo *byMetaType(QMetaType type) const;
    QList<int> ids() const { return m_order; }

private:
    void insert(const TypeInfo &info);

    QHash<int, TypeInfo> m_types;
    QHash<int, int> m_byMetaType; // meta type id -> type id
    QList<int> m_order;
};

// Values of the settings box: null, texts, whole and real numbers, booleans, byte arrays, lists,
// maps and registered records, nested in any way. Throws RecordError for anything else.
QCborValue encodeAny(const QVariant &value);
QVariant decodeAny(const QCborValue &value);
// The value as decodeAny gives it back from its encoding (whole numbers as qint64, text lists and
// lists of plain values as QVariantList, ...), made without encoding it: what a box keeps in memory
// for a write that reaches the file later. Records and values already in that form are shared.
QVariant storedForm(const QVariant &value);
// The same from the encoded bytes, read as a stream without building the value first. Throws
// RecordError for damaged bytes too.
QVariant decodeAny(QByteArrayView encoded);

} // namespace Record
