// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "form_spec.h"
#include "form_state.h"

#include <QJsonObject>

class QWidget;

// A built form: the widget to place, and its state, which owns the value (keyed by field id), the
// change signal (FormState::changed), the applied value, the dirty flag and the hidden rows.
struct Form
{
    QWidget *widget = nullptr;
    FormState *state = nullptr; // a child of widget

    QJsonObject value() const { return state->value(); }
    // Checks every shown field; the first error shows under its field. True when there is none.
    bool validate() const { return state->validate(); }
    // Shows or hides a row: its caption, editor, note and error. Its value stays in the form.
    void setHidden(const QString &id, bool hidden) const { state->setHidden(id, hidden); }
};

namespace FormBuilder {

// Draws the sections in order as one grid: captions in the first column, so that every editor of
// the form starts at one place whatever its section, and each editor in the second with its note
// and room for its error under it. A section's title heads it as a labelled rule. The editors
// start from `applied` (defaults where it has no value); each editor is named after its field id,
// its caption "<id>_caption" and its error "<id>_error", for the screens' tests.
Form build(FormSpec spec, const QJsonObject &applied = {}, QWidget *parent = nullptr);

// A form of one untitled section.
Form build(QList<FieldSpec> fields, const QJsonObject &applied = {}, QWidget *parent = nullptr);

} // namespace FormBuilder
