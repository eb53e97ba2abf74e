// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/tables/menus.h"

#include <QTimer>
#include <QWidget>

// One entry of the left menu: its icon (the logo with the waiting-chats badge for the first),
// selected while the router shows the hall branch of its index; a click switches to that branch.
class MenuItem : public QWidget
{
    Q_OBJECT
public:
    explicit MenuItem(const MenuEntry &entry, QWidget *parent = nullptr);

    int index() const { return m_entry.index; }
    bool isSelected() const;
    int badge() const;
    // Where the badge is drawn: beside the logo's top right, kept inside the entry.
    QRect badgeRect() const;
    void setTitle(const QString &title);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRect iconRect() const;

    MenuEntry m_entry;
    QTimer m_tip;
};
