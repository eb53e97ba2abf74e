// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "batch_frame.h"

class ScreenRegistry;

// The batch screens by their own names: each is the frame over its row of the tables, and the
// frame takes the name as its object name.
using BrowserBetchHostPage = BatchFrame;
using BrowserBetchMessageSinglePage = BatchFrame;
using AndroidBetchCommentPage = BatchFrame;
using BrowserBetchMessagePage = BatchFrame;
using BrowserBetchMessageSingleWsPage = BatchFrame;
using BrowserBetchMessageSingleGroupPage = BatchFrame;
using BrowserBetchHostSplitPage = BatchFrame;
using BrowserBetchHostSimplePage = BatchFrame;
using BrowserBetchHostSimpleSplitPage = BatchFrame;
using BrowserBetchHostInfoPage = BatchFrame;
using BrowserBetchHostViewPage = BatchFrame;
using BrowserBetchHostEmptyPage = BatchFrame;
using BrowserBetchAddFriendPage = BatchFrame;
using BrowserBetchAccountChartPage = BatchFrame;
using BrowserBetchSeoPage = BatchFrame;
using BrowserBetchOutlookSendPage = BatchFrame;
using BrowserBetchWsContactPostPage = BatchFrame;
using BrowserBetchWsGroupPostPage = BatchFrame;
using AndroidBetchCommentSinglePage = BatchFrame;
using AndroidBetchFollowPage = BatchFrame;
using AndroidBetchHostPage = BatchFrame;
using AndroidBetchHostInfoPage = BatchFrame;
using AndroidBetchGroupPostPositionPage = BatchFrame;
using AndroidBetchMessagePage = BatchFrame;
using AndroidBetchMessageSinglePage = BatchFrame;
using AndroidBetchShopeeMessagePage = BatchFrame;
using AndroidBetchTikTokCardPage = BatchFrame;
using AndroidBetchPostPage = BatchFrame;
using BrowserBetchCommentSinglePage = BatchFrame;
using BrowserBetchCommentSimpleSinglePage = BatchFrame;
using BrowserBetchCommentPage = BatchFrame;
using BrowserBetchCommentListenPage = BatchFrame;
using BrowserBetchLiveCommentPage = BatchFrame;
using BrowserBetchSyncLiveCommentPage = BatchFrame;
using BrowserBetchGroupChatMessagePage = BatchFrame;
using BrowserBetchContactMessagePage = BatchFrame;
using BrowserBetchFbFriendMessagePage = BatchFrame;
using BrowserBetchPostPage = BatchFrame;
using BrowserBetchPinterestPostPage = BatchFrame;
using BrowserBetchPostPositionPage = BatchFrame;
using BrowserBetchRedditPostPage = BatchFrame;
using BrowserBetchPageCreatePage = BatchFrame;
using BrowserBetchGroupPostPositionPage = BatchFrame;
using BrowserBetchShareGroupPage = BatchFrame;
using QuentaHandPublishGroupPage = BatchFrame;

// Registers every row of the tables under its screen name; the screen is built with the
// command of its arguments ("cmd").
void registerBatchScreens(ScreenRegistry &registry);
