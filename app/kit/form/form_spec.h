// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// Widget-free: a screen declares its form as a table of these, and FormBuilder draws it.

#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>

// What a field edits, and so the JSON its value takes:
//   Text, MultilineText   text
//   Number                a whole number (decimals 0) or a real number, within min and max
//   Switch                true or false
//   SingleChoice          the value of the chosen option (null while none is chosen)
//   MultipleChoice        the list of the ticked options' values, in option order
//   DateTime              seconds since 1970 (null while none is set)
//   TimeRange             ["HH:mm", "HH:mm"]: start and end of a daily window
//   File                  the path of a local file (empty while none is chosen)
enum class FieldKind {
    Text,
    MultilineText,
    Number,
    Switch,
    SingleChoice,
    MultipleChoice,
    DateTime,
    TimeRange,
    File
};

// A text read when it is shown: a message accessor (`S::device`) follows a language switch; a
// text the back-end sent is wrapped in a lambda.
using FieldText = std::function<QString()>;

struct FieldOption
{
    QJsonValue value{};
    FieldText label{};
};

struct FieldSpec
{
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
};
