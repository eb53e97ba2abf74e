// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QListView>
#include <QWidget>

// The list view whose viewport this is, while it is one. An event filter on a list's viewport asks
// for its view here at each event rather than keep it: while a view is being destroyed its
// viewport still gets events, and by then the view is no list view any more (none is answered).
inline QListView *listViewOf(const QWidget *viewport)
{
    return viewport ? qobject_cast<QListView *>(viewport->parentWidget()) : nullptr;
}
