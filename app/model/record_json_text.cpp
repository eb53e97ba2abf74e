// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "record_json_text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Record {

QByteArray jsonText(const QJsonValue &value)
{
    // QJsonDocument writes only objects and arrays: the value goes out as the one item of an array.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace Record
