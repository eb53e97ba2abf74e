// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/wa_message.h"
#include "model/whatsapp_card_model.h"
#include "model/whatsapp_model.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a message template holds: one WhatsApp message written as JSON. The template editors
// edit one message; each part editor writes its own part and sets the message's kind to its own,
// leaving the other parts as they are, so the receiver uses the part that the kind names.
namespace WsTemplateContent {

using MessageText = QString (*)();

// One kind the editors know: its code, the toggle's label (none for the advanced message, which
// has no toggle) and the part editor's screen name.
struct Kind
{
    qint64 code;
    MessageText label;
    const char *editor;
};

inline constexpr qint64 Advanced = 100;

// TEXT, IMG, CONTACTS, FILE (the toggles, in order), then the advanced message.
const QList<Kind> &kinds();
// The entry of a code; none for a code no editor knows.
const Kind *kindOf(qint64 code);

// A message with no parts: kind 0, empty ids, no time, not typing, no quote.
WsMessage newMessage();
// The template's content text: the message's JSON object.
QString contentText(const WsMessage &message);
// The message a stored content holds; a new message when it is no readable message.
WsMessage openContent(const QString &content);
// A text read as a whole message (the advanced editor); none when it is not one.
std::optional<WsMessage> readMessage(const QString &text);

// Each writes its part and sets the kind to its own.
void setText(WsMessage &message, const QString &text);
void setImage(WsMessage &message, const WsMessageImage &image);
void setDocument(WsMessage &message, const WsMessageDocument &document);
void setContact(WsMessage &message, const WsMessageContactItem &contact);

// The part a part editor starts from: the message's own, or an empty one.
WsMessageImage imageOf(const WsMessage &message);
WsMessageDocument documentOf(const WsMessage &message);
WsMessageContactItem contactOf(const WsMessage &message);

// A contact typed into the contacts editor's form.
struct ContactInput
{
    QString nickname;
    QString lastName;
    QString firstName;
    QString company;
    QString number;
};

enum class AddResult {
    Added,
    Missing,   // the nickname, company or number is blank
    BadNumber, // not digits, or shorter than the card writer needs
};

// The fewest digits a card's number may have: the card writer groups them as 2, 5 and the rest.
inline constexpr int ShortestNumber = 7;

// Appends the typed contact as a card (its texts as typed); the part takes the name of its first
// entry.
AddResult addContact(WsMessageContactItem &part, const ContactInput &input);
// Appends one card per business card, in order. A card whose number is too short for a vCard is
// skipped and the rest go on; the skipped cards' nicknames are returned.
QStringList importCards(WsMessageContactItem &part, const QList<WhatsappCardModel> &cards);
// Removes every entry with this vCard text.
void removeContact(WsMessageContactItem &part, const QString &vcard);
// An entry's row: title and subtitle, or nothing when its vCard holds no phone.
struct ContactRow
{
    QString title;
    QString subtitle;
};
std::optional<ContactRow> contactRow(const WsMessageContactDetail &entry);

// A file of the resource library as the message's media address: the signed-in user's static
// address, "/upload/" and the file's path.
QString uploadUrl(const QString &path);
// The MIME type named by the path's extension (compared in lower case); empty when it has none
// or the extension is unknown.
QString mimeTypeOf(const QString &path);
// The digest a media address names: its last segment cut before the first "_" and, for a
// document, also before the first ".".
QString digestOf(const QString &url, bool cutAtDot);

} // namespace WsTemplateContent
