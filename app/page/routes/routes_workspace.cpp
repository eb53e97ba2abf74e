// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes_workspace.h"

#include "collection_jobs.h"
#include "route_rows.h"
#include "util/store/settings.h"
#include "workspace_inbox.h"

namespace RouteTables {

using namespace RouteRows;

namespace {

QString text(const char *s)
{
    return QString::fromLatin1(s);
}

} // namespace

RouteList workspace()
{
    const QList<Row> rows = {
        {"/workspace", "WorkspaceInbox"},
        {"/workspace/send_message/:bid/:cmd", "BrowserDezeSendMessage",
         {textArg("cmd", "cmd"), intArg("deviceId", "bid")}},
        {"/workspace/send_message_config/:bid/:cmd/:config", "BrowserDezeSendMessage",
         {textArg("cmd", "cmd"), intArg("deviceId", "bid"), textArg("config", "config")}},
        // The task lists cover the waiting-queue bar of the workspace; their back arrow leads to it.
        {"/workspace/deze_tasks/:aid", "AndroidDezeListPage", {intArg("deviceId", "aid")}, {}, nullptr,
         OnBranchNavigator | WayBack},
        {"/workspace/browser_deze_tasks/:bid", "BrowserDezeListPage", {intArg("deviceId", "bid")}, {}, nullptr,
         OnBranchNavigator | WayBack},
        {"/workspace/contact/:aid/change", "ContactChangePage", {intArg("deviceId", "aid"), extraArg("contact")}},
        {"/workspace/wa_contact/:phone_id/:wa_id/:contact_id/change", "WaContactChangePage",
         {intArg("waId", "wa_id"), intArg("phoneId", "phone_id"), intArg("contactId", "contact_id")}},
        {"/workspace/chat_info/:contactKey", "WsChatInfo", {textArg("contactKey", "contactKey")}, keyText("contactKey")},
        {"/workspace/group_info/:deviceId/:groupKey", "WsGroupInfo",
         {textArg("groupKey", "groupKey"), intArg("deviceId", "deviceId")}},
        {"/workspace/account_info/:deviceId/:number", "WsAccountInfo",
         {textArg("number", "number"), intArg("deviceId", "deviceId")}},
        {"/workspace/account_info/:deviceId/:number/change_about", "WsChangeAbout",
         {intArg("deviceId", "deviceId"), textArg("number", "number")}},
        {"/workspace/account_info/:deviceId/:number/change_photo", "WsChangePhoto",
         {intArg("deviceId", "deviceId"), textArg("number", "number")}},
    };
    RouteList list = nodes(rows, QString::fromLatin1(WorkspaceNavigator));
    find(list, QStringLiteral("/workspace"))->build = [](const RouteState &state) { return new WorkspaceInbox(state); };
    return {frame(QStringLiteral("Workspace"), list)};
}

RouteList batchControl()
{
    const QList<Row> store = {
        {"/store/fb_create", "FbProductCreate", {}, {}, "fb_create"},
        {"/store/fb_product_list", "FbProductList", {}, {}, "fb_product_list"},
        {"/store/product_manager/:id", "FbProductManager", {intArg("deviceId", "id")}},
        {"/store/product_manager/:id/watting", "FbPublishWatting", {intArg("deviceId", "id")}},
        {"/store/product_manager/:id/location", "FbLocationChange", {intArg("deviceId", "id")}},
    };

    struct Hub
    {
        const char *platform;
        const char *screen;
    };
    const Hub hubs[] = {
        {"facebook", "OpFacebookBoxPage"}, {"instagram", "OpInstagramBoxPage"}, {"browser", "OpChromeBoxPage"},
        {"linkedin", "OpLinkedinBoxPage"}, {"pinterest", "OpPinterestBoxPage"}, {"tiktok", "OpTiktokBoxPage"},
        {"douyin", "OpDouyinBoxPage"},     {"youtube", "OpYoutubeBoxPage"},     {"reddit", "OpRedditBoxPage"},
        {"twitter", "OpTwitterBoxPage"},   {"threads", "OpThreadsBoxPage"},     {"vk", "OpVkBoxPage"},
        {"whatsapp", "OpWhatsappBoxPage"},
    };
    QList<Row> betch;
    for (const Hub &hub : hubs)
        betch.append({QStringLiteral("/betch/") + text(hub.platform), text(hub.screen)});
    // Without a device the collection jobs are given the device id 0.
    for (const CollectionJob &job : collectionJobs())
        if (!job.hub.isEmpty())
            // Below their hub, with a way back to it.
            betch.append({QStringLiteral("/betch/%1/%2").arg(job.hub, job.segment), job.screen,
                          {fixedArg("deviceId", qint64(0))}, job.hubKey.isEmpty() ? KeyRule() : keyFixed(job.hubKey),
                          nullptr, WayBack});
    betch += QList<Row>{
        {"/betch/whatsapp/category", "ContactCategoryPage"},
        {"/betch/whatsapp/category/add", "ContactCategoryPostPage"},
        {"/betch/whatsapp/card", "WsCardListPage"},
        {"/betch/whatsapp/template", "AdvTemplatePage"},
        {"/betch/whatsapp/call_config", "CallSettingPage"},
        {"/betch/whatsapp/direct", "AdvDirectPage"},
        {"/timerTask/:cmd", "TimerTaskListPage", {textArg("cmd", "cmd")}, keyText("cmd")},
        {"/timerTask/:cmd/add", "TimerTaskAddPage", {textArg("cmd", "cmd")}, keyText("cmd")},
        {"/timerTask/:cmd/robot", "TimerTaskRobotPage", {textArg("cmd", "cmd")}, keyText("cmd")},
        {"/timerTask/:cmd/android_robot", "TimerTaskAndroidRobotPage", {textArg("cmd", "cmd")}, keyText("cmd")},
        {"/timerTask/:cmd/deze/:tid", "TimerDezeTaskListPage", {intArg("jobId", "tid")}},
    };
    RouteList betchNodes = nodes(betch);
    // The rail follows the command of a batch job, also while one of its screens is on top.
    find(betchNodes, QStringLiteral("/timerTask/:cmd"))
        ->writes.append({Settings::betchTabSel.name(), [](const RouteState &s) -> std::optional<QVariant> {
                             const QString platform = commandPlatform(s.textParam(QStringLiteral("cmd")));
                             return platform.isEmpty() ? std::nullopt : std::optional<QVariant>(platform);
                         }});

    return {frame(QStringLiteral("StoreBoxPage"), nodes(store), {selectByRow(Settings::storeTabSel.name(), store)}),
            frame(QStringLiteral("BetchBoxPage"), betchNodes,
                  {selectSegment(Settings::betchTabSel.name(), QStringLiteral("/betch/"), 1)})};
}

RouteList accountUpkeep()
{
    const char *platforms[] = {"facebook", "instagram", "tiktok", "youtube", "reddit",
                               "twitter",  "threads",   "pinterest", "linkedin", "vk"};
    QList<Row> rows;
    for (const char *platform : platforms) {
        const QString command = QStringLiteral("DEZE_%1_ROBOT").arg(text(platform).toUpper());
        rows.append({QStringLiteral("/robot/") + text(platform), QStringLiteral("TimerTaskRobotPage"),
                     {fixedArg("cmd", command)}, keyFixed(command)});
    }
    return {frame(QStringLiteral("RobotBoxPage"), nodes(rows),
                  {selectSegment(Settings::robotTabSel.name(), QStringLiteral("/robot/"), 1)})};
}

QString commandPlatform(const QString &command)
{
    // The first platform word among the command's "_"-separated words decides ("WS_SEND_MESSAGE",
    // "DEZE_TIKTOK_HEART"); a word is matched whole, so "SEARCH_VK_FOLLOWS" is a VK command, not a
    // WhatsApp one for the "ws" at the end of "FOLLOWS".
    static const std::pair<const char *, const char *> rules[] = {
        {"ws", "whatsapp"},   {"tiktok", "tiktok"},       {"douyin", "douyin"},   {"facebook", "facebook"},
        {"instagram", "instagram"}, {"reddit", "reddit"}, {"vk", "vk"},           {"twitter", "twitter"},
        {"youtube", "youtube"}, {"linkedin", "linkedin"}, {"threads", "threads"}, {"google", "browser"},
        {"outlook", "browser"},
    };
    const QStringList words = command.toLower().split(QLatin1Char('_'), Qt::SkipEmptyParts);
    for (const auto &[word, platform] : rules)
        if (words.contains(QLatin1String(word)))
            return text(platform);
    return {};
}

} // namespace RouteTables
