// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// A record as compact JSON text with its keys in the order they are declared, nested records too.
// QJsonObject keeps its keys sorted, so a body whose key order the back-end's format fixes (a
// queue task, the sign-in, a proxy) is written through here rather than through Record::toJson.
// And the record a JSON text holds, read back.

#include "record.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace Record {

// One JSON value as compact text: "true", "1.5", "\"a\"", objects and arrays as QJsonDocument
// writes them.
QByteArray jsonText(const QJsonValue &value);

template<IsRecord T>
void appendJsonText(QByteArray &out, const T &record);

template<typename M>
void appendJsonValue(QByteArray &out, const M &value)
{
    if constexpr (IsRecord<M>) {
        appendJsonText(out, value);
    } else if constexpr (IsOptional<M>) {
        if (value)
            appendJsonValue(out, *value);
        else
            out += "null";
    } else if constexpr (IsList<M>) {
        out += '[';
        bool first = true;
        for (const auto &item : value) {
            if (!first)
                out += ',';
            first = false;
            appendJsonValue(out, item);
        }
        out += ']';
    } else {
        out += jsonText(Codec<M>::toJson(value));
    }
}

template<IsRecord T>
void appendJsonText(QByteArray &out, const T &record)
{
    if constexpr (HasWholeJson<T>) {
        out += jsonText(record.*(T::wholeJson()));
    } else {
        out += '{';
        bool first = true;
        std::apply(
            [&](const auto &...f) {
                (
                    [&] {
                        if (!f.json)
                            return;
                        if (!first)
                            out += ',';
                        first = false;
                        out += jsonText(QString::fromLatin1(f.json));
                        out += ':';
                        appendJsonValue(out, record.*(f.member));
                    }(),
                    ...);
            },
            T::fields());
        out += '}';
    }
}

template<IsRecord T>
QByteArray toJsonText(const T &record)
{
    QByteArray out;
    appendJsonText(out, record);
    return out;
}

// The record a JSON text holds, read by `read` (the record's own reader unless a kind reads its
// JSON in a way of its own); none for a text that is no JSON object or does not read as the record.
template<typename T>
std::optional<T> fromJsonText(const QString &text, T (*read)(const QJsonObject &) = &fromJson<T>)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    try {
        return read(doc.object());
    } catch (const RecordError &) {
        return std::nullopt;
    }
}

} // namespace Record
