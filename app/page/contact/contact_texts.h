// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/columns.h"
#include "model/contact_model.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// What the contact screens show of a contact and of its category.
namespace ContactTexts {

// "Take the initiative to add", "Passive addition", "system default"; the bare value otherwise.
QString sourceText(qint64 source);
// The name of the category as held in the box `contactCategory`; empty when it is not there.
QString categoryName(qint64 groupId);
// A category's colour text as a colour: "#" dropped, six digits opaque, empty text indigo.
QColor categoryColour(const QString &text);
// The colour as the categories store it: eight upper-case digits AARRGGBB.
QString colourText(const QColor &colour);
// A decimal whole number with blanks around it and one sign allowed; nothing when it is none.
std::optional<qint64> wholeNumber(const QString &text);
// The contact an editor sends for the typed name and number: a copy of `contact` when it changes
// one, else a new contact of the signed-in user; none when the name is empty or the number is not
// a whole number.
std::optional<ContactModel> typedContact(const std::optional<ContactModel> &contact, const QString &name,
                                         const QString &number);

// The phone cell: the country's flag, "+" and the number, and the WhatsApp mark when registered.
Column<ContactModel> phoneColumn(int width = 220);
// The category cell: the category's mark and name from the box, the name as the tip.
Column<ContactModel> categoryColumn(int width = 110);

} // namespace ContactTexts
