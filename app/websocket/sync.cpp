// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sync.h"

#include "api/api_box.h"
#include "api/api_path.h"
#include "api/api_read.h"
#include "api/browser_api.h"
#include "api/bus_api_company.h"
#include "api/bus_api_wa.h"
#include "api/bus_api_website.h"
#include "api/contact_group_api.h"
#include "api/ftag_api.h"
#include "api/label_api.h"
#include "api/proxy_api.h"
#include "api/whatsapp_api.h"
#include "browser_devices.h"
#include "generated/l10n.h"
#include "model/fbrowser_model.h"
#include "model/manager_model.h"
#include "model/topic.h"
#include "translation_requests.h"
#include "util/config/device_identity.h"
#include "util/log/logger.h"
#include "util/store/boxes.h"
#include "util/store/list_order.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QJsonArray>

#include <algorithm>

namespace Sync {

QCoro::Task<> cleanHistory()
{
    Settings::box().removeAll({QStringLiteral("chat_history"), QStringLiteral("chat_group_history")});
    co_return;
}

namespace {

int g_running = 0;
ListOrder categoryLists;
ListOrder managerLists;

// Counts a started synchronisation until it ends, also when it ends by an exception.
template<typename T>
QCoro::Task<> counted(QCoro::Task<T> task)
{
    ++g_running;
    try {
        co_await task;
    } catch (const std::exception &e) {
        logger().warning(QStringLiteral("synchronisation after sign-in: %1").arg(QString::fromUtf8(e.what())));
    }
    --g_running;
}

} // namespace

void afterSignIn(bool sameAccount)
{
    counted(BrowserDevices::syncAll(30));
    counted(refreshBusConfig(sameAccount));
    counted(refreshCompanyConfig(5));
    counted(syncContactGroupType(300));
    counted(syncWebsiteData(10));
    counted(syncWsBusinessApiData(10));
    counted(syncLabelData());
    counted(syncProxyGroupData(20));
    counted(syncFtagData(20));
}

int afterSignInRunning()
{
    return g_running;
}

QCoro::Task<QList<ContactGroupModel>> syncContactGroupType(qint64 cTime)
{
    const quint64 ticket = categoryLists.ask();
    const ApiPage<ContactGroupModel> answer = co_await ContactGroupApi::apiContactGroupList(cTime);
    if (!answer.ok) {
        logger().warning(QStringLiteral("contact categories: %1").arg(answer.msg));
        co_return QList<ContactGroupModel>();
    }
    if (!categoryLists.land(ticket, answer.fromCache))
        co_return Boxes::contactCategories().all(); // a list asked later is stored already
    QList<QPair<qint64, ContactGroupModel>> entries;
    for (const ContactGroupModel &g : answer.list)
        entries.append({g.id, g});
    Boxes::contactCategories().replaceAll(entries);
    co_return answer.list;
}

QCoro::Task<ApiValue<QList<WebsiteModel>>> syncWebsiteData(qint64 cTime)
{
    co_return co_await BusApi::apiWebsiteList(cTime);
}

QCoro::Task<ApiPage<WaAccount>> syncWsBusinessApiData(qint64 cTime)
{
    ApiPage<WaAccount> accounts = co_await BusApi::apiWaAccountList(cTime);
    co_await BusApi::apiWaTemplateListAll(cTime);
    co_return accounts;
}

QCoro::Task<ApiPage<LabelModel>> syncLabelData()
{
    co_return co_await LabelApi::labels.list(1, 1000, 20);
}

QCoro::Task<ApiPage<ProxyGroupModel>> syncProxyGroupData(qint64 cTime)
{
    co_return co_await LabelApi::proxyGroups.list(1, 1000, cTime);
}

QCoro::Task<ApiPage<FtagModel>> syncFtagData(qint64 cTime)
{
    co_return co_await FtagApi::tags.list(1, 1000, cTime);
}

QCoro::Task<> updateAllBrowserManager()
{
    const std::optional<LoginModel> user = Settings::user.find();
    if (!user)
        co_return;
    const QString deviceId = Tools::getDeviceId();
    std::optional<ManagerModel> manager;
    for (const ManagerModel &m : Boxes::managers().all())
        if (m.uuid == deviceId && m.uid == user->id) {
            manager = m;
            break;
        }
    if (!manager)
        co_return;
    QList<qint64> ids;
    for (const BrowserModel &device : Boxes::browsers().all())
        if (device.uid == user->id && !device.uuid.isEmpty() && Boxes::profiles().contains(device.uuid))
            ids << device.id;
    const ApiResult result = co_await BrowserApi::apiBrowserManagerUpdate(manager->id, ids);
    if (!result.ok)
        logger().warning(QStringLiteral("device manager update: %1").arg(result.msg));
}

QCoro::Task<std::optional<CompanyConfigModel>> refreshCompanyConfig(qint64 cTime)
{
    const auto result = co_await BusApi::apiCompanyConfig(cTime);
    if (!result.ok || !result.value) {
        logger().error(QStringLiteral("company config: %1").arg(result.msg));
        co_return std::nullopt;
    }
    Settings::box().putRecord(QStringLiteral("company_config"), *result.value);
    co_return result.value;
}

QCoro::Task<> refreshBusConfig(bool keepLocal)
{
    const auto result = co_await BusApi::apiBusConfig();
    if (!result.ok || !result.value) {
        logger().error(QStringLiteral("bus config: %1").arg(result.msg));
        co_return;
    }
    const BusConfigModel &config = *result.value;
    Box &box = Settings::box();
    // A list kept here keeps its order and gains the back-end's entries it lacks.
    const auto stored = [keepLocal](const QString &key, const QStringList &remote) -> QVariant {
        if (!keepLocal)
            return remote;
        QStringList list = Settings::Key<QStringList>{key, QStringList()}.get();
        for (const QString &entry : remote)
            if (!list.contains(entry))
                list.append(entry);
        return list;
    };
    box.putAll(
        {{QStringLiteral("chat_mute"), stored(QStringLiteral("chat_mute"), config.mute)},
         {QStringLiteral("pin"), stored(QStringLiteral("pin"), config.pin)},
         {QStringLiteral("group_pin"), stored(QStringLiteral("group_pin"), config.groupPin)},
         {QStringLiteral("chat_history"), stored(QStringLiteral("chat_history"), config.allChats)},
         {QStringLiteral("chat_group_history"), stored(QStringLiteral("chat_group_history"), config.allGroupChats)}});
    // The per-device lists: keys the back-end no longer knows go (unless kept), the others take
    // its lists.
    const auto replacePrefixed = [&box, &stored, keepLocal](const QString &prefix,
                                                            const QMap<QString, QStringList> &lists) {
        QStringList gone;
        for (const QString &key : box.keys())
            if (!keepLocal && key.startsWith(prefix) && !lists.contains(key))
                gone << key;
        if (!gone.isEmpty())
            box.removeAll(gone);
        QList<QPair<QString, QVariant>> entries;
        for (auto it = lists.cbegin(); it != lists.cend(); ++it)
            entries.append({it.key(), stored(it.key(), it.value())});
        if (!entries.isEmpty())
            box.putAll(entries);
    };
    replacePrefixed(QStringLiteral("chats:"), config.hostChats);
    replacePrefixed(QStringLiteral("wsChatGroup:"), config.groupChats);
}

QCoro::Task<ApiResult> syncAllManagerDevice()
{
    // Without stored credentials there is no account to ask about; the request would only
    // carry empty path segments. A store that is closed (a start that failed, a quit) holds none.
    if (!Settings::isOpen() || Settings::phone.get() == 0 || Settings::password.get().isEmpty())
        co_return ApiResult{false, QString()};
    const QString path = Api::path("/manager", Settings::phone.get(), Settings::password.get(), Tools::getDeviceId(),
                                   QStringLiteral("all"));
    const quint64 ticket = managerLists.ask();
    const Api::Reply reply = co_await ApiBox::instance().get(path);
    if (!Settings::isOpen())
        co_return ApiResult{false, QString()}; // the application quit meanwhile: nowhere to keep them
    const auto read = Api::readValue(reply, [](const QJsonValue &data) { return Api::records<ManagerModel>(data); });
    if (!read.ok)
        co_return ApiResult{false, read.msg};
    if (!managerLists.land(ticket, reply.answer().fromCache()))
        co_return ApiResult{true, read.msg}; // a list asked later is stored already
    QList<ManagerModel> managers = read.value;
    std::sort(managers.begin(), managers.end(),
              [](const ManagerModel &a, const ManagerModel &b) { return a.id < b.id; });
    QList<QPair<qint64, ManagerModel>> entries;
    QList<qint64> ids;
    for (const ManagerModel &m : std::as_const(managers)) {
        entries.append({m.id, m});
        ids << m.id;
    }
    Boxes::managers().replaceAll(entries);
    // Written only when the ids changed: every screen listing the computers follows the key.
    const Settings::Key<QList<qint64>> managerIds{QStringLiteral("ManagerIds"), QList<qint64>()};
    if (!managerIds.find() || managerIds.get() != ids)
        managerIds.set(ids);
    co_return ApiResult{true, read.msg};
}

QCoro::Task<std::optional<WsConfig>> refreshConfig(QString number, qint64 cTime, bool preferLocal)
{
    if (number.isEmpty())
        co_return std::nullopt;
    if (preferLocal)
        if (auto local = Boxes::accountConfigs().find(number))
            co_return local;
    const auto answer = co_await WhatsappApi::apiWsConfig(number, cTime);
    if (!answer.ok || !answer.value) {
        logger().warning(QStringLiteral("whatsapp config: %1").arg(answer.msg));
        co_return std::nullopt;
    }
    Boxes::accountConfigs().put(number, *answer.value);
    co_return answer.value;
}

QCoro::Task<ApiResult> refreshWaChatHistory(qint64 contactId, bool useCache, qint64 cTime)
{
    // A long-used installation's messages are read once first asked for.
    if (!Boxes::waMessages().isOpen() && !co_await Boxes::waMessages().whenOpen())
        co_return ApiResult{false, S::localDataUnreadable()};
    const Settings::Key<QList<qint64>> conversation{Topic::waConversation(contactId), QList<qint64>()};
    if (useCache && !conversation.get().isEmpty()) {
        TranslationRequests::reqTranslateWaChat(contactId);
        co_return ApiResult{true, QString()};
    }
    const auto history = co_await WhatsappApi::apiWaChatHistory(contactId, cTime);
    if (history.ok) {
        QList<QPair<qint64, WaMessage>> entries;
        QList<qint64> ids;
        for (const WaMessage &m : history.value) {
            entries.append({m.id, m});
            ids << m.id;
        }
        Boxes::waMessages().putAll(entries);
        conversation.set(ids);
    }
    TranslationRequests::reqTranslateWaChat(contactId);
    co_return ApiResult{history.ok, history.msg};
}

} // namespace Sync
