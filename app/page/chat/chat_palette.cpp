// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_palette.h"

#include <QHash>
#include <QRandomGenerator>

namespace ChatPalette {

QColor colorByName(const QString &name)
{
    static QHash<QString, QColor> colours;
    auto it = colours.find(name);
    if (it == colours.end()) {
        // Dark enough to read on a white bubble.
        const int hue = int(QRandomGenerator::global()->bounded(360));
        it = colours.insert(name, QColor::fromHsv(hue, 200, 160));
    }
    return *it;
}

} // namespace ChatPalette
