// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_palette.h"

#include "util/store/settings_key.h"

#include <QRandomGenerator>

namespace ChatPalette {

QColor colorByName(const QString &name)
{
    // Kept under "cf_<name>", so a participant keeps the colour across restarts.
    const Settings::Key<qint64> stored{QStringLiteral("cf_") + name, -1};
    if (const qint64 rgb = stored.get(); rgb >= 0)
        return QColor::fromRgb(QRgb(rgb));
    // Dark enough to read on a white bubble.
    const QColor colour = QColor::fromHsv(int(QRandomGenerator::global()->bounded(360)), 200, 160);
    stored.set(qint64(colour.rgb() & 0xFFFFFF));
    return colour;
}

} // namespace ChatPalette
