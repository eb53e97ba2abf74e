// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/contact_model.h"
#include "util/text/clock.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QPixmap>
#include <QString>

class QWidget;

// What every screen that shows a contact shows of it (avatar address, country, time of the last
// message, state, mute mark, category marks) and the per-contact switches (mute, category). A chat
// is named by the browser device whose WhatsApp account holds it and the contact's number.
namespace AndroidContactExt {

// The device id and the number in decimal joined by ":", the contact's key in the box `contact`.
QString chatKey(const ContactModel &contact, qint64 device);

// "<static_url>/avatar/<number>.png" of the signed-in user.
QString wsAvatarUrl(const ContactModel &contact);

// The two-letter code of the country whose dialling code is the longest prefix of the number;
// empty when none matches.
QString countryCode(const ContactModel &contact);
// The flag of the contact's country, `height` high and 1.35 times as wide in a thin grey frame; a
// null pixmap when no country matches. For painting in table rows.
QPixmap countryFlag(const ContactModel &contact, int height = 10, qreal ratio = 1.0);
// The same flag as a view; a view of no size when no country matches.
QWidget *getCountryIcon(const ContactModel &contact, int height = 10, QWidget *parent = nullptr);
// "English name/Chinese name" of the contact's country; empty when none matches.
QString getCountryText(const ContactModel &contact);

// The date of the chat's newest message ("Today", "Yesterday" or day/month/two-digit year);
// empty when the chat has no message or its newest one is not stored.
QString lastMsgTime(const ContactModel &contact, qint64 device, const Tools::Clock &clock = Tools::Clock::system());

// "synced", "pending upgrade", "pending deleted", else "unknown:" and the value. The texts are
// those of the language active at the first use.
QString statueDesc(const ContactModel &contact);

// A crossed bell and a 5-point gap while the chat is muted; otherwise an empty view of no size.
QWidget *getMuteWidget(const ContactModel &contact, qint64 device, QWidget *parent = nullptr);

// The category of the contact in the box `contactCategory`: its name (empty when not there) and
// colour.
QString categoryName(const ContactModel &contact);
QColor categoryColour(const ContactModel &contact);
// The label mark, `size` large, in the category's colour; null without a category.
QPixmap categoryIcon(const ContactModel &contact, int size = 18, qreal ratio = 1.0);
// The label mark with the category's name as tooltip; an empty view of no size without category.
QWidget *getCategoryWidget(const ContactModel &contact, QWidget *parent = nullptr);
// A chip: the label mark and the category's name (16 px, cut with an ellipsis); an empty view of
// no size without category.
QWidget *getCategoryBigWidget(const ContactModel &contact, QWidget *parent = nullptr);

// Takes the chat into `chat_mute`, or out of it, and has its views redrawn.
void toggleMute(const ContactModel &contact, qint64 device);

// Takes the chat into `pin`, or out of it, then puts this device's pinned chats first in its chat
// list and in the recent chats and has the contact's views redrawn.
void togglePin(const ContactModel &contact, qint64 device);
// The indigo "Pin" ribbon over the top-start corner of the contact's card, shown while the chat is
// pinned (it follows `pin`).
QWidget *getPinDecoration(const ContactModel &contact, qint64 device, QWidget *card);

// Asks for a category with the contact's own ticked and moves the contact there on the back-end;
// on success a stored record of the chat carries it and the outcome is told. A cancelled picker
// changes nothing; a failure is told and changes nothing.
QCoro::Task<> changeCategory(ContactModel contact, qint64 device, QWidget *context);

} // namespace AndroidContactExt
