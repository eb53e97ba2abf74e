// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QVariant>

class QWidget;

namespace Tools {

// Opens screen as a sub-screen over the page that holds from: the page of the navigator it lies in
// (so a branch's pages stay beside the menu), else from's window. The screen shows under a bar with
// a back arrow and takes the cover's ownership. The task ends once the screen has closed: by the
// back arrow, by closePageRoute (with its value), by the screen deleting itself, or because the
// covered page went; it answers the value given to closePageRoute, else an invalid QVariant.
// A caller that awaits it must check that it still exists afterwards.
QCoro::Task<QVariant> defaultPageRoute(QWidget *from, QWidget *screen);

// Closes the sub-screen that holds screen, completing its defaultPageRoute with value.
void closePageRoute(QWidget *screen, const QVariant &value = {});
// Closes every sub-screen opened over page or over a page inside it.
void closePageRoutes(QWidget *page);

} // namespace Tools
