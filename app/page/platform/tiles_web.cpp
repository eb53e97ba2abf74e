// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "tile_tables.h"

// The WhatsApp page, the generic browser page and the web tools of the shop and chat platforms.
namespace Tiles {

using T = PlatformTile;

const QList<PlatformTile> &whatsapp()
{
    static const QList<PlatformTile> tiles = {
        {T::Collection, "regQuery", "regCheck", go("/browser/%1/whatsapp_user_reg")},
        {T::Batch, "betchWsMessage", "betchWsMessageDesc", open("BrowserBetchWsContactPostPage", "WS_SEND_MESSAGE")},
        {T::Batch, "betchMessage", "betchMessageDesc", open("BrowserBetchMessageSingleWsPage", "WS_SEND_MESSAGE")},
        {T::Collection, "sexUser", "sexUserDesc", go("/browser/%1/whatsapp_user_detect")},
        {T::Batch, "betchMessageGroup", "betchMessageGroupDesc", open("BrowserBetchWsGroupPostPage", "WS_SEND_MESSAGE")},
        {T::Batch, "addGroupBetch", "addGroupBetchDesc2", open("BrowserBetchHostSplitPage", "WS_JOIN_GROUP")},
        {T::Filter, "wgrou", "wgrouDesc", go("/betch/browser/whatsapp_group_invalid")},
        {T::None, "exportGroupMember", "exportGroupMemberDesc",
         article("/blog/zh/whatsapp/ws_export_group_member.html")},
        {T::None, "audtoCreateGroup", "audtoCreateGroupDesc", article("/blog/zh/whatsapp/ws_auto_create_group.html")},
    };
    return tiles;
}

const QList<PlatformTile> &google()
{
    static const QList<PlatformTile> tiles = {
        {T::Collection, "findCustomerPhone2", "findCustomerPhoneDesc", go("/browser/%1/google_common_search")},
        {T::Batch, "googleSeo", "googleSeoDesc", go("/browser/%1/browser_google_seo")},
        {T::Batch, "outlookSend", "outlookSendDesc", go("/browser/%1/browser_outlook_send")},
        {T::Collection, "findCustomerPhone3", "findCustomerPhoneDesc", go("/browser/%1/yandex_common_search")},
        {T::Collection, "googleMapCus", "findGoogleMapPhoneDesc", go("/browser/%1/google_map_detail")},
        {T::Collection, "yandexMapCus", "findGoogleMapPhoneDesc", go("/browser/%1/yandex_map_detail")},
        {T::Filter, "wgrou", "wgrouDesc", go("/browser/%1/whatsapp_group_invalid")},
        {T::Batch, "yandexSeo", "yandexSeoDesc", go("/browser/%1/browser_yandex_seo")},
        {T::Collection, "siteContact", "siteContactDesc", push("/global_search")},
        {T::Collection, "shopeeStoreFind", "shopeeStoreFindDesc", go("/browser/%1/shopee_store_link")},
        {T::Batch, "betchShopeeMessage", "betchShopeeMessageDesc",
         open("BrowserBetchMessageSinglePage", "DEZE_SHOPEE_MESSAGE")},
    };
    return tiles;
}

const QList<PlatformTile> &webTools()
{
    // The Google page's tiles without its two map searches, in the same order.
    static const QList<PlatformTile> tiles = [] {
        QList<PlatformTile> out = google();
        out.removeIf([](const PlatformTile &t) {
            return qstrcmp(t.title, "googleMapCus") == 0 || qstrcmp(t.title, "yandexMapCus") == 0;
        });
        return out;
    }();
    return tiles;
}

} // namespace Tiles
