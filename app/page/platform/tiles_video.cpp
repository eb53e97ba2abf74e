// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "tile_tables.h"

// The TikTok, YouTube and VK pages.
namespace Tiles {

using T = PlatformTile;

const QList<PlatformTile> &tiktok()
{
    static const QList<PlatformTile> tiles = {
        {T::Collection, "findCommentMember", "findCommentMemberDesc", go("/browser/%1/tiktok_video_comment_user")},
        {T::Collection, "findLiveMember", "findLiveMemberDesc", go("/browser/%1/tiktok_live_comment_user")},
        {T::Collection, "followsCollect", "followsCollectDesc", go("/browser/%1/tiktok_follow_user")},
        {T::Collection, "watchCollect", "watchCollectDesc", go("/browser/%1/tiktok_watch_user")},
        {T::Collection, "keyLink", "keyLinkDesc", go("/browser/%1/tiktok_video_link")},
        {T::Filter, "sexUser", "sexUserDesc", go("/browser/%1/tiktok_user_detect")},
        {T::Batch, "autoHomeComment3", "autoHomeCommentDesc3",
         open("BrowserBetchCommentSinglePage", "DEZE_TIKTOK_HOME_COMMENT")},
        {T::Batch, "autofollowsCollectBetch", "autofollowsDescBetch",
         open("BrowserBetchHostPage", "DEZE_TIKTOK_AUTO_FOLLOW")},
        {T::Batch, "commentPostBetch", "commentTitokDescBetch",
         open("BrowserBetchCommentSimpleSinglePage", "DEZE_TIKTOK_COMMENT")},
        {T::Batch, "tiktokliveComment", "tiktokliveCommentDesc",
         open("BrowserBetchLiveCommentPage", "DEZE_TIKTOK_LIVE_COMMENT")},
        {T::Batch, "tiktokSyncLiveComment", "tiktokSyncLiveCommentDesc",
         open("BrowserBetchSyncLiveCommentPage", "DEZE_TIKTOK_SYNC_LIVE_COMMENT")},
        {T::Batch, "tiktokUsurVideoComment", "tiktokUsurVideoCommentDesc",
         open("BrowserBetchCommentSimpleSinglePage", "DEZE_TIKTOK_USER_VIDEO_COMMENT")},
        {T::Batch, "autoSuggMemberBetch", "autoSuggTotokMemberDescBetch",
         open("BrowserBetchHostPage", "DEZE_TIKTOK_HEART")},
        {T::Batch, "betchChangeInfo", "betchChangeInfoDesc", open("BrowserBetchHostInfoPage", "DEZE_TIKTOK_INFO")},
        {T::Collection, "findTiktokAccount", "findTiktokAccountDesc", go("/browser/%1/tiktok_account_search")},
        {T::Batch, "autoCollectVideoBetch", "autoCollectVideoDescBetch",
         open("BrowserBetchHostPage", "DEZE_TIKTOK_COLLECT")},
        {T::Batch, "autoMaintain", "autoMaintainDesc", go("/robot/tiktok")},
        {T::Filter, "avtiveFilter", "avtiveFilterDesc", go("/browser/%1/tiktok_user_active")},
        {T::Batch, "feedPostBetch", "feedPostDesc3Betch", open("BrowserBetchPostPage", "DEZE_TIKTOK_POST")},
        {T::Collection, "videoCommentContent", "videoCommentContentDesc",
         go("/browser/%1/tiktok_video_comment_content")},
        {T::Filter, "tkCountry", "tkCountryDesc", go("/browser/%1/tiktok_user_geo")},
        {T::Batch, "tkRepost", "tkRepostDesc", open("BrowserBetchHostPage", "DEZE_TIKTOK_REPOST")},
        {T::Batch, "listenComment", "listenCommentDesc",
         open("BrowserBetchCommentListenPage", "DEZE_TIKTOK_COMMENT_LISTEN")},
        {T::Batch, "tkView", "tkViewDesc", open("BrowserBetchHostPage", "DEZE_TIKTOK_VIEW")},
        {T::Collection, "userPosts", "userPostsDesc", go("/browser/%1/tiktok_user_posts")},
    };
    return tiles;
}

const QList<PlatformTile> &youtube()
{
    static const QList<PlatformTile> tiles = {
        {T::Collection, "keyLink", "keyLinkDesc", go("/browser/%1/youtube_video_link")},
        {T::Collection, "findAllPostMember", "videoCommentContentDesc", go("/browser/%1/youtube_comment_user")},
        {T::Batch, "commentPostBetch", "commentYoutubeDescBetch",
         open("BrowserBetchCommentSimpleSinglePage", "DEZE_YOUTUBE_COMMENT")},
        {T::Batch, "liveComment", "liveCommentDesc", open("BrowserBetchLiveCommentPage", "DEZE_YOUTUBE_LIVE_COMMENT")},
        {T::Batch, "autoSuggMemberBetch", "autoSuggYoutubePostMemberDescBetch",
         open("BrowserBetchHostPage", "DEZE_YOUTUBE_THUMB")},
        {T::Batch, "autoSubBetch", "autoSubDescBetch", open("BrowserBetchHostPage", "DEZE_YOUTUBE_FOLLOW")},
        {T::Batch, "autoViewBetch", "autoViewDescBetch", open("BrowserBetchHostPage", "DEZE_YOUTUBE_VIEW")},
        {T::Batch, "listenComment", "listenCommentDesc",
         open("BrowserBetchCommentListenPage", "DEZE_YOUTUBE_COMMENT_LISTEN")},
        {T::Batch, "ytVideo", "ytVideoDesc", open("BrowserBetchPostPage", "DEZE_YOUTUBE_VIDEO")},
        {T::Batch, "reelPostBetch", "reelPostDescBetch", open("BrowserBetchPostPage", "DEZE_YOUTUBE_SHORTS")},
        {T::Batch, "feedPostBetch", "ytPostDesc", open("BrowserBetchPostPage", "DEZE_YOUTUBE_POST")},
        {T::Collection, "userLinkText", "userLinkTextDesc", go("/browser/%1/youtube_user_link")},
        {T::Batch, "autoMaintain", "autoMaintainDesc", go("/robot/youtube")},
        {T::Collection, "userPosts", "userPostsDesc2", go("/browser/%1/youtube_video_posts")},
        {T::Collection, "findYoutubeAccount", "findYoutubeAccountDesc", go("/browser/%1/youtube_account_search")},
    };
    return tiles;
}

const QList<PlatformTile> &vk()
{
    static const QList<PlatformTile> tiles = {
        {T::Collection, "followsCollect", "vkFollowsExportDesc2", go("/browser/%1/vk_follows_search")},
        {T::Collection, "findAllPostMember", "findAllPostMemberDesc", go("/browser/%1/vk_comment_user")},
        {T::Collection, "findSuggMember", "findSuggLinkedinMemberDesc", go("/browser/%1/vk_thumb_user")},
        {T::Filter, "sexUser", "sexUserDesc", go("/browser/%1/vk_user_detect")},
        {T::Batch, "autoSuggMemberBetch", "autoSuggMemberDesc2Betch", open("BrowserBetchHostPage", "DEZE_VK_THUMB")},
        {T::Batch, "autoHomeComment2", "autoHomeCommentDesc2",
         open("BrowserBetchCommentSinglePage", "DEZE_VK_HOME_COMMENT")},
        {T::Batch, "commentPostBetch", "commentInstagramPostDesc2Betch",
         open("BrowserBetchCommentSimpleSinglePage", "DEZE_VK_COMMENT")},
        {T::Batch, "autofollowsCollectBetch", "autofollowsDesc2Betch", open("BrowserBetchHostPage", "DEZE_VK_FOLLOW")},
        {T::Batch, "sendMsgAccountBetch", "sendMsgAccountDescBetch",
         open("BrowserBetchMessageSinglePage", "DEZE_VK_MESSAGE")},
        {T::Batch, "autoMaintain", "autoMaintainDesc", go("/robot/vk")},
        {T::Batch, "feedPostBetch", "feedPostDesc4Betch", open("BrowserBetchPostPage", "DEZE_VK_POST")},
        {T::Filter, "avtiveFilter", "avtiveFilterDesc", go("/browser/%1/vk_user_active")},
        {T::Collection, "findVkAccount", "findVkAccountDesc", go("/browser/%1/vk_user_search")},
    };
    return tiles;
}

} // namespace Tiles
