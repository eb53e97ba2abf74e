// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes_center.h"

#include "route_rows.h"
#include "util/store/settings.h"

namespace RouteTables {

using namespace RouteRows;

RouteList liveRooms()
{
    const QString Room = QStringLiteral("livestream");
    const QList<Row> rows = {
        {"/live/:room", "LiveRoomPage", {textArg("room", "room", Room)}, keyText("room")},
    };
    RouteList list = nodes(rows);
    // The frame clears the selection and the room route, built after it, sets its own.
    find(list, QStringLiteral("/live/:room"))->writes.append(selectTextParam(Settings::liveSel.name(), QStringLiteral("room"), Room));
    return {frame(QStringLiteral("LiveBoxPage"), list, {selectFixed(Settings::liveSel.name(), QString())})};
}

RouteList businessApi()
{
    const Arg account = intArg("accountId", "id");
    const QList<Row> rows = {
        {"/wa/info", "WaInfo"},
        {"/wa/account/:id", "WaHomePage", {account}, keyText("id")},
        {"/wa/account/:id/phone_manager", "WaNumberListPage", {account}},
        {"/wa/account/:id/phone_manager/contact_manager/:phone_id", "WaContactListPage",
         {intArg("phoneId", "phone_id"), account}},
        {"/wa/account_reg", "WaAccountAdd"},
    };
    return {frame(QStringLiteral("WaBoxPage"), nodes(rows), {selectIntParam(Settings::waBusApiSel.name(), QStringLiteral("id"))})};
}

RouteList advertising()
{
    const QList<Row> rows = {
        {"/adv/admin", "AdvAdminPage", {}, {}, "admin"},
        {"/adv/admin/ins", "AdvInsListPage", {}, {}, "admin"},
        {"/adv/pand", "AdvPandPage", {}, {}, "pand"},
        {"/adv/ins", "AdvInsPage", {}, {}, "ins"},
        {"/adv/resource", "AdvResourcePage", {}, {}, "resource"},
        {"/adv/resource/tags", "AdvLabelListPage", {}, {}, "resource"},
    };
    return {frame(QStringLiteral("AdvBoxPage"), nodes(rows), {selectByRow(Settings::exportAdvSel.name(), rows)})};
}

RouteList dataCenter()
{
    const QList<Row> rows = {{"/chart/tiktok_account_info", "TikTokAccountChart"}};
    return {frame(QStringLiteral("ChartBoxPage"), nodes(rows),
                  {selectFixed(Settings::exportChartSel.name(), QStringLiteral("tiktok_account_info"))})};
}

RouteList aiTools()
{
    const QList<Row> text = {
        {"/ai/ai_text/textchange", "AiTextChangePage", {}, {}, "ai_text"},
        {"/ai/ai_text/productSale", "AiProductSalePage", {}, {}, "ai_text"},
        {"/ai/ai_text/prointro", "AiProductDescPage", {}, {}, "ai_text"},
    };
    const QList<Row> image = {
        {"/ai/ai_img/font2img", "AiFont2ImgPage", {}, {}, "ai_img"},
        {"/ai/ai_img/img2img", "AiImg2ImgPage", {}, {}, "ai_img"},
        {"/ai/ai_img/imgchange", "AiImgChangePage", {}, {}, "ai_img"},
    };
    const QString Post = QStringLiteral("DEZE_FACEBOOK_POST");
    const Arg ids = textArg("ids", "ids");
    const Arg cmd = textArg("cmd", "cmd", Post);
    const QList<Row> tools = {
        {"/ai/comfyui/:id", "ComfyuiWorkPage", {intArg("workflowId", "id")}, keyId("id", "comfyui_"), ""},
        {"/ai/deepseek", "DeepSeekPage", {}, {}, "deepseek"},
        {"/ai/kimi", "KimiPage", {}, {}, "kimi"},
        {"/ai/yuanbao", "YuanbaoPage", {}, {}, "yuanbao"},
        {"/ai/wps", "WpsPage", {}, {}, "wps"},
        {"/ai/doubao", "DoubaoPage", {}, {}, "doubao"},
        {"/ai/chatgpt", "ChatGPTPage", {}, {}, "chatgpt"},
        {"/ai/gemini", "GeminiPage", {}, {}, "gemini"},
        {"/ai/grok", "GrokPage", {}, {}, "grok"},
        {"/ai/quenta_data", "QuentaDataBoxPage", {}, {}, "quenta_data"},
        {"/ai/quenta_data/hand_puiblish/:ids/:cmd", "QuentaHandPublishPage", {ids, cmd}, {}, "quenta_data"},
        {"/ai/quenta_data/auto_puiblish/:cmd", "QuentaAutoPublishPage", {cmd}, {}, "quenta_data"},
        {"/ai/quenta_data/auto_puiblish/:cmd/create", "QuentaAutoPublishCreatePage", {cmd}, {}, "quenta_data"},
        {"/ai/quenta_data/hand_puiblish_group/:ids", "QuentaHandPublishGroupPage", {ids}, {}, "quenta_data"},
        {"/ai/quenta_data/auto_puiblish_group", "QuentaAutoPublishGroupPage", {}, {}, "quenta_data"},
        {"/ai/quenta_data/auto_puiblish_group/create", "QuentaAutoPublishGroupCreatePage", {}, {}, "quenta_data"},
        {"/ai/audio_export", "CutAudioExportPage", {}, {}, "audio_export"},
        {"/ai/img_video", "CutImgVideoPage", {}, {}, "img_video"},
        {"/ai/cookie_change", "CookieChangePage", {}, {}, "cookie_change"},
        {"/ai/cutMut", "CutVideoMixPage", {}, {}, "cutMut"},
    };
    RouteList toolNodes = nodes(tools);
    find(toolNodes, QStringLiteral("/ai/comfyui/:id"))->writes.append(selectIntParam(Settings::comfyuiSel.name(), QStringLiteral("id")));
    const QString tab = Settings::aiTabSel.name();
    RouteList cut = {frame(QStringLiteral("AiTextBoxPage"), nodes(text), {selectLastSegment(tab)}),
                     frame(QStringLiteral("AiImgBoxPage"), nodes(image), {selectLastSegment(tab)})};
    cut += toolNodes;

    const QList<Row> chat = {{"/ai/ai_chat", "AiWorkBox"}};
    RouteList out = nodes({{"/global_search", "DomainBoxPage"}});
    out.append(frame(QStringLiteral("AiBoxPage"), nodes(chat), {selectFixed(tab, QStringLiteral("ai_chat"))}));
    out.append(frame(QStringLiteral("CutBoxPage"), cut, {selectByRow(Settings::exportAudio.name(), text + image + tools)}));
    return out;
}

RouteList userCenter()
{
    const QList<Row> rows = {
        {"/center/info", "AccountInfoPage", {}, {}, "info"},
        {"/center/info/manager", "ManagerBoxPage", {}, {}, "info"},
        {"/center/info/email", "CompanyModEmailPage"},
        {"/center/info/tran", "CompanyModTranPage"},
        {"/center/info/ai", "CompanyModAiPage"},
        {"/center/fbgroup", "BrowserFacebookAllGroupPage", {}, {}, "fbgroup"},
        {"/center/fbgroupchat", "BrowserFacebookAllGroupChatPage", {}, {}, "fbgroupchat"},
        {"/center/fbpage", "BrowserFacebookAllPagePage", {}, {}, "fbpage"},
        {"/center/fbfriend", "BrowserFacebookAllFriendPage", {}, {}, "fbfriend"},
        {"/center/label", "LabelListPage", {}, {}, "label"},
        {"/center/website", "WebsiteManagerPage", {}, {}, "website"},
        {"/center/website/create", "WebsiteCreatePage"},
        {"/center/website/website_user_manager/:wid", "WebsiteUserManagerPage", {intArg("websiteId", "wid")}},
        {"/center/allproxy", "ProxyListPage", {}, {}, "allproxy"},
        {"/center/allproxy/group", "ProxyGroupListPage"},
        {"/center/resource", "ResourceListPage", {}, {}, "resource"},
        {"/center/resource/ftag", "TagListPage", {}, {}, "resource"},
        {"/center/proxy", "SubListPage", {}, {}, "proxy"},
        {"/center/charge", "ChargeBox", {}, {}, "charge"},
        {"/center/balance", "BalanceListPage", {}, {}, "balance"},
        {"/center/password", "CompanyModPwdPage", {}, {}, "password"},
        {"/center/wa_link", "WaLikePage", {}, {}, "wa_link"},
        // Its caller pushes it above the list; going to it shows the creation screen alone.
        {"/center/wa_link/wa_link_create_page", "WaLikeCreatePage", {}, {}, nullptr, Standalone},
    };
    return {frame(QStringLiteral("CenterBoxPage"), nodes(rows), {selectByRow(Settings::centerTabSel.name(), rows)})};
}

} // namespace RouteTables
