// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QPixmap>
#include <QString>

// A round picture drawn from a text: the same text always gives the same picture (a colour and a
// five-by-five mirrored pattern taken from the text's digest).
namespace SeedAvatar {

QPixmap draw(const QString &seed, int size, qreal ratio = 1.0);

} // namespace SeedAvatar
