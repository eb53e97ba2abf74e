// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QStringList>

// How the batch-job scheduler spreads message variants and attachment lists over the tasks it
// builds. The caller keeps the used list between calls and passes back what the last call answered.
namespace Tools {

struct Rotation
{
    QString chosen;
    QStringList used;
};

// Variants are separated by "==sep==", trimmed, empty and repeated ones dropped. Successive calls
// with the answered list cycle through them in text order.
Rotation randomMutMsgText(const QString &variants, QStringList used);

// Names separated by "," or "，", repeated ones dropped. Takes the next `count` names not yet used
// (every unused name for 0 or a count beyond the list), starting over when all were used, and
// answers them joined by ",".
Rotation randomMsgFile(const QString &names, int count, QStringList used);

} // namespace Tools
