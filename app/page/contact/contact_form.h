// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class QLineEdit;
class QVBoxLayout;
class QWidget;

// The fields of one contact's form (a phone's contact, a browser device's WhatsApp contact).
namespace ContactForm {

struct Fields
{
    QLineEdit *name = nullptr;   // object name "nickname"
    QLineEdit *number = nullptr; // object name "phone"
};

// The name and number fields, each with its mark before it and its caption after it, in a column
// at most 400 px wide, centred in `column` below what it holds.
Fields addNameAndNumber(QWidget *page, QVBoxLayout *column);

} // namespace ContactForm
