// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>

#include <type_traits>

namespace MvTest {

// The ids of the records, in their order.
template<typename Record>
QList<std::remove_cvref_t<decltype(Record::id)>> idsOf(const QList<Record> &records)
{
    QList<std::remove_cvref_t<decltype(Record::id)>> out;
    out.reserve(records.size());
    for (const Record &r : records)
        out << r.id;
    return out;
}

} // namespace MvTest
