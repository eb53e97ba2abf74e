// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/tr.h"

#include <QFont>
#include <QLabel>

// Sets the widget's type to bold, `pixels` high (0 keeps the font's size). The style sheet sizes
// every text, so the size is its rule of the widget's `typeSize` (a font's own size would lose to
// the sheet); give it before the widget is polished.
inline void setBoldType(QWidget *widget, int pixels)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
    if (pixels > 0)
        widget->setProperty("typeSize", pixels);
}

// A label in bold type, `pixels` high (0 keeps the font's size): a heading over a part of a
// screen, a caption before a control, a screen's title; its text may also be set later.
inline QLabel *boldLabel(const QString &text, int pixels, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    setBoldType(label, pixels);
    return label;
}

// The same with a catalogue text, in the current language after every switch.
inline QLabel *boldLabel(Tr::Make text, int pixels, QWidget *parent)
{
    QLabel *label = boldLabel(QString(), pixels, parent);
    Tr::text(label, std::move(text));
    return label;
}
