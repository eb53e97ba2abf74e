// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class QHBoxLayout;

// The bar of small tools along the top of the hall's content area.
class ToolHead : public QWidget
{
    Q_OBJECT
public:
    explicit ToolHead(QWidget *parent = nullptr);
    static constexpr int Height = 50;

    QHBoxLayout *tools() const { return m_layout; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHBoxLayout *m_layout;
};
