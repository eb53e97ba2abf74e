// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class HeadTool;
class QWidget;

// The button tools of the bars. Each reads and writes the settings box itself; the bars only
// arrange them.
namespace HeadTools {

// The interface language: the flag and the language's own name; opens the language picker.
HeadTool *lang(QWidget *parent);
// Opens the maker's public website in the system browser.
HeadTool *website(QWidget *parent);
// Checks for an update now and says what it found; a double click checks the companion library
// instead.
HeadTool *clientUpdate(QWidget *parent);
// Opens the device-manager screen.
HeadTool *managerServer(QWidget *parent);
// Opens the quick control panel.
HeadTool *quick(QWidget *parent);
// Opens the help centre; its icon counts the unread notices.
HeadTool *notice(QWidget *parent);
// Opens the customer-service dialog.
HeadTool *fallBack(QWidget *parent);

// The language picker over the window of anchor.
void openLanguagePicker(QWidget *anchor);

} // namespace HeadTools
