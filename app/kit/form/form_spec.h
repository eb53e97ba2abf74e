// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// Widget-free: a screen declares its form as a table of these, and FormBuilder draws it.

#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>

class FormState;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// What a field edits, and so the JSON its value takes:
//   Text, MultilineText   text
//   Number                a whole number (decimals 0) or a real number, within min and max
//   Switch                true or false, drawn as a check box or as an on/off switch (switchLook)
//   SingleChoice          the value of the chosen option (null while none is chosen)
//   Segments              as SingleChoice, drawn as a row of segments instead of a drop-down
//   MultipleChoice        the list of the ticked options' values, in option order
//   DateTime              seconds since 1970 (null while none is set)
//   TimeRange             ["HH:mm", "HH:mm"]: start and end of a daily window
//   File                  the path of a local file (empty while none is chosen)
//   Custom                whatever the row's own editor (FieldSpec::make) edits
enum class FieldKind {
    Text,
    MultilineText,
    Number,
    Switch,
    SingleChoice,
    Segments,
    MultipleChoice,
    DateTime,
    TimeRange,
    File,
    Custom
};

// A text read when it is shown: a message accessor (`S::device`) follows a language switch; a
// text the back-end sent is wrapped in a lambda.
using FieldText = std::function<QString()>;

// A mark drawn inside a field, before its text (a map before a place, a numbers sign before a
// count): one glyph of the icon fonts, in the grey of the fields' glyphs.
struct FieldMark
{
    enum class Face {
        FontAwesome,
        Material
    };
    char32_t glyph = 0; // none: no mark
    Face face = Face::FontAwesome;
};

struct FieldOption
{
    QJsonValue value{};
    FieldText label{};
};

// Reports an edit that the row's own editor made; the form's value takes it.
using FormEdit = std::function<void(const QJsonValue &)>;

// A row's editor: the widget placed in the form, how it shows a value that came from elsewhere
// (the owner's FormState::setValue, a reset), and how its own texts follow a language switch.
// The builder never calls `show` for the edits the editor reported itself.
struct FormEditor
{
    QWidget *widget = nullptr;
    std::function<void(const QJsonValue &)> show{};
    std::function<void()> retranslate{};
    // Reports now an edit the editor holds back (a long text whose typing has not rested yet).
    std::function<void()> settle{};
};

// A built row, as its hook (FieldSpec::decorate) sees it.
struct FormRow
{
    QString id;
    QLabel *caption = nullptr;            // null in a row that spans the form
    QVBoxLayout *captionColumn = nullptr; // the caption's cell: controls added here stand under it
    QWidget *editor = nullptr;
    QHBoxLayout *line = nullptr; // the editor's line: controls added here stand beside it
    FormState *state = nullptr;
};

// One row of a form. Rows are told apart by `id`, their key in the form's value; a row without
// an id (a rule, a gap) holds no value.
struct FieldSpec
{
    // Switch: a check box, or the on/off switch of a track with its knob.
    enum class SwitchLook {
        Tick,
        Toggle
    };
    // What the row stands on: the form's own ground, or a white tile behind its caption and its
    // editor, on which a text editor has a light ground of its own and a note is a subtitle.
    enum class Ground {
        Form,
        Tile
    };

    QString id{};         // the field's key in the form's value
    FieldText labelKey{}; // its caption
    FieldKind kind = FieldKind::Text;
    QList<FieldOption> options{}; // SingleChoice and MultipleChoice
    QJsonValue def{};             // the value while nothing else was set; none: the kind's empty value
    // The field's error for a value, or an empty text when the value is fine.
    std::function<QString(const QJsonValue &)> check{};
    double min = 0;      // Number
    double max = 999999; // Number
    int decimals = 0;    // Number: 0 stores whole numbers
    FieldText placeholder{}; // Text, MultilineText, File: the grey text of an empty editor
    FieldText note{};        // a grey line under the editor: what the field is for
    int lines = 0;           // MultilineText: the editor's height in lines (0: four)
    FieldMark mark{};        // Text, MultilineText: the mark at the editor's start, inside it
    bool hidden = false;     // built, but shown only once FormState::setHidden(id, false)
    bool enabled = true;     // false: shown, not editable
    bool span = false;       // no caption: the editor takes the whole width (a rule, a gap, a note)
    int gapAfter = 0;        // extra room under the row
    // Custom: makes the row's editor, which reports its edits through `edit`.
    std::function<FormEditor(const FormEdit &edit, QWidget *parent)> make{};
    // Runs once the row is built: a mask, a button beside the editor, a caption's font.
    std::function<void(const FormRow &row)> decorate{};
    SwitchLook switchLook = SwitchLook::Tick; // Switch
    Ground ground = Ground::Form;
    int height = 0; // Tile: the row's least height (a caption of several lines makes it taller)
};

// Rows under one heading. The first section of a form may go without a title; a later one
// without a title is set off by a plain rule.
struct FormSection
{
    FieldText title{};
    QList<FieldSpec> rows{};
};

// A whole form: its sections, drawn in order as one column whose captions align across every
// section.
struct FormSpec
{
    QList<FormSection> sections{};
    int captionMaxWidth = 0; // a caption wider than this wraps (0: captions never wrap)

    // Every row of every section, in order.
    QList<FieldSpec> fields() const
    {
        QList<FieldSpec> out;
        for (const FormSection &section : sections)
            out += section.rows;
        return out;
    }
};
