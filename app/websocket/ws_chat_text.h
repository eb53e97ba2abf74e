// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/wa_message.h"

#include <QString>

// What the chats (ws_chat.h) and their translations read of a message, apart from the chats so
// that the translations need not include them.
namespace WsChat {

// The prefix of the day separators in a chat's message order.
inline const QString DatePrefix = QStringLiteral("Date:");

// The text a message carries: its text, else the caption of its picture, document or video.
QString textOf(const WsMessage &message);

} // namespace WsChat
