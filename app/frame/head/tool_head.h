// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "head_tool.h"

#include <QWidget>

class QHBoxLayout;

// The bar of small tools along the top of the hall's content area; the sign-in frame uses the bare
// bar for its own tools.
class ToolHead : public QWidget
{
    Q_OBJECT
public:
    explicit ToolHead(QWidget *parent = nullptr);
    static constexpr int Height = 50;

    // The hall's bar: platform switch, pending chats, panel, notices, feedback and, while an
    // update is available (`updateNeed`), the update tool.
    static ToolHead *forHall(QWidget *parent);

    QHBoxLayout *tools() const { return m_layout; }
    // The hall bar's update tool (shown while `updateNeed` holds); null in other bars.
    HeadTool *updateTool() const { return m_update; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void followUpdateNeed();

    QHBoxLayout *m_layout;
    HeadTool *m_update = nullptr;
};
