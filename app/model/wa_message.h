// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QList>
#include <QString>

#include <optional>

// One WhatsApp message of a device's chat, and its parts. The envelope carries at most one content
// part of each kind and, optionally, a copy of the message it quotes. Members that may hold no
// value are std::optional; their initial values are the ones the box reader gives a missing field.
// In JSON every member, wherever it sits, takes only a value of its own kind: a text given as a
// number, a part given as a text or a contact list holding a non-object fails the whole message.

// A file in the back-end's resource store: `url` is its MD5 key; `md5_file_name` the device's own
// reference, whose text before the first "|" names the file when the device is asked to upload it.
struct WsMessageMedia
{
    QString url;
    std::optional<QString> md5FileName;
    MV_RECORD(WsMessageMedia, 17,
              MV_FIELD(url, "url", 0, Record::Required | Record::Strict),
              MV_FIELD(md5FileName, "md5_file_name", 1, Record::Strict))
};

struct WsMessageConversation
{
    QString text;
    MV_RECORD(WsMessageConversation, 12, MV_FIELD(text, "text", 0, Record::Required | Record::Strict))
};

struct WsMessageImage
{
    WsMessageMedia image;
    std::optional<QString> caption;
    MV_RECORD(WsMessageImage, 14,
              MV_FIELD(image, "image", 0, Record::Required | Record::Strict),
              MV_FIELD(caption, "caption", 1, Record::Strict))
};

struct WsMessageVideo
{
    WsMessageMedia video;
    std::optional<QString> mimetype;
    std::optional<QString> caption;
    std::optional<bool> gifPlayback;
    MV_RECORD(WsMessageVideo, 19,
              MV_FIELD(video, "video", 0, Record::Required | Record::Strict),
              MV_FIELD(mimetype, "mimetype", 1, Record::Strict),
              MV_FIELD(caption, "caption", 2, Record::Strict),
              MV_FIELD(gifPlayback, "gifPlayback", 3, Record::Strict))
};

struct WsMessageAudio
{
    WsMessageMedia audio;
    std::optional<QString> mimetype;
    MV_RECORD(WsMessageAudio, 9,
              MV_FIELD(audio, "audio", 0, Record::Required | Record::Strict),
              MV_FIELD(mimetype, "mimetype", 1, Record::Strict))
};

struct WsMessageDocument
{
    WsMessageMedia document;
    QString mimetype;
    std::optional<QString> fileName;
    std::optional<QString> caption;
    MV_RECORD(WsMessageDocument, 13,
              MV_FIELD(document, "document", 0, Record::Required | Record::Strict),
              MV_FIELD(mimetype, "mimetype", 1, Record::Required | Record::Strict),
              MV_FIELD(fileName, "fileName", 2, Record::Strict),
              MV_FIELD(caption, "caption", 3, Record::Strict))
};

struct WsMessageSticker
{
    WsMessageMedia sticker;
    MV_RECORD(WsMessageSticker, 18, MV_FIELD(sticker, "sticker", 0, Record::Required | Record::Strict))
};

struct WsMessageLocationItem
{
    double degreesLatitude = 0.0;
    double degreesLongitude = 0.0;
    MV_RECORD(WsMessageLocationItem, 16,
              MV_FIELD(degreesLatitude, "degreesLatitude", 0, Record::Required | Record::Strict),
              MV_FIELD(degreesLongitude, "degreesLongitude", 1, Record::Required | Record::Strict))
};

struct WsMessageLocation
{
    WsMessageLocationItem location;
    MV_RECORD(WsMessageLocation, 15, MV_FIELD(location, "location", 0, Record::Required | Record::Strict))
};

// One shared contact: its vCard text and its name.
struct WsMessageContactDetail
{
    QString vcard;
    QString displayName;
    MV_RECORD(WsMessageContactDetail, 11,
              MV_FIELD(vcard, "vcard", 0, Record::Required | Record::Strict),
              MV_FIELD(displayName, "displayName", 1, Record::Required | Record::Strict))
};

struct WsMessageContactItem
{
    QString displayName; // the card's title
    QList<WsMessageContactDetail> contacts;
    MV_RECORD(WsMessageContactItem, 20,
              MV_FIELD(displayName, "displayName", 0, Record::Required | Record::Strict),
              MV_FIELD(contacts, "contacts", 1, Record::Required | Record::Strict))
};

struct WsMessageContact
{
    WsMessageContactItem contacts;
    MV_RECORD(WsMessageContact, 10, MV_FIELD(contacts, "contacts", 0, Record::Required | Record::Strict))
};

// The sender inside a group.
struct WsMessageParticle
{
    QString name;
    qint64 number = 0;
    MV_RECORD(WsMessageParticle, 41,
              MV_FIELD(name, "name", 0, Record::BoxRequired | Record::Strict),
              MV_FIELD(number, "number", 1, Record::BoxRequired | Record::Strict))
};

// Kind codes of `mtype`.
namespace WsKind {
inline constexpr qint64 Text = 0;
inline constexpr qint64 Image = 1;
inline constexpr qint64 Contact = 2;
inline constexpr qint64 Location = 3;
inline constexpr qint64 Sticker = 4;
inline constexpr qint64 Document = 5;
inline constexpr qint64 Audio = 6;
inline constexpr qint64 Video = 7;
} // namespace WsKind

// The members every message and every quoted copy share (box fields 0 to 15).
struct WsMessageBody
{
    QString id;
    QString hid; // the device's own account, a personal JID
    QString cid; // the chat: the partner's personal JID or the group's JID
    std::optional<WsMessageParticle> particle;
    bool inout = false; // true: received by the device
    qint64 mtype = 0;
    std::optional<qint64> status;
    std::optional<qint64> time = 0; // Unix seconds
    std::optional<WsMessageConversation> conversation;
    std::optional<WsMessageContact> contact;
    std::optional<WsMessageImage> image;
    std::optional<WsMessageDocument> document;
    std::optional<WsMessageAudio> audio;
    std::optional<WsMessageSticker> sticker;
    std::optional<WsMessageVideo> video;
    std::optional<WsMessageLocation> location;

    MV_FIELD_GROUP(WsMessageBody,
                   MV_FIELD(id, "id", 0, Record::Strict),
                   MV_FIELD(hid, "hid", 1, Record::Strict),
                   MV_FIELD(cid, "cid", 2, Record::Strict),
                   MV_FIELD(particle, "particle", 15, Record::Strict),
                   MV_FIELD(inout, "inout", 3, Record::Strict),
                   MV_FIELD(mtype, "mtype", 4, Record::BoxRequired | Record::Strict),
                   MV_FIELD(status, "status", 5, Record::Strict),
                   MV_FIELD(time, "time", 6, Record::Strict),
                   MV_FIELD(conversation, "conversation", 7, Record::Strict),
                   MV_FIELD(contact, "contact", 8, Record::Strict),
                   MV_FIELD(image, "image", 9, Record::Strict),
                   MV_FIELD(document, "document", 10, Record::Strict),
                   MV_FIELD(audio, "audio", 11, Record::Strict),
                   MV_FIELD(sticker, "sticker", 12, Record::Strict),
                   MV_FIELD(video, "video", 13, Record::Strict),
                   MV_FIELD(location, "location", 14, Record::Strict))
};

// The copy of a quoted message; it never keeps a quote of its own.
struct WsMessageQuote : WsMessageBody
{
    MV_RECORD(WsMessageQuote, 167, WsMessageBody::groupFields())
};

struct WsMessage : WsMessageBody
{
    std::optional<bool> typing = false;
    std::optional<QString> quoteChatId = QString();
    std::optional<QString> quoteMessageId = QString();
    std::optional<WsMessageQuote> quoteMessage;

    MV_RECORD(WsMessage, 81,
              WsMessageBody::groupFields(),
              MV_FIELD(typing, "typing", 16, Record::Strict),
              MV_FIELD(quoteChatId, "quoteChatId", 17, Record::Strict),
              MV_FIELD(quoteMessageId, "quoteMessageId", 18, Record::Strict),
              MV_FIELD(quoteMessage, "quoteMessage", 20, Record::Strict))
};
