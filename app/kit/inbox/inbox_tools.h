// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "inbox_adapter.h"

class LanguagePicker;
class QPushButton;
class QWidget;

// The widgets of an inbox's described tools, made in one place for the header and the composer.
namespace InboxTools {

// A flat glyph button; a click runs the button's action on the conversation while `over` is there.
QPushButton *button(const InboxButton &spec, const InboxConversation &conversation, QWidget *over, QWidget *parent);
// The picker of the language the conversation's incoming texts are translated into.
LanguagePicker *languagePicker(const InboxLanguagePick &pick, const InboxConversation &conversation, QWidget *parent);
// A mark: a glyph in its colour, or a country's flag.
QWidget *mark(const InboxMark &mark, QWidget *parent);
// The partner's face: the glyph's well, the picture over its left edge, the presence dot.
QWidget *face(const InboxFace &face, QWidget *parent);
// A round picture in its ring.
QWidget *picture(const InboxPicture &picture, QWidget *parent);
// A text of the record, plain or on its badge.
QWidget *label(const InboxLabel &label, QWidget *parent);
// The widget of a tool of any kind.
QWidget *make(const InboxTool &tool, const InboxConversation &conversation, QWidget *over, QWidget *parent);

} // namespace InboxTools
