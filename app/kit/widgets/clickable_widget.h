// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

// A widget that reports a click: the left button released over it (a press dragged off it and
// released elsewhere is no click). The release is taken here and goes no further up. Painted
// tiles, chips and rows derive from it instead of each reading the release themselves.
class ClickableWidget : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
