// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_feature_cards.h"

using Card = AndroidFeatureCard;

QString AndroidFeatureCard::location(qint64 phoneId) const
{
    switch (kind) {
    case Robot:
        return QStringLiteral("/robot/") + QLatin1String(screen);
    case Leads:
    case Upkeep:
        return QStringLiteral("/android/%1/%2").arg(phoneId).arg(QLatin1String(screen));
    case Batch:
        break;
    }
    return QLatin1String(screen);
}

namespace AndroidFeatureCards {
namespace {

Card batch(const char *title, const char *desc, const char *screen, const char *command)
{
    return {title, desc, Card::Robots, Card::Batch, screen, command};
}

Card upkeep(const char *title, const char *desc, const char *page)
{
    return {title, desc, Card::Robots, Card::Upkeep, page, nullptr};
}

Card robot(const char *platform)
{
    return {"tiktokRobot", "tiktokRobotDesc", Card::Robots, Card::Robot, platform, nullptr};
}

// The batch cards that several platforms offer, each under its platform's command.
Card post(const char *command)
{
    return batch("tiktokPublish", "tiktokPublishBetch", "AndroidBetchPostPage", command);
}

Card follow(const char *command)
{
    return batch("tiktokFollow", "tiktokFollowBetch", "AndroidBetchFollowPage", command);
}

Card thumb(const char *command)
{
    return batch("tiktokThumb", "tiktokThumbBetch", "AndroidBetchFollowPage", command);
}

Card comment(const char *command)
{
    return batch("tiktokComment", "tiktokCommentBetch", "AndroidBetchCommentPage", command);
}

Card changeInfo(const char *command)
{
    return batch("betchChangeInfo", "betchChangeInfoDesc", "AndroidBetchHostInfoPage", command);
}

} // namespace

const QList<Platform> &platforms()
{
    static const QList<Platform> list{
        {"tiktok", "tiktok.svg"},     {"instagram", "instagram.svg"}, {"facebook", "facebook.svg"},
        {"linkedin", "linkedin.svg"}, {"youtube", "youtube.svg"},     {"twitter", "x.svg"},
        {"reddit", "reddit.svg"},     {"threads", "threads.svg"},     {"vk", "vk.svg"},
        {"shopee", "shopee.svg"},     {"google", "google.svg"},
    };
    return list;
}

QList<Card> cards(const QString &platform)
{
    if (platform == QLatin1String("tiktok"))
        return {
            batch("tiktokAutoMarket", "tiktokAutoMarketDesc", "AndroidBetchMessageSinglePage", "DEZE_TIKTOK_MESSAGE"),
            batch("tiktokCard", "tiktokCardDesc", "AndroidBetchTikTokCardPage", "DEZE_TIKTOK_CARD"),
            robot("tiktok"),
            upkeep("tiktokMain", "tiktokMainDesc", "tk_maintain"),
            post("DEZE_TIKTOK_POST"),
            follow("DEZE_TIKTOK_AUTO_FOLLOW"),
            batch("tiktokCollect", "tiktokCollectBetch", "AndroidBetchFollowPage", "DEZE_TIKTOK_COLLECT"),
            comment("DEZE_TIKTOK_COMMENT"),
            changeInfo("DEZE_TIKTOK_INFO"),
            thumb("DEZE_TIKTOK_HEART"),
            {"tkFilterSend", "tkFilterSendDesc", Card::Filter, Card::Leads, "tiktok_sendable_user", nullptr},
        };
    if (platform == QLatin1String("instagram"))
        return {
            post("DEZE_INSTAGRAM_POST"),
            batch("tiktokAutoMarket", "tiktokAutoMarketDesc", "AndroidBetchCommentSinglePage",
                  "DEZE_INSTAGRAM_HOME_COMMENT"),
            robot("instagram"),
            upkeep("instagramMain", "instagramMainDesc", "ins_maintain"),
            changeInfo("DEZE_INSTAGRAM_INFO"),
            follow("DEZE_INSTAGRAM_FOLLOW"),
            thumb("DEZE_INSTAGRAM_THUMB"),
            comment("DEZE_INSTAGRAM_COMMENT"),
        };
    if (platform == QLatin1String("facebook"))
        return {
            robot("facebook"),
            upkeep("facebookMain", "facebookMainDesc", "fb_maintain"),
            upkeep("facebookLiteMain", "facebookLiteMainDesc", "fb_lite_maintain"),
            post("DEZE_FACEBOOK_POST"),
            batch("facebookReel", "reelPostDescBetch", "AndroidBetchPostPage", "DEZE_FACEBOOK_POST_REEL"),
            batch("feedPostBetchGroup", "feedPostDescBetchGroup", "AndroidBetchGroupPostPositionPage",
                  "DEZE_FACEBOOK_GROUP_POST"),
            batch("addFbGroup", "addFbAllGroupBetchDesc", "AndroidBetchHostPage", "DEZE_FACEBOOK_GROUP_ADD"),
            batch("addFriends", "addFriendsDesc", "AndroidBetchHostPage", "DEZE_FACEBOOK_ADD_FRIENDS"),
            batch("betchMessage", "betchMessageDesc", "AndroidBetchMessagePage", "DEZE_FACEBOOK_MESSENGER"),
            batch("autoHomeComment", "autoHomeCommentDesc", "AndroidBetchCommentSinglePage",
                  "DEZE_FACEBOOK_HOME_COMMENT"),
        };
    if (platform == QLatin1String("linkedin"))
        return {
            post("DEZE_LINKEDIN_POST"),
            robot("linkedin"),
        };
    if (platform == QLatin1String("google"))
        return {{"googleMapCus", "findGoogleMapPhoneDesc", Card::Fetch, Card::Leads, "google_map", nullptr}};
    for (const char *single : {"youtube", "twitter", "threads", "vk", "reddit"})
        if (platform == QLatin1String(single))
            return {robot(single)};
    return {
        {"shopeeStoreFind", "shopeeStoreFindDesc", Card::Fetch, Card::Leads, "shopee_store_link", nullptr},
        batch("betchShopeeMessage", "betchShopeeMessageDesc", "AndroidBetchShopeeMessagePage", "DEZE_SHOPEE_MESSAGE"),
    };
}

} // namespace AndroidFeatureCards
