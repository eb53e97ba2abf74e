// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "clickable_widget.h"

#include <QMouseEvent>

// Emits clicked() for a left release whose position, in the widget's own coordinates, lies inside
// its bounds.
void ClickableWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
