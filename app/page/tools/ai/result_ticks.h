// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>

// The results of an AI tool's run carry a tick each (every result ticked as it comes); the output
// panel's boxes change one, its "all" box every one, and its action takes what is ticked.
namespace ResultTicks {

template<typename Result>
void set(QList<Result> &results, bool Result::*tick, int index, bool ticked)
{
    if (index >= 0 && index < results.size())
        results[index].*tick = ticked;
}

template<typename Result>
void all(QList<Result> &results, bool Result::*tick, bool ticked)
{
    for (Result &result : results)
        result.*tick = ticked;
}

// The values of the ticked results, in their order.
template<typename Result, typename Value>
QList<Value> ticked(const QList<Result> &results, bool Result::*tick, Value Result::*value)
{
    QList<Value> values;
    for (const Result &result : results)
        if (result.*tick)
            values.append(result.*value);
    return values;
}

} // namespace ResultTicks
