// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/tables/table_sheet.h"

#include <QList>

#include <functional>

class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The forms of the contact screens: their head, and the fields of one contact's form (a phone's
// contact, a browser device's WhatsApp contact).
namespace ContactForm {

// The form's column over the whole page (margins 16 and 12 px) under its head: the title at the
// left, at the right the page's own buttons (made before, so that they come first in the focus
// chain) and the Submit button, which runs `submit`.
struct Head
{
    QVBoxLayout *column = nullptr;
    QPushButton *submit = nullptr;
};
Head addHead(QWidget *page, MessageText title, std::function<void()> submit, const QList<QWidget *> &buttons = {});

struct Fields
{
    QLineEdit *name = nullptr;   // object name "nickname"
    QLineEdit *number = nullptr; // object name "phone"
};

// `body` centred in `column` at its top, taking the height left (its stretch in the row given).
void addCentred(QVBoxLayout *column, QWidget *body, int stretch = 1);

// The name and number fields, each with its mark before it and its caption after it, in a column
// at most 400 px wide, centred in `column` below what it holds.
Fields addNameAndNumber(QWidget *page, QVBoxLayout *column);

} // namespace ContactForm
