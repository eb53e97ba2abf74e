// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "label_chip_state.h"

#include "util/store/boxes.h"

std::optional<ContactGroupModel> LabelChipState::shown(qint64 filter, bool allowed)
{
    if (filter == 0 || !allowed)
        return std::nullopt;
    return Boxes::contactCategories().find(filter);
}
