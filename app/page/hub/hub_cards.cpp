// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "hub_cards.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "model/browser_model.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

namespace HubCards {

const QList<Hub> &hubs()
{
    static const QList<Hub> list = {
        {"facebook",
         "OpFacebookBoxPage",
         "Facebook",
         "FacebookBoxPage",
         "FetchFacebookBoxPage",
         "FilterFacebookBoxPage",
         {"store", Icons::Fa::BagShopping, &S::store, "/store/fb_create"}},
        {"instagram", "OpInstagramBoxPage", "Instagram", "InstagramBoxPage", "FetchInstagramBoxPage",
         "FilterInstagramBoxPage"},
        {"tiktok",
         "OpTiktokBoxPage",
         "Tiktok",
         "TiktokBoxPage",
         "FetchTiktokBoxPage",
         "FilterTiktokBoxPage",
         {"douyin", Icons::Fa::Music, &S::douyin, "/betch/douyin"}},
        {"youtube", "OpYoutubeBoxPage", "Youtube", "YoutubeBoxPage", "FetchYoutubeBoxPage", nullptr},
        {"reddit", "OpRedditBoxPage", "Reddit", "RedditBoxPage", "FetchRedditBoxPage", "FilterRedditBoxPage"},
        {"twitter", "OpTwitterBoxPage", "Twitter", "TwitterBoxPage", "FetchTwitterBoxPage", "FilterTwitterBoxPage"},
        {"whatsapp", "OpWhatsappBoxPage", "WhatsApp", "WhatsappBoxPage", "FetchWhatsappBoxPage", nullptr},
        {"linkedin", "OpLinkedinBoxPage", "Linkedin", "LinkedinBoxPage", "FetchLinkedinBoxPage", nullptr},
        {"pinterest", "OpPinterestBoxPage", "Pinterest", "PinterestBoxPage", "FetchPinterestBoxPage", nullptr},
        {"threads", "OpThreadsBoxPage", "Threads", "ThreadsBoxPage", "FetchThreadsBoxPage", nullptr},
        {"vk", "OpVkBoxPage", "VK", "VkBoxPage", "FetchVkBoxPage", "FilterVkBoxPage"},
        {"browser", "OpChromeBoxPage", "Browser", "ChromeBoxPage", "FetchChromeBoxPage", "FilterBrowserBoxPage"},
        {"douyin", "OpDouyinBoxPage", "Douyin", "DouyinBoxPage", nullptr, nullptr},
    };
    return list;
}

const QList<Menu> &menus()
{
    // The codes each platform's pages count: WhatsApp counts its business devices too.
    const QList<qint64> browser{6}, douyin{13}, facebook{2}, instagram{3}, linkedin{4}, pinterest{15}, reddit{8},
        threads{11}, tiktok{5}, twitter{9}, vk{12}, whatsapp{1, 14}, youtube{7};
    static const QList<Menu> list = {
        {"ChromeBoxPage", browser, &chromeBoxPage()},
        {"DouyinBoxPage", douyin, &douyinBoxPage()},
        {"FacebookBoxPage", facebook, &facebookBoxPage()},
        {"InstagramBoxPage", instagram, &instagramBoxPage()},
        {"LinkedinBoxPage", linkedin, &linkedinBoxPage()},
        {"PinterestBoxPage", pinterest, &pinterestBoxPage()},
        {"RedditBoxPage", reddit, &redditBoxPage()},
        {"ThreadsBoxPage", threads, &threadsBoxPage()},
        {"TiktokBoxPage", tiktok, &tiktokBoxPage()},
        {"TwitterBoxPage", twitter, &twitterBoxPage()},
        {"VkBoxPage", vk, &vkBoxPage()},
        {"WhatsappBoxPage", whatsapp, &whatsappBoxPage()},
        {"YoutubeBoxPage", youtube, &youtubeBoxPage()},
        {"FetchFacebookBoxPage", facebook, &fetchFacebookBoxPage()},
        {"FetchChromeBoxPage", browser, &fetchChromeBoxPage()},
        {"FetchInstagramBoxPage", instagram, &fetchInstagramBoxPage()},
        {"FetchLinkedinBoxPage", linkedin, &fetchLinkedinBoxPage()},
        {"FetchPinterestBoxPage", pinterest, &fetchPinterestBoxPage()},
        {"FetchTiktokBoxPage", tiktok, &fetchTiktokBoxPage()},
        {"FetchYoutubeBoxPage", youtube, &fetchYoutubeBoxPage()},
        {"FetchRedditBoxPage", reddit, &fetchRedditBoxPage()},
        {"FetchTwitterBoxPage", twitter, &fetchTwitterBoxPage()},
        {"FetchThreadsBoxPage", threads, &fetchThreadsBoxPage()},
        {"FetchVkBoxPage", vk, &fetchVkBoxPage()},
        {"FetchWhatsappBoxPage", whatsapp, &fetchWhatsappBoxPage()},
        {"FilterBrowserBoxPage", browser, &filterBrowserBoxPage()},
        {"FilterFacebookBoxPage", facebook, &filterFacebookBoxPage()},
        {"FilterInstagramBoxPage", instagram, &filterInstagramBoxPage()},
        {"FilterRedditBoxPage", reddit, &filterRedditBoxPage()},
        {"FilterTiktokBoxPage", tiktok, &filterTiktokBoxPage()},
        {"FilterTwitterBoxPage", twitter, &filterTwitterBoxPage()},
        {"FilterVkBoxPage", vk, &filterVkBoxPage()},
    };
    return list;
}

const Menu *menu(const QString &screen)
{
    for (const Menu &m : menus())
        if (screen == QLatin1String(m.screen))
            return &m;
    return nullptr;
}

int countDevice(const QList<qint64> &codes)
{
    int count = 0;
    const RecordBox<BrowserModel> box = Boxes::browsers();
    for (qint64 id : Settings::browserIds.get())
        if (const std::optional<BrowserModel> device = box.find(id); device && codes.contains(device->target))
            ++count;
    return count;
}

QString cardTitle(const PlatformTile &card)
{
    return QString::fromLatin1(card.titlePrefix ? card.titlePrefix : "") + S::text(QString::fromLatin1(card.title));
}

} // namespace HubCards
