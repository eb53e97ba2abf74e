// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class QLineEdit;

// The field's clear button, made with the field's first text rather than at once: the style looks
// its picture up in the icon theme when the button is made, and the button only shows over text,
// so a search field built at start (empty) does not pay for the lookup before the first paint.
// Once made the button stays, as with QLineEdit::setClearButtonEnabled.
void enableClearButtonOnText(QLineEdit *field);
