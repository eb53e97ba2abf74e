// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "batch_spec.h"
#include "model/facebook_asset_model.h"

#include <QSet>

#include <functional>
#include <optional>

// The Facebook groups the company's accounts belong to, as the group chooser of the group-post and
// group-share screens lists them (batch_browser_fb_groups.cpp).
namespace Batch::FbGroups {

// The groups of a load prepared for the list: with a label filter, only the groups whose account
// is in the local box with one of the labels; in mode "1" the first record received of each group
// id; sorted by group id (code units); every record then a target of the chooser.
QList<OwnTarget> prepare(QList<FacebookGroupModel> groups, const QString &mode, const QList<qint64> &labelIds,
                         const std::function<std::optional<BrowserModel>(qint64)> &device);
// "Remove duplicates" of the group chats: one pass keeping, for each group name, the chat it came
// with first (and that chat again, should the answer repeat it), in the order received.
QList<FacebookGroupChatModel> firstChatOfEachName(QList<FacebookGroupChatModel> chats);
// The first record of every run of equal group ids: what a fresh list starts ticked.
QSet<QString> firstOfRuns(const QList<OwnTarget> &targets);
// The address of a group below the platform's web origin.
QString groupAddress(const QString &groupId);

// Posts into the ticked groups ("once": the posts in turn over the groups; "all": one a group).
// postCount is the larger of the text's pieces and the files cut by the files per post.
QList<Betch::GroupPostPair> groupPosts(const QList<OwnTarget> &picked, const QJsonObject &form,
                                       const QString &content, const QString &files, const QString &runMode);

} // namespace Batch::FbGroups

namespace Batch::FbGroups {
// The chooser of the group-post screens: every group of the accounts, the first record of each
// group ticked; the segments "All" and "Remove duplicates", the tag menu, the account label filter
// and the refresh action. The group chats' screen lists its chats in it.
OwnTargetList chooser();
// The row of a screen that works the accounts' groups (or their group chats) from `list` on the
// right: "Select all" ticked at opening, the gaps and the daily number titled as the groups'
// pacing, and the list's refresh first in the title bar.
Spec groupRow(const char *screen, QStringList commands, OwnTargetList list);
} // namespace Batch::FbGroups
