// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "translation_requests.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The incoming texts of each WhatsApp chat that still wait for their translation. Every message
// of a chat asks for all of the chat's texts that are neither translated nor asked for within the
// last ten seconds; a chat of tens of thousands of messages is not read again at each message for
// that: its stored history is read once (the first time the chat is seen in its language, or
// when the whole chat is asked for), and from then on each chat keeps the cache keys it waits
// for, oldest request first. A message then costs its own text and the texts whose ten seconds
// have passed since they were asked: those translated meanwhile leave, the others are asked again.
namespace ChatTranslations {

// New incoming texts of the chat (none for a message without text): they join what the chat
// waits for, and what waited ten seconds or more without a translation is asked again with them.
void messagesCame(const QString &chatKey, const QStringList &texts);

// The chat's whole stored history asked for (a language picked, a chat opened from its stored
// messages): what the chat waits for is made anew from it. Logs "datas is empty" when the chat
// holds no messages. Answers the frames sent.
QCoro::Task<int> askWholeChat(QString chatKey);

// The chat's history was read from the back-end and its texts prepared in language (newest
// first); they are asked for right after by the caller and are what the chat now waits for.
void restart(const QString &chatKey, const QString &language, const QList<TranslationRequests::Wanted> &wanted);

// How many texts the chat waits for (for tests and measurements).
qsizetype waiting(const QString &chatKey);
// Whether the chat's stored history was read in (or is being read).
bool historyRead(const QString &chatKey);

// The clock (seconds since the epoch) and the sending of requests, for tests and measurements:
// by default the system clock and TranslationRequests::request (which sends only while the
// channel is open). An empty function puts the default back.
void setClock(std::function<qint64()> now);
using Sender = std::function<int(const QList<TranslationRequests::Wanted> &texts, const QString &language,
                                 const QString &chatId)>;
void setSender(Sender send);

} // namespace ChatTranslations
