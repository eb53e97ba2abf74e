// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "toggle_switch.h"

#include "kit/theme/theme.h"

#include <QPainter>

// Draws a check box as a sliding switch from a Look, the sizes and colours that each switch keeps
// its own copy of. chatLook() supplies the default one, and paintEvent works out the track and
// knob from it at every repaint. The on/off state stays QCheckBox's own, and the knob moves
// between its two ends without animation.
ToggleSwitch::Look ToggleSwitch::chatLook()
{
    Look look;
    look.size = QSize(40, 24);
    look.trackInset = 2;
    look.trackHeight = 14;
    look.knob = 20;
    look.trackOff = Theme::Line;
    look.trackOn = Theme::Primary.lighter(160);
    look.knobOff = Theme::Surface;
    look.knobOn = Theme::Primary;
    look.knobLine = Theme::Line;
    return look;
}

ToggleSwitch::ToggleSwitch(QWidget *parent)
    : ToggleSwitch(chatLook(), parent)
{
}

ToggleSwitch::ToggleSwitch(const Look &look, QWidget *parent)
    : QCheckBox(parent)
    , m_look(look)
{
    setCursor(Qt::PointingHandCursor);
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool on = isChecked();
    const QSizeF box = m_look.box.isEmpty() ? QSizeF(size()) : QSizeF(m_look.box);
    painter.translate(0, (height() - box.height()) / 2.0);
    // The chat look at 40 by 24 gives a track from x 2 to 38 and y 5 to 19.
    const QRectF track(m_look.trackInset, box.height() / 2.0 - m_look.trackHeight / 2.0,
                       box.width() - 2 * m_look.trackInset, m_look.trackHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? m_look.trackOn : m_look.trackOff);
    painter.drawRoundedRect(track, m_look.trackHeight / 2.0, m_look.trackHeight / 2.0);
    const qreal knob = m_look.knob;
    // In that look the knob starts at 40 - 0 - 20 = 20 when on and at 0 when off.
    const qreal x = on ? box.width() - m_look.knobInset - knob : m_look.knobInset;
    QRectF knobRect(x, box.height() / 2.0 - knob / 2.0, knob, knob);
    painter.setBrush(on ? m_look.knobOn : m_look.knobOff);
    // Without a valid line colour the pen stays off and the knob fills its whole square.
    if (m_look.knobLine.isValid()) {
        // A ring of one pixel, drawn inside the knob's square.
        painter.setPen(QPen(m_look.knobLine, on ? 0 : 1));
        knobRect.adjust(0.5, 0.5, -0.5, -0.5);
    }
    painter.drawEllipse(knobRect);
}
