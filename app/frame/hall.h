// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class BranchContainer;
class LeftSide;
class ToolHead;

// The main frame after sign-in: the caption, the left menu, the head bar and the branch shown.
// The left menu switches the router's branch; the router keeps the branch shown under `menu`.
class Hall : public QWidget
{
    Q_OBJECT
public:
    explicit Hall(BranchContainer *container, QWidget *parent = nullptr);
    ~Hall() override;

    LeftSide *leftSide() const { return m_left; }
    ToolHead *toolHead() const { return m_head; }

    // Told by the router on every navigation inside the hall (the hall frame rule).
    static void frameBuilt();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    BranchContainer *m_container;
    LeftSide *m_left;
    ToolHead *m_head;
};
