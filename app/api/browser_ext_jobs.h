// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/platform_code.h"

#include <QCoro/QCoroTask>

// Company-wide jobs on the browser devices: each queues one task of its command on every browser
// device of a platform. They answer the call result and show nothing; the screen that started
// them tells the operator. Each task goes under a fixed title, whatever the interface language.
namespace BrowserExt {

// The platforms of the jobs, by the names the jobs give them.
using PlatformCode::Facebook;
using PlatformCode::Instagram;
using PlatformCode::TikTok;
inline constexpr qint64 Twitter = PlatformCode::X;
inline constexpr qint64 Vk = PlatformCode::VK;

QCoro::Task<ApiResult> syncAllFBGroup();
QCoro::Task<ApiResult> syncAllFBPage();
QCoro::Task<ApiResult> syncAllFBPost();
QCoro::Task<ApiResult> syncAllFBGroupChat();
QCoro::Task<ApiResult> syncAllFriends();
// The friend list's sync: the same task as syncAllFriends.
QCoro::Task<ApiResult> syncAllFBFriend();
// For a target without such a job: (false, "This device type is not supported"), nothing sent.
QCoro::Task<ApiResult> syncAllContacts(qint64 target);
QCoro::Task<ApiResult> agreeAllContacts(qint64 target);

// The task commands by target; empty for a target without the job.
QString contactSyncCommand(qint64 target);
QString agreeFriendCommand(qint64 target);

} // namespace BrowserExt
