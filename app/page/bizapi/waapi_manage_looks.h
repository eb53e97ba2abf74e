// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/form_spec.h"
#include "util/tables/table_sheet.h"

#include <Qt>

#include <functional>

class QHBoxLayout;
class QLayout;
class QPixmap;
class QPushButton;
class QString;
class QWidget;

// The looks and helpers the screens of the Business API area share (numbers, contacts, templates).
namespace WaapiManage {

// "Submit" with a check mark.
QPushButton *submitButton(QWidget *parent);
// A form's head: its title, then the submit button at the right end.
QHBoxLayout *head(MessageText title, QPushButton *submit, QWidget *parent);
// The form at the top centre, at most 400 wide; body holds it.
QLayout *centred(QWidget *body, QWidget *form);
// A one-line field with a glyph in front and, when given, a suffix text after it.
std::function<void(const FormRow &)> fieldLooks(char32_t glyph, MessageText suffix,
                                                Qt::InputMethodHints hints = Qt::ImhNone);
// Gives the suffix texts of a form one width, so that its fields end at one place.
void alignSuffixes(QWidget *form);
// The picture of a template header's medium, side pixels square at the screen's ratio: for the
// formats "image", "video", "document" and "location" (exactly so written), a null picture for any
// other.
QPixmap mediaPicture(const QString &format, int side, qreal ratio);
// Sets a text now and again after every change of the interface language, while owner lives.
void liveText(QObject *owner, std::function<void()> set);
// Empties a layout of rows built again: each widget goes out of sight and out of the tree at
// once, and is deleted once the event that asked is over.
void clearLater(QLayout *layout);

} // namespace WaapiManage
