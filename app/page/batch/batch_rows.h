// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "batch_spec.h"
#include "kit/form/form_spec.h"

#include <QCoro/QCoroTask>

#include <functional>

class QLabel;
class QToolButton;
class QWidget;

// The kinds of row a batch screen's form is made of: the frame's own rows and the rows of the
// screens' own sections. A screen that needs a row none of these draws adds a kind here; a table
// file never builds a widget of its own.
namespace BatchRows {

// A multi-line text with a paste button under its caption that replaces the whole text.
FieldSpec pasteText(const QString &id, MessageText label, MessageText hint, int lines);
// The same for a long list (a hundred thousand lines pasted at once), in an editor with line
// numbers of a fixed height: a long paste is taken in over several turns of the event loop, and a
// long text is reported once the typing rests (`ListTextEdit`).
FieldSpec pasteList(const QString &id, MessageText label, MessageText hint, int height);
// The same in the code editor with line numbers, of a fixed height.
FieldSpec pasteCode(const QString &id, MessageText label, MessageText hint, int height);
// A multi-line text under its caption, the content's hint as its placeholder.
FieldSpec textLines(const QString &id, MessageText label, int lines);
// A one-line text with a paste button beside it that replaces the whole text.
FieldSpec pasteLine(const QString &id, MessageText label, MessageText hint);
// A one-line text with a Font Awesome glyph before the text, inside the field.
FieldSpec glyphLine(const QString &id, MessageText label, char32_t glyph);
// The marks inside the fields: a map before a place, the numbers sign before a count, a letter
// before a text.
FieldMark mapMark();
FieldMark numbersMark();
FieldMark textMark();
// Where a post is placed ("Position"): "==sep==" variants in three lines, under the map mark.
FieldSpec positionLines();
// Files of the resource library with the attachment's extensions; the form holds their digests.
// The picker is named `objectName` (the id when empty).
FieldSpec files(const QString &id, const Batch::Attachment &attachment, const QString &objectName = QString());
// The digests of such a row's value, joined by ",".
QString digests(const QJsonValue &files);
// How many of the files go with each post or message: a one-line text, 1 at opening.
FieldSpec filesEach(const QString &id);

// A one-line number field with its caption above it, as the pacing fields are drawn; its editor
// is named "<id>Field" and its value is the text as typed. A time in seconds shows a timer before
// the text, a count the numbers sign.
enum class FieldIcon {
    None,
    Timer,
    Numbers
};
struct NumberField
{
    QString id;
    QString def;
    MessageText caption = nullptr;
    FieldIcon icon = FieldIcon::None;
};
FieldSpec number(const NumberField &field);
// Two such fields side by side in one row (a smallest and a largest value).
FieldSpec numberPair(const NumberField &first, const NumberField &second);

// One on/off switch (a track with its knob), its caption in the caption column; its value is the
// switch's truth value.
FieldSpec switchRow(const QString &id, MessageText label, bool on);
// Two on/off switches side by side in one row, listed as the row's options (each switch's id and
// caption), each with its bold caption before it; each value is the switch's truth value. The
// switches are named after their ids, the captions "<id>_caption".
FieldSpec switchPair(const FieldOption &first, bool firstOn, const FieldOption &second, bool secondOn);

// A whole hour of the day: a button showing the chosen "HH:00", its menu the 24 hours.
FieldSpec hourChoice(const QString &id, MessageText label, const QString &def, const QString &objectName);

// A short script of steps: a note and one button per kind of step on the left, the steps on the
// right, each with a button that takes it out again. A button asks for its step (nothing added
// when the answer is empty); the value is the steps as a list of texts.
struct StepKind
{
    MessageText label = nullptr;
    QString objectName;
    std::function<QCoro::Task<QString>(QWidget *context)> ask;
};
struct StepList
{
    QString objectName; // the card's
    QString stepsName;  // the steps' column's
    MessageText note = nullptr;
    QList<StepKind> kinds;
    std::function<QString(const QString &step)> stepText; // a step as listed; empty: not listed
};
FieldSpec stepList(const QString &id, const StepList &list);

// The frame's own rows.
// The run mode: "once" and "all" as two segments, with the row's own titles when it has them.
FieldSpec runMode(const QString &def, MessageText onceLabel, MessageText allLabel);
// The "Frequency limit": one or all, handed to the builder as `ed`.
FieldSpec scope();
// The activity window: two buttons showing the start and the end as "HH:mm"; each opens a time
// picker on the whole hour at or after its value. The value is the two times as texts.
FieldSpec window();
// The start day as a date text, with a calendar; today at opening.
FieldSpec startDay();
// The seconds since midnight of a window time ("HH:mm"), 0 when it is none.
qint64 secondsOf(const QJsonValue &time);

// The pieces the frame's fixed rows are drawn with, as the rows above draw theirs.
QToolButton *pasteButton(QWidget *parent);
QString clipboardText(); // empty when the clipboard holds no text
// The count of the ticked rows beside a list's heading ("tickedBadge"), white on green.
QLabel *tickedBadge(QWidget *parent);

} // namespace BatchRows
