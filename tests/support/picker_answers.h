// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/pick/picker_dialog.h"
#include "kit/pick/picker_kinds.h"
#include "page/selector/selector_kinds.h"

#include <QList>

#include <optional>

namespace MvTest {

// The selector table, installed as the start-up installs it.
inline void installPickerKinds()
{
    PickerKinds::install(Selectors::kinds());
}

// Answers every picker of one record type with `next` instead of opening it, and keeps the specs
// the pickers were opened with. While it lives the selector table is installed.
template<typename T>
class PickerAnswers
{
public:
    PickerAnswers()
    {
        installPickerKinds();
        PickSeams::answerForTest<T> = [this](PickerSpec<T> spec) -> QCoro::Task<std::optional<QList<T>>> {
            specs.append(std::move(spec));
            std::optional<QList<T>> given = next; // a copy: co_return moves from what it is given
            co_return given;
        };
    }
    ~PickerAnswers() { PickSeams::answerForTest<T> = {}; }
    PickerAnswers(const PickerAnswers &) = delete;
    PickerAnswers &operator=(const PickerAnswers &) = delete;

    std::optional<QList<T>> next;
    QList<PickerSpec<T>> specs;
};

// The value a picker's fixed filter holds (the browser picker's platform), or 0 when none is fixed.
template<typename T>
qint64 fixedFilter(const PickerSpec<T> &spec)
{
    for (const PickerFilter &filter : spec.filters)
        if (filter.fixed)
            return filter.initial.toLongLong();
    return 0;
}

} // namespace MvTest
