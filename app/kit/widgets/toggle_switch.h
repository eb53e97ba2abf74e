// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QSize>

// An on/off switch: a track with a round knob, the knob right and coloured when on. It shows no
// text; its tooltip says what it does. The chat screens' switch (automatic translation, automatic
// reading) is the default look; the left menu's dark one is another.
class ToggleSwitch : public QCheckBox
{
public:
    // How the switch is drawn: its size hint; the box it is drawn in, at the left of the widget
    // and centred from top to bottom (the whole widget when empty); in it the track (inset
    // `trackInset` from the box's sides) and the knob (inset `knobInset`), with their colours off
    // and on. A valid `knobLine` rings the knob.
    struct Look
    {
        QSize size;
        QSize box;
        qreal trackInset = 0;
        qreal trackHeight = 0;
        qreal knob = 0;
        qreal knobInset = 0;
        QColor trackOff;
        QColor trackOn;
        QColor knobOff;
        QColor knobOn;
        QColor knobLine;
    };
    static Look chatLook();

    explicit ToggleSwitch(QWidget *parent = nullptr);
    ToggleSwitch(const Look &look, QWidget *parent);

    QSize sizeHint() const override { return m_look.size; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
};
