// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// How each kind of member reads and writes JSON and the box form. A reader returns false when the
// value has a kind it cannot take; the member then keeps its initial value.

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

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

// A number too large or too small for the member that should hold it. The field readers turn it
// into a RecordError naming the record and the field.
class NumberRangeError : public RecordError
{
public:
    NumberRangeError()
        : RecordError(QStringLiteral("number out of range"))
    {
    }
};

// Whether the whole number d (finite, already cut to a whole) fits an I.
template<typename I>
bool wholeFits(double d)
{
    return d >= double(std::numeric_limits<I>::min())
        && d < std::ldexp(1.0, std::numeric_limits<I>::digits);
}

template<typename I>
I checkedWhole(double d)
{
    const double whole = std::trunc(d);
    if (!std::isfinite(d) || !wholeFits<I>(whole))
        throw NumberRangeError();
    return I(whole);
}

template<typename I>
I checkedWhole(qint64 v)
{
    if (!std::in_range<I>(v))
        throw NumberRangeError();
    return I(v);
}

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
template<IsRecord T>
bool readFieldsStream(QCborStreamReader &reader, T &record);

template<typename V>
struct Codec;

template<typename V>
inline constexpr bool IsOptional = false;
template<typename V>
inline constexpr bool IsOptional<std::optional<V>> = true;
template<typename V>
inline constexpr bool IsList = false;
template<typename V>
inline constexpr bool IsList<QList<V>> = true;

// Whether a JSON value is of the member's own kind, with nothing converted: a text for a text, a
// boolean for a flag, a number for a number, an object for a record, an array for a list whose
// every item is of the item's kind, an object for a map. Any value fits a member that keeps JSON
// as it came.
template<typename V>
bool exactKind(const QJsonValue &v)
{
    if constexpr (IsOptional<V>) {
        return exactKind<typename V::value_type>(v);
    } else if constexpr (IsList<V>) {
        if (!v.isArray())
            return false;
        const QJsonArray array = v.toArray();
        for (const QJsonValue &item : array)
            if (!exactKind<typename V::value_type>(item))
                return false;
        return true;
    } else if constexpr (std::is_same_v<V, bool>) {
        return v.isBool();
    } else if constexpr (std::is_arithmetic_v<V>) {
        return v.isDouble();
    } else if constexpr (std::is_same_v<V, QString>) {
        return v.isString();
    } else if constexpr (std::is_same_v<V, QJsonObject> || IsRecord<V> || requires { typename V::key_type; }) {
        return v.isObject(); // a record, a kept object or a map
    } else {
        return true; // a member that keeps JSON as it came
    }
}

// Reading the box form straight from its bytes, one item at a time: every reader below consumes
// exactly one item, whatever its kind, and returns false when the kind does not fit.
namespace Stream {

inline void skip(QCborStreamReader &r)
{
    if (r.lastError() == QCborError::NoError)
        r.next();
}

// The rest of a text too long for readText's buffers, after the units decoded so far.
inline bool readLongText(QCborStreamReader &r, QStringView start, QString &out)
{
    QString text = start.toString();
    auto chunk = r.readString();
    while (chunk.status == QCborStreamReader::Ok) {
        text += chunk.data;
        chunk = r.readString();
    }
    if (chunk.status != QCborStreamReader::EndOfString)
        return false;
    text.squeeze(); // the reader leaves room for the text's UTF-8 bytes; stored texts keep no slack
    out = std::move(text);
    return true;
}

// Most stored texts are short: their UTF-8 bytes are read into a buffer on the stack and decoded
// beside it, and the text is made once at its exact length (no slack kept, nothing moved again).
// A longer text is read by the stream's own reader, which checks its length against the bytes
// that are there before it makes room for it.
inline bool readText(QCborStreamReader &r, QString &out)
{
    if (!r.isString()) {
        skip(r);
        return false;
    }
    constexpr qsizetype Room = 1024;
    char bytes[Room];
    char16_t units[Room]; // UTF-8 never decodes to more units than it has bytes
    qsizetype used = 0;
    const bool whole = r.isLengthKnown(); // in one chunk
    // Every chunk must be whole UTF-8 by itself, as the stream's reader requires. Made for the
    // first chunk that is not plain ASCII: most texts never need it.
    std::optional<QStringDecoder> utf8;
    for (;;) {
        const qsizetype size = r.currentStringChunkSize();
        if (size < 0)
            return false;
        if (size > Room - used)
            return readLongText(r, QStringView(units, used), out);
        const auto chunk = r.readStringChunk(bytes, size);
        if (chunk.status == QCborStreamReader::EndOfString)
            break;
        if (chunk.status != QCborStreamReader::Ok)
            return false;
        const QByteArrayView piece(bytes, chunk.data);
        // Every byte looked at, without stopping at the first that is not ASCII: the loop then
        // goes many bytes a step.
        uchar all = 0;
        for (const char c : piece)
            all |= uchar(c);
        if (whole && all < 0x80) {
            // Plain ASCII, the common case: widened straight into the text.
            if (r.readStringChunk(bytes, 0).status != QCborStreamReader::EndOfString)
                return false;
            out = piece.isEmpty() ? QString() : QString::fromLatin1(piece);
            return true;
        }
        if (!utf8)
            utf8.emplace(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QChar *end = utf8->appendToBuffer(reinterpret_cast<QChar *>(units + used), piece);
        if (utf8->hasError())
            return false;
        used = reinterpret_cast<char16_t *>(end) - units;
    }
    out = used ? QString(reinterpret_cast<const QChar *>(units), used) : QString();
    return true;
}

inline bool readBytes(QCborStreamReader &r, QByteArray &out)
{
    if (!r.isByteArray()) {
        skip(r);
        return false;
    }
    QByteArray bytes;
    auto chunk = r.readByteArray();
    while (chunk.status == QCborStreamReader::Ok) {
        bytes += chunk.data;
        chunk = r.readByteArray();
    }
    if (chunk.status != QCborStreamReader::EndOfString)
        return false;
    out = std::move(bytes);
    return true;
}

// A real number of any width; nothing for other kinds (the item is left unread).
inline std::optional<double> real(QCborStreamReader &r)
{
    if (r.isDouble())
        return r.toDouble();
    if (r.isFloat())
        return double(r.toFloat());
    if (r.isFloat16())
        return double(float(r.toFloat16()));
    return std::nullopt;
}

} // namespace Stream

// Reads one item into out: the codec's own stream reader where it has one, otherwise the item as
// a value handed to its value reader.
template<typename V>
bool readStream(QCborStreamReader &r, V &out)
{
    if constexpr (requires { Codec<V>::fromStream(r, out); }) {
        return Codec<V>::fromStream(r, out);
    } else {
        const QCborValue value = QCborValue::fromCbor(r);
        return Codec<V>::fromCbor(value, out);
    }
}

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
    static bool fromStream(QCborStreamReader &r, bool &out)
    {
        if (!r.isBool()) {
            Stream::skip(r);
            return false;
        }
        out = r.toBool();
        r.next(); // an item of a known kind: the reader is in no error
        return true;
    }
};

// Whole numbers: any JSON number (a fraction is cut), or a text holding a number. A number the
// member cannot hold is an error (NumberRangeError), never a wrapped value.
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
            out = d == std::trunc(d) && wholeFits<qint64>(d) ? checkedWhole<I>(v.toInteger(qint64(d)))
                                                              : checkedWhole<I>(d);
            return true;
        }
        if (v.isString()) {
            bool ok = false;
            const QString text = v.toString().trimmed();
            const qint64 whole = text.toLongLong(&ok);
            if (ok) {
                out = checkedWhole<I>(whole);
                return true;
            }
            const double d = text.toDouble(&ok);
            if (ok && std::isfinite(d)) {
                out = checkedWhole<I>(d);
                return true;
            }
        }
        return false;
    }
    static QJsonValue toJson(I v) { return qint64(v); }
    static bool fromCbor(const QCborValue &v, I &out)
    {
        if (v.isInteger())
            out = checkedWhole<I>(v.toInteger());
        else if (v.isDouble() && std::isfinite(v.toDouble()))
            out = checkedWhole<I>(v.toDouble());
        else
            return false;
        return true;
    }
    static QCborValue toCbor(I v) { return qint64(v); }
    static bool fromStream(QCborStreamReader &r, I &out)
    {
        bool ok = true;
        if (r.isUnsignedInteger()) {
            const quint64 u = r.toUnsignedInteger();
            if (u > quint64(std::numeric_limits<qint64>::max()))
                throw NumberRangeError();
            out = checkedWhole<I>(qint64(u));
            r.next(); // an item of a known kind: the reader is in no error
            return true;
        } else if (r.isNegativeInteger()) {
            // The stream holds -1 - n.
            const quint64 n = quint64(r.toNegativeInteger()) - 1;
            if (n > quint64(std::numeric_limits<qint64>::max()))
                throw NumberRangeError();
            out = checkedWhole<I>(-qint64(n) - 1);
        } else if (const auto d = Stream::real(r)) {
            if (!std::isfinite(*d))
                ok = false;
            else
                out = checkedWhole<I>(*d);
        } else {
            ok = false;
        }
        Stream::skip(r);
        return ok;
    }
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
    static bool fromStream(QCborStreamReader &r, double &out)
    {
        bool ok = true;
        if (const auto d = Stream::real(r))
            out = *d;
        else if (r.isInteger())
            out = double(r.toInteger());
        else
            ok = false;
        Stream::skip(r);
        return ok;
    }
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
    static bool fromStream(QCborStreamReader &r, QString &out) { return Stream::readText(r, out); }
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
    static bool fromStream(QCborStreamReader &r, std::optional<V> &out)
    {
        V value{};
        if (!readStream(r, value))
            return false;
        out = std::move(value);
        return true;
    }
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
    static bool fromStream(QCborStreamReader &r, QList<V> &out)
    {
        if (!r.isArray()) {
            Stream::skip(r);
            return false;
        }
        QList<V> items;
        if (r.isLengthKnown())
            items.reserve(qsizetype(std::min<quint64>(r.length(), 1024)));
        if (!r.enterContainer())
            return false;
        while (r.lastError() == QCborError::NoError && r.hasNext()) {
            V value{};
            if (readStream(r, value))
                items.append(std::move(value));
        }
        if (r.lastError() != QCborError::NoError || !r.leaveContainer())
            return false;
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
    // tag?([type id, {fields}]); the type id of a nested record is not checked.
    static bool fromStream(QCborStreamReader &r, V &out)
    {
        if (r.isTag())
            Stream::skip(r);
        if (!r.isArray() || (r.isLengthKnown() && r.length() != 2)) {
            Stream::skip(r);
            return false;
        }
        if (!r.enterContainer())
            return false;
        bool ok = r.hasNext();
        if (ok)
            Stream::skip(r); // the type id
        ok = ok && r.hasNext() && r.isMap();
        V record{};
        if (ok)
            ok = Record::readFieldsStream(r, record);
        const bool two = ok && !r.hasNext();
        while (r.lastError() == QCborError::NoError && r.hasNext())
            r.next();
        if (r.lastError() != QCborError::NoError || !r.leaveContainer() || !two)
            return false;
        out = std::move(record);
        return true;
    }
};

} // namespace Record
