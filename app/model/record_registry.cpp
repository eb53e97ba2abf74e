// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "record_registry.h"

#include <QStringList>

#include <optional>

namespace Record {

Registry &Registry::instance()
{
    static Registry registry;
    return registry;
}

void Registry::insert(const TypeInfo &info)
{
    if (const TypeInfo *known = byId(info.typeId))
        throw RecordError(QStringLiteral("type id %1 is taken by %2; %3 cannot use it")
                              .arg(info.typeId)
                              .arg(known->name, info.name));
    if (m_byMetaType.contains(info.metaType.id()))
        throw RecordError(QStringLiteral("%1 is registered twice").arg(info.name));
    m_types.insert(info.typeId, info);
    m_byMetaType.insert(info.metaType.id(), info.typeId);
    m_order.append(info.typeId);
}

const TypeInfo *Registry::byId(int typeId) const
{
    const auto it = m_types.constFind(typeId);
    return it == m_types.cend() ? nullptr : &it.value();
}

const TypeInfo *Registry::byMetaType(QMetaType type) const
{
    const auto it = m_byMetaType.constFind(type.id());
    return it == m_byMetaType.cend() ? nullptr : byId(it.value());
}

QCborValue encodeAny(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return QCborValue(nullptr);
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray:
        return value.toByteArray();
    case QMetaType::QStringList: {
        QCborArray array;
        for (const QString &s : value.toStringList())
            array.append(s);
        return array;
    }
    case QMetaType::QVariantList: {
        QCborArray array;
        for (const QVariant &item : value.toList())
            array.append(encodeAny(item));
        return array;
    }
    case QMetaType::QVariantMap: {
        QCborMap map;
        const QVariantMap source = value.toMap();
        for (auto it = source.cbegin(); it != source.cend(); ++it)
            map.insert(it.key(), encodeAny(it.value()));
        return map;
    }
    case QMetaType::QJsonValue:
    case QMetaType::QJsonObject:
    case QMetaType::QJsonArray:
        return QCborValue::fromVariant(value);
    default:
        break;
    }
    if (const TypeInfo *info = Registry::instance().byMetaType(value.metaType()))
        return info->encode(value);
    if (value.canConvert<QVariantList>() && value.metaType().flags().testFlag(QMetaType::IsEnumeration) == false
        && QMetaType::canConvert(value.metaType(), QMetaType::fromType<QVariantList>())) {
        // Lists of plain values (QList<int>, QList<qint64>) are stored as lists.
        return encodeAny(value.value<QVariantList>());
    }
    throw RecordError(QStringLiteral("values of type %1 cannot be stored: the type is not registered")
                          .arg(QLatin1String(value.typeName())));
}

QVariant decodeAny(const QCborValue &value)
{
    switch (value.type()) {
    case QCborValue::Null:
    case QCborValue::Undefined:
        return {};
    case QCborValue::False:
    case QCborValue::True:
        return value.toBool();
    case QCborValue::Integer:
        return value.toInteger();
    case QCborValue::Double:
        return value.toDouble();
    case QCborValue::String:
        return value.toString();
    case QCborValue::ByteArray:
        return value.toByteArray();
    case QCborValue::Array: {
        QVariantList list;
        for (const QCborValue &item : value.toArray())
            list.append(decodeAny(item));
        return list;
    }
    case QCborValue::Map: {
        QVariantMap map;
        const QCborMap source = value.toMap();
        for (auto it = source.cbegin(); it != source.cend(); ++it)
            map.insert(it.key().toString(), decodeAny(it.value()));
        return map;
    }
    case QCborValue::Tag:
        if (value.tag() == Tag) {
            const qint64 typeId = value.taggedValue().toArray().at(0).toInteger(-1);
            const TypeInfo *info = Registry::instance().byId(int(typeId));
            if (!info)
                throw RecordError(QStringLiteral("stored record of unknown type id %1").arg(typeId));
            return info->decode(value);
        }
        break;
    default:
        break;
    }
    throw RecordError(QStringLiteral("stored value of an unknown kind"));
}

namespace {

// The stored form of value, or nothing when value already has it.
std::optional<QVariant> changedForm(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Nullptr:
        return QVariant();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QVariant(qint64(value.toLongLong()));
    case QMetaType::Float:
        return QVariant(value.toDouble());
    case QMetaType::QStringList: {
        const QStringList texts = value.toStringList();
        QVariantList list;
        list.reserve(texts.size());
        for (const QString &text : texts)
            list.append(text);
        return list;
    }
    case QMetaType::QVariantList: {
        const QVariantList &list = *static_cast<const QVariantList *>(value.constData());
        std::optional<QVariantList> out;
        for (qsizetype i = 0; i < list.size(); ++i) {
            std::optional<QVariant> item = changedForm(list.at(i));
            if (item && !out) {
                out.emplace();
                out->reserve(list.size());
                out->append(list.first(i));
            }
            if (out)
                out->append(item ? *item : list.at(i));
        }
        if (!out)
            return std::nullopt;
        return *out;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap &map = *static_cast<const QVariantMap *>(value.constData());
        std::optional<QVariantMap> out;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (std::optional<QVariant> item = changedForm(it.value())) {
                if (!out)
                    out = map;
                out->insert(it.key(), *item);
            }
        if (!out)
            return std::nullopt;
        return *out;
    }
    case QMetaType::QJsonValue:
    case QMetaType::QJsonObject:
    case QMetaType::QJsonArray:
        return decodeAny(encodeAny(value));
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return std::nullopt;
    default:
        break;
    }
    if (Registry::instance().byMetaType(value.metaType()))
        return std::nullopt;
    if (QMetaType::canConvert(value.metaType(), QMetaType::fromType<QVariantList>())
        && !value.metaType().flags().testFlag(QMetaType::IsEnumeration)) {
        const QVariant list = value.value<QVariantList>();
        return changedForm(list).value_or(list);
    }
    return std::nullopt;
}

} // namespace

QVariant storedForm(const QVariant &value)
{
    return changedForm(value).value_or(value);
}

namespace {

// The box store's text for stored bytes that end before the value does.
const char NotEnoughBytes[] = "Not enough bytes available.";

[[noreturn]] void damaged(QCborStreamReader &r)
{
    if (r.lastError() == QCborError::EndOfFile)
        throw RecordError(QString::fromLatin1(NotEnoughBytes));
    throw RecordError(QStringLiteral("the stored value is damaged: %1").arg(r.lastError().toString()));
}

QVariant readAny(QCborStreamReader &r);

QVariant readRecord(QCborStreamReader &r)
{
    if (!r.isArray()) {
        r.next();
        throw RecordError(QStringLiteral("stored record of unknown type id -1"));
    }
    const bool pair = !r.isLengthKnown() || r.length() == 2;
    if (!r.enterContainer())
        damaged(r);
    qint64 typeId = -1;
    if (r.hasNext()) {
        if (r.isInteger())
            typeId = r.toInteger();
        r.next();
    }
    const TypeInfo *info = Registry::instance().byId(int(typeId));
    if (!info || typeId != qint64(int(typeId)))
        throw RecordError(QStringLiteral("stored record of unknown type id %1").arg(typeId));
    if (!pair || !r.hasNext() || !r.isMap())
        throw RecordError(QStringLiteral("%1: not a record in box form").arg(info->name));
    QVariant value = info->decodeFields(r);
    if (r.lastError() != QCborError::NoError)
        damaged(r);
    if (r.hasNext())
        throw RecordError(QStringLiteral("%1: not a record in box form").arg(info->name));
    if (!r.leaveContainer())
        damaged(r);
    return value;
}

QVariant readAny(QCborStreamReader &r)
{
    if (r.lastError() != QCborError::NoError)
        damaged(r);
    if (r.isNull() || r.isUndefined()) {
        r.next();
        return {};
    }
    if (r.isBool()) {
        const bool b = r.toBool();
        r.next();
        return b;
    }
    if (r.isInteger()) {
        const qint64 i = r.toInteger();
        r.next();
        return i;
    }
    if (const auto d = Stream::real(r)) {
        r.next();
        return *d;
    }
    if (r.isString()) {
        QString text;
        if (!Stream::readText(r, text))
            damaged(r);
        return text;
    }
    if (r.isByteArray()) {
        QByteArray bytes;
        if (!Stream::readBytes(r, bytes))
            damaged(r);
        return bytes;
    }
    if (r.isArray()) {
        QVariantList list;
        if (!r.enterContainer())
            damaged(r);
        while (r.lastError() == QCborError::NoError && r.hasNext())
            list.append(readAny(r));
        if (!r.leaveContainer())
            damaged(r);
        return list;
    }
    if (r.isMap()) {
        QVariantMap map;
        if (!r.enterContainer())
            damaged(r);
        while (r.lastError() == QCborError::NoError && r.hasNext()) {
            QString key; // keys other than texts read as the empty text
            if (r.isString()) {
                if (!Stream::readText(r, key))
                    damaged(r);
            } else {
                r.next();
            }
            if (!r.hasNext())
                damaged(r);
            map.insert(key, readAny(r));
        }
        if (!r.leaveContainer())
            damaged(r);
        return map;
    }
    if (r.isTag() && r.toTag() == Tag) {
        r.next();
        return readRecord(r);
    }
    throw RecordError(QStringLiteral("stored value of an unknown kind"));
}

} // namespace

QVariant decodeAny(QByteArrayView encoded)
{
    QCborStreamReader reader(encoded.data(), encoded.size());
    QVariant value;
    try {
        value = readAny(reader);
    } catch (const RecordError &) {
        // A record cut short reads as missing or mistyped fields before the reader's own error is
        // looked at: the end of the bytes is the cause.
        if (reader.lastError() == QCborError::EndOfFile)
            damaged(reader);
        throw;
    }
    if (reader.lastError() != QCborError::NoError)
        damaged(reader);
    return value;
}

} // namespace Record
