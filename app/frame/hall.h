// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class BranchContainer;
class LeftSide;
class ToolHead;

// The main frame after sign-in: the caption, the left menu, the head bar and the branch shown.
// The settings key `menu` and the branch shown follow each other.
class Hall : public QWidget
{
    Q_OBJECT
public:
    explicit Hall(BranchContainer *container, QWidget *parent = nullptr);
    ~Hall() override;

    LeftSide *leftSide() const { return m_left; }
    ToolHead *toolHead() const { return m_head; }

    // Told by the router on every navigation inside the hall (the hall frame rule).
    static void frameBuilt(int branch);

private:
    void followMenu();

    BranchContainer *m_container;
    LeftSide *m_left;
    ToolHead *m_head;
};
