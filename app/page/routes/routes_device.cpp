// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes_device.h"

#include "collection_jobs.h"
#include "device_records.h"
#include "route_rows.h"
#include "util/store/settings.h"

namespace RouteTables {

using namespace RouteRows;

namespace {

const QString Device = QStringLiteral("/browser/:id");
const QString Phone = QStringLiteral("/android/:id");

Arg deviceId()
{
    return intArg(QStringLiteral("deviceId"), QStringLiteral("id"));
}

Arg browserImportList()
{
    return {QStringLiteral("devices"),
            [](const RouteState &s) { return QVariant(DeviceRecords::browserDevices(s.intParam(QStringLiteral("id")))); }};
}

Arg phoneImportList()
{
    return {QStringLiteral("devices"),
            [](const RouteState &s) { return QVariant(DeviceRecords::androidDevices(s.intParam(QStringLiteral("id")))); }};
}

// The screens below a device's page lead back to it.
void wayBackToTheDevice(QList<Row> &rows, const QString &device)
{
    for (Row &row : rows)
        if (row.pattern.startsWith(device + QLatin1Char('/')))
            row.flags |= WayBack;
}

} // namespace

RouteList browserDevices()
{
    QList<Row> rows = {
        {"/browser_info", "BrowserInfo"},
        {"/browser_create", "BrowserCreate"},
        {"/browser_proxy_betch_set", "BrowserProxyBetchSet"},
        {"/browser_check_fb_live", "BrowserFbLiveCheck"},
        {Device, QString(), {deviceId()}, keyId("id")},
    };
    for (const CollectionJob &job : collectionJobs())
        if (job.onDevice)
            rows.append({Device + QLatin1Char('/') + job.segment, job.screen, {deviceId()}, keyId("id", "b_")});
    rows += QList<Row>{
        {Device + "/config", "BrowserSetting", {deviceId()}, keyId("id", "b_")},
        {Device + "/browser_google_seo", "BrowserBetchSeoPage", {fixedArg("cmd", "DEZE_GOOGLE_SEO")}, keyId("id", "gs_")},
        {Device + "/browser_yandex_seo", "BrowserBetchSeoPage", {fixedArg("cmd", "DEZE_YANDEX_SEO")}, keyId("id", "ys_")},
        {Device + "/browser_outlook_send", "BrowserBetchOutlookSendPage", {fixedArg("cmd", "DEZE_OUTLOOK_SEND")},
         keyId("id", "email_")},
        {Device + "/browser_deze_tasks", "BrowserDezeListPage", {deviceId()}},
        {Device + "/browser_risk_block", "BrowserRiskPage", {deviceId()}},
        {Device + "/browser_risk_block_rule", "BrowserRiskRulePage", {deviceId()}},
        {Device + "/facebook_group", "BrowserFacebookGroupPage", {deviceId()}},
        {Device + "/facebook_group_chat", "BrowserFacebookGroupChatPage", {deviceId()}},
        {Device + "/facebook_page", "BrowserFacebookPagePage", {deviceId()}},
        {Device + "/facebook_friends", "BrowserFacebookFriendsPage", {deviceId()}},
        {Device + "/facebook_marketplace", "BrowserFacebookMarketplacePage", {deviceId()}},
        {Device + "/facebook_post", "BrowserFacebookPostPage", {deviceId()}},
        {Device + "/contacts", "ContactBrowserListPage", {deviceId()}},
        {Device + "/contact/import", "ContactBrowserImportPage", {browserImportList()}},
    };
    wayBackToTheDevice(rows, Device);
    RouteList list = nodes(rows);
    // The device page is the page of the device's platform, chosen when the route is built.
    find(list, Device)->chooseScreen = [](const RouteState &s) {
        return DeviceRecords::browserPage(DeviceRecords::browserTarget(s.intParam(QStringLiteral("id"))));
    };
    return {frame(QStringLiteral("BrowserBoxPage"), list,
                  {selectIntParam(Settings::browserDeviceSaveSel.name(), QStringLiteral("id"))})};
}

RouteList phones()
{
    QList<Row> rows = {
        {"/android_info", "AndroidInfo"},
        {"/sim_launch_log", "AndroidLaunchLog"},
        {"/android_proxy_betch_set", "AndroidProxyBetchSet"},
        {"/myt_manager", "AndroidMytManager"},
        {"/myt_manager/server", "AndroidMytServer"},
        {"/myt_manager/create", "AndroidMytCreate"},
        {Phone, "AndroidInfoPage", {deviceId()}, keyId("id")},
        {Phone + "/shopee_store_link", "AndroidShopeeStoreLinkPage", {deviceId()}, keyId("id", "b_")},
        {Phone + "/tiktok_sendable_user", "AndroidTiktokSendableUserPage", {deviceId()}, keyId("id", "b_")},
        {Phone + "/fb_maintain", "FBMainTain", {deviceId()}, keyId("id", "a_")},
        {Phone + "/ins_maintain", "InsMainTain", {deviceId()}, keyId("id", "a_")},
        {Phone + "/tk_maintain", "TiktokMainTain", {deviceId()}, keyId("id", "a_")},
        {Phone + "/fb_lite_maintain", "FBLiteMainTain", {deviceId()}, keyId("id", "a_")},
        {Phone + "/google_map", "AndroidGoogleMapPage", {deviceId()}, keyId("id", "a_")},
        {Phone + "/proxy", "AndroidProxyPage", {deviceId()}},
        {Phone + "/setting", "AndroidSettingPage", {deviceId()}},
        {Phone + "/deze_tasks", "AndroidDezeListPage", {deviceId()}},
        {Phone + "/file_manager", "AndroidDirPage", {deviceId()}},
        {Phone + "/contacts", "ContactListPage", {deviceId()}},
        {Phone + "/contact/import", "ContactImportPage", {phoneImportList()}},
    };
    wayBackToTheDevice(rows, Phone);
    return {frame(QStringLiteral("AndroidBoxPage"), nodes(rows),
                  {selectIntParam(Settings::managerDeviceSaveSel.name(), QStringLiteral("id"))})};
}

} // namespace RouteTables
