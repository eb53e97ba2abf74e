// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include <concepts>

// The records made of exactly an id, a name, a creation time and an owner: device labels, ad
// labels, file tags and proxy groups. Their add and change calls send this one JSON form.
template<typename T>
concept FourKeyRecord = requires(const T &r) {
    { r.id } -> std::convertible_to<qint64>;
    { r.name } -> std::convertible_to<QString>;
    { r.createAt } -> std::convertible_to<qint64>;
    { r.uid } -> std::convertible_to<qint64>;
};

namespace FourKey {

// {"id":0,"name":"...","create_at":0,"uid":7}: always the four keys, in this order, numbers as
// integers, never null.
template<FourKeyRecord T>
QByteArray toJsonText(const T &record)
{
    // A one-element array writes the name as a JSON string, escapes included.
    const QByteArray name = QJsonDocument(QJsonArray{record.name}).toJson(QJsonDocument::Compact);
    return QByteArrayLiteral("{\"id\":") + QByteArray::number(qint64(record.id)) + QByteArrayLiteral(",\"name\":")
           + name.mid(1, name.size() - 2) + QByteArrayLiteral(",\"create_at\":") + QByteArray::number(qint64(record.createAt))
           + QByteArrayLiteral(",\"uid\":") + QByteArray::number(qint64(record.uid)) + '}';
}

// A new record of that name and owner; id and creation time 0.
template<FourKeyRecord T>
T make(const QString &name, qint64 uid)
{
    T record;
    record.name = name;
    record.uid = uid;
    return record;
}

} // namespace FourKey
