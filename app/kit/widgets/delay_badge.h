// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/browser_model.h"

#include <QRect>
#include <QString>

#include <optional>

class QPainter;

// The badge at the end of a device's status line: its proxy's delay (the local measure when there
// is one, else the back-end's), or PRESET for a device on a preset proxy; none without a proxy.
struct DelayBadge
{
    enum class Kind {
        None,
        Delay,
        Preset
    };
    enum class Tone {
        Grey,
        Green,
        Orange,
        Red
    };
    Kind kind = Kind::None;
    QString text; // "812ms"
    Tone tone = Tone::Grey;
};
DelayBadge delayBadge(const BrowserModel &device, std::optional<qint64> localDelay);

// The delay badge at the right end of a device's status line, as the device list's rows and the
// workspace's account cards paint it: a white text on a pill in the colour of its tone.
namespace DelayBadgeView {

inline constexpr int Height = 18;

// The badge's place on the status line starting at `top`: its right edge 8 inside the card's, its
// width from the text; empty when there is no text.
QRect place(const QRect &card, int top, const QString &text);
// Nothing for a badge of kind None.
void paint(QPainter *p, const QRect &place, const DelayBadge &badge);

} // namespace DelayBadgeView
