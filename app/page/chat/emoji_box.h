// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

#include <functional>

class QTabBar;
class QGridLayout;
class QScrollArea;

// The tabbed emoji picker: eight sets, one button per emoji; a click hands the emoji's whole text
// to the owner. Switching tabs chooses nothing.
class EmojiBox : public QWidget
{
    Q_OBJECT
public:
    explicit EmojiBox(std::function<void(const QString &)> onSelect, QWidget *parent = nullptr);

    QTabBar *tabs() const { return m_tabs; }
    // Shows the set of the tab (0 to 7).
    void showTab(int tab);

private:
    std::function<void(const QString &)> m_onSelect;
    QTabBar *m_tabs;
    QScrollArea *m_scroll;
};
