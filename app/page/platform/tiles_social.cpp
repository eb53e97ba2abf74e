// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "tile_tables.h"

// The Instagram, X, Threads, Reddit, Pinterest and LinkedIn pages.
namespace Tiles {

using T = PlatformTile;

const QList<PlatformTile> &instagram()
{
    static const QList<PlatformTile> tiles = {
        {T::Collection, "keyLink", "keyLinkDesc", go("/browser/%1/instagram_video_link")},
        {T::Collection, "findSuggMember", "findSuggLinkedinMemberDesc2", go("/browser/%1/instagram_thumb_user")},
        {T::Batch, "sendMsgAccountBetch", "sendMsgAccountDescBetch",
         open("BrowserBetchMessageSinglePage", "DEZE_INSTAGRAM_MESSAGE")},
        {T::Collection, "findAllPostMember", "findAllPostMemberDesc", go("/browser/%1/instagram_comment_user")},
        {T::Batch, "autoHomeComment2", "autoHomeCommentDesc2",
         open("BrowserBetchCommentSinglePage", "DEZE_INSTAGRAM_HOME_COMMENT")},
        {T::Filter, "sexUser", "sexUserDesc", go("/browser/%1/instagram_user_detect")},
        {T::Batch, "commentPostBetch", "commentInstagramPostDescBetch",
         open("BrowserBetchCommentSimpleSinglePage", "DEZE_INSTAGRAM_COMMENT")},
        {T::Batch, "autoSuggMemberBetch", "autoSuggMemberDesc2Betch",
         open("BrowserBetchHostPage", "DEZE_INSTAGRAM_THUMB")},
        {T::Collection, "vkFollowsExport", "vkFollowsExportDesc", go("/browser/%1/instagram_follow_user")},
        {T::Batch, "sendMsgAccountBetchGroup", "sendMsgAccountDescBetchGroup",
         open("BrowserBetchMessageSingleGroupPage", "DEZE_INSTAGRAM_MESSAGE_GROUP")},
        {T::Batch, "autoMaintain", "autoMaintainDesc", go("/robot/instagram")},
        {T::Batch, "autofollowsCollectBetch", "autofollowsDescBetch",
         open("BrowserBetchHostPage", "DEZE_INSTAGRAM_FOLLOW")},
        {T::Filter, "avtiveFilter", "avtiveFilterDesc", go("/browser/%1/instagram_user_active")},
        {T::Batch, "feedPostBetch", "feedPostDescBetch", open("BrowserBetchPostPositionPage", "DEZE_INSTAGRAM_POST")},
        {T::Batch, "betchChangeInfo", "betchChangeInfoDesc", open("BrowserBetchHostInfoPage", "DEZE_INSTAGRAM_INFO")},
        {T::Filter, "userPrivateBetch", "userPrivateBetchDesc", go("/browser/%1/instagram_user_private")},
        {T::Batch, "messageToContact", "messageToContactDesc",
         open("BrowserBetchContactMessagePage", "DEZE_INSTAGRAM_MESSAGE", 0, InstagramHome)},
        {T::Batch, "autounfollowsCollectBetch", "autounfollowsDescBetch",
         open("BrowserBetchHostPage", "DEZE_INSTAGRAM_UNFOLLOW")},
        {T::Batch, "listenComment", "listenCommentDesc",
         open("BrowserBetchCommentListenPage", "DEZE_INSTAGRAM_COMMENT_LISTEN")},
        {T::Collection, "insFollowed", "insFollowedEdsc", go("/browser/%1/instagram_following_user")},
        {T::Collection, "userPosts", "userPostsDesc", go("/browser/%1/instagram_user_posts")},
        // The account search has no route below the hub: only this device tile leads to it.
        {T::Collection, "findTiktokAccount", "findTiktokAccountDesc", go("/browser/%1/instagram_account_search")},
    };
    return tiles;
}

const QList<PlatformTile> &twitter()
{
    static const QList<PlatformTile> tiles = {
        {T::Collection, "findPostMember", "findPostMemberDesc", go("/browser/%1/twitter_comment_user")},
        {T::Batch, "sendMsgAccountBetch", "sendMsgAccountDescBetch",
         open("BrowserBetchMessageSinglePage", "DEZE_TWITTER_MESSAGE")},
        {T::Collection, "findSocialGroup", "findSocialGroupDesc", go("/browser/%1/twitter_group_user")},
        {T::Batch, "autoHomeComment", "autoHomeCommentDesc",
         open("BrowserBetchCommentSinglePage", "DEZE_TWITTER_HOME_COMMENT")},
        {T::Collection, "followsCollect", "followsCollectDesc", go("/browser/%1/twitter_follow_user")},
        {T::Collection, "findPostPostContact", "postContact", go("/browser/%1/twitter_last_search")},
        {T::Batch, "commentPostBetch", "commentOnlyPostDescBetch",
         open("BrowserBetchCommentSimpleSinglePage", "DEZE_TWITTER_COMMENT")},
        {T::Batch, "autoSuggMemberBetch", "autoSuggPostMemberDescBetch",
         open("BrowserBetchHostPage", "DEZE_TWITTER_HEART")},
        {T::Batch, "autoCollectVideoBetch", "autoCollectPostDesc", open("BrowserBetchHostPage", "DEZE_TWITTER_COLLECT")},
        {T::Batch, "autoMaintain", "autoMaintainDesc", go("/robot/twitter")},
        {T::Batch, "autofollowsCollectBetch", "autofollowsDescBetch",
         open("BrowserBetchHostPage", "DEZE_TWITTER_FOLLOW_ADD")},
        {T::Filter, "sexUser", "sexUserDesc", go("/browser/%1/twitter_user_detect")},
        {T::Batch, "feedPostBetch", "feedPostDescBetch", open("BrowserBetchPostPage", "DEZE_TWITTER_POST")},
        {T::Filter, "avtiveFilter", "avtiveFilterDesc", noFunction()},
    };
    return tiles;
}

const QList<PlatformTile> &threads()
{
    static const QList<PlatformTile> tiles = {
        {T::Collection, "findPostPostContact", "findFacebookPhoneDesc", go("/browser/%1/thread_last_search")},
        {T::Batch, "commentPostBetch", "commentOnlyPostDescBetch",
         open("BrowserBetchCommentSimpleSinglePage", "DEZE_THREADS_COMMENT")},
        {T::Filter, "sexUser", "sexUserDesc", noFunction()},
        {T::Filter, "avtiveFilter", "avtiveFilterDesc", noFunction()},
        {T::Batch, "autoSuggMemberBetch", "autoSuggPostMemberDescBetch",
         open("BrowserBetchHostPage", "DEZE_THREADS_THUMB")},
        {T::Batch, "autoMaintain", "autoMaintainDesc", go("/robot/threads")},
    };
    return tiles;
}

const QList<PlatformTile> &reddit()
{
    static const QList<PlatformTile> tiles = {
        {T::Batch, "feedPostBetch", "feedPostDescBetch", open("BrowserBetchRedditPostPage", "DEZE_REDDIT_POST")},
        {T::Batch, "autoJoined", "autoJoinedDesc", open("BrowserBetchHostPage", "DEZE_REDDIT_JOIN_GROUP")},
        {T::Collection, "findRedditAccount", "findRedditAccountDesc", go("/browser/%1/reddit_account_search")},
        {T::Batch, "sendMsgAccountBetch", "sendMsgAccountDescBetch",
         open("BrowserBetchMessageSinglePage", "DEZE_REDDIT_MESSAGE")},
        {T::Collection, "findPostMember", "findPostMemberDesc", go("/browser/%1/reddit_comment_user")},
        {T::Batch, "autoMaintain", "autoMaintainDesc", go("/robot/reddit")},
        {T::Batch, "autoMainVoteBetch", "autoVoteDescBetch", open("BrowserBetchHostPage", "DEZE_REDDIT_VOTE")},
        {T::Batch, "commentMainPostBetch", "commentOnlyPostDescBetch",
         open("BrowserBetchCommentSimpleSinglePage", "DEZE_REDDIT_COMMENT")},
        {T::Batch, "autoSubVoteBetch", "autoSubVoteDescBetch", open("BrowserBetchHostPage", "DEZE_REDDIT_COMMENT_VOTE")},
        {T::Batch, "commentSubPostBetch", "commentOnlyPostDescBetch",
         open("BrowserBetchCommentSimpleSinglePage", "DEZE_REDDIT_COMMENT_COMMENT")},
        {T::Batch, "autofollowsCollectBetch", "autofollowsDescBetch",
         open("BrowserBetchHostPage", "DEZE_REDDIT_FOLLOW")},
        {T::Filter, "avtiveFilter", "avtiveFilterDesc", go("/browser/%1/reddit_user_active")},
        {T::Collection, "postFindLink", "postFindLinkDesc", go("/browser/%1/reddit_post_link")},
        {T::Collection, "postFind", "postFindDesc", go("/browser/%1/reddit_post_search")},
        {T::Collection, "postCommentContent", "postCommentContentDesc2", go("/browser/%1/reddit_comment_content")},
    };
    return tiles;
}

const QList<PlatformTile> &pinterest()
{
    static const QList<PlatformTile> tiles = {
        {T::Batch, "feedPostBetch", "feedPostDesc5Betch", open("BrowserBetchPinterestPostPage", "DEZE_PINTEREST_POST")},
        {T::Collection, "followsCollect", "vkFollowsExportDesc3", go("/browser/%1/pinterest_follow_user")},
        {T::Collection, "findSuggMember", "findSuggMemberDesc2", go("/browser/%1/pinterest_thumb_user")},
        {T::Collection, "findAllPostMember", "findAllPostMemberDesc2", go("/browser/%1/pinterest_comment_user")},
        {T::Batch, "autofollowsCollectBetch", "autofollowsDescBetch3",
         open("BrowserBetchHostSimplePage", "DEZE_PINTEREST_FOLLOW")},
        {T::Batch, "commentPostBetch", "commentPostDescBetch2",
         open("BrowserBetchCommentSimpleSinglePage", "DEZE_PINTEREST_COMMENT")},
        {T::Batch, "sendMsgAccountBetch", "sendMsgAccountDescBetch",
         open("BrowserBetchMessageSinglePage", "DEZE_PINTEREST_MESSAGE")},
        {T::Batch, "autoHomeComment3", "autoHomeCommentDesc3",
         open("BrowserBetchCommentSinglePage", "DEZE_PINTEREST_HOME_COMMENT")},
    };
    return tiles;
}

const QList<PlatformTile> &linkedin()
{
    static const QList<PlatformTile> tiles = {
        {T::Collection, "findPostPostContact", "findPostPostContactDesc", go("/browser/%1/linkedin_last_search")},
        {T::Collection, "findPostMember", "findPostMemberDesc", go("/browser/%1/linkedin_comment_user")},
        {T::Collection, "findSuggMember", "findSuggLinkedinMemberDesc", go("/browser/%1/linkedin_thumb_user")},
        {T::Batch, "commentPostBetch", "commentOnlyPostDescBetch",
         open("BrowserBetchCommentSimpleSinglePage", "DEZE_LINKEDIN_COMMENT")},
        {T::Batch, "autofollowsCollectBetch", "autofollowsDesc2Betch",
         open("BrowserBetchHostPage", "DEZE_LINKEDIN_FOLLOW")},
        {T::Batch, "autoSuggMemberBetch", "autoSuggPostMemberDescBetch",
         open("BrowserBetchHostPage", "DEZE_LINKEDIN_THUMB")},
    };
    return tiles;
}

} // namespace Tiles
