// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// Widget-free: records of the core derive from it as well.

// moc of Qt 6.4 cannot read <concepts>; it needs none of this.
#ifndef Q_MOC_RUN
#include <concepts>
#endif

// Base of every record that can be ticked in a table or a picker. The tick is view state: it is in
// neither the JSON nor the box form (so every record read starts unticked), and two records that
// differ only in their tick are equal.
struct SelectModel
{
    bool selected = false;

    bool operator==(const SelectModel &) const { return true; }
};

#ifndef Q_MOC_RUN
template<typename T>
concept Selectable = std::derived_from<T, SelectModel>;
#endif
