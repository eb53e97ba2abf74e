// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

class QPoint;
class QWidget;

// Tool tips of outside text (names, file names, hosts, messages). A tool tip guesses rich text
// from its text, so a name holding tags would be drawn as HTML, and nested tables or a huge text
// stall or crash the layout. These give the text as it is, escaped, and bounded in length, with
// long words given places to break.
namespace PlainTip {

// Longest text a tool tip shows; a longer one is cut and ends with an ellipsis.
inline constexpr int MaxLength = 500;

// The tool tip for `text`, shown exactly as written: the text itself when a tool tip would not
// take it for rich text, else its escaped form; empty for an empty text.
QString of(const QString &text);

// Shows `text` as a tool tip at `at` over `widget`, as written.
void show(const QPoint &at, const QString &text, QWidget *widget);

} // namespace PlainTip

namespace PlainText {

// `text` where a word longer than `longest` characters may break after any of its characters (a
// zero-width space between them), so that a wrapping label keeps it within its room; what it
// shows reads the same.
QString breakLongWords(const QString &text, int longest = 30);

// Longest text a chat bubble lays out.
inline constexpr qsizetype MaxBubbleLength = 20'000;

// A message text as a bubble shows it: cut after MaxBubbleLength characters (with an ellipsis)
// and its long words given places to break, so nothing runs out of the bubble.
QString bubble(const QString &text);

} // namespace PlainText
