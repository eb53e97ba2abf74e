// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

namespace Tools {

// The avatar address of a chat: a key holding "g_" names a group of the box `wsChatGroup` (its id),
// any other a contact of the box `contact` (its number). "" for a key that is not stored, while
// nobody is signed in, or before the boxes are open.
QString wsAvatarUrl(const QString &chatKey);

} // namespace Tools

struct ChatGroupModel;
struct ChatGroupMemberModel;

// The pictures and names around a WhatsApp group, from the signed-in user's static address and the
// box `browser`; "" while nobody is signed in or where a device is not stored.
namespace ChatGroupModelExt {

// "<static>/avatar/<id>.png"
QString wsAvatarUrl(const ChatGroupModel &group);
// The avatar of the device account in the group: "<static>/avatar/<account>.png"; "" when the
// device is not stored or has no account.
QString wsHostAvatarUrl(const ChatGroupModel &group);
// The device's nick; "" when the device is not stored.
QString wsHostName(const ChatGroupModel &group);

} // namespace ChatGroupModelExt

namespace ChatGroupMemberModelExt {

// "<static>/avatar/<number>.png"
QString wsAvatarUrl(const ChatGroupMemberModel &member);

} // namespace ChatGroupMemberModelExt
