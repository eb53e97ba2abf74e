// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/android_model.h"
#include "model/browser_model.h"
#include "page/inbox/dm_platforms.h"
#include "page/inbox/dm_screens.h"
#include "page/routes/device_records.h"
#include "page/routes/page_route.h"
#include "page/routes/placeholder_page.h"
#include "page/routes/route_back.h"
#include "page/routes/route_box.h"
#include "page/routes/router.h"
#include "page/routes/router_view.h"
#include "page/routes/routes_workspace.h"
#include "page/routes/screen_registry.h"
#include "page/routes/section_placeholder.h"
#include "page/routes/workspace_inbox.h"
#include "util/config/tools_paths.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/settings.h"

#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QToolButton>
#include <gtest/gtest.h>
#include <store_fixture.h>
#include <temp_folder.h>
#include <wait.h>

// Readable failure messages for texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

RouteList appTree()
{
    RouteBox::Frames frames;
    frames.createLaunch = [](BranchContainer *c, QWidget *) { return static_cast<QWidget *>(c); };
    frames.createHall = [](BranchContainer *c, QWidget *) { return static_cast<QWidget *>(c); };
    return RouteBox::build(frames);
}

// "name=value" pairs in name order; a list shows as its size, an absent value as "none".
QString describe(const QVariantMap &arguments)
{
    QStringList parts;
    for (auto it = arguments.cbegin(); it != arguments.cend(); ++it) {
        const QVariant &v = it.value();
        const QString value = v.typeId() == QMetaType::QVariantList ? QStringLiteral("[%1]").arg(v.toList().size())
                              : v.isValid()                         ? v.toString()
                                                                    : QStringLiteral("none");
        parts << it.key() + QLatin1Char('=') + value;
    }
    return parts.join(QLatin1Char(' '));
}

TEST(RouteTables, EveryRouteResolvesToItsScreenArgumentsAndKey)
{
    struct Case
    {
        const char *location;
        const char *pattern;
        const char *screen;
        const char *arguments;
        const char *key;
    };
    const Case cases[] = {
        {"/workspace", "/workspace", "WorkspaceInbox", "", ""},
        {"/workspace/send_message/5/DEZE_TIKTOK_COMMENT", "/workspace/send_message/:bid/:cmd", "BrowserDezeSendMessage", "cmd=DEZE_TIKTOK_COMMENT deviceId=5", ""},
        {"/workspace/send_message_config/5/DEZE_TIKTOK_COMMENT/cfg", "/workspace/send_message_config/:bid/:cmd/:config", "BrowserDezeSendMessage", "cmd=DEZE_TIKTOK_COMMENT config=cfg deviceId=5", ""},
        {"/workspace/deze_tasks/3", "/workspace/deze_tasks/:aid", "AndroidDezeListPage", "deviceId=3", ""},
        {"/workspace/browser_deze_tasks/5", "/workspace/browser_deze_tasks/:bid", "BrowserDezeListPage", "deviceId=5", ""},
        {"/workspace/contact/3/change", "/workspace/contact/:aid/change", "ContactChangePage", "contact=none deviceId=3", ""},
        {"/workspace/wa_contact/4/2/9/change", "/workspace/wa_contact/:phone_id/:wa_id/:contact_id/change", "WaContactChangePage", "contactId=9 phoneId=4 waId=2", ""},
        {"/workspace/chat_info/k1", "/workspace/chat_info/:contactKey", "WsChatInfo", "contactKey=k1", "k1"},
        {"/workspace/group_info/6/g1", "/workspace/group_info/:deviceId/:groupKey", "WsGroupInfo", "deviceId=6 groupKey=g1", ""},
        {"/workspace/account_info/6/8613", "/workspace/account_info/:deviceId/:number", "WsAccountInfo", "deviceId=6 number=8613", ""},
        {"/workspace/account_info/6/8613/change_about", "/workspace/account_info/:deviceId/:number/change_about", "WsChangeAbout", "deviceId=6 number=8613", ""},
        {"/workspace/account_info/6/8613/change_photo", "/workspace/account_info/:deviceId/:number/change_photo", "WsChangePhoto", "deviceId=6 number=8613", ""},
        {"/store/fb_create", "/store/fb_create", "FbProductCreate", "", ""},
        {"/store/fb_product_list", "/store/fb_product_list", "FbProductList", "", ""},
        {"/store/product_manager/7", "/store/product_manager/:id", "FbProductManager", "deviceId=7", ""},
        {"/store/product_manager/7/watting", "/store/product_manager/:id/watting", "FbPublishWatting", "deviceId=7", ""},
        {"/store/product_manager/7/location", "/store/product_manager/:id/location", "FbLocationChange", "deviceId=7", ""},
        {"/betch/facebook", "/betch/facebook", "OpFacebookBoxPage", "", ""},
        {"/betch/instagram", "/betch/instagram", "OpInstagramBoxPage", "", ""},
        {"/betch/browser", "/betch/browser", "OpChromeBoxPage", "", ""},
        {"/betch/linkedin", "/betch/linkedin", "OpLinkedinBoxPage", "", ""},
        {"/betch/pinterest", "/betch/pinterest", "OpPinterestBoxPage", "", ""},
        {"/betch/tiktok", "/betch/tiktok", "OpTiktokBoxPage", "", ""},
        {"/betch/douyin", "/betch/douyin", "OpDouyinBoxPage", "", ""},
        {"/betch/youtube", "/betch/youtube", "OpYoutubeBoxPage", "", ""},
        {"/betch/reddit", "/betch/reddit", "OpRedditBoxPage", "", ""},
        {"/betch/twitter", "/betch/twitter", "OpTwitterBoxPage", "", ""},
        {"/betch/threads", "/betch/threads", "OpThreadsBoxPage", "", ""},
        {"/betch/vk", "/betch/vk", "OpVkBoxPage", "", ""},
        {"/betch/whatsapp", "/betch/whatsapp", "OpWhatsappBoxPage", "", ""},
        {"/betch/facebook/facebook_user_info", "/betch/facebook/facebook_user_info", "BrowserFacebookUserInfoPage", "deviceId=0", ""},
        {"/betch/facebook/facebook_user_detect", "/betch/facebook/facebook_user_detect", "BrowserFacebookUserDetectPage", "deviceId=0", ""},
        {"/betch/facebook/facebook_user_active", "/betch/facebook/facebook_user_active", "BrowserFacebookUserActivePage", "deviceId=0", ""},
        {"/betch/facebook/facebook_user_geo", "/betch/facebook/facebook_user_geo", "BrowserFacebookUserGeoPage", "deviceId=0", ""},
        {"/betch/facebook/facebook_group_member", "/betch/facebook/facebook_group_member", "BrowserFacebookGroupMemberPage", "deviceId=0", ""},
        {"/betch/facebook/facebook_user_post", "/betch/facebook/facebook_user_post", "BrowserFacebookUserPostPage", "deviceId=0", ""},
        {"/betch/facebook/facebook_like_member", "/betch/facebook/facebook_like_member", "BrowserFacebookLikeMemberPage", "deviceId=0", ""},
        {"/betch/facebook/facebook_comment_member", "/betch/facebook/facebook_comment_member", "BrowserFacebookCommentMemberPage", "deviceId=0", ""},
        {"/betch/facebook/facebook_user_id_url", "/betch/facebook/facebook_user_id_url", "BrowserFacebookUserIdUrlPage", "deviceId=0", ""},
        {"/betch/facebook/facebook_friend_member", "/betch/facebook/facebook_friend_member", "BrowserFacebookFriendMemberPage", "deviceId=0", ""},
        {"/betch/facebook/facebook_page_search", "/betch/facebook/facebook_page_search", "BrowserFacebookPageSearchPage", "deviceId=0", ""},
        {"/betch/facebook/facebook_page_contact", "/betch/facebook/facebook_page_contact", "BrowserFacebookPageContactPage", "deviceId=0", ""},
        {"/betch/facebook/facebook_comment_content", "/betch/facebook/facebook_comment_content", "BrowserFacebookCommentContentPage", "deviceId=0", ""},
        {"/betch/facebook/facebook_group_search", "/betch/facebook/facebook_group_search", "BrowserFacebookGroupSearchPage", "deviceId=0", ""},
        {"/betch/facebook/facebook_post_contact", "/betch/facebook/facebook_post_contact", "BrowserFacebookPostContactPage", "deviceId=0", ""},
        {"/betch/facebook/facebook_share_member", "/betch/facebook/facebook_share_member", "BrowserFacebookShareMemberPage", "deviceId=0", ""},
        {"/betch/instagram/instagram_user_detect", "/betch/instagram/instagram_user_detect", "BrowserInstagramUserDetectPage", "deviceId=0", ""},
        {"/betch/instagram/instagram_user_active", "/betch/instagram/instagram_user_active", "BrowserInstagramUserActivePage", "deviceId=0", ""},
        {"/betch/instagram/instagram_user_private", "/betch/instagram/instagram_user_private", "BrowserInstagramUserPrivatePage", "deviceId=0", ""},
        {"/betch/instagram/instagram_thumb_user", "/betch/instagram/instagram_thumb_user", "BrowserInstagramThumbUserPage", "deviceId=0", ""},
        {"/betch/instagram/instagram_video_link", "/betch/instagram/instagram_video_link", "BrowserInstagramVideoLinkPage", "deviceId=0", ""},
        {"/betch/instagram/instagram_comment_user", "/betch/instagram/instagram_comment_user", "BrowserInstagramCommentUserPage", "deviceId=0", ""},
        {"/betch/instagram/instagram_follow_user", "/betch/instagram/instagram_follow_user", "BrowserInstagramFollowUserPage", "deviceId=0", ""},
        {"/betch/instagram/instagram_following_user", "/betch/instagram/instagram_following_user", "BrowserInstagramFollowingUserPage", "deviceId=0", ""},
        {"/betch/instagram/instagram_user_posts", "/betch/instagram/instagram_user_posts", "BrowserInstagramUserPostsPage", "deviceId=0", ""},
        {"/betch/browser/shopee_store_link", "/betch/browser/shopee_store_link", "BrowserShopeeStoreLinkPage", "deviceId=0", ""},
        {"/betch/browser/android_shopee_store_link", "/betch/browser/android_shopee_store_link", "AndroidShopeeStoreLinkPage", "deviceId=0", "b_android"},
        {"/betch/browser/google_common_search", "/betch/browser/google_common_search", "BrowserGoogleCommonSearchPage", "deviceId=0", ""},
        {"/betch/browser/google_map_detail", "/betch/browser/google_map_detail", "BrowserGoogleMapDetailPage", "deviceId=0", ""},
        {"/betch/browser/yandex_common_search", "/betch/browser/yandex_common_search", "BrowserYandexCommonSearchPage", "deviceId=0", ""},
        {"/betch/browser/yandex_map_detail", "/betch/browser/yandex_map_detail", "BrowserYandexMapDetailPage", "deviceId=0", ""},
        {"/betch/browser/whatsapp_group_invalid", "/betch/browser/whatsapp_group_invalid", "BrowserWhatsappGroupInvalidPage", "deviceId=0", ""},
        {"/betch/linkedin/linkedin_last_search", "/betch/linkedin/linkedin_last_search", "BrowserLinkedinLastSearchPage", "deviceId=0", ""},
        {"/betch/linkedin/linkedin_comment_user", "/betch/linkedin/linkedin_comment_user", "BrowserLinkedinCommentUserPage", "deviceId=0", ""},
        {"/betch/linkedin/linkedin_thumb_user", "/betch/linkedin/linkedin_thumb_user", "BrowserLinkedinThumbUserPage", "deviceId=0", ""},
        {"/betch/pinterest/pinterest_thumb_user", "/betch/pinterest/pinterest_thumb_user", "BrowserPinterestThumbUserPage", "deviceId=0", ""},
        {"/betch/pinterest/pinterest_comment_user", "/betch/pinterest/pinterest_comment_user", "BrowserPinterestCommentUserPage", "deviceId=0", ""},
        {"/betch/pinterest/pinterest_follow_user", "/betch/pinterest/pinterest_follow_user", "BrowserPinterestFollowUserPage", "deviceId=0", ""},
        {"/betch/tiktok/tiktok_user_detect", "/betch/tiktok/tiktok_user_detect", "BrowserTiktokUserDetectPage", "deviceId=0", ""},
        {"/betch/tiktok/tiktok_user_active", "/betch/tiktok/tiktok_user_active", "BrowserTiktokUserActivePage", "deviceId=0", ""},
        {"/betch/tiktok/tiktok_user_geo", "/betch/tiktok/tiktok_user_geo", "BrowserTiktokUserGeoPage", "deviceId=0", ""},
        {"/betch/tiktok/tiktok_user_posts", "/betch/tiktok/tiktok_user_posts", "BrowserTiktokUserPostsPage", "deviceId=0", ""},
        {"/betch/tiktok/tiktok_video_comment_user", "/betch/tiktok/tiktok_video_comment_user", "BrowserTiktokVideoCommentUserPage", "deviceId=0", ""},
        {"/betch/tiktok/tiktok_live_comment_user", "/betch/tiktok/tiktok_live_comment_user", "BrowserTiktokLiveCommentUserPage", "deviceId=0", ""},
        {"/betch/tiktok/tiktok_follow_user", "/betch/tiktok/tiktok_follow_user", "BrowserTiktokFollowUserPage", "deviceId=0", ""},
        {"/betch/tiktok/tiktok_watch_user", "/betch/tiktok/tiktok_watch_user", "BrowserTiktokWatchUserPage", "deviceId=0", ""},
        {"/betch/tiktok/tiktok_video_link", "/betch/tiktok/tiktok_video_link", "BrowserTiktokVideoLinkPage", "deviceId=0", ""},
        {"/betch/tiktok/tiktok_account_search", "/betch/tiktok/tiktok_account_search", "BrowserTiktokAccountSearchPage", "deviceId=0", ""},
        {"/betch/tiktok/tiktok_video_comment_content", "/betch/tiktok/tiktok_video_comment_content", "BrowserTiktokVideoCommentContentPage", "deviceId=0", ""},
        {"/betch/youtube/youtube_video_posts", "/betch/youtube/youtube_video_posts", "BrowserYoutubeVideoPostsPage", "deviceId=0", ""},
        {"/betch/youtube/youtube_account_search", "/betch/youtube/youtube_account_search", "BrowserYoutubeAccountSearchPage", "deviceId=0", ""},
        {"/betch/youtube/youtube_video_link", "/betch/youtube/youtube_video_link", "BrowserYoutubeVideoLinkPage", "deviceId=0", ""},
        {"/betch/youtube/youtube_user_link", "/betch/youtube/youtube_user_link", "BrowserYoutubeUserLinkPage", "deviceId=0", ""},
        {"/betch/youtube/youtube_comment_user", "/betch/youtube/youtube_comment_user", "BrowserYoutubeCommentUserPage", "deviceId=0", ""},
        {"/betch/reddit/reddit_user_active", "/betch/reddit/reddit_user_active", "BrowserRedditUserActivePage", "deviceId=0", ""},
        {"/betch/reddit/reddit_comment_content", "/betch/reddit/reddit_comment_content", "BrowserRedditCommentContentPage", "deviceId=0", ""},
        {"/betch/reddit/reddit_post_search", "/betch/reddit/reddit_post_search", "BrowserRedditPostSearchPage", "deviceId=0", ""},
        {"/betch/reddit/reddit_post_link", "/betch/reddit/reddit_post_link", "BrowserRedditPostLinkPage", "deviceId=0", ""},
        {"/betch/reddit/reddit_account_search", "/betch/reddit/reddit_account_search", "BrowserRedditAccountSearchPage", "deviceId=0", ""},
        {"/betch/reddit/reddit_comment_user", "/betch/reddit/reddit_comment_user", "BrowserRedditCommentUserPage", "deviceId=0", ""},
        {"/betch/twitter/twitter_user_detect", "/betch/twitter/twitter_user_detect", "BrowserTwitterUserDetectPage", "deviceId=0", ""},
        {"/betch/twitter/twitter_comment_user", "/betch/twitter/twitter_comment_user", "BrowserTwitterCommentUserPage", "deviceId=0", ""},
        {"/betch/twitter/twitter_group_user", "/betch/twitter/twitter_group_user", "BrowserTwitterGroupUserPage", "deviceId=0", ""},
        {"/betch/twitter/twitter_follow_user", "/betch/twitter/twitter_follow_user", "BrowserTwitterFollowUserPage", "deviceId=0", ""},
        {"/betch/twitter/twitter_last_search", "/betch/twitter/twitter_last_search", "BrowserTwitterLastSearchPage", "deviceId=0", ""},
        {"/betch/threads/thread_last_search", "/betch/threads/thread_last_search", "BrowserThreadLastSearchPage", "deviceId=0", ""},
        {"/betch/vk/vk_follows_search", "/betch/vk/vk_follows_search", "BrowserVkFollowsSearchPage", "deviceId=0", ""},
        {"/betch/vk/vk_comment_user", "/betch/vk/vk_comment_user", "BrowserVkCommentUserPage", "deviceId=0", ""},
        {"/betch/vk/vk_thumb_user", "/betch/vk/vk_thumb_user", "BrowserVkThumbUserPage", "deviceId=0", ""},
        {"/betch/vk/vk_user_search", "/betch/vk/vk_user_search", "BrowserVkUserSearchPage", "deviceId=0", ""},
        {"/betch/vk/vk_user_active", "/betch/vk/vk_user_active", "BrowserVkUserActivePage", "deviceId=0", ""},
        {"/betch/vk/vk_user_detect", "/betch/vk/vk_user_detect", "BrowserVkUserDetectPage", "deviceId=0", ""},
        {"/betch/whatsapp/whatsapp_user_reg", "/betch/whatsapp/whatsapp_user_reg", "BrowserWhatsAppUserRegPage", "deviceId=0", ""},
        {"/betch/whatsapp/whatsapp_user_detect", "/betch/whatsapp/whatsapp_user_detect", "BrowserWhatsAppUserDetectPage", "deviceId=0", ""},
        {"/betch/whatsapp/category", "/betch/whatsapp/category", "ContactCategoryPage", "", ""},
        {"/betch/whatsapp/category/add", "/betch/whatsapp/category/add", "ContactCategoryPostPage", "", ""},
        {"/betch/whatsapp/card", "/betch/whatsapp/card", "WsCardListPage", "", ""},
        {"/betch/whatsapp/template", "/betch/whatsapp/template", "AdvTemplatePage", "", ""},
        {"/betch/whatsapp/call_config", "/betch/whatsapp/call_config", "CallSettingPage", "", ""},
        {"/betch/whatsapp/direct", "/betch/whatsapp/direct", "AdvDirectPage", "", ""},
        {"/timerTask/DEZE_TIKTOK_COMMENT", "/timerTask/:cmd", "TimerTaskListPage", "cmd=DEZE_TIKTOK_COMMENT", "DEZE_TIKTOK_COMMENT"},
        {"/timerTask/DEZE_TIKTOK_COMMENT/add", "/timerTask/:cmd/add", "TimerTaskAddPage", "cmd=DEZE_TIKTOK_COMMENT", "DEZE_TIKTOK_COMMENT"},
        {"/timerTask/DEZE_TIKTOK_COMMENT/robot", "/timerTask/:cmd/robot", "TimerTaskRobotPage", "cmd=DEZE_TIKTOK_COMMENT", "DEZE_TIKTOK_COMMENT"},
        {"/timerTask/DEZE_TIKTOK_COMMENT/android_robot", "/timerTask/:cmd/android_robot", "TimerTaskAndroidRobotPage", "cmd=DEZE_TIKTOK_COMMENT", "DEZE_TIKTOK_COMMENT"},
        {"/timerTask/DEZE_TIKTOK_COMMENT/deze/42", "/timerTask/:cmd/deze/:tid", "TimerDezeTaskListPage", "jobId=42", ""},
        {"/robot/facebook", "/robot/facebook", "TimerTaskRobotPage", "cmd=DEZE_FACEBOOK_ROBOT", "DEZE_FACEBOOK_ROBOT"},
        {"/robot/instagram", "/robot/instagram", "TimerTaskRobotPage", "cmd=DEZE_INSTAGRAM_ROBOT", "DEZE_INSTAGRAM_ROBOT"},
        {"/robot/tiktok", "/robot/tiktok", "TimerTaskRobotPage", "cmd=DEZE_TIKTOK_ROBOT", "DEZE_TIKTOK_ROBOT"},
        {"/robot/youtube", "/robot/youtube", "TimerTaskRobotPage", "cmd=DEZE_YOUTUBE_ROBOT", "DEZE_YOUTUBE_ROBOT"},
        {"/robot/reddit", "/robot/reddit", "TimerTaskRobotPage", "cmd=DEZE_REDDIT_ROBOT", "DEZE_REDDIT_ROBOT"},
        {"/robot/twitter", "/robot/twitter", "TimerTaskRobotPage", "cmd=DEZE_TWITTER_ROBOT", "DEZE_TWITTER_ROBOT"},
        {"/robot/threads", "/robot/threads", "TimerTaskRobotPage", "cmd=DEZE_THREADS_ROBOT", "DEZE_THREADS_ROBOT"},
        {"/robot/pinterest", "/robot/pinterest", "TimerTaskRobotPage", "cmd=DEZE_PINTEREST_ROBOT", "DEZE_PINTEREST_ROBOT"},
        {"/robot/linkedin", "/robot/linkedin", "TimerTaskRobotPage", "cmd=DEZE_LINKEDIN_ROBOT", "DEZE_LINKEDIN_ROBOT"},
        {"/robot/vk", "/robot/vk", "TimerTaskRobotPage", "cmd=DEZE_VK_ROBOT", "DEZE_VK_ROBOT"},
        {"/browser_info", "/browser_info", "BrowserInfo", "", ""},
        {"/browser_create", "/browser_create", "BrowserCreate", "", ""},
        {"/browser_proxy_betch_set", "/browser_proxy_betch_set", "BrowserProxyBetchSet", "", ""},
        {"/browser_check_fb_live", "/browser_check_fb_live", "BrowserFbLiveCheck", "", ""},
        {"/browser/7", "/browser/:id", "", "deviceId=7", "7"},
        {"/browser/7/facebook_user_info", "/browser/:id/facebook_user_info", "BrowserFacebookUserInfoPage", "deviceId=7", "b_7"},
        {"/browser/7/facebook_user_detect", "/browser/:id/facebook_user_detect", "BrowserFacebookUserDetectPage", "deviceId=7", "b_7"},
        {"/browser/7/facebook_user_active", "/browser/:id/facebook_user_active", "BrowserFacebookUserActivePage", "deviceId=7", "b_7"},
        {"/browser/7/facebook_user_geo", "/browser/:id/facebook_user_geo", "BrowserFacebookUserGeoPage", "deviceId=7", "b_7"},
        {"/browser/7/facebook_user_id_url", "/browser/:id/facebook_user_id_url", "BrowserFacebookUserIdUrlPage", "deviceId=7", "b_7"},
        {"/browser/7/facebook_user_post", "/browser/:id/facebook_user_post", "BrowserFacebookUserPostPage", "deviceId=7", "b_7"},
        {"/browser/7/facebook_friend_member", "/browser/:id/facebook_friend_member", "BrowserFacebookFriendMemberPage", "deviceId=7", "b_7"},
        {"/browser/7/facebook_group_member", "/browser/:id/facebook_group_member", "BrowserFacebookGroupMemberPage", "deviceId=7", "b_7"},
        {"/browser/7/facebook_like_member", "/browser/:id/facebook_like_member", "BrowserFacebookLikeMemberPage", "deviceId=7", "b_7"},
        {"/browser/7/facebook_comment_member", "/browser/:id/facebook_comment_member", "BrowserFacebookCommentMemberPage", "deviceId=7", "b_7"},
        {"/browser/7/facebook_comment_content", "/browser/:id/facebook_comment_content", "BrowserFacebookCommentContentPage", "deviceId=7", "b_7"},
        {"/browser/7/facebook_share_member", "/browser/:id/facebook_share_member", "BrowserFacebookShareMemberPage", "deviceId=7", "b_7"},
        {"/browser/7/facebook_post_contact", "/browser/:id/facebook_post_contact", "BrowserFacebookPostContactPage", "deviceId=7", "b_7"},
        {"/browser/7/facebook_page_contact", "/browser/:id/facebook_page_contact", "BrowserFacebookPageContactPage", "deviceId=7", "b_7"},
        {"/browser/7/facebook_page_search", "/browser/:id/facebook_page_search", "BrowserFacebookPageSearchPage", "deviceId=7", "b_7"},
        {"/browser/7/facebook_group_search", "/browser/:id/facebook_group_search", "BrowserFacebookGroupSearchPage", "deviceId=7", "b_7"},
        {"/browser/7/instagram_user_detect", "/browser/:id/instagram_user_detect", "BrowserInstagramUserDetectPage", "deviceId=7", "b_7"},
        {"/browser/7/instagram_user_active", "/browser/:id/instagram_user_active", "BrowserInstagramUserActivePage", "deviceId=7", "b_7"},
        {"/browser/7/instagram_user_private", "/browser/:id/instagram_user_private", "BrowserInstagramUserPrivatePage", "deviceId=7", "b_7"},
        {"/browser/7/instagram_user_posts", "/browser/:id/instagram_user_posts", "BrowserInstagramUserPostsPage", "deviceId=7", "b_7"},
        {"/browser/7/instagram_thumb_user", "/browser/:id/instagram_thumb_user", "BrowserInstagramThumbUserPage", "deviceId=7", "b_7"},
        {"/browser/7/instagram_comment_user", "/browser/:id/instagram_comment_user", "BrowserInstagramCommentUserPage", "deviceId=7", "b_7"},
        {"/browser/7/instagram_follow_user", "/browser/:id/instagram_follow_user", "BrowserInstagramFollowUserPage", "deviceId=7", "b_7"},
        {"/browser/7/instagram_following_user", "/browser/:id/instagram_following_user", "BrowserInstagramFollowingUserPage", "deviceId=7", "b_7"},
        {"/browser/7/instagram_video_link", "/browser/:id/instagram_video_link", "BrowserInstagramVideoLinkPage", "deviceId=7", "b_7"},
        {"/browser/7/instagram_account_search", "/browser/:id/instagram_account_search", "BrowserInstagramAccountSearchPage", "deviceId=7", "b_7"},
        {"/browser/7/google_common_search", "/browser/:id/google_common_search", "BrowserGoogleCommonSearchPage", "deviceId=7", "b_7"},
        {"/browser/7/google_map_detail", "/browser/:id/google_map_detail", "BrowserGoogleMapDetailPage", "deviceId=7", "b_7"},
        {"/browser/7/yandex_common_search", "/browser/:id/yandex_common_search", "BrowserYandexCommonSearchPage", "deviceId=7", "b_7"},
        {"/browser/7/yandex_map_detail", "/browser/:id/yandex_map_detail", "BrowserYandexMapDetailPage", "deviceId=7", "b_7"},
        {"/browser/7/whatsapp_group_invalid", "/browser/:id/whatsapp_group_invalid", "BrowserWhatsappGroupInvalidPage", "deviceId=7", "b_7"},
        {"/browser/7/shopee_store_link", "/browser/:id/shopee_store_link", "BrowserShopeeStoreLinkPage", "deviceId=7", "b_7"},
        {"/browser/7/linkedin_last_search", "/browser/:id/linkedin_last_search", "BrowserLinkedinLastSearchPage", "deviceId=7", "b_7"},
        {"/browser/7/linkedin_comment_user", "/browser/:id/linkedin_comment_user", "BrowserLinkedinCommentUserPage", "deviceId=7", "b_7"},
        {"/browser/7/linkedin_thumb_user", "/browser/:id/linkedin_thumb_user", "BrowserLinkedinThumbUserPage", "deviceId=7", "b_7"},
        {"/browser/7/pinterest_thumb_user", "/browser/:id/pinterest_thumb_user", "BrowserPinterestThumbUserPage", "deviceId=7", "b_7"},
        {"/browser/7/pinterest_comment_user", "/browser/:id/pinterest_comment_user", "BrowserPinterestCommentUserPage", "deviceId=7", "b_7"},
        {"/browser/7/pinterest_follow_user", "/browser/:id/pinterest_follow_user", "BrowserPinterestFollowUserPage", "deviceId=7", "b_7"},
        {"/browser/7/tiktok_user_detect", "/browser/:id/tiktok_user_detect", "BrowserTiktokUserDetectPage", "deviceId=7", "b_7"},
        {"/browser/7/tiktok_user_active", "/browser/:id/tiktok_user_active", "BrowserTiktokUserActivePage", "deviceId=7", "b_7"},
        {"/browser/7/tiktok_user_geo", "/browser/:id/tiktok_user_geo", "BrowserTiktokUserGeoPage", "deviceId=7", "b_7"},
        {"/browser/7/tiktok_user_posts", "/browser/:id/tiktok_user_posts", "BrowserTiktokUserPostsPage", "deviceId=7", "b_7"},
        {"/browser/7/tiktok_video_comment_user", "/browser/:id/tiktok_video_comment_user", "BrowserTiktokVideoCommentUserPage", "deviceId=7", "b_7"},
        {"/browser/7/tiktok_video_comment_content", "/browser/:id/tiktok_video_comment_content", "BrowserTiktokVideoCommentContentPage", "deviceId=7", "b_7"},
        {"/browser/7/tiktok_live_comment_user", "/browser/:id/tiktok_live_comment_user", "BrowserTiktokLiveCommentUserPage", "deviceId=7", "b_7"},
        {"/browser/7/tiktok_follow_user", "/browser/:id/tiktok_follow_user", "BrowserTiktokFollowUserPage", "deviceId=7", "b_7"},
        {"/browser/7/tiktok_watch_user", "/browser/:id/tiktok_watch_user", "BrowserTiktokWatchUserPage", "deviceId=7", "b_7"},
        {"/browser/7/tiktok_video_link", "/browser/:id/tiktok_video_link", "BrowserTiktokVideoLinkPage", "deviceId=7", "b_7"},
        {"/browser/7/tiktok_account_search", "/browser/:id/tiktok_account_search", "BrowserTiktokAccountSearchPage", "deviceId=7", "b_7"},
        {"/browser/7/twitter_user_detect", "/browser/:id/twitter_user_detect", "BrowserTwitterUserDetectPage", "deviceId=7", "b_7"},
        {"/browser/7/twitter_comment_user", "/browser/:id/twitter_comment_user", "BrowserTwitterCommentUserPage", "deviceId=7", "b_7"},
        {"/browser/7/twitter_group_user", "/browser/:id/twitter_group_user", "BrowserTwitterGroupUserPage", "deviceId=7", "b_7"},
        {"/browser/7/twitter_follow_user", "/browser/:id/twitter_follow_user", "BrowserTwitterFollowUserPage", "deviceId=7", "b_7"},
        {"/browser/7/twitter_last_search", "/browser/:id/twitter_last_search", "BrowserTwitterLastSearchPage", "deviceId=7", "b_7"},
        {"/browser/7/thread_last_search", "/browser/:id/thread_last_search", "BrowserThreadLastSearchPage", "deviceId=7", "b_7"},
        {"/browser/7/vk_user_search", "/browser/:id/vk_user_search", "BrowserVkUserSearchPage", "deviceId=7", "b_7"},
        {"/browser/7/vk_user_detect", "/browser/:id/vk_user_detect", "BrowserVkUserDetectPage", "deviceId=7", "b_7"},
        {"/browser/7/vk_user_active", "/browser/:id/vk_user_active", "BrowserVkUserActivePage", "deviceId=7", "b_7"},
        {"/browser/7/vk_thumb_user", "/browser/:id/vk_thumb_user", "BrowserVkThumbUserPage", "deviceId=7", "b_7"},
        {"/browser/7/vk_comment_user", "/browser/:id/vk_comment_user", "BrowserVkCommentUserPage", "deviceId=7", "b_7"},
        {"/browser/7/vk_follows_search", "/browser/:id/vk_follows_search", "BrowserVkFollowsSearchPage", "deviceId=7", "b_7"},
        {"/browser/7/reddit_user_active", "/browser/:id/reddit_user_active", "BrowserRedditUserActivePage", "deviceId=7", "b_7"},
        {"/browser/7/reddit_comment_content", "/browser/:id/reddit_comment_content", "BrowserRedditCommentContentPage", "deviceId=7", "b_7"},
        {"/browser/7/reddit_comment_user", "/browser/:id/reddit_comment_user", "BrowserRedditCommentUserPage", "deviceId=7", "b_7"},
        {"/browser/7/reddit_post_search", "/browser/:id/reddit_post_search", "BrowserRedditPostSearchPage", "deviceId=7", "b_7"},
        {"/browser/7/reddit_post_link", "/browser/:id/reddit_post_link", "BrowserRedditPostLinkPage", "deviceId=7", "b_7"},
        {"/browser/7/reddit_account_search", "/browser/:id/reddit_account_search", "BrowserRedditAccountSearchPage", "deviceId=7", "b_7"},
        {"/browser/7/youtube_video_posts", "/browser/:id/youtube_video_posts", "BrowserYoutubeVideoPostsPage", "deviceId=7", "b_7"},
        {"/browser/7/youtube_video_link", "/browser/:id/youtube_video_link", "BrowserYoutubeVideoLinkPage", "deviceId=7", "b_7"},
        {"/browser/7/youtube_account_search", "/browser/:id/youtube_account_search", "BrowserYoutubeAccountSearchPage", "deviceId=7", "b_7"},
        {"/browser/7/youtube_comment_user", "/browser/:id/youtube_comment_user", "BrowserYoutubeCommentUserPage", "deviceId=7", "b_7"},
        {"/browser/7/youtube_user_link", "/browser/:id/youtube_user_link", "BrowserYoutubeUserLinkPage", "deviceId=7", "b_7"},
        {"/browser/7/whatsapp_user_reg", "/browser/:id/whatsapp_user_reg", "BrowserWhatsAppUserRegPage", "deviceId=7", "b_7"},
        {"/browser/7/whatsapp_user_detect", "/browser/:id/whatsapp_user_detect", "BrowserWhatsAppUserDetectPage", "deviceId=7", "b_7"},
        {"/browser/7/config", "/browser/:id/config", "BrowserSetting", "deviceId=7", "b_7"},
        {"/browser/7/browser_google_seo", "/browser/:id/browser_google_seo", "BrowserBetchSeoPage", "cmd=DEZE_GOOGLE_SEO", "gs_7"},
        {"/browser/7/browser_yandex_seo", "/browser/:id/browser_yandex_seo", "BrowserBetchSeoPage", "cmd=DEZE_YANDEX_SEO", "ys_7"},
        {"/browser/7/browser_outlook_send", "/browser/:id/browser_outlook_send", "BrowserBetchOutlookSendPage", "cmd=DEZE_OUTLOOK_SEND", "email_7"},
        {"/browser/7/browser_deze_tasks", "/browser/:id/browser_deze_tasks", "BrowserDezeListPage", "deviceId=7", ""},
        {"/browser/7/browser_risk_block", "/browser/:id/browser_risk_block", "BrowserRiskPage", "deviceId=7", ""},
        {"/browser/7/browser_risk_block_rule", "/browser/:id/browser_risk_block_rule", "BrowserRiskRulePage", "deviceId=7", ""},
        {"/browser/7/facebook_group", "/browser/:id/facebook_group", "BrowserFacebookGroupPage", "deviceId=7", ""},
        {"/browser/7/facebook_group_chat", "/browser/:id/facebook_group_chat", "BrowserFacebookGroupChatPage", "deviceId=7", ""},
        {"/browser/7/facebook_page", "/browser/:id/facebook_page", "BrowserFacebookPagePage", "deviceId=7", ""},
        {"/browser/7/facebook_friends", "/browser/:id/facebook_friends", "BrowserFacebookFriendsPage", "deviceId=7", ""},
        {"/browser/7/facebook_marketplace", "/browser/:id/facebook_marketplace", "BrowserFacebookMarketplacePage", "deviceId=7", ""},
        {"/browser/7/facebook_post", "/browser/:id/facebook_post", "BrowserFacebookPostPage", "deviceId=7", ""},
        {"/browser/7/contacts", "/browser/:id/contacts", "ContactBrowserListPage", "deviceId=7", ""},
        {"/browser/7/contact/import", "/browser/:id/contact/import", "ContactBrowserImportPage", "devices=[0]", ""},
        {"/android_info", "/android_info", "AndroidInfo", "", ""},
        {"/sim_launch_log", "/sim_launch_log", "AndroidLaunchLog", "", ""},
        {"/android_proxy_betch_set", "/android_proxy_betch_set", "AndroidProxyBetchSet", "", ""},
        {"/myt_manager", "/myt_manager", "AndroidMytManager", "", ""},
        {"/myt_manager/server", "/myt_manager/server", "AndroidMytServer", "", ""},
        {"/myt_manager/create", "/myt_manager/create", "AndroidMytCreate", "", ""},
        {"/android/7", "/android/:id", "AndroidInfoPage", "deviceId=7", "7"},
        {"/android/7/shopee_store_link", "/android/:id/shopee_store_link", "AndroidShopeeStoreLinkPage", "deviceId=7", "b_7"},
        {"/android/7/tiktok_sendable_user", "/android/:id/tiktok_sendable_user", "AndroidTiktokSendableUserPage", "deviceId=7", "b_7"},
        {"/android/7/fb_maintain", "/android/:id/fb_maintain", "FBMainTain", "deviceId=7", "a_7"},
        {"/android/7/ins_maintain", "/android/:id/ins_maintain", "InsMainTain", "deviceId=7", "a_7"},
        {"/android/7/tk_maintain", "/android/:id/tk_maintain", "TiktokMainTain", "deviceId=7", "a_7"},
        {"/android/7/fb_lite_maintain", "/android/:id/fb_lite_maintain", "FBLiteMainTain", "deviceId=7", "a_7"},
        {"/android/7/google_map", "/android/:id/google_map", "AndroidGoogleMapPage", "deviceId=7", "a_7"},
        {"/android/7/proxy", "/android/:id/proxy", "AndroidProxyPage", "deviceId=7", ""},
        {"/android/7/setting", "/android/:id/setting", "AndroidSettingPage", "deviceId=7", ""},
        {"/android/7/deze_tasks", "/android/:id/deze_tasks", "AndroidDezeListPage", "deviceId=7", ""},
        {"/android/7/file_manager", "/android/:id/file_manager", "AndroidDirPage", "deviceId=7", ""},
        {"/android/7/contacts", "/android/:id/contacts", "ContactListPage", "deviceId=7", ""},
        {"/android/7/contact/import", "/android/:id/contact/import", "ContactImportPage", "devices=[0]", ""},
        {"/live/r1", "/live/:room", "LiveRoomPage", "room=r1", "r1"},
        {"/wa/info", "/wa/info", "WaInfo", "", ""},
        {"/wa/account/7", "/wa/account/:id", "WaHomePage", "accountId=7", "7"},
        {"/wa/account/7/phone_manager", "/wa/account/:id/phone_manager", "WaNumberListPage", "accountId=7", ""},
        {"/wa/account/7/phone_manager/contact_manager/4", "/wa/account/:id/phone_manager/contact_manager/:phone_id", "WaContactListPage", "accountId=7 phoneId=4", ""},
        {"/wa/account_reg", "/wa/account_reg", "WaAccountAdd", "", ""},
        {"/adv/admin", "/adv/admin", "AdvAdminPage", "", ""},
        {"/adv/admin/ins", "/adv/admin/ins", "AdvInsListPage", "", ""},
        {"/adv/pand", "/adv/pand", "AdvPandPage", "", ""},
        {"/adv/ins", "/adv/ins", "AdvInsPage", "", ""},
        {"/adv/resource", "/adv/resource", "AdvResourcePage", "", ""},
        {"/adv/resource/tags", "/adv/resource/tags", "AdvLabelListPage", "", ""},
        {"/chart/tiktok_account_info", "/chart/tiktok_account_info", "TikTokAccountChart", "", ""},
        {"/global_search", "/global_search", "DomainBoxPage", "", ""},
        {"/ai/ai_chat", "/ai/ai_chat", "AiWorkBox", "", ""},
        {"/ai/ai_text/textchange", "/ai/ai_text/textchange", "AiTextChangePage", "", ""},
        {"/ai/ai_text/productSale", "/ai/ai_text/productSale", "AiProductSalePage", "", ""},
        {"/ai/ai_text/prointro", "/ai/ai_text/prointro", "AiProductDescPage", "", ""},
        {"/ai/ai_img/font2img", "/ai/ai_img/font2img", "AiFont2ImgPage", "", ""},
        {"/ai/ai_img/img2img", "/ai/ai_img/img2img", "AiImg2ImgPage", "", ""},
        {"/ai/ai_img/imgchange", "/ai/ai_img/imgchange", "AiImgChangePage", "", ""},
        {"/ai/comfyui/7", "/ai/comfyui/:id", "ComfyuiWorkPage", "workflowId=7", "comfyui_7"},
        {"/ai/deepseek", "/ai/deepseek", "DeepSeekPage", "", ""},
        {"/ai/kimi", "/ai/kimi", "KimiPage", "", ""},
        {"/ai/yuanbao", "/ai/yuanbao", "YuanbaoPage", "", ""},
        {"/ai/wps", "/ai/wps", "WpsPage", "", ""},
        {"/ai/doubao", "/ai/doubao", "DoubaoPage", "", ""},
        {"/ai/chatgpt", "/ai/chatgpt", "ChatGPTPage", "", ""},
        {"/ai/gemini", "/ai/gemini", "GeminiPage", "", ""},
        {"/ai/grok", "/ai/grok", "GrokPage", "", ""},
        {"/ai/quenta_data", "/ai/quenta_data", "QuentaDataBoxPage", "", ""},
        {"/ai/quenta_data/hand_puiblish/1,2/DEZE_TIKTOK_COMMENT", "/ai/quenta_data/hand_puiblish/:ids/:cmd", "QuentaHandPublishPage", "cmd=DEZE_TIKTOK_COMMENT ids=1,2", ""},
        {"/ai/quenta_data/auto_puiblish/DEZE_TIKTOK_COMMENT", "/ai/quenta_data/auto_puiblish/:cmd", "QuentaAutoPublishPage", "cmd=DEZE_TIKTOK_COMMENT", ""},
        {"/ai/quenta_data/auto_puiblish/DEZE_TIKTOK_COMMENT/create", "/ai/quenta_data/auto_puiblish/:cmd/create", "QuentaAutoPublishCreatePage", "cmd=DEZE_TIKTOK_COMMENT", ""},
        {"/ai/quenta_data/hand_puiblish_group/1,2", "/ai/quenta_data/hand_puiblish_group/:ids", "QuentaHandPublishGroupPage", "ids=1,2", ""},
        {"/ai/quenta_data/auto_puiblish_group", "/ai/quenta_data/auto_puiblish_group", "QuentaAutoPublishGroupPage", "", ""},
        {"/ai/quenta_data/auto_puiblish_group/create", "/ai/quenta_data/auto_puiblish_group/create", "QuentaAutoPublishGroupCreatePage", "", ""},
        {"/ai/audio_export", "/ai/audio_export", "CutAudioExportPage", "", ""},
        {"/ai/img_video", "/ai/img_video", "CutImgVideoPage", "", ""},
        {"/ai/cookie_change", "/ai/cookie_change", "CookieChangePage", "", ""},
        {"/ai/cutMut", "/ai/cutMut", "CutVideoMixPage", "", ""},
        {"/center/info", "/center/info", "AccountInfoPage", "", ""},
        {"/center/info/manager", "/center/info/manager", "ManagerBoxPage", "", ""},
        {"/center/info/email", "/center/info/email", "CompanyModEmailPage", "", ""},
        {"/center/info/tran", "/center/info/tran", "CompanyModTranPage", "", ""},
        {"/center/info/ai", "/center/info/ai", "CompanyModAiPage", "", ""},
        {"/center/fbgroup", "/center/fbgroup", "BrowserFacebookAllGroupPage", "", ""},
        {"/center/fbgroupchat", "/center/fbgroupchat", "BrowserFacebookAllGroupChatPage", "", ""},
        {"/center/fbpage", "/center/fbpage", "BrowserFacebookAllPagePage", "", ""},
        {"/center/fbfriend", "/center/fbfriend", "BrowserFacebookAllFriendPage", "", ""},
        {"/center/label", "/center/label", "LabelListPage", "", ""},
        {"/center/website", "/center/website", "WebsiteManagerPage", "", ""},
        {"/center/website/create", "/center/website/create", "WebsiteCreatePage", "", ""},
        {"/center/website/website_user_manager/11", "/center/website/website_user_manager/:wid", "WebsiteUserManagerPage", "websiteId=11", ""},
        {"/center/allproxy", "/center/allproxy", "ProxyListPage", "", ""},
        {"/center/allproxy/group", "/center/allproxy/group", "ProxyGroupListPage", "", ""},
        {"/center/resource", "/center/resource", "ResourceListPage", "", ""},
        {"/center/resource/ftag", "/center/resource/ftag", "TagListPage", "", ""},
        {"/center/proxy", "/center/proxy", "SubListPage", "", ""},
        {"/center/charge", "/center/charge", "ChargeBox", "", ""},
        {"/center/balance", "/center/balance", "BalanceListPage", "", ""},
        {"/center/password", "/center/password", "CompanyModPwdPage", "", ""},
        {"/center/wa_link", "/center/wa_link", "WaLikePage", "", ""},
        {"/center/wa_link/wa_link_create_page", "/center/wa_link/wa_link_create_page", "WaLikeCreatePage", "", ""},
        // Integer parameters that are not integers read as 0; text keys keep the text.
        {"/android/abc", "/android/:id", "AndroidInfoPage", "deviceId=0", "0"},
        {"/store/product_manager/abc", "/store/product_manager/:id", "FbProductManager", "deviceId=0", ""},
        {"/browser/x/config", "/browser/:id/config", "BrowserSetting", "deviceId=0", "b_0"},
        {"/wa/account/x1", "/wa/account/:id", "WaHomePage", "accountId=0", "x1"},
        {"/ai/comfyui/4.5", "/ai/comfyui/:id", "ComfyuiWorkPage", "workflowId=0", "comfyui_0"},
        {"/timerTask/WS_SEND_MESSAGE/deze/q", "/timerTask/:cmd/deze/:tid", "TimerDezeTaskListPage", "jobId=0", ""},
        {"/center/website/website_user_manager/-", "/center/website/website_user_manager/:wid", "WebsiteUserManagerPage",
         "websiteId=0", ""},
        // Paths match whatever their letter case; parameters keep theirs.
        {"/ai/ChatGPT", "/ai/chatgpt", "ChatGPTPage", "", ""},
        {"/AI/Kimi", "/ai/kimi", "KimiPage", "", ""},
        {"/ai/Quenta_Data/auto_puiblish/Deze_Post", "/ai/quenta_data/auto_puiblish/:cmd", "QuentaAutoPublishPage", "cmd=Deze_Post", ""},
    };
    const RouteTree tree(appTree());
    QSet<QString> covered;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.location);
        const RouteMatch match = tree.match(QString::fromLatin1(c.location));
        ASSERT_TRUE(match.route());
        EXPECT_EQ(match.state.fullPattern, QLatin1String(c.pattern));
        const ScreenCall call = match.route()->call(match.state);
        EXPECT_EQ(call.screen, QLatin1String(c.screen));
        EXPECT_EQ(describe(call.arguments), QLatin1String(c.arguments));
        EXPECT_EQ(call.key, QLatin1String(c.key));
        covered << match.state.fullPattern;
    }

    // Nothing in the hall is left out of the table above, and nothing is there that it lacks.
    QSet<QString> routes;
    for (const auto &[pattern, node] : tree.screens())
        if (!pattern.startsWith(QLatin1String("/wbox/")))
            routes << pattern;
    EXPECT_EQ(routes - covered, QSet<QString>());
    EXPECT_EQ(covered - routes, QSet<QString>());
}

TEST(RouteTables, FramesStackingAndNavigators)
{
    struct Case
    {
        const char *location;
        const char *frames;  // section frames around the route, outermost first
        const char *below;   // the route whose screen lies below it on the stack
        bool onBranchNavigator;
    };
    const Case cases[] = {
        {"/workspace/chat_info/k", "Workspace", "/workspace", false},
        {"/workspace/deze_tasks/3", "Workspace", "/workspace", true},
        {"/workspace/browser_deze_tasks/3", "Workspace", "/workspace", true},
        {"/store/product_manager/1/watting", "StoreBoxPage", "/store/product_manager/:id", false},
        {"/betch/vk/vk_follows_search", "BetchBoxPage", "/betch/vk", false},
        {"/betch/whatsapp/category/add", "BetchBoxPage", "/betch/whatsapp/category", false},
        {"/timerTask/X/deze/4", "BetchBoxPage", "/timerTask/:cmd", false},
        {"/robot/vk", "RobotBoxPage", "", false},
        {"/browser/5/contact/import", "BrowserBoxPage", "/browser/:id", false},
        {"/myt_manager/create", "AndroidBoxPage", "/myt_manager", false},
        {"/android/2/contact/import", "AndroidBoxPage", "/android/:id", false},
        {"/live/x", "LiveBoxPage", "", false},
        {"/wa/account/1/phone_manager/contact_manager/2", "WaBoxPage", "/wa/account/:id/phone_manager", false},
        {"/adv/admin/ins", "AdvBoxPage", "/adv/admin", false},
        {"/chart/tiktok_account_info", "ChartBoxPage", "", false},
        {"/global_search", "", "", false},
        {"/ai/ai_chat", "AiBoxPage", "", false},
        {"/ai/ai_img/img2img", "CutBoxPage AiImgBoxPage", "", false},
        {"/ai/ai_text/prointro", "CutBoxPage AiTextBoxPage", "", false},
        {"/ai/quenta_data/auto_puiblish/X/create", "CutBoxPage", "/ai/quenta_data/auto_puiblish/:cmd", false},
        {"/center/info/email", "CenterBoxPage", "/center/info", false},
        {"/center/wa_link/wa_link_create_page", "CenterBoxPage", "", false},
    };
    const RouteTree tree(appTree());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.location);
        const RouteMatch match = tree.match(QString::fromLatin1(c.location));
        ASSERT_TRUE(match.route());
        QStringList frames;
        QString below;
        for (const RouteNode *node : match.chain) {
            if (node->kind == RouteNode::Kind::Section)
                frames << node->frameName;
            else if (node->kind == RouteNode::Kind::Route && node != match.route())
                below = node->fullPattern;
        }
        EXPECT_EQ(frames.join(QLatin1Char(' ')), QLatin1String(c.frames));
        EXPECT_EQ(below, QLatin1String(c.below));
        EXPECT_EQ(match.route()->navigator,
                  c.onBranchNavigator ? QLatin1String(RouteTables::WorkspaceNavigator) : QLatin1String());
    }
}

TEST(RouteTables, TaskListsCoverTheWorkspaceFrame)
{
    Router router(RouteTree(appTree()), QStringLiteral("/workspace"), [] { return true; });
    RouterView view(&router);

    router.go(QStringLiteral("/workspace/browser_deze_tasks/5"));
    Navigator *branch = view.currentNavigator();
    ASSERT_EQ(branch->depth(), 2);
    // The list shows under a back arrow that leads to the workspace.
    auto *back = qobject_cast<RouteBack *>(branch->top());
    ASSERT_TRUE(back);
    auto *tasks = qobject_cast<PlaceholderPage *>(back->screen());
    ASSERT_TRUE(tasks);
    EXPECT_EQ(tasks->screen(), QStringLiteral("BrowserDezeListPage"));
    // The frame below the list is built when the user goes back to it.
    back->backButton()->click();
    QCoreApplication::processEvents(); // the arrow leads back once its click is done
    EXPECT_EQ(router.location(), QStringLiteral("/workspace"));
    EXPECT_TRUE(qobject_cast<SectionPlaceholder *>(branch->top()));

    // A chat page stays beside the waiting-queue bar, inside the frame.
    router.go(QStringLiteral("/workspace/chat_info/k1"));
    ASSERT_EQ(branch->count(), 1);
    auto *frame = qobject_cast<SectionPlaceholder *>(branch->top());
    ASSERT_TRUE(frame);
    auto *content = qobject_cast<Navigator *>(frame->content());
    ASSERT_TRUE(content);
    ASSERT_EQ(content->count(), 2);
    EXPECT_TRUE(qobject_cast<WorkspaceInbox *>(content->widget(0)));
    EXPECT_EQ(qobject_cast<PlaceholderPage *>(content->top())->screen(), QStringLiteral("WsChatInfo"));
}

TEST(RouteTables, FramesAndRoutesWriteTheirSelections)
{
    struct Case
    {
        const char *location;
        const char *key;
        const char *value; // null: the key keeps what it held
    };
    const Case cases[] = {
        {"/store/fb_create", "store_tab_sel", "fb_create"},
        {"/store/fb_product_list", "store_tab_sel", "fb_product_list"},
        {"/store/product_manager/1", "store_tab_sel", nullptr},
        {"/betch/vk/vk_follows_search", "betch_tab_sel", "vk"},
        {"/betch/douyin", "betch_tab_sel", "douyin"},
        {"/timerTask/WS_SEND_MESSAGE", "betch_tab_sel", "whatsapp"},
        {"/timerTask/ws_tiktok_follow", "betch_tab_sel", "whatsapp"},
        // Platform words count whole: the "ws" ending "FOLLOWS", "VIEWS" or "NEWS" is no WhatsApp.
        {"/timerTask/SEARCH_VK_FOLLOWS", "betch_tab_sel", "vk"},
        {"/timerTask/DEZE_YOUTUBE_VIEWS", "betch_tab_sel", "youtube"},
        {"/timerTask/DEZE_PINTEREST_NEWS", "betch_tab_sel", nullptr},
        {"/timerTask/DEZE_GOOGLE_SEO", "betch_tab_sel", "browser"},
        {"/timerTask/DEZE_OUTLOOK_SEND/add", "betch_tab_sel", "browser"},
        {"/timerTask/DEZE_SHOPEE_MESSAGE", "betch_tab_sel", nullptr},
        {"/timerTask/DEZE_TIKTOK_COMMENT/deze/42", "betch_tab_sel", "tiktok"},
        {"/timerTask/DEZE_THREADS_POST/robot", "betch_tab_sel", "threads"},
        {"/robot/pinterest", "robot_tab_sel", "pinterest"},
        {"/browser/5/config", "browser_device_save_sel", "5"},
        {"/browser_info", "browser_device_save_sel", "0"},
        {"/browser/abc", "browser_device_save_sel", "0"},
        {"/android/abc", "manager_device_save_sel", "0"},
        {"/android/7/proxy", "manager_device_save_sel", "7"},
        {"/myt_manager/create", "manager_device_save_sel", "0"},
        {"/live/livestream", "liveSel", "livestream"},
        {"/live/r2", "liveSel", "r2"},
        {"/wa/account/12/phone_manager/contact_manager/3", "waBusApiSel", "12"},
        {"/wa/info", "waBusApiSel", "0"},
        {"/adv/admin/ins", "exportAdvSel", "admin"},
        {"/adv/ins", "exportAdvSel", "ins"},
        {"/adv/resource/tags", "exportAdvSel", "resource"},
        {"/chart/tiktok_account_info", "exportChartSel", "tiktok_account_info"},
        {"/ai/comfyui/4", "comfyui_sel", "4"},
        {"/ai/comfyui/4", "exportAudio", ""},
        {"/ai/ai_img/img2img", "exportAudio", "ai_img"},
        {"/ai/ai_img/img2img", "aiTabSel", "img2img"},
        {"/ai/ai_text/productSale", "aiTabSel", "productSale"},
        {"/ai/ai_text/productSale", "exportAudio", "ai_text"},
        {"/ai/ai_chat", "aiTabSel", "ai_chat"},
        {"/ai/ai_chat", "exportAudio", nullptr},
        {"/ai/deepseek", "exportAudio", "deepseek"},
        {"/ai/deepseek", "aiTabSel", nullptr},
        {"/ai/quenta_data/auto_puiblish/DEZE_TWITTER_POST/create", "exportAudio", "quenta_data"},
        {"/global_search", "exportAudio", nullptr},
        {"/center/info", "center_tab_sel", "info"},
        {"/center/info/manager", "center_tab_sel", "info"},
        {"/center/info/email", "center_tab_sel", nullptr},
        {"/center/resource/ftag", "center_tab_sel", "resource"},
        {"/center/wa_link/wa_link_create_page", "center_tab_sel", nullptr},
    };
    QHash<QString, QVariant> settings;
    Router router(RouteTree(appTree()), QStringLiteral("/workspace"), [] { return true; });
    router.setSettingWriter([&](const QString &key, const QVariant &value) { settings.insert(key, value); });
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.location) + " " + c.key);
        const QString key = QString::fromLatin1(c.key);
        settings.insert(key, QStringLiteral("before"));
        router.go(QString::fromLatin1(c.location));
        ASSERT_EQ(router.location(), QLatin1String(c.location));
        EXPECT_EQ(settings.value(key).toString(), c.value ? QLatin1String(c.value) : QLatin1String("before"));
    }
    // Integer selections are stored as integers.
    router.go(QStringLiteral("/browser/5"));
    EXPECT_EQ(settings.value(QStringLiteral("browser_device_save_sel")).typeId(), QMetaType::LongLong);
}

// Reads of the boxes: the settings key of the inbox and the device records.
class RouteTablesWithBoxes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = &MvTest::openStore(documents.path());
    }
    void TearDown() override
    {
        MvTest::closeStore();
    }

    void storeBrowser(qint64 id, qint64 target)
    {
        BrowserModel device;
        device.id = id;
        device.target = target;
        db->browser->putRecord(QString::number(id), device);
    }

    MvTest::TempFolder documents;
    DBUtil *db = nullptr;
};

TEST_F(RouteTablesWithBoxes, DevicePageFollowsThePlatformTarget)
{
    struct Case
    {
        qint64 target; // -1: no record of the device
        const char *screen;
    };
    const Case cases[] = {
        {-1, ""},
        {0, ""},
        {1, "BrowserWhastAppPage"},
        {2, "BrowserFacebookPage"},
        {3, "BrowserInstagramPage"},
        {4, "BrowserLinkedInPage"},
        {5, "BrowserTiktokPage"},
        {6, "BrowserGooglePage"},
        {7, "BrowserYoutubePage"},
        {8, "BrowserRedditPage"},
        {9, "BrowserTwitterPage"},
        {10, ""},
        {11, "BrowserThreadsPage"},
        {12, "BrowserVkPage"},
        {13, ""},
        {14, "BrowserWhastAppPage"},
        {15, "BrowserPinterestPage"},
        {16, "BrowserZaloPage"},
        {17, "BrowserAmazonPage"},
        {18, ""},
        {(qint64(1) << 32) + 2, ""},
    };
    const RouteTree tree(appTree());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target);
        db->browser->remove(QStringLiteral("5"));
        if (c.target >= 0)
            storeBrowser(5, c.target);
        const RouteMatch match = tree.match(QStringLiteral("/browser/5"));
        const ScreenCall call = match.route()->call(match.state);
        EXPECT_EQ(call.screen, QLatin1String(c.screen));
        EXPECT_EQ(call.key, QStringLiteral("5"));
        EXPECT_EQ(describe(call.arguments), QStringLiteral("deviceId=5"));
    }
}

TEST_F(RouteTablesWithBoxes, DevicePagesAreBuiltAfreshPerDeviceAndTarget)
{
    storeBrowser(5, 2);
    storeBrowser(6, 2);
    Router router(RouteTree(appTree()), QStringLiteral("/browser/5"), [] { return true; });
    RouterView view(&router);
    router.start();
    auto page = [&] {
        auto *frame = qobject_cast<SectionPlaceholder *>(view.currentNavigator()->top());
        return frame ? qobject_cast<Navigator *>(frame->content())->top() : nullptr;
    };
    QWidget *first = page();
    ASSERT_TRUE(qobject_cast<PlaceholderPage *>(first));
    EXPECT_EQ(qobject_cast<PlaceholderPage *>(first)->screen(), QStringLiteral("BrowserFacebookPage"));

    router.go(QStringLiteral("/browser/6"));
    EXPECT_NE(page(), first) << "another device of the same platform gets its own page";

    // The record is read when the route is built: a changed platform shows at the next navigation.
    storeBrowser(6, 3);
    EXPECT_EQ(qobject_cast<PlaceholderPage *>(page())->screen(), QStringLiteral("BrowserFacebookPage"));
    router.go(QStringLiteral("/browser/6"));
    EXPECT_EQ(qobject_cast<PlaceholderPage *>(page())->screen(), QStringLiteral("BrowserInstagramPage"));

    db->browser->remove(QStringLiteral("6"));
    router.go(QStringLiteral("/browser/6"));
    EXPECT_FALSE(qobject_cast<PlaceholderPage *>(page())) << "no record: the content stays empty";
}

TEST_F(RouteTablesWithBoxes, InboxFollowsTheChatPlatform)
{
    // The direct-message inboxes name their screens as they register them (here into a registry of
    // their own, so that the workspace still shows placeholders).
    ScreenRegistry dmScreens;
    registerInboxScreens(dmScreens);
    WorkspaceInbox inbox{RouteState{}};
    EXPECT_EQ(inbox.shown(), QStringLiteral("ChatBox")) << "absent key reads as whatsapp";

    struct Case
    {
        const char *platform;
        const char *inbox;
    };
    const Case cases[] = {
        {"tiktok", "TkChatBox"},         {"instagram", "InsChatBox"}, {"facebook", "FBChatBox"},
        {"vk", "VkChatBox"},             {"twitter", "TwitterChatBox"}, {"website", "WebsiteChatBox"},
        {"waapi", "WaapiChatBox"},       {"whatsapp", "ChatBox"},     {"telegram", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.platform);
        Settings::imPlatform.set(QString::fromLatin1(c.platform));
        MvTest::waitUntil([&] { return inbox.shown() == QLatin1String(c.inbox); }); // the setting's listener is queued
        EXPECT_EQ(inbox.shown(), QLatin1String(c.inbox));
        auto *page = qobject_cast<PlaceholderPage *>(inbox.inbox());
        EXPECT_EQ(page ? page->screen() : QString(), QLatin1String(c.inbox));
    }
}

TEST_F(RouteTablesWithBoxes, ImportScreensGetTheStoredDevice)
{
    storeBrowser(5, 2);
    AndroidModel phone;
    phone.id = 8;
    db->android->putRecord(QStringLiteral("8"), phone);
    const RouteTree tree(appTree());
    struct Case
    {
        const char *location;
        qint64 device; // 0: an empty list
    };
    const Case cases[] = {
        {"/browser/5/contact/import", 5},
        {"/browser/6/contact/import", 0},
        {"/browser/8/contact/import", 0},
        {"/android/8/contact/import", 8},
        {"/android/5/contact/import", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.location);
        const RouteMatch match = tree.match(QString::fromLatin1(c.location));
        const QVariantList devices = match.route()->call(match.state).arguments.value(QStringLiteral("devices")).toList();
        ASSERT_EQ(devices.size(), c.device ? 1 : 0);
        if (c.device) {
            const QVariant &device = devices.first();
            EXPECT_EQ(device.metaType() == QMetaType::fromType<BrowserModel>() ? device.value<BrowserModel>().id
                                                                               : device.value<AndroidModel>().id,
                      c.device);
        }
    }
}

} // namespace

namespace {

// The screens below a device's page or a batch-control hub, reached by navigation, lead back to it;
// the pages they stand on and other routes show no such bar.
TEST_F(RouteTablesWithBoxes, ScreensBelowADeviceOrHubLeadBackToIt)
{
    storeBrowser(5, 2);
    struct Case
    {
        const char *go;
        const char *back; // empty: no way back of the router's
    };
    const Case cases[] = {
        {"/browser/5/facebook_group_member", "/browser/5"},
        {"/browser/5/browser_deze_tasks", "/browser/5"},
        {"/browser/5/config", "/browser/5"},
        {"/android/9/deze_tasks", "/android/9"},
        {"/android/9/file_manager", "/android/9"},
        {"/betch/facebook/facebook_group_member", "/betch/facebook"},
        {"/browser/5", ""},
        {"/android/9", ""},
        {"/betch/facebook", ""},
        {"/browser_info", ""},
    };
    Router router(RouteTree(appTree()), QStringLiteral("/workspace"), [] { return true; });
    RouterView view(&router);
    router.start();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.go);
        router.go(QString::fromLatin1(c.go));
        ASSERT_EQ(router.location(), QString::fromLatin1(c.go));
        QToolButton *back = nullptr;
        for (QToolButton *button : view.findChildren<QToolButton *>(QStringLiteral("routeBack")))
            if (button->isVisibleTo(&view))
                back = button;
        if (!*c.back) {
            EXPECT_EQ(back, nullptr);
            continue;
        }
        ASSERT_NE(back, nullptr);
        back->click();
        EXPECT_TRUE(MvTest::waitUntil([&] { return router.location() == QString::fromLatin1(c.back); }));
    }
}

// Choosing the device already shown closes what was opened over its page; going elsewhere and
// back is a plain navigation.
TEST_F(RouteTablesWithBoxes, ChoosingTheShownDeviceAgainClosesWhatWasOpenedOverIt)
{
    storeBrowser(5, 2);
    Router router(RouteTree(appTree()), QStringLiteral("/browser/5"), [] { return true; });
    RouterView view(&router);
    view.resize(800, 600);
    view.show();
    router.start();
    QStringList reselected;
    QObject::connect(&router, &Router::reselected, [&](const QString &l) { reselected << l; });
    auto *frame = qobject_cast<SectionPlaceholder *>(view.currentNavigator()->top());
    ASSERT_TRUE(frame);
    QWidget *page = qobject_cast<Navigator *>(frame->content())->top();
    ASSERT_TRUE(page);

    QPointer<QLabel> over = new QLabel(QStringLiteral("over the page"));
    bool closed = false;
    [](QWidget *from, QWidget *screen, bool &done) -> QCoro::Task<> {
        co_await Tools::defaultPageRoute(from, screen);
        done = true;
    }(page, over, closed);
    ASSERT_TRUE(over);
    router.go(QStringLiteral("/browser/5"));
    EXPECT_EQ(reselected, QStringList{QStringLiteral("/browser/5")});
    EXPECT_TRUE(MvTest::waitUntil([&] { return closed && !over; }));

    router.go(QStringLiteral("/browser/5/config"));
    router.go(QStringLiteral("/browser/5"));
    EXPECT_EQ(reselected.size(), 1) << "coming back from a screen below is no second choice";
}

} // namespace
