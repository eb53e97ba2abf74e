// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QMenu>

// A menu whose entries carry a look. An entry says what it is (an action that destroys
// something) and this menu alone draws what that looks like, so no screen colours an entry, or
// builds a widget for one, of its own.
class EntryMenu : public QMenu
{
    Q_OBJECT

public:
    enum class Look {
        Plain,
        Danger, // deletes or erases: its text in the danger colour (its icon is the entry's own)
    };

    explicit EntryMenu(QWidget *parent = nullptr);

    static void setLook(QAction *entry, Look look);
    static Look look(const QAction *entry);

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;
};
