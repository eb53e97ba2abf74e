// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// Records are plain value structs whose fields are declared once:
//
//     struct HelpModel {
//         qint64 id = 0;
//         QString title;
//         MV_RECORD(HelpModel, 33,
//                   MV_FIELD(id, "id", 0, Record::Required),
//                   MV_FIELD(title, "title", 1))
//     };
//
// From that one declaration come the JSON reader and writer (keys in declaration order; an absent
// or null key reads as the member's initial value; numbers given as text or reals are converted
// to the member's kind) and the box form (a CBOR map from field number to value, tagged with the
// record's type id). A field with box number -1 lives only in JSON; one with json key nullptr
// only in the box. Records nest: a member may be a record, a list of records or an optional one.
// A field flagged Record::Strict takes in JSON only a value of its own kind (see exactKind in
// record_codec.h); any other value fails the read, even where the field is optional. A record
// whose every field is so gives `static constexpr bool StrictJson = true;`.

#include "record_codec.h"

#include <QCborMap>
#include <QCborValue>
#include <QJsonObject>

#include <array>
#include <tuple>
#include <utility>

namespace Record {

enum Flag : unsigned {
    Optional = 0,
    Required = 1,     // must be present (not null) in JSON and in the box form
    BoxRequired = 2,  // must be present in the box form only
    JsonRequired = 4, // must be present in JSON only
    Strict = 8,       // a JSON value present must be of the member's own kind, nothing converted
};

template<typename T, typename M>
struct Field
{
    using Owner = T;
    using Type = M;
    M T::*member;
    const char *json; // nullptr: not part of the JSON form
    int box;          // -1: not part of the box form
    unsigned flags;
};

template<typename T, typename M>
constexpr Field<T, M> field(M T::*member, const char *json, int box, unsigned flags = Optional)
{
    return {member, json, box, flags};
}

// The CBOR tag under which a record travels in the box form: tag(Tag, [typeId, {fields}]).
inline constexpr QCborTag Tag = QCborTag(0x4D56);

inline RecordError rangeError(const char *record, int box)
{
    return RecordError(QStringLiteral("%1: field %2 holds a number out of range").arg(QLatin1String(record)).arg(box));
}

// A record whose box form has other defaults than its JSON form gives them in a static
// boxDefaults(T &), applied before the box's fields are read.
template<typename T>
concept HasBoxDefaults = requires(T &record) { T::boxDefaults(record); };

// A record whose every JSON key takes only a value of its own kind, as if each were Strict.
template<typename T>
concept HasStrictJson = requires { requires T::StrictJson; };

// A record whose fields nobody names keeps its JSON object as it came: it gives the member that
// holds it in a static wholeJson(), and its one box field holds that object.
template<typename T>
concept HasWholeJson = requires { T::wholeJson(); };

template<IsRecord T>
T fromJson(const QJsonObject &json)
{
    T record{};
    if constexpr (HasWholeJson<T>) {
        record.*(T::wholeJson()) = json;
        return record;
    }
    std::apply(
        [&](const auto &...f) {
            (
                [&] {
                    if (!f.json)
                        return;
                    const QJsonValue value = json.value(QLatin1String(f.json));
                    if (value.isUndefined() || value.isNull()) {
                        if (f.flags & (Required | JsonRequired))
                            throw RecordError(QStringLiteral("%1: required key \"%2\" is missing")
                                                  .arg(QLatin1String(T::RecordName), QLatin1String(f.json)));
                        return;
                    }
                    using M = typename std::decay_t<decltype(f)>::Type;
                    if (((f.flags & Strict) || HasStrictJson<T>) && !exactKind<M>(value))
                        throw RecordError(QStringLiteral("%1: key \"%2\" has the wrong kind")
                                              .arg(QLatin1String(T::RecordName), QLatin1String(f.json)));
                    bool read = false;
                    try {
                        read = Codec<M>::fromJson(value, record.*(f.member));
                    } catch (const NumberRangeError &) {
                        throw RecordError(QStringLiteral("%1: key \"%2\" holds a number out of range")
                                              .arg(QLatin1String(T::RecordName), QLatin1String(f.json)));
                    }
                    if (!read && (f.flags & (Required | JsonRequired)))
                        throw RecordError(QStringLiteral("%1: required key \"%2\" has the wrong kind")
                                              .arg(QLatin1String(T::RecordName), QLatin1String(f.json)));
                }(),
                ...);
        },
        T::fields());
    return record;
}

template<IsRecord T>
QJsonObject toJson(const T &record)
{
    if constexpr (HasWholeJson<T>)
        return record.*(T::wholeJson());
    QJsonObject json;
    std::apply(
        [&](const auto &...f) {
            (
                [&] {
                    if (f.json)
                        json.insert(QLatin1String(f.json),
                                    Codec<typename std::decay_t<decltype(f)>::Type>::toJson(record.*(f.member)));
                }(),
                ...);
        },
        T::fields());
    return json;
}

// The fields of the box form, without the type tag.
template<IsRecord T>
QCborMap toCborFields(const T &record)
{
    QCborMap map;
    std::apply(
        [&](const auto &...f) {
            (
                [&] {
                    if (f.box >= 0)
                        map.insert(qint64(f.box),
                                   Codec<typename std::decay_t<decltype(f)>::Type>::toCbor(record.*(f.member)));
                }(),
                ...);
        },
        T::fields());
    return map;
}

template<IsRecord T>
T fromCborFields(const QCborMap &map)
{
    T record{};
    if constexpr (HasBoxDefaults<T>)
        T::boxDefaults(record);
    std::apply(
        [&](const auto &...f) {
            (
                [&] {
                    if (f.box < 0)
                        return;
                    const QCborValue value = map.value(qint64(f.box));
                    const bool required = f.flags & (Required | BoxRequired);
                    if (value.isUndefined() || value.isNull()) {
                        if (required)
                            throw RecordError(QStringLiteral("%1: required field %2 is missing")
                                                  .arg(QLatin1String(T::RecordName))
                                                  .arg(f.box));
                        return;
                    }
                    bool read = false;
                    try {
                        read = Codec<typename std::decay_t<decltype(f)>::Type>::fromCbor(value, record.*(f.member));
                    } catch (const NumberRangeError &) {
                        throw rangeError(T::RecordName, f.box);
                    }
                    if (!read && required)
                        throw RecordError(QStringLiteral("%1: required field %2 has the wrong kind")
                                              .arg(QLatin1String(T::RecordName))
                                              .arg(f.box));
                }(),
                ...);
        },
        T::fields());
    return record;
}

// Reads the fields map of the box form from the stream, each field found by its number as it
// comes; same rules as fromCborFields.
template<IsRecord T>
bool readFieldsStream(QCborStreamReader &r, T &record)
{
    if (!r.isMap()) {
        Stream::skip(r);
        return false;
    }
    if (!r.enterContainer())
        return false;
    if constexpr (HasBoxDefaults<T>)
        T::boxDefaults(record);
    constexpr std::size_t count = std::tuple_size_v<decltype(T::fields())>;
    std::array<bool, count> seen{};
    static constexpr auto fields = T::fields();
    while (r.lastError() == QCborError::NoError && r.hasNext()) {
        if (!r.isInteger()) {
            Stream::skip(r); // key
            Stream::skip(r); // value
            continue;
        }
        const qint64 number = r.toInteger();
        r.next();
        if (!r.hasNext())
            break;
        if (r.isNull() || r.isUndefined()) {
            r.next();
            continue;
        }
        const bool known = [&]<std::size_t... I>(std::index_sequence<I...>) {
            return ([&] {
                const auto &f = std::get<I>(fields);
                if (f.box < 0 || f.box != number)
                    return false;
                using M = typename std::decay_t<decltype(f)>::Type;
                bool read = false;
                try {
                    read = readStream<M>(r, record.*(f.member));
                } catch (const NumberRangeError &) {
                    throw rangeError(T::RecordName, f.box);
                }
                if (read)
                    seen[I] = true;
                else if (f.flags & (Required | BoxRequired))
                    throw RecordError(QStringLiteral("%1: required field %2 has the wrong kind")
                                          .arg(QLatin1String(T::RecordName))
                                          .arg(f.box));
                return true;
            }() || ...);
        }(std::make_index_sequence<count>{});
        if (!known)
            r.next();
    }
    if (r.lastError() != QCborError::NoError || !r.leaveContainer())
        return false;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                const auto &f = std::get<I>(fields);
                if (f.box >= 0 && (f.flags & (Required | BoxRequired)) && !seen[I])
                    throw RecordError(QStringLiteral("%1: required field %2 is missing")
                                          .arg(QLatin1String(T::RecordName))
                                          .arg(f.box));
            }(),
            ...);
    }(std::make_index_sequence<count>{});
    return true;
}

// The whole box form: the record's fields tagged with its type id.
template<IsRecord T>
QCborValue toCbor(const T &record)
{
    return QCborValue(Tag, QCborArray{qint64(T::TypeId), toCborFields(record)});
}

// Reads the box form; throws RecordError when it is not a T or a required field is missing.
template<IsRecord T>
T fromCbor(const QCborValue &value)
{
    const QCborArray parts = value.isTag() && value.tag() == Tag ? value.taggedValue().toArray() : QCborArray();
    if (parts.size() != 2 || !parts.at(1).isMap())
        throw RecordError(QStringLiteral("%1: not a record in box form").arg(QLatin1String(T::RecordName)));
    if (parts.at(0).toInteger(-1) != T::TypeId)
        throw RecordError(QStringLiteral("%1: stored type id %2, expected %3")
                              .arg(QLatin1String(T::RecordName))
                              .arg(parts.at(0).toInteger(-1))
                              .arg(T::TypeId));
    return fromCborFields<T>(parts.at(1).toMap());
}

// The fields() of a record: its parts in order, each a field or a tuple of a group's fields.
template<typename F>
constexpr auto fieldParts(const F &field)
{
    return std::make_tuple(field);
}

template<typename... F>
constexpr auto fieldParts(const std::tuple<F...> &group)
{
    return group;
}

template<typename... P>
constexpr auto fieldList(const P &...parts)
{
    return std::tuple_cat(fieldParts(parts)...);
}

} // namespace Record

// Declares the record's name, type id (0 for records that are never stored on their own) and
// fields. Must stand inside the struct, after its members.
#define MV_RECORD(Type, typeId, ...)                                                                \
    static constexpr const char *RecordName = #Type;                                               \
    static constexpr int TypeId = typeId;                                                          \
    static constexpr auto fields()                                                                  \
    {                                                                                               \
        using Self [[maybe_unused]] = Type; /* unused when every field comes from groups */        \
        return ::Record::fieldList(__VA_ARGS__);                                                   \
    }                                                                                               \
    bool operator==(const Type &) const = default;

// Members that several records share stand in a struct of their own that those records derive
// from, so that `record.member` reads as before. The struct declares their fields once with
// MV_FIELD_GROUP (it is no record itself); a record, or a larger group, names them as
// Group::groupFields() among its own fields, where their keys stand in its order.
#define MV_FIELD_GROUP(Type, ...)                                                                   \
    static constexpr auto groupFields()                                                             \
    {                                                                                               \
        using Self = Type;                                                                         \
        return ::Record::fieldList(__VA_ARGS__);                                                   \
    }                                                                                               \
    bool operator==(const Type &) const = default;

#define MV_FIELD(member, json, box, ...) ::Record::field(&Self::member, json, box __VA_OPT__(, ) __VA_ARGS__)
