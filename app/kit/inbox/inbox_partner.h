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

// A small mark of the header: a glyph in its colour, or the flag of a country: the one `country`
// names (a two-letter code), else the one of a telephone number's calling code.
struct InboxMark
{
    QString name;       // its object name
    char32_t glyph = 0; // none: a flag
    int size = 16;      // the glyph's size, or the flag's height
    QColor color{};
    QString tip{};
    QString number{};
    QString country{};
};

// A button of the header or the composer: its glyph and tooltip, and what a click does on the
// conversation (`over` is the widget for overlays and toasts).
struct InboxButton
{
    QString name; // its object name
    char32_t glyph = 0;
    QString (*tip)() = nullptr;
    std::function<void(const InboxConversation &, QWidget *over)> run;
    // A button of words ("Connect", say), after the glyph when one is given.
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

// A round picture of the record among the header's tools (the colleague who serves the partner,
// say), from its address in the user's file store, in a ring of its colour.
struct InboxPicture
{
    QString name; // its object name
    QString picture;
    int width = 52;
    int border = 0;
    QColor borderColor{};
};

// A tool of the header's or the composer's row.
using InboxTool = std::variant<InboxButton, InboxLanguagePick, InboxLabel, InboxPicture>;

// The partner's face at the front of the header's tile: a glyph in a round well (its tip over the
// well), a small picture over the well's left edge, and a presence dot at its lower right.
struct InboxFace
{
    QString name; // its object name
    char32_t glyph = 0;
    QString tip{};
    // The picture's address; none: no picture (an empty address shows the person mark).
    std::optional<QString> picture{};
    // The dot: green while online, grey otherwise; none: no dot.
    std::optional<bool> online{};
};

// What the header's tile shows of the partner beyond its name and picture. The shell draws it all.
struct InboxPartner
{
    // The face in front of the names.
    std::optional<InboxFace> face{};
    // The name's tooltip, a text on a badge before the name, and the marks after the name.
    QString tip{};
    std::optional<InboxLabel> badge{};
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
