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
