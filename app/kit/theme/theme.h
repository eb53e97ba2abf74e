// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/tables/material_colors.h"

#include <QColor>
#include <QString>

class QApplication;
class QWidget;

// The edition's look: its colours by role, and the application style sheet (the resource
// :/theme/theme.qss, which spells the same colours for the selectors). Widgets pick a style by
// object name (#Primary, #Link, #PageTitle, #Muted) or by a named text style (setTextStyle) rather
// than setting style sheets of their own.
namespace Theme {

inline const QColor Primary = QColor::fromRgba(Material::Indigo);    // buttons, links, chosen items
inline const QColor Ink = QColor::fromRgba(Material::BlueGrey900);   // titles
inline const QColor Text = QColor(0x33, 0x33, 0x33);                 // table and pager text
inline const QColor Icon = QColor::fromRgba(Material::BlueGrey800);  // plain glyphs (back arrow)
inline const QColor Muted = QColor::fromRgba(Material::BlueGrey300); // hints, empty states
inline const QColor FieldGlyph = QColor::fromRgba(Material::BlueGrey400); // glyphs inside form fields
inline const QColor Disabled = QColor(0xBD, 0xBD, 0xBD);             // greyed glyphs
inline const QColor Line = QColor::fromRgba(Material::Grey300);      // separators
inline const QColor Row = QColor(0xEF, 0xF3, 0xF6);                  // table heading, ticked rows, page
inline const QColor Online = QColor::fromRgba(Material::Green);
inline const QColor Offline = QColor::fromRgba(Material::BlueGrey200);
inline const QColor WhatsApp = QColor(0x25, 0xD3, 0x66); // the WhatsApp brand green
inline const QColor Danger = QColor::fromRgba(Material::Red); // field errors, failures

// The text styles the style sheet names, for widgets whose object name tells them apart already.
enum class TextStyle {
    Muted,        // a hint, a caption, an empty state: the Muted colour
    Danger,       // an error, a destructive action (a list's Delete too): the Danger colour
    Heading,      // a form's heading: 18 px, bold, the Ink colour
    Title,        // a panel's own title beside its controls: 17 px, bold
    Success,      // a state that is on or done: the Online colour
    Overlay,      // a text on a dark overlay: white, with no background of its own
    OverlayTitle, // the title of a dark overlay: white, bold, with no background of its own
};

// Gives the widget a named text style of the style sheet (its `textStyle` property).
void setTextStyle(QWidget *widget, TextStyle style);

// The colour as a style-sheet value ("#3f51b5").
QString css(const QColor &color);

// The application style sheet, as the resource holds it.
QString styleSheet();

// Gives the application the edition's style sheet.
void apply(QApplication &app);

} // namespace Theme
