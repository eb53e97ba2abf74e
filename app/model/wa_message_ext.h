// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "wa_message.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// What a WhatsApp message knows of itself: its JSON form, its keys and its summaries.
namespace WsMessageExt {

inline const QString PersonSuffix = QStringLiteral("@s.whatsapp.net");
inline const QString GroupSuffix = QStringLiteral("@g.us");

// A new message: `typing` false, both quote ids "", every other member none.
WsMessage make(qint64 mtype, const QString &id = {}, const QString &hid = {}, const QString &cid = {},
               bool inout = false, const std::optional<WsMessageParticle> &particle = std::nullopt);

// The JSON reader: an absent key and a null one are alike; numbers are truncated; a value of the
// wrong kind anywhere, or a part without one of its required keys, fails the whole read (throws
// Record::RecordError). Absent `time`, `status`, `typing` and quote ids stay none.
WsMessage fromJson(const QJsonObject &json);
// The same for a quoted copy: the quote keys of the message are ignored.
WsMessageQuote quoteFromJson(const QJsonObject &json);
// The JSON writer: `id`, `hid`, `cid`, `inout` and `mtype` always, the other members only when
// they hold a value; parts write every key (null for none).
QJsonObject toJson(const WsMessage &message);
QJsonObject toJson(const WsMessageQuote &message);
// The compact JSON text of toJson.
QString toJsonText(const WsMessage &message);
// Reads a message's JSON text; nothing when it is not a readable message.
std::optional<WsMessage> parse(const QString &text);
std::optional<WsMessageQuote> parseQuote(const QString &text);

// The key in the box `wsMsg`: md5("<hid>:<cid>:<inout>:<mtype>:<id>") + ":" + time (0 for none).
QString getStoreKey(const WsMessage &message);
// The time a store key ends with; 0 when unreadable.
qint64 storeKeyTime(const QString &storeKey);

// The number part of a JID: its text before the first "@" (the whole text without one).
QString numberPart(const QString &jid);
bool isGroupJid(const QString &jid);

// A WhatsApp device as the chat-key rule sees it.
struct DeviceAccount
{
    qint64 id = 0;
    QString account;
    qint64 target = 0;
};

struct ContactKey
{
    bool isGroup = false;
    qint64 hostNumber = 0;
    QString chatKey;
};

// The chat of a message: the first device (in the given order) with target 1 or 14 whose account
// is the number part of `hid`; nothing when none is.
std::optional<ContactKey> getContactKey(const WsMessage &message, const QList<DeviceAccount> &devices);
// From a chat key back to the chat's JID.
QString chatJid(const QString &chatKey);
bool isGroupKey(const QString &chatKey);
// The device id before the first ":" of a chat key; 0 when it does not read.
qint64 deviceIdOf(const QString &chatKey);

// The content id of a message this application sends.
QString genId(const WsMessage &message);

// The kinds offered where message templates are made, labelled in the current language.
QList<QPair<qint64, QString>> wsMessageType();
QString getType(const WsMessage &message);
// The message key of a kind's label; null for the kinds without one, which read "CONBINE".
using TypeKey = QString (*)();
TypeKey typeKey(qint64 mtype);

// One-line summary: "<sender> : <text>", "<sender> : [IMAGE]<caption>", ...
QString meta(const WsMessage &message);
QString meta(const WsMessageQuote &message);
// The line a chat list shows of its last message: "<sender> : <words>", the words being its text or
// else the caption of its picture, document or video; empty when it has no words.
QString wordsLine(const WsMessage &message);
// The quote as a copy (no quote of its own).
WsMessageQuote quoteOf(const WsMessage &message);

} // namespace WsMessageExt
