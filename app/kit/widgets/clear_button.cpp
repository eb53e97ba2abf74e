// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "clear_button.h"

#include <QLineEdit>

// Turns the button on at once for a field that already has text, else waits for textChanged.
void enableClearButtonOnText(QLineEdit *field)
{
    if (!field->text().isEmpty()) {
        field->setClearButtonEnabled(true);
        return;
    }
    // The field is also the connection's context, so the lambda cannot outlive it.
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString &text) {
        if (!text.isEmpty() && !field->isClearButtonEnabled())
            field->setClearButtonEnabled(true);
    });
}
