// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <Qt>

// The roles an article row of the help centre carries: the page sets them, its row delegate
// paints them.
struct HelpRows
{
    enum Role {
        IdRole = Qt::UserRole + 1,
        ReadRole,
        SelectedRole,
        RibbonRole
    };
};
