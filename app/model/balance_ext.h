// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "balance_model.h"

// What the balance list shows of a record: texts in the current language, each in a colour that
// carries its meaning. A value outside the known ones shows empty text, in the colour of failure.
namespace BalanceExt {

struct ColouredText
{
    QString text;
    quint32 argb = 0;
    bool operator==(const ColouredText &) const = default;
};

namespace Colour {
inline constexpr quint32 Green = 0xFF4CAF50;
inline constexpr quint32 Red = 0xFFF44336;
inline constexpr quint32 Blue = 0xFF2196F3;
inline constexpr quint32 BlueGrey = 0xFF607D8B;
} // namespace Colour

ColouredText getIo(const BalanceModel &record);     // in / out
ColouredText getCate(const BalanceModel &record);   // recharge, deduction, SMS consumption
ColouredText getStatue(const BalanceModel &record); // submitted, processing, success, fail

} // namespace BalanceExt
