// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/im_model.h"

#include <QCoro/QCoroTask>

// The direct-message conversations and messages of the browser devices, as fetched lists in the
// settings box: "imUser:<device id>", "imRecord:<conversation id>" and the merged
// "im_all_<platform code>".
namespace BrowserApi {

// GET /robot_browser_op/im_talk_user/<device id>: stores the device's conversations (the whole
// list) and, with syncAllHistory, merges the platform's lists again. A failure keeps the stored
// list.
QCoro::Task<ApiValue<QList<ImUserModel>>> apiBrowserIMUsers(qint64 deviceId, qint64 sec = 300,
                                                            bool syncAllHistory = true);
// GET /robot_browser_op/im_talk_record/<conversation id>: stores the conversation's messages,
// oldest first. A failure keeps the stored list.
QCoro::Task<ApiValue<QList<ImMessageModel>>> apiBrowserIMRecords(qint64 conversationId, qint64 sec);

} // namespace BrowserApi

namespace ImLists {

// The stored lists (empty when absent or unreadable).
QList<ImUserModel> users(qint64 deviceId);
QList<ImMessageModel> records(qint64 conversationId);
// The platform's merged list "im_all_<platform code>".
QList<ImUserModel> merged(qint64 target);
// How many of the device's stored conversations have the id; from a count per id kept until the
// device's list is written again, so that each incoming message does not read the whole list.
int holding(qint64 deviceId, qint64 conversationId);

} // namespace ImLists

namespace Sync {

// Merges the conversation lists of every device of `BrowserIds` whose record has the platform
// code, newest message first, under "im_all_<code>".
void syncAllImHistory(qint64 target);
// Reloads the conversations of each device of the platform in turn (answers up to 30 s old,
// failures skipped), then merges them.
QCoro::Task<> syncAllImUserAndMessageHistory(qint64 target);

} // namespace Sync
