// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "hub_cards.h"

// The card tables of the batch area's card pages, in screen order: the batch-control pages, the
// collection pages and the filter pages of every platform.
namespace HubCards {

using T = PlatformTile;
using namespace Tiles;

const QList<PlatformTile> &chromeBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Batch, "googleSeo", "googleSeoDesc", push("/timerTask/DEZE_GOOGLE_SEO")},
        {T::Batch, "outlookSend", "outlookSendDesc", push("/timerTask/DEZE_OUTLOOK_SEND")},
        {T::Batch, "yandexSeo", "yandexSeoDesc", push("/timerTask/DEZE_YANDEX_SEO")},
        {T::Batch, "betchShopeeMessage", "betchShopeeMessageDesc", push("/timerTask/DEZE_SHOPEE_MESSAGE")},
    };
    return cards;
}

const QList<PlatformTile> &douyinBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Batch, "commentPost", "commentTitokDesc", push("/timerTask/DEZE_DOUYIN_COMMENT")},
        {T::Batch, "autoSuggMember", "autoSuggTotokMemberDesc", push("/timerTask/DEZE_DOUYIN_HEART")},
        {T::Batch, "autoCollectVideo", "autoCollectVideoDesc", push("/timerTask/DEZE_DOUYIN_COLLECT")},
        {T::Batch, "autoMaintain", "autoMaintainDesc", push("/timerTask/DEZE_DOUYIN_ROBOT/robot")},
        {T::Batch, "autofollowsCollect", "autofollowsDesc", push("/timerTask/DEZE_DOUYIN_AUTO_FOLLOW")},
        {T::Batch, "sendMsgAccount", "sendMsgAccountDesc", push("/timerTask/DEZE_DOUYIN_MESSAGE")},
    };
    return cards;
}

const QList<PlatformTile> &facebookBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Batch, "commentPostBetch", "commentPostDescBetch", push("/timerTask/DEZE_FACEBOOK_POST_COMMENT")},
        {T::Batch, "feedPostBetch", "feedPostDescBetch", push("/timerTask/DEZE_FACEBOOK_POST")},
        {T::Batch, "autoSuggMemberBetch", "autoSuggMemberDescBetch", push("/timerTask/DEZE_FACEBOOK_THUMB")},
        {T::Batch, "feedMessageBetchGroupChat", "feedMessageBetchGroupChatDesc", push("/timerTask/DEZE_FACEBOOK_GROUP_MESSENGER")},
        {T::Batch, "betchMessage", "betchMessageDesc", push("/timerTask/DEZE_FACEBOOK_MESSENGER")},
        {T::Batch, "autofollowsCollectBetch", "autofollowsDescBetch", push("/timerTask/DEZE_FACEBOOK_FOLLOW")},
        {T::Batch, "addFriendsBetch", "addFriendsDescBetch", push("/timerTask/DEZE_FACEBOOK_ADD_FRIENDS")},
        {T::Batch, "autoHomeComment", "autoHomeCommentDesc", push("/timerTask/DEZE_FACEBOOK_HOME_COMMENT")},
        {T::Batch, "betchChangeInfo", "betchChangeInfoDesc", push("/timerTask/DEZE_FACEBOOK_INFO")},
        {T::Batch, "fbRepost", "fbRepostDesc", push("/timerTask/DEZE_FACEBOOK_REPOST")},
        {T::Batch, "postRange", "postRangeDesc", push("/timerTask/DEZE_FACEBOOK_POST_RANG")},
        {T::Batch, "liveView", "liveViewDesc", push("/timerTask/DEZE_FACEBOOK_LIVE_VIEW")},
        {T::Batch, "addFbAllGroupBetch", "addFbAllGroupBetchDesc", push("/timerTask/DEZE_FACEBOOK_GROUP_ADD")},
        {T::Batch, "betchFbClean", "betchFbCleanDesc", push("/timerTask/DEZE_FACEBOOK_CLEAN")},
        {T::Batch, "reelPostBetch", "reelPostDescBetch", push("/timerTask/DEZE_FACEBOOK_POST_REEL")},
        {T::Batch, "betchPostPage", "betchPostPageDesc", push("/timerTask/DEZE_FACEBOOK_PAGE_POST")},
        {T::Batch, "betchCreatePage", "betchCreatePageDesc", push("/timerTask/DEZE_FACEBOOK_PAGE_CREATE")},
        {T::Batch, "betchBlock", "betchBlockDesc", push("/timerTask/DEZE_FACEBOOK_BLOCK")},
        {T::Batch, "feedPostBetchGroup", "feedPostDescBetchGroup", push("/timerTask/DEZE_FACEBOOK_GROUP_POST")},
        {T::Batch, "listenComment", "listenCommentDesc", push("/timerTask/DEZE_FACEBOOK_COMMENT_LISTEN")},
        {T::Batch, "shareGroup", "shareGroupDesc", push("/timerTask/DEZE_FACEBOOK_SHARE_GROUP")},
        {T::Batch, "leaveNgroup", "leaveNgroupDesc", push("/timerTask/DEZE_FACEBOOK_LEAVE_NGROUP")},
        {T::Batch, "friendsClean", "friendsCleanDesc", push("/timerTask/DEZE_FACEBOOK_DELETE_FRIENDS")},
        {T::Batch, "reviewPostBetch", "reviewPostBetchDesc", push("/timerTask/DEZE_FACEBOOK_POST_REVIEW")},
        {T::Batch, "addFbAllGroupChatBetch", "addFbAllGroupChatBetchDesc", push("/timerTask/DEZE_FACEBOOK_GROUP_CHAT_ADD")},
    };
    return cards;
}

const QList<PlatformTile> &instagramBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Batch, "autoSuggMemberBetch", "autoSuggMemberDesc2Betch", push("/timerTask/DEZE_INSTAGRAM_THUMB")},
        {T::Batch, "listenComment", "listenCommentDesc", push("/timerTask/DEZE_INSTAGRAM_COMMENT_LISTEN")},
        {T::Batch, "autofollowsCollectBetch", "autofollowsDescBetch", push("/timerTask/DEZE_INSTAGRAM_FOLLOW")},
        {T::Batch, "sendMsgAccountBetch", "sendMsgAccountDescBetch", push("/timerTask/DEZE_INSTAGRAM_MESSAGE")},
        {T::Batch, "commentPostBetch", "commentInstagramPostDescBetch", push("/timerTask/DEZE_INSTAGRAM_COMMENT")},
        {T::Batch, "feedPostBetch", "feedPostDescBetch", push("/timerTask/DEZE_INSTAGRAM_POST")},
        {T::Batch, "autounfollowsCollectBetch", "autounfollowsDescBetch", push("/timerTask/DEZE_INSTAGRAM_UNFOLLOW")},
        {T::Batch, "betchChangeInfo", "betchChangeInfoDesc", push("/timerTask/DEZE_INSTAGRAM_INFO")},
        {T::Batch, "autoAndroidMaintain", "autoAndroidMaintainDesc", push("/timerTask/DEZE_INSTAGRAM_ROBOT/android_robot")},
    };
    return cards;
}

const QList<PlatformTile> &linkedinBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Batch, "autoSuggMember", "autoSuggPostMemberDesc", push("/timerTask/DEZE_LINKEDIN_THUMB")},
        {T::Batch, "commentPost", "commentOnlyPostDesc", push("/timerTask/DEZE_LINKEDIN_COMMENT")},
        {T::Batch, "autofollowsCollect", "autofollowsDesc2", push("/timerTask/DEZE_LINKEDIN_FOLLOW")},
    };
    return cards;
}

const QList<PlatformTile> &pinterestBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Batch, "autofollowsCollectBetch", "autofollowsDescBetch3", push("/timerTask/DEZE_PINTEREST_FOLLOW")},
        {T::Batch, "commentPostBetch", "commentPostDescBetch2", push("/timerTask/DEZE_PINTEREST_COMMENT")},
        {T::Batch, "sendMsgAccountBetch", "sendMsgAccountDescBetch", push("/timerTask/DEZE_PINTEREST_MESSAGE")},
        {T::Batch, "autoHomeComment3", "autoHomeCommentDesc3", push("/timerTask/DEZE_PINTEREST_HOME_COMMENT")},
        {T::Batch, "feedPostBetch", "feedPostDesc2Betch", push("/timerTask/DEZE_PINTEREST_POST")},
    };
    return cards;
}

const QList<PlatformTile> &redditBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Batch, "commentSubPostBetch", "commentOnlyPostDescBetch", push("/timerTask/DEZE_REDDIT_COMMENT_COMMENT")},
        {T::Batch, "sendMsgAccountBetch", "sendMsgAccountDescBetch", push("/timerTask/DEZE_REDDIT_MESSAGE")},
        {T::Batch, "autoVoteBetch", "autoVoteDescBetch", push("/timerTask/DEZE_REDDIT_VOTE")},
        {T::Batch, "commentPostBetch", "commentOnlyPostDescBetch", push("/timerTask/DEZE_REDDIT_COMMENT")},
        {T::Batch, "autofollowsCollectBetch", "autofollowsDescBetch", push("/timerTask/DEZE_REDDIT_FOLLOW")},
        {T::Batch, "feedPostBetch", "feedPostDescBetch", push("/timerTask/DEZE_REDDIT_POST")},
        {T::Batch, "autoJoined", "autoJoinedDesc", push("/timerTask/DEZE_REDDIT_JOIN_GROUP")},
        {T::Batch, "autoSubVoteBetch", "autoSubVoteDescBetch", push("/timerTask/DEZE_REDDIT_COMMENT_VOTE")},
    };
    return cards;
}

const QList<PlatformTile> &threadsBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Batch, "autoSuggMember", "autoSuggPostMemberDesc", push("/timerTask/DEZE_THREADS_THUMB")},
        {T::Batch, "commentPost", "commentOnlyPostDesc", push("/timerTask/DEZE_THREADS_COMMENT")},
    };
    return cards;
}

const QList<PlatformTile> &tiktokBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Batch, "tiktokAutoMarket", "tiktokAutoMarketDesc", push("/timerTask/DEZE_TIKTOK_MESSAGE")},
        {T::Batch, "autoSuggMemberBetch", "autoSuggTotokMemberDescBetch", push("/timerTask/DEZE_TIKTOK_HEART")},
        {T::Batch, "autoCollectVideoBetch", "autoCollectVideoDescBetch", push("/timerTask/DEZE_TIKTOK_COLLECT")},
        {T::Batch, "autoBrowserMaintain", "autoBrowserMaintainDesc", push("/timerTask/DEZE_TIKTOK_ROBOT/robot")},
        {T::Batch, "autofollowsCollectBetch", "autofollowsDescBetch", push("/timerTask/DEZE_TIKTOK_AUTO_FOLLOW")},
        {T::Batch, "betchChangeInfo", "betchChangeInfoDesc", push("/timerTask/DEZE_TIKTOK_INFO")},
        {T::Batch, "feedPostBetch", "feedPostDesc3Betch", push("/timerTask/DEZE_TIKTOK_POST")},
        {T::Batch, "tiktokUsurVideoComment", "tiktokUsurVideoCommentDesc", open("BrowserBetchCommentSimpleSinglePage", "DEZE_TIKTOK_USER_VIDEO_COMMENT")},
        {T::Batch, "tkRepost", "tkRepostDesc", push("/timerTask/DEZE_TIKTOK_REPOST")},
        {T::Batch, "tkView", "tkViewDesc", push("/timerTask/DEZE_TIKTOK_VIEW")},
        {T::Batch, "tiktokComment", "tiktokCommentBetch", push("/timerTask/DEZE_TIKTOK_COMMENT")},
        {T::Batch, "tiktokCard", "tiktokCardDesc", push("/timerTask/DEZE_TIKTOK_CARD")},
        {T::Batch, "tkaccountChat", "baseChart", push("/timerTask/DEZE_TIKTOK_CHART_ACCOUNT")},
        {T::Batch, "listenComment", "listenCommentDesc", push("/timerTask/DEZE_TIKTOK_COMMENT_LISTEN")},
        {T::Batch, "tiktokliveComment", "tiktokliveCommentDesc", open("BrowserBetchLiveCommentPage", "DEZE_TIKTOK_LIVE_COMMENT")},
        {T::Batch, "tiktokSyncLiveComment", "tiktokSyncLiveCommentDesc", open("BrowserBetchSyncLiveCommentPage", "DEZE_TIKTOK_SYNC_LIVE_COMMENT")},
    };
    return cards;
}

const QList<PlatformTile> &twitterBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Batch, "sendMsgAccountBetch", "sendMsgAccountDescBetch", push("/timerTask/DEZE_TWITTER_MESSAGE")},
        {T::Batch, "autofollowsCollectBetch", "autofollowsDescBetch", push("/timerTask/DEZE_TWITTER_FOLLOW_ADD")},
        {T::Batch, "commentPostBetch", "commentOnlyPostDescBetch", push("/timerTask/DEZE_TWITTER_COMMENT")},
        {T::Batch, "autoSuggMemberBetch", "autoSuggPostMemberDescBetch", push("/timerTask/DEZE_TWITTER_HEART")},
        {T::Batch, "autoCollectVideoBetch", "autoCollectPostDescBetch", push("/timerTask/DEZE_TWITTER_COLLECT")},
        {T::Batch, "autoHomeComment", "autoHomeCommentDesc", push("/timerTask/DEZE_TWITTER_HOME_COMMENT")},
        {T::Batch, "feedPostBetch", "feedPostDescBetch", push("/timerTask/DEZE_TWITTER_POST")},
    };
    return cards;
}

const QList<PlatformTile> &vkBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Batch, "sendMsgAccountBetch", "sendMsgAccountDescBetch", push("/timerTask/DEZE_VK_MESSAGE")},
        {T::Batch, "commentPostBetch", "commentInstagramPostDesc2Betch", push("/timerTask/DEZE_VK_COMMENT")},
        {T::Batch, "autoSuggMemberBetch", "autoSuggMemberDesc2Betch", push("/timerTask/DEZE_VK_THUMB")},
        {T::Batch, "feedPostBetch", "feedPostDesc2Betch", push("/timerTask/DEZE_VK_POST")},
        {T::Batch, "autofollowsCollectBetch", "autofollowsDesc2Betch", push("/timerTask/DEZE_VK_FOLLOW")},
    };
    return cards;
}

const QList<PlatformTile> &whatsappBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Batch, "betchMessage", "wsCgroupDesc", push("/timerTask/WS_SEND_MESSAGE")},
        // The category list is no batch job: no chip.
        {T::None, "contactCategory", "contactCategoryDesc", go("/betch/whatsapp/category")},
        {T::Batch, "addGroupBetch", "addGroupBetchDesc2", push("/timerTask/WS_JOIN_GROUP")},
        // The company's standing sending job (its Data tab lists what it sent), the templates the
        // sending jobs choose, and the company's call durations: tools, not batch-job lists.
        {T::None, "dsm", "dsmDesc", go("/betch/whatsapp/direct")},
        {T::None, "adt", "adtDesc", go("/betch/whatsapp/template")},
        {T::None, "callSetting", "callSettingDesc", go("/betch/whatsapp/call_config")},
    };
    return cards;
}

const QList<PlatformTile> &youtubeBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Batch, "autoSuggMember", "autoSuggYoutubePostMemberDesc", push("/timerTask/DEZE_YOUTUBE_THUMB")},
        {T::Batch, "autoSub", "autoSubDesc", push("/timerTask/DEZE_YOUTUBE_FOLLOW")},
        {T::Batch, "autoView", "autoViewDesc", push("/timerTask/DEZE_YOUTUBE_VIEW")},
        {T::Batch, "liveComment", "liveCommentDesc", push("/timerTask/DEZE_YOUTUBE_LIVE_COMMENT")},
        {T::Batch, "commentPost", "commentYoutubeDesc", push("/timerTask/DEZE_YOUTUBE_COMMENT")},
        {T::Batch, "listenComment", "listenCommentDesc", push("/timerTask/DEZE_YOUTUBE_COMMENT_LISTEN")},
    };
    return cards;
}

const QList<PlatformTile> &fetchFacebookBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Collection, "findGroupMember", "findGroupMemberDesc", go("/betch/facebook/facebook_group_member")},
        {T::Collection, "allPost", "allPostDesc", go("/betch/facebook/facebook_user_post")},
        {T::Collection, "findSuggMember", "findSuggMemberDesc", go("/betch/facebook/facebook_like_member")},
        {T::Collection, "findAllPostMember", "findAllPostMemberDesc", go("/betch/facebook/facebook_comment_member")},
        {T::Collection, "findFriendMember", "findFriendMemberDesc", go("/betch/facebook/facebook_friend_member")},
        {T::Collection, "pageSearch", "pageSearchDesc", go("/betch/facebook/facebook_page_search")},
        {T::Collection, "pageContactExtra", "pageContactExtraDesc", go("/betch/facebook/facebook_page_contact")},
        {T::Collection, "postCommentContent", "postCommentContentDesc", go("/betch/facebook/facebook_comment_content")},
        {T::Collection, "fbgroupsearch", "fbgroupsearchDesc", go("/betch/facebook/facebook_group_search")},
        {T::Collection, "findPostPostContact", "postContact", go("/betch/facebook/facebook_post_contact")},
        {T::Collection, "postShareMember", "postShareMemberDesc", go("/betch/facebook/facebook_share_member")},
        {T::Collection, "userIdUrl", "userIdUrlDesc", go("/betch/facebook/facebook_user_id_url")},
    };
    return cards;
}

const QList<PlatformTile> &fetchChromeBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Collection, "findCustomerPhone2", "findCustomerPhoneDesc", go("/betch/browser/google_common_search")},
        {T::Collection, "googleMapCus", "findGoogleMapPhoneDesc", go("/betch/browser/google_map_detail")},
        {T::Collection, "findCustomerPhone3", "findCustomerPhoneDesc", go("/betch/browser/yandex_common_search")},
        {T::Collection, "yandexMapCus", "findGoogleMapPhoneDesc", go("/betch/browser/yandex_map_detail")},
        {T::Collection, "shopeeStoreFind", "shopeeStoreFindDesc", go("/betch/browser/shopee_store_link")},
        {T::Collection, "shopeeStoreFind", "shopeeStoreFindDesc", go("/betch/browser/android_shopee_store_link"), "[Phone]"},
    };
    return cards;
}

const QList<PlatformTile> &fetchInstagramBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Collection, "findSuggMember", "findSuggLinkedinMemberDesc2", go("/betch/instagram/instagram_thumb_user")},
        {T::Collection, "findAllPostMember", "findAllPostMemberDesc", go("/betch/instagram/instagram_comment_user")},
        {T::Collection, "vkFollowsExport", "vkFollowsExportDesc", go("/betch/instagram/instagram_follow_user")},
        {T::Collection, "insFollowed", "insFollowedEdsc", go("/betch/instagram/instagram_following_user")},
        {T::Collection, "userPosts", "userPostsDesc", go("/betch/instagram/instagram_user_posts")},
        {T::Collection, "keyLink", "keyLinkDesc", go("/betch/instagram/instagram_video_link")},
    };
    return cards;
}

const QList<PlatformTile> &fetchLinkedinBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Collection, "findPostPostContact", "findPostPostContactDesc", go("/betch/linkedin/linkedin_last_search")},
        {T::Collection, "findPostMember", "findPostMemberDesc", go("/betch/linkedin/linkedin_comment_user")},
        {T::Collection, "findSuggMember", "findSuggLinkedinMemberDesc", go("/betch/linkedin/linkedin_thumb_user")},
    };
    return cards;
}

const QList<PlatformTile> &fetchPinterestBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Collection, "findSuggMember", "findSuggMemberDesc2", go("/betch/pinterest/pinterest_thumb_user")},
        {T::Collection, "findAllPostMember", "findAllPostMemberDesc2", go("/betch/pinterest/pinterest_comment_user")},
        {T::Collection, "followsCollect", "vkFollowsExportDesc3", go("/betch/pinterest/pinterest_follow_user")},
    };
    return cards;
}

const QList<PlatformTile> &fetchTiktokBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Collection, "findCommentMember", "findCommentMemberDesc", go("/betch/tiktok/tiktok_video_comment_user")},
        {T::Collection, "findLiveMember", "findLiveMemberDesc", go("/betch/tiktok/tiktok_live_comment_user")},
        {T::Collection, "followsCollect", "followsCollectDesc", go("/betch/tiktok/tiktok_follow_user")},
        {T::Collection, "findTiktokAccount", "findTiktokAccountDesc", go("/betch/tiktok/tiktok_account_search")},
        {T::Collection, "videoCommentContent", "videoCommentContentDesc", go("/betch/tiktok/tiktok_video_comment_content")},
        {T::Collection, "keyLink", "keyLinkDesc", go("/betch/tiktok/tiktok_video_link")},
        {T::Collection, "watchCollect", "watchCollectDesc", go("/betch/tiktok/tiktok_watch_user")},
        {T::Collection, "userPosts", "userPostsDesc", go("/betch/tiktok/tiktok_user_posts")},
    };
    return cards;
}

const QList<PlatformTile> &fetchYoutubeBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Collection, "findYoutubeAccount", "findYoutubeAccountDesc", go("/betch/youtube/youtube_account_search")},
        {T::Collection, "keyLink", "keyLinkDesc", go("/betch/youtube/youtube_video_link")},
        {T::Collection, "userPosts", "userPostsDesc2", go("/betch/youtube/youtube_video_posts")},
        {T::Collection, "findAllPostMember", "videoCommentContentDesc", go("/betch/youtube/youtube_comment_user")},
        {T::Collection, "userLinkText", "userLinkTextDesc", go("/betch/youtube/youtube_user_link")},
    };
    return cards;
}

const QList<PlatformTile> &fetchRedditBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Collection, "findRedditAccount", "findRedditAccountDesc", go("/betch/reddit/reddit_account_search")},
        {T::Collection, "findPostMember", "findPostMemberDesc", go("/betch/reddit/reddit_comment_user")},
        {T::Collection, "postFind", "postFindDesc", go("/betch/reddit/reddit_post_search")},
        {T::Collection, "postCommentContent", "postCommentContentDesc2", go("/betch/reddit/reddit_comment_content")},
        {T::Collection, "postFindLink", "postFindLinkDesc", go("/betch/reddit/reddit_post_link")},
    };
    return cards;
}

const QList<PlatformTile> &fetchTwitterBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Collection, "findPostMember", "findPostMemberDesc", go("/betch/twitter/twitter_comment_user")},
        {T::Collection, "findSocialGroup", "findSocialGroupDesc", go("/betch/twitter/twitter_group_user")},
        {T::Collection, "followsCollect", "followsCollectDesc", go("/betch/twitter/twitter_follow_user")},
        {T::Collection, "findPostPostContact", "findPostPostContactDesc", go("/betch/twitter/twitter_last_search")},
    };
    return cards;
}

const QList<PlatformTile> &fetchThreadsBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Collection, "findPostPostContact", "findFacebookPhoneDesc", go("/betch/threads/thread_last_search")},
    };
    return cards;
}

const QList<PlatformTile> &fetchVkBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Collection, "followsCollect", "vkFollowsExportDesc2", go("/betch/vk/vk_follows_search")},
        {T::Collection, "findAllPostMember", "findAllPostMemberDesc", go("/betch/vk/vk_comment_user")},
        {T::Collection, "findSuggMember", "findSuggLinkedinMemberDesc", go("/betch/vk/vk_thumb_user")},
        {T::Collection, "findVkAccount", "findVkAccountDesc", go("/betch/vk/vk_user_search")},
    };
    return cards;
}

const QList<PlatformTile> &fetchWhatsappBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Collection, "regQuery", "regCheck", go("/betch/whatsapp/whatsapp_user_reg")},
        {T::Collection, "sexUser", "sexUserDesc", go("/betch/whatsapp/whatsapp_user_detect")},
    };
    return cards;
}

const QList<PlatformTile> &filterBrowserBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Filter, "wgrou", "wgrouDesc", go("/betch/browser/whatsapp_group_invalid")},
    };
    return cards;
}

const QList<PlatformTile> &filterFacebookBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Filter, "geoActive", "geoActiveDesc", go("/betch/facebook/facebook_user_info")},
        {T::Filter, "sexUser", "sexUserDesc", go("/betch/facebook/facebook_user_detect")},
        {T::Filter, "avtiveFilter", "avtiveFilterDesc", go("/betch/facebook/facebook_user_active")},
        {T::Filter, "fbCountry", "fbCountryDesc", go("/betch/facebook/facebook_user_geo")},
    };
    return cards;
}

const QList<PlatformTile> &filterInstagramBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Filter, "sexUser", "sexUserDesc", go("/betch/instagram/instagram_user_detect")},
        {T::Filter, "avtiveFilter", "avtiveFilterDesc", go("/betch/instagram/instagram_user_active")},
        {T::Filter, "userPrivateBetch", "userPrivateBetchDesc", go("/betch/instagram/instagram_user_private")},
    };
    return cards;
}

const QList<PlatformTile> &filterRedditBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Filter, "avtiveFilter", "avtiveFilterDesc", go("/betch/reddit/reddit_user_active")},
    };
    return cards;
}

const QList<PlatformTile> &filterTiktokBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Filter, "sexUser", "sexUserDesc", go("/betch/tiktok/tiktok_user_detect")},
        {T::Filter, "avtiveFilter", "avtiveFilterDesc", go("/betch/tiktok/tiktok_user_active")},
        {T::Filter, "tkCountry", "tkCountryDesc", go("/betch/tiktok/tiktok_user_geo")},
    };
    return cards;
}

const QList<PlatformTile> &filterTwitterBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Filter, "sexUser", "sexUserDesc", go("/betch/twitter/twitter_user_detect")},
        {T::Filter, "avtiveFilter", "avtiveFilterDesc", noFunction()},
    };
    return cards;
}

const QList<PlatformTile> &filterVkBoxPage()
{
    static const QList<PlatformTile> cards = {
        {T::Filter, "sexUser", "sexUserDesc", go("/betch/vk/vk_user_detect")},
        {T::Filter, "avtiveFilter", "avtiveFilterDesc", go("/betch/vk/vk_user_active")},
    };
    return cards;
}

} // namespace HubCards
