// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "toggle_switch.h"

#include "kit/theme/theme.h"

#include <QPainter>

ToggleSwitch::ToggleSwitch(QWidget *parent)
    : QCheckBox(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(2, height() / 2.0 - 7, width() - 4, 14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? Theme::Primary.lighter(160) : Theme::Line);
    painter.drawRoundedRect(track, 7, 7);
    const qreal knob = 20;
    const qreal x = isChecked() ? width() - knob : 0;
    painter.setBrush(isChecked() ? Theme::Primary : QColor(Qt::white));
    painter.setPen(QPen(Theme::Line, isChecked() ? 0 : 1));
    painter.drawEllipse(QRectF(x + 0.5, height() / 2.0 - knob / 2 + 0.5, knob - 1, knob - 1));
}
