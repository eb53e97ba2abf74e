// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/record_json_text.h"

#include <QRegularExpression>
#include <QStringList>

namespace MvTest {

// The keys of a flat record's JSON text, in the order written.
template<typename T>
QStringList writtenKeys(const T &record)
{
    static const QRegularExpression key(QStringLiteral(R"re([{,]"([a-z_]+)":)re"));
    QStringList out;
    const QString text = QString::fromUtf8(Record::toJsonText(record));
    for (auto it = key.globalMatch(text); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

} // namespace MvTest
