// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/cs_msg_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>

#include <functional>

// Translation requests of incoming chat texts (command 500, answered by 315). A text whose
// translation is cached, or that was asked for less than ten seconds ago, is not asked again; the
// others get their request time (seconds) under the cache key + ":last" and go out in frames of at
// most 100 texts, line breaks written "<->".
namespace TranslationRequests {

inline constexpr int PerFrame = 100;
inline constexpr qint64 RepeatAfterSeconds = 10;
// A longer text is not sent for translation (the chat says so under it), and a frame holds at
// most FrameChars characters of texts.
inline constexpr qsizetype MaxTextLength = 5'000;
inline constexpr qsizetype FrameChars = 20'000;

inline bool tooLong(const QString &text)
{
    return text.size() > MaxTextLength;
}

// A text that may be asked for, with its cache key (Topic::msgTrId of the text and the target).
struct Wanted
{
    QString text;
    QString key;
    bool operator==(const Wanted &) const = default;
};

// The texts that may be asked for, each once, in their order, with their cache keys: blank and
// too long texts are left out. Reads nothing, so a long chat's texts are prepared on a worker.
QList<Wanted> prepare(const QStringList &texts, const QString &target);

// The request frames for the texts (none when all are cached or recent); records the request
// times. nowSeconds: the clock.
QList<CsMsgModel> frames(const QStringList &texts, const QString &target, const QString &chatId, qint64 nowSeconds);
QList<CsMsgModel> frames(const QList<Wanted> &texts, const QString &target, const QString &chatId, qint64 nowSeconds);

// The channel the requests go out on: whether it is open, and the send of one frame (true when it
// went out). The socket installs itself as it is made; before that nothing is sent.
struct Channel
{
    std::function<bool()> open;
    std::function<bool(const CsMsgModel &frame)> send;
};
void setChannel(Channel channel);

// Sends the frames while the channel is open; nothing (and no request time recorded) when closed.
// Returns how many frames went out.
int request(const QStringList &texts, const QString &target, const QString &chatId);
int request(const QList<Wanted> &texts, const QString &target, const QString &chatId);
// The same for a long chat: TextsPerTurn texts at a time, each slice on a turn of the event loop
// of its own after the first, while the channel stays open and the store open.
inline constexpr qsizetype TextsPerTurn = 2'000;
QCoro::Task<int> requestInTurns(QList<Wanted> texts, QString target, QString chatId);

// The visitor's own text messages of a website chat, into the visitor's language (`site:<id>`).
int reqTranslateWebsiteChat(qint64 visitorId);
// The partner's text messages of a direct-message conversation, into `imLang:<id>`.
int reqTranslateImChat(qint64 conversationId);
// The contact's messages of a Business API chat (the text, else the caption of an image, a video or
// a document; templates left out), into `waapi:<id>`.
int reqTranslateWaChat(qint64 contactId);

} // namespace TranslationRequests
