// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QString>

// How the phone post screens deal their posts over the phones: widget-free, so a table test reads
// them as rules.
namespace Batch {

// The posts of a job: the larger of the pieces (group links, or the content's variants) and the
// files divided by the files per post, rounded up. A files-per-post below 1 counts as 1.
qsizetype postTaskCount(qsizetype pieces, qsizetype files, qint64 perPost);

// The phone of each post: "once" deals `count` posts in turn from the first phone; "all" gives
// every phone one post, whatever the count. No phone, no post.
QList<qint64> dealPosts(const QList<qint64> &phones, qsizetype count, bool all);

// The content's variants as the post screen counts them: the raw split at "==sep==", so an empty
// content is one piece and empty pieces count.
qsizetype rawPieces(const QString &content);

} // namespace Batch
