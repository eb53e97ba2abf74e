// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"

#include "model/balance_model.h"
#include "model/bus_config_model.h"
#include "model/comfyui_model.h"
#include "model/company_config_model.h"
#include "model/company_model.h"
#include "model/tiktok_chart_model.h"
#include "model/browser_risk_model.h"
#include "model/cs_msg_model.h"
#include "model/facebook_asset_model.h"
#include "model/fb_sku_model.h"
#include "model/login_model.h"
#include "model/queue_task_model.h"
#include "model/wa_api_model.h"
#include "model/website_model.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

// The general calls of the back-end: session, company, balance and the single-feature services.
// Passwords are passed as their SHA-256 digest (64 lowercase hex characters), computed by callers.
namespace BusApi {

// Session (sign-in branch). Sign-in and sign-out clear the response cache and the cached token, so
// a second account in the same run sees none of the first one's answers.
// Sign-in answers the login record read from the answer; the session itself is stored by Session.
QCoro::Task<ApiValue<LoginModel>> apiMerchantLogin(QString passwordDigest, qint64 phone);
QCoro::Task<ApiResult> apiMerchantLoginOut();
// The new company's id.
QCoro::Task<ApiValue<qint64>> apiCompanyReg(QString smsCode, QString passwordDigest, qint64 phone);
QCoro::Task<ApiResult> apiCompanyPwdReset(QString smsCode, QString passwordDigest, qint64 phone);
QCoro::Task<ApiResult> apiRequestSms(QString deviceId, qint64 phone);
QCoro::Task<ApiResult> apiRequestSmsChange(QString deviceId, qint64 phone);

// Company records and settings.
QCoro::Task<ApiValue<std::optional<CompanyModel>>> apiCompanyInfo(qint64 sec = 5);
QCoro::Task<ApiValue<std::optional<CompanyModel>>> apiParentInfo();
QCoro::Task<ApiValue<std::optional<CompanyConfigModel>>> apiCompanyConfig(qint64 cTime);
QCoro::Task<ApiValue<QJsonValue>> apiCompanyConfigUpdate(CompanyConfigModel config);
QCoro::Task<ApiValue<std::optional<BusConfigModel>>> apiBusConfig();
QCoro::Task<ApiValue<QJsonValue>> apiBusConfigUpdate(BusConfigModel config);
QCoro::Task<ApiResult> apiMerchantModBrowserDuring(qint64 seconds);
QCoro::Task<ApiResult> apiMerchantModBrowserPort(qint64 count);
QCoro::Task<ApiResult> apiMerchantModNotice(bool on);
QCoro::Task<ApiResult> apiMerchantModEmail(QString email);
QCoro::Task<ApiResult> apiMerchantModTran(QString key, QString secret);
QCoro::Task<ApiResult> apiMerchantModAi(QString gpt, QString appId, QString key, QString secret);
QCoro::Task<ApiResult> apiMerchantSelfModPwd(QString passwordDigest);
QCoro::Task<ApiResult> apiMerchantDelete();

// Balance, recharge and sub-companies. Filters take -1 for "any"; start and end are seconds, 0
// for an open end.
struct BalancePage
{
    bool ok = false;
    QString msg;
    qint64 total = 0;
    double sum = 0.0; // the confirmed amount of all matching records
    QList<BalanceModel> list;
};
QCoro::Task<BalancePage> apiBalanceList(qint64 io, qint64 cate, qint64 statue, qint64 start, qint64 end,
                                        qint64 page);
QCoro::Task<ApiValue<std::optional<ChargeOrder>>> apiPay(double money);
QCoro::Task<ApiValue<std::optional<BalanceModel>>> apiChargeDetail(qint64 chargeId);
QCoro::Task<ApiValue<std::optional<BalanceModel>>> apiChargeCancel(qint64 chargeId);
QCoro::Task<ApiResult> apiChargeSub(QString note, qint64 subCompanyId, double money);
QCoro::Task<ApiPage<CompanyModel>> apiSubList(qint64 pageSize, qint64 page, qint64 sec = 3600);
QCoro::Task<ApiResult> apiSubReg(QString adminName, QString adminPasswordDigest, QString companyEmail,
                                 QString companyName, QString companyPhone);
QCoro::Task<ApiResult> apiSubDelete(qint64 subCompanyId);

// Single-feature services.
// The flag tells whether an update is needed; the message is the latest version.
QCoro::Task<ApiValue<bool>> apiVersionName();
// The geolocation of this computer's public address, directly (empty proxy) or through the HTTP
// proxy "host:port". On failure the message and the payload both hold the full description.
QCoro::Task<ApiValue<QJsonValue>> apiRequestGeo(QString proxy);
bool apiGeoInChina();
// The rule behind apiGeoInChina, on given values.
bool geoInChina(const QString &zoneAbbreviation, int offsetFromUtcSeconds, const QString &localeName);
QCoro::Task<ApiResult> apiSyncComfyUiItems();
QCoro::Task<ApiValue<std::optional<ComfyuiWorkflowModel>>> apiSyncComfyUiItemDetail(qint64 workflowId, qint64 cTime);
// Statistics from the day start (Unix seconds) on.
QCoro::Task<ApiPage<TiktokAccountInfoModel>> apiTiktokAccountChartList(qint64 dayStart, qint64 cTime);
QCoro::Task<ApiPage<TiktokAccountVideoInfoModel>> apiTiktokVideoChartList(qint64 dayStart, qint64 cTime);
// The digests of the ad-case images, in order.
QCoro::Task<ApiValue<QStringList>> apiAdvInsList(qint64 cTime);

// Facebook assets that the devices' robots collected. The whole-collection reads walk the pages of
// 1000 rows until an empty one (at most 2999 pages) and keep only rows of the company's browser
// devices (`BrowserIds`); a failed page fails the whole read. On success the message is "succ".
QCoro::Task<ApiValue<QList<FacebookGroupModel>>> apiFacebookAllGroup(qint64 cTime);
QCoro::Task<ApiValue<QList<FacebookGroupChatModel>>> apiFacebookAllGroupChat(qint64 cTime);
QCoro::Task<ApiValue<QList<FacebookPageModel>>> apiFacebookAllPage(qint64 cTime);
QCoro::Task<ApiValue<QList<FacebookFriendModel>>> apiFacebookAllFriend(qint64 cTime);
QCoro::Task<ApiPage<FacebookGroupModel>> apiFacebookGroup(qint64 pageSize, qint64 page, qint64 cTime);
QCoro::Task<ApiPage<FacebookGroupChatModel>> apiFacebookGroupChat(qint64 page, qint64 cTime);
QCoro::Task<ApiPage<FacebookPageModel>> apiFacebookPage(qint64 page, qint64 cTime);
QCoro::Task<ApiPage<FacebookFriendModel>> apiFacebookAllFriendPage(qint64 page);
QCoro::Task<ApiPage<FacebookMarketplaceModel>> apiFacebookMarketplaceList(qint64 browserId, qint64 cTime,
                                                                         qint64 page = 1, qint64 num = 50);
QCoro::Task<ApiValue<QList<FacebookGroupModel>>> apiFacebookGroups(qint64 browserId, qint64 cTime);
QCoro::Task<ApiValue<QList<FacebookGroupChatModel>>> apiFacebookGroupsChat(qint64 browserId, qint64 cTime);
QCoro::Task<ApiValue<QList<FacebookPageModel>>> apiFacebookPages(qint64 browserId, qint64 cTime);
QCoro::Task<ApiValue<QList<FacebookFriendModel>>> apiFacebookFriends(qint64 browserId, qint64 cTime);
QCoro::Task<ApiValue<QList<PostsModel>>> apiPosts(qint64 browserId, qint64 cTime);
QCoro::Task<ApiValue<QList<PostsModel>>> apiFacebookPosts(qint64 cTime);
QCoro::Task<ApiResult> apiFacebookTagChange(QList<qint64> ids, QString tag);
QCoro::Task<ApiResult> apiFacebookChatTagChange(QList<qint64> ids, QString tag);
QCoro::Task<ApiResult> apiFacebookPageTagChange(QList<qint64> ids, QString tag);
QCoro::Task<ApiResult> apiFacebookFriendTagChange(QList<qint64> ids, QString tag);
QCoro::Task<ApiResult> apiFacebookGroupDel(QList<qint64> ids);
QCoro::Task<ApiResult> apiFacebookGroupChatDel(QList<qint64> ids);
QCoro::Task<ApiResult> apiFacebookPageDel(QList<qint64> ids);
QCoro::Task<ApiResult> apiFacebookMarketplaceDel(QList<qint64> ids);
// The Marketplace catalogue; also stored under `fbProducts` (an answer from the cache too).
QCoro::Task<ApiValue<QList<FbSkuModel>>> apiFbProductAll(qint64 cTime);
QCoro::Task<ApiResult> apiFbProductCreate(FbSkuModel product);
QCoro::Task<ApiResult> apiFbProductDel(QList<qint64> ids);
// Whether a Facebook account is alive: its Graph profile picture, fetched directly or through the
// HTTP proxy "host:port", ends at a 100x100 picture. Failures carry the full description.
QCoro::Task<ApiValue<bool>> apiCheckFacebookLive(QString facebookId, QString proxy);

// All-device switches, risk log, batch submission and batch-job lists.
QCoro::Task<ApiResult> apiTaskAllCloseAndLeave();
QCoro::Task<ApiResult> apiMsgDuringAll(qint64 seconds);
QCoro::Task<ApiResult> apiTaskAll(bool on);
QCoro::Task<ApiResult> apiMsgAll(bool on);
QCoro::Task<ApiPage<BrowserRiskBlockModel>> apiBrowserRiskList(qint64 browserId, qint64 page, qint64 cTime);
QCoro::Task<ApiResult> apiBrowserRiskDel(QList<qint64> ids);
// status: a queue-task status, or -1 for all. Each row's `config` arrives as JSON text.
QCoro::Task<ApiPage<CompanyQueueTaskModel>> apiTimeTaskListFilter(qint64 jobId, qint64 page, qint64 cTime,
                                                                  qint64 status);
QCoro::Task<ApiValue<QList<TimerTaskModel>>> apiTimeMessageGroups(QString taskCommand, qint64 cTime);
QCoro::Task<ApiResult> apiTimeMessageRestart(qint64 jobId);
// The group links of a Facebook group-share batch job, in order.
QCoro::Task<ApiValue<QStringList>> apiTimeTaskFbShareGroupList(qint64 jobId);

// What a batch submission got through: `accepted` counts the tasks of the chunks the back-end took
// before one failed (all of them on success), so a caller can tell the operator, and never posts
// those again.
struct BatchSubmission
{
    bool ok = false;
    QString msg;
    qint64 accepted = 0;
};
// Switches task running on for the devices of the tasks (browsers first, then phones; a failed
// switch does not stop the submission), then posts the tasks in chunks of `page` (200; mail jobs
// pass 5), each after the previous one answered. An empty list is posted as one empty chunk. A
// chunk size below 1 is refused without a request.
QCoro::Task<BatchSubmission> apiBusSendBetchTask(QList<CompanyQueueTaskModel> tasks, qint64 page = 200);

// Sending, translation and the WhatsApp Business API.
// A client-channel command through the HTTP interface; the payload is `data` as received.
QCoro::Task<ApiValue<QJsonValue>> apiBusSendMessage(CsMsgModel message);
// On success the message member holds the translation; on failure the error text.
QCoro::Task<ApiResult> apiTran(QString text, QString target);
// Stores the accounts under `waBusinessApi` (not when answered from the cache) and the numbers of
// all accounts under `waBusinessApiAllNumber`; a failed number list is skipped.
QCoro::Task<ApiPage<WaAccount>> apiWaAccountList(qint64 cTime);
QCoro::Task<ApiResult> apiWaAccountAdd(WaAccount account);
QCoro::Task<ApiResult> apiWaAccountMod(WaAccount account);
QCoro::Task<ApiResult> apiWaAccountDel(qint64 accountId);
QCoro::Task<ApiPage<WaNumber>> apiWaNumberList(qint64 accountId, qint64 sec = 0);
QCoro::Task<ApiResult> apiWaNumberAdd(WaNumber number);
QCoro::Task<ApiResult> apiWaNumberDel(qint64 numberId);
QCoro::Task<ApiPage<WaTemplate>> apiWaTemplateList(qint64 accountId, qint64 sec = 0);
// Puts every template into the box `waTemplate` under "<account id>_<name>" (not when answered
// from the cache).
QCoro::Task<ApiPage<WaTemplate>> apiWaTemplateListAll(qint64 cTime);
QCoro::Task<ApiResult> apiWaTemplateAdd(QString category, QJsonArray components, qint64 accountId, QString language,
                                        QString name);
QCoro::Task<ApiResult> apiWaTemplateSync(qint64 accountId);
QCoro::Task<ApiResult> apiWaTemplateDel(qint64 templateId);
// The send object ({from, to, body}) goes as it is.
QCoro::Task<ApiResult> apiWaTemplateSend(QJsonObject send, qint64 accountId);

// Website chat. The list calls store what they fetch (boxes and id lists of the settings box);
// boxes are only added to, the id lists say what is current.
QCoro::Task<ApiValue<QList<WebsiteModel>>> apiWebsiteList(qint64 cTime);
QCoro::Task<ApiValue<QList<WebsiteUserModel>>> apiWebsiteUserList(qint64 siteId, qint64 cTime);
QCoro::Task<ApiValue<QList<WebsiteReplayModel>>> apiWebsiteReplayList(qint64 siteId, qint64 cTime);
QCoro::Task<ApiResult> apiWebsiteCreate(QString website, QString nick, QString avatar, QString bio, QString title,
                                        QString whatsapp, QString email);
QCoro::Task<ApiResult> apiWebsiteChange(qint64 siteId, QString website, QString title, QString whatsapp,
                                        QString email);
QCoro::Task<ApiResult> apiWebsiteDel(qint64 siteId);
QCoro::Task<ApiResult> apiWebsiteUserAddPost(qint64 siteId, qint64 phone, QString nick, QString avatar, QString bio);
QCoro::Task<ApiResult> apiWebsiteUserChangePost(qint64 siteId, qint64 seatId, QString nick, QString avatar,
                                                QString bio);
// A seat is deleted by its `uid`, not its `id`.
QCoro::Task<ApiResult> apiWebsiteUserDel(qint64 siteId, qint64 seatUid);
QCoro::Task<ApiResult> apiWebsiteReplayAdd(WebsiteReplayModel reply);
QCoro::Task<ApiResult> apiWebsiteReplayDel(qint64 replyId);
QCoro::Task<ApiValue<QList<WebsiteVisitorModel>>> apiWebsiteVisitorList(qint64 siteId, qint64 sec = 300);
// Cached for 2 s; a cached answer returns success with an empty message and stores nothing.
QCoro::Task<ApiResult> apiWebsiteVisitorMessageList(qint64 visitorId);
QCoro::Task<ApiResult> apiWebsiteVisitorConnect(qint64 visitorId);
QCoro::Task<ApiResult> apiWebsiteVisitorDisconnect(qint64 visitorId);
QCoro::Task<ApiResult> apiWebsiteVisitorTagChange(qint64 visitorId, QString tag);

} // namespace BusApi
