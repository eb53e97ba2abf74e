// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/wa_message.h"
#include "util/store/settings_key.h"
#include "ws_chat_text.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QTimeZone>

#include <functional>
#include <optional>

// The WhatsApp chats of the devices: incoming messages (command 300), sending, the stored history
// and the order of each chat's messages under "msg_<chat key>".
namespace WsChat {

// The settings the chat view and its input area share.
inline const Settings::Key<QString> currentChat{QStringLiteral("current_chat"), QString()};
inline const Settings::Key<qint64> currentHostWsId{QStringLiteral("current_host_ws_id"), 0};
inline const Settings::Key<QStringList> chatMute{QStringLiteral("chat_mute"), QStringList()};
inline const Settings::Key<QString> quoteMessage{QStringLiteral("quoteMessage"), QString()}; // message JSON
inline const Settings::Key<QString> input{QStringLiteral("input"), QString()};
inline const Settings::Key<bool> emojiOpen{QStringLiteral("emoji_open"), false};
inline const Settings::Key<bool> trSend{QStringLiteral("tr_send"), false};

// The chat's entries newest first by the time that ends each store key, each day followed by one
// "Date:yyyy-MM-dd" entry (so that, drawn bottom-up, it stands above the day's first message).
// Old day entries and repeated keys are dropped.
QStringList withDays(const QStringList &entries, const QTimeZone &zone = QTimeZone::systemTimeZone());

// The chat of a message: the first WhatsApp device of `BrowserIds` holding its host account.
std::optional<QString> chatKeyOf(const WsMessage &message);

// Stores the message in `wsMsg` and puts its key first in the chat's list (days rebuilt).
void store(const QString &chatKey, const WsMessage &message);

// Command 300: one pushed message. Unknown chats first re-read the device's contacts or groups;
// an incoming message of a chat that is not muted waits for an answer; its text is sent for
// translation. Unreadable data is logged and dropped.
QCoro::Task<> dealWsMsg(QString data);

// Sends the message into the chat: applies the pending quote, translates the text when `tr_send`
// is on, posts command 300, stores the message and plays the sent sound. The composed text
// (`input`) and the pending quote are emptied only once the back-end took the message, so a failed
// send leaves them for another try.
QCoro::Task<ApiResult> sendMessage(QString chatKey, WsMessage message);

// The sound of a message sent is the screens' (installed at start-up); none: silent.
void setSentSound(std::function<void()> play);
bool sentSoundInstalled();

// The chat's sending flag: "yes|<µs>" while a send runs, "no|0" otherwise.
void toggleChatSend(const QString &chatKey, bool on);
// How long a "yes" flag holds before the send counts as lost (a crash or a closed window).
inline constexpr qint64 SendingStaleMicros = 60LL * 1000 * 1000;
// Whether the flag shows a send in progress at the time nowMicros.
bool isSending(const QString &flag, qint64 nowMicros);

// Reads the chat's messages from the back-end and rewrites its list; with preferStored and a
// stored list, only asks for the missing translations.
QCoro::Task<ApiResult> refreshChatHistory(QString chatKey, bool preferStored, qint64 cTime);

// Asks for the translations of the chat's incoming texts into its language: every one still
// without its translation and not asked for within the last ten seconds.
void reqTranslateChat(const QString &chatKey);

// Put the stored contact (box `contact`) or group (box `wsChatGroup`) back unchanged under its chat
// key, so that every view listening to it redraws; nothing when none is stored.
void noticeContactChange(const QString &chatKey);
void noticeChatGroupChange(const QString &groupChatKey);

} // namespace WsChat
