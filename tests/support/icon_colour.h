// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>

namespace MvTest {

// Whether the icon, drawn at the side given, has an opaque pixel of exactly this colour.
inline bool iconPaints(const QIcon &icon, const QColor &colour, int side = 16)
{
    const QImage image = icon.pixmap(side, side).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor c = image.pixelColor(x, y); c.alpha() == 255 && c.rgb() == colour.rgb())
                return true;
    return false;
}

} // namespace MvTest
