// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "collect_kind.h"

#include <QCoro/QCoroTask>

// The named record and calls of each collection kind, as thin forwards to the engine: a kind's
// record is the generic row, and its five calls are the engine's calls with the kind code and the
// kind's schema. Screens go through the kind table; these names are for code that speaks of one
// kind (FacebookUserGeoModel, TaskApi::apiExportQueryFacebookUserGeoList, ...).
#define MV_COLLECT_NAMES(Stem, code)                                                                                \
    using Stem##Model = CollectRow;                                                                                 \
    namespace TaskApi {                                                                                             \
    inline QCoro::Task<CollectApi::Preset> apiPreset##Stem(qint64 deviceId, qint64 cacheAge)                       \
    {                                                                                                               \
        return CollectApi::preset(QStringLiteral(code), deviceId, cacheAge);                                        \
    }                                                                                                               \
    inline QCoro::Task<ApiPage<CollectRow>> apiQuery##Stem##List(qint64 deviceId, qint64 page, qint64 sec)          \
    {                                                                                                               \
        return CollectApi::query(QStringLiteral(code), Collect::kind(QStringLiteral(code))->schema, deviceId, page, \
                                 sec);                                                                              \
    }                                                                                                               \
    inline QCoro::Task<ApiPage<CollectRow>> apiExportQuery##Stem##List(                                             \
        qint64 deviceId, qint64 start, qint64 end, qint64 page, qint64 num = CollectApi::ExportPageSize)            \
    {                                                                                                               \
        return CollectApi::exportQuery(QStringLiteral(code), Collect::kind(QStringLiteral(code))->schema, deviceId, \
                                       start, end, page, num);                                                      \
    }                                                                                                               \
    inline QCoro::Task<ApiResult> apiExportDel##Stem##List(QList<qint64> ids)                                       \
    {                                                                                                               \
        return CollectApi::exportDel(QStringLiteral(code), std::move(ids));                                         \
    }                                                                                                               \
    inline QCoro::Task<ApiResult> apiExportDelAll##Stem##List(qint64 deviceId)                                      \
    {                                                                                                               \
        return CollectApi::exportDelAll(QStringLiteral(code), deviceId);                                            \
    }                                                                                                               \
    }

MV_COLLECT_NAMES(FacebookUserInfo, "facebook_user_info")
MV_COLLECT_NAMES(FacebookUserPost, "facebook_user_post")
MV_COLLECT_NAMES(FacebookUserActive, "facebook_user_active")
MV_COLLECT_NAMES(FacebookUserGeo, "facebook_user_geo")
MV_COLLECT_NAMES(FacebookUserDetect, "facebook_user_detect")
MV_COLLECT_NAMES(FacebookUserIdUrl, "facebook_user_id_url")
MV_COLLECT_NAMES(FacebookFriendMember, "facebook_friend_member")
MV_COLLECT_NAMES(FacebookCommentMember, "facebook_comment_member")
MV_COLLECT_NAMES(FacebookCommentContent, "facebook_comment_content")
MV_COLLECT_NAMES(FacebookLikeMember, "facebook_like_member")
MV_COLLECT_NAMES(FacebookShareMember, "facebook_share_member")
MV_COLLECT_NAMES(FacebookGroupMember, "facebook_group_member")
MV_COLLECT_NAMES(FacebookGroupSearch, "facebook_group_search")
MV_COLLECT_NAMES(FacebookPageSearch, "facebook_page_search")
MV_COLLECT_NAMES(FacebookPageContact, "facebook_page_contact")
MV_COLLECT_NAMES(FacebookPostContact, "facebook_post_contact")
MV_COLLECT_NAMES(InstagramCommentUser, "instagram_comment_user")
MV_COLLECT_NAMES(InstagramThumbUser, "instagram_thumb_user")
MV_COLLECT_NAMES(InstagramFollowUser, "instagram_follow_user")
MV_COLLECT_NAMES(InstagramFollowingUser, "instagram_following_user")
MV_COLLECT_NAMES(InstagramUserActive, "instagram_user_active")
MV_COLLECT_NAMES(InstagramUserPosts, "instagram_user_posts")
MV_COLLECT_NAMES(InstagramUserDetect, "instagram_user_detect")
MV_COLLECT_NAMES(InstagramUserPrivate, "instagram_user_private")
MV_COLLECT_NAMES(InstagramVideoLink, "instagram_video_link")
MV_COLLECT_NAMES(InstagramAccount, "instagram_account")

MV_COLLECT_NAMES(LinkedinCommentUser, "linkedin_comment_user")
MV_COLLECT_NAMES(LinkedinThumbUser, "linkedin_thumb_user")
MV_COLLECT_NAMES(LinkedinLast, "linkedin_last")
MV_COLLECT_NAMES(PinterestCommentUser, "pinterest_comment_user")
MV_COLLECT_NAMES(PinterestFollowUser, "pinterest_follow_user")
MV_COLLECT_NAMES(PinterestThumbUser, "pinterest_thumb_user")

MV_COLLECT_NAMES(WhatsappGroupInvalid, "whatsapp_group_valid")
MV_COLLECT_NAMES(ShopeeStoreLink, "shopee_store_link")
MV_COLLECT_NAMES(AndroidShopeeStoreLink, "android_shopee_store_link")
MV_COLLECT_NAMES(YoutubeVideoLink, "youtube_video_link")
MV_COLLECT_NAMES(YoutubeVideoPosts, "youtube_video_posts")
MV_COLLECT_NAMES(YoutubeCommentUser, "youtube_comment_user")
MV_COLLECT_NAMES(YoutubeUserLink, "youtube_user_link")
MV_COLLECT_NAMES(YoutubeAccount, "youtube_account")
MV_COLLECT_NAMES(WhatsAppUserDetect, "whatsapp_user_detect")
MV_COLLECT_NAMES(WhatsAppUserReg, "whatsapp_user_reg")
MV_COLLECT_NAMES(Google, "google")
MV_COLLECT_NAMES(Yandex, "yandex")
// The rows of the search kinds under the names their code speaks of.
using QueryGoogleModel = CollectRow;
using QueryYandexModel = CollectRow;
using QueryGoogleMapModel = CollectRow;
using QueryYandexMapModel = CollectRow;
using QueryYoutubeAccountModel = CollectRow;
using WhatsappUserDetectModel = CollectRow;

// The user rows the LinkedIn and Pinterest user kinds share, and the post search's row.
using LinkedinUserModel = CollectRow;
using PinterestUserModel = CollectRow;
using QueryLinkedinLastModel = CollectRow;

// The user row the four Instagram user kinds share, and the account search's row and preset.
using InstagramUserModel = CollectRow;
using QueryInstagramAccountModel = CollectRow;
namespace TaskApi {
inline QCoro::Task<CollectApi::Preset> apiPresetSearchInstagramAccount(qint64 deviceId, qint64 cacheAge)
{
    return apiPresetInstagramAccount(deviceId, cacheAge);
}
inline QCoro::Task<CollectApi::Preset> apiPresetSearchLinkedinLastAccount(qint64 deviceId, qint64 cacheAge)
{
    return apiPresetLinkedinLast(deviceId, cacheAge);
}
} // namespace TaskApi

MV_COLLECT_NAMES(VkUserSearch, "vk_user_search")
MV_COLLECT_NAMES(VkCommentUser, "vk_comment_user")
MV_COLLECT_NAMES(VkThumbUser, "vk_thumb_user")
MV_COLLECT_NAMES(VkUserActive, "vk_user_active")
MV_COLLECT_NAMES(VkUserDetect, "vk_user_detect")
MV_COLLECT_NAMES(VkFollows, "vk_follows")
MV_COLLECT_NAMES(RedditPostSearch, "reddit_post_search")
MV_COLLECT_NAMES(RedditCommentUser, "reddit_comment_user")
MV_COLLECT_NAMES(RedditCommentContent, "reddit_comment_content")
MV_COLLECT_NAMES(RedditPostLink, "reddit_post_link")
MV_COLLECT_NAMES(RedditUserActive, "reddit_user_active")
MV_COLLECT_NAMES(RedditAccount, "reddit_account")

// The user row the VK post kinds share, the followers' row and preset, the Reddit users' row, and
// the community search's row and preset.
using VkUserModel = CollectRow;
using QueryVkFollowsModel = CollectRow;
using RedditUserModel = CollectRow;
using QueryRedditAccountModel = CollectRow;
namespace TaskApi {
inline QCoro::Task<CollectApi::Preset> apiPresetSearchVkFollowsAccount(qint64 deviceId, qint64 cacheAge)
{
    return apiPresetVkFollows(deviceId, cacheAge);
}
inline QCoro::Task<CollectApi::Preset> apiPresetSearchRedditAccount(qint64 deviceId, qint64 cacheAge)
{
    return apiPresetRedditAccount(deviceId, cacheAge);
}
} // namespace TaskApi

MV_COLLECT_NAMES(TiktokFollowUser, "tiktok_follow_user")
MV_COLLECT_NAMES(TiktokWatchUser, "tiktok_watch_user")
MV_COLLECT_NAMES(TiktokVideoCommentUser, "tiktok_video_comment_user")
MV_COLLECT_NAMES(TiktokLiveCommentUser, "tiktok_live_comment_user")
MV_COLLECT_NAMES(TiktokSendableUser, "tiktok_sendable_user")
MV_COLLECT_NAMES(TiktokUserDetect, "tiktok_user_detect")
MV_COLLECT_NAMES(TiktokUserActive, "tiktok_user_active")
MV_COLLECT_NAMES(TiktokUserGeo, "tiktok_user_geo")
MV_COLLECT_NAMES(TiktokUserPosts, "tiktok_user_posts")
MV_COLLECT_NAMES(TiktokVideoLink, "tiktok_video_link")
MV_COLLECT_NAMES(TiktokVideoCommentContent, "tiktok_video_comment_content")
MV_COLLECT_NAMES(TiktokAccount, "tiktok_account")
MV_COLLECT_NAMES(TwitterUserDetect, "twitter_user_detect")
MV_COLLECT_NAMES(TwitterCommentUser, "twitter_comment_user")
MV_COLLECT_NAMES(TwitterFollowUser, "twitter_follow_user")
MV_COLLECT_NAMES(TwitterGroupUser, "twitter_group_user")
MV_COLLECT_NAMES(TwitterLast, "twitter_last")
MV_COLLECT_NAMES(ThreadLast, "thread_last")

// The user row the five TikTok user kinds share (and the comment content's, whose platform word is
// spelt with a capital T), the account search's; the X user row and the two post searches' rows.
using TiktokUserModel = CollectRow;
using TikTokVideoCommentContentModel = CollectRow;
using QueryTiktokAccountModel = CollectRow;
using TwitterUserModel = CollectRow;
using QueryTwitterLastModel = CollectRow;
using QueryThreadLastModel = CollectRow;
namespace TaskApi {
inline QCoro::Task<CollectApi::Preset> apiPresetSearchTiktokAccount(qint64 deviceId, qint64 cacheAge)
{
    return apiPresetTiktokAccount(deviceId, cacheAge);
}
inline QCoro::Task<CollectApi::Preset> apiPresetSearchTwitterLastAccount(qint64 deviceId, qint64 cacheAge)
{
    return apiPresetTwitterLast(deviceId, cacheAge);
}
inline QCoro::Task<CollectApi::Preset> apiPresetSearchThreadLast(qint64 deviceId, qint64 cacheAge)
{
    return apiPresetThreadLast(deviceId, cacheAge);
}
} // namespace TaskApi
