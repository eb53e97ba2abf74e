// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace Avatars {

// Orders the browser device to read the account's profile picture again (device command 232 with
// the account number); the window shows "the task will be executed later" or the failure.
// Answers the order's result.
QCoro::Task<ApiValue<QString>> syncHostAvatar(qint64 deviceId, QString number);

// The window's avatar pictures: fetches the picture of the address again (forced) into the
// download cache's "avatar" folder, in place of the copy there, and clears the picture caches;
// answers whether a picture came. Installed at start-up.
using PictureReload = std::function<QCoro::Task<bool>(QString address)>;
void setPictureReload(PictureReload reload);
bool pictureReloadInstalled();

// Fetches the avatar "<static_url>/avatar/<name>.png" of the signed-in user's store again and then
// writes the time (ms) under Topic::photoChange of that address, so that every avatar view of it
// reads the picture again. Nothing while nobody is signed in.
QCoro::Task<> updateAvatar(QString name);

} // namespace Avatars
