// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/contact_group_model.h"

#include <QtGlobal>

#include <optional>

// What the category filter's chip knows without a window: which of the stored contact categories
// (box `contactCategory`, replaced by the category synchronisation) the filter names. Read from
// the box alone, so the chip shows offline too and follows the box when it changes.
class LabelChipState
{
public:
    // The category the chip shows for the filter: none while the filter is 0, while the chip may
    // not show, or when the id names no stored category (the list stays filtered by the id).
    static std::optional<ContactGroupModel> shown(qint64 filter, bool allowed);
};
