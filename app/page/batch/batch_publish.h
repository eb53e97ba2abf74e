// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "batch_spec.h"

// The widget-free rules of the publishing screens (batch_browser_publish.cpp).
namespace Batch::Publish {

// The pieces a text cuts into at "==sep==", empty ones too: an empty text is one piece.
qsizetype rawPieces(const QString &text);
// The pieces trimmed, the empty ones dropped; repeats stay.
QStringList trimmedPieces(const QString &text);
// A "files per post" field: a whole number, 1 when it is none or below 1.
int perPost(const QJsonObject &form, const char *id);
// A list editor's entries: CR LF and LF become "||", the text is cut there, empty pieces go
// (pieces are not trimmed, so a line of blanks is an entry).
QStringList listLines(const QString &text);
// The posts of a text with a position: one per non-blank piece, its files and its position picked
// in turn over the whole job.
QList<Betch::PositionedPost> positionedPosts(const QString &text, const QString &files, int perPost,
                                             const QString &position);
// The page-creation lists: "Number does not match" unless the names, categories and avatars are
// as many (and some), and every optional list and the covers are empty or as many; else empty.
QString pageCreateMismatch(const QJsonObject &form);
QList<Betch::PageRecord> pageRecords(const QJsonObject &form);

} // namespace Batch::Publish
