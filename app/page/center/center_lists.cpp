// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "center_lists.h"

#include "kit/list/list_page.h"
#include "kit/widgets/tool_buttons.h"

#include <QStringList>
#include <QToolButton>

namespace CenterLists {

void nameActions(ListPageBase *list, const QStringList &names)
{
    const QList<QToolButton *> &buttons = list->actionButtons();
    for (int i = 0; i < names.size(); ++i)
        if (QToolButton *button = buttons.value(i))
            button->setObjectName(names.at(i));
    ToolButtons::paintDanger(buttons.value(buttons.size() - 1));
}

} // namespace CenterLists
