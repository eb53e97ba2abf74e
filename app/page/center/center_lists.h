// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QStringList>

class ListPageBase;

// What the centre's list screens do alike.
namespace CenterLists {

// Names the tool bar's buttons in the order of the actions and paints the last one, the delete,
// red.
void nameActions(ListPageBase *list, const QStringList &names);

} // namespace CenterLists
