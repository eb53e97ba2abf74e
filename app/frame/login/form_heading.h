// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The heading row of the sign-in and registration forms: the form's icon (a Font Awesome glyph),
// its title and, at the right, a link to another form's route. The form sets the texts.
struct FormHeading
{
    QLabel *title;
    QPushButton *link;
    QHBoxLayout *row;
};

FormHeading formHeading(QWidget *form, char32_t glyph, char32_t linkGlyph, int linkSize, const QString &linkRoute);
