// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "entry_menu.h"

#include "kit/theme/theme.h"

#include <QAction>
#include <QStyleOptionMenuItem>

namespace {

constexpr char LookProperty[] = "mvEntryLook";

} // namespace

EntryMenu::EntryMenu(QWidget *parent)
    : QMenu(parent)
{
}

void EntryMenu::setLook(QAction *entry, Look look)
{
    if (entry)
        entry->setProperty(LookProperty, int(look));
}

EntryMenu::Look EntryMenu::look(const QAction *entry)
{
    return entry ? Look(entry->property(LookProperty).toInt()) : Look::Plain;
}

void EntryMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    if (look(action) != Look::Danger)
        return;
    // The text roles styles draw a menu entry with, enabled only: a disabled entry stays grey and
    // the highlighted one keeps the selection's text colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            option->palette.setColor(group, role, Theme::Danger);
}
