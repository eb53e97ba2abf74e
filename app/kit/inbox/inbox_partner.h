// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/tables/sys_languages.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

struct InboxConversation;
class QWidget;

// A small mark of the header: a glyph in its colour, or the flag of a telephone number's country.
struct InboxMark
{
    QString name;       // its object name
    char32_t glyph = 0; // none: the flag of `number`'s country
    int size = 16;      // the glyph's size, or the flag's height
    QColor color{};
    QString tip{};
    QString number{};
};

// A button of the header or the composer: its glyph and tooltip, and what a click does on the
// conversation (`over` is the widget for overlays and toasts).
struct InboxButton
{
    QString name; // its object name
    char32_t glyph = 0;
    QString (*tip)() = nullptr;
    std::function<void(const InboxConversation &, QWidget *over)> run;
    // A button of words in place of the glyph ("Connect", say).
    QString (*text)() = nullptr;
    // A tooltip of the record's own (a place's coordinates, say), where `tip` gives none.
    QString recordTip{};
};

// A picker of the language a conversation's incoming texts are translated into, of its kind of
// conversation.
struct InboxLanguagePick
{
    QString name; // its object name
    SysLanguages::Conversation kind = SysLanguages::Conversation::Im;
};

// A text of the record among the header's tools: plain, or white on a badge of its colour.
struct InboxLabel
{
    QString name; // its object name
    QString text;
    QColor badge{}; // none: plain text
};

// A tool of the header's or the composer's row.
using InboxTool = std::variant<InboxButton, InboxLanguagePick, InboxLabel>;

// What the header's tile shows of the partner beyond its name and picture. The shell draws it all.
struct InboxPartner
{
    // The name's tooltip, and the marks after the name.
    QString tip{};
    QList<InboxMark> marks{};
    // The line under the name, with a mark in front of its text, in place of the latest message's
    // time (none: that time).
    std::optional<QString> line{};
    std::optional<InboxMark> lineMark{};
    // What a click on the names opens (the partner's own page); none: the names are plain text.
    std::function<void()> open{};
    // The button at the tile's right end.
    std::optional<InboxButton> trailing{};
    // Right after the tile: the picker of the language the partner's texts are translated into, as
    // wide as the chosen language's name.
    std::optional<InboxLanguagePick> receiveLanguage{};
};
