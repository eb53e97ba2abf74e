// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "form_spec.h"
#include "form_state.h"

#include <QJsonObject>

class QWidget;

// A built form: the widget to place, and its state, which owns the value (keyed by field id), the
// change signal (FormState::changed), the applied value and the dirty flag.
struct Form
{
    QWidget *widget = nullptr;
    FormState *state = nullptr; // a child of widget

    QJsonObject value() const { return state->value(); }
    // Checks every field; the first error shows under its field. True when there is none.
    bool validate() const { return state->validate(); }
};

namespace FormBuilder {

// Draws one row per field, in table order: the caption on the left, the editor on the right and
// room for the field's error under it. The editors start from `applied` (defaults where it has no
// value); each editor is named after its field id, for the screens' tests.
Form build(QList<FieldSpec> fields, const QJsonObject &applied = {}, QWidget *parent = nullptr);

} // namespace FormBuilder
