// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sync.h"

#include "api/api_box.h"
#include "api/api_path.h"
#include "api/api_read.h"
#include "api/bus_api_company.h"
#include "model/manager_model.h"
#include "util/store/db_util.h"
#include "util/config/device_identity.h"
#include "util/log/logger.h"
#include "util/store/settings.h"

#include <QJsonArray>

#include <algorithm>

namespace Sync {

QCoro::Task<> cleanHistory()
{
    Settings::box().removeAll({QStringLiteral("chat_history"), QStringLiteral("chat_group_history")});
    co_return;
}

void afterSignIn()
{
    // The device, contact, website, label and proxy synchronisations join this list as their
    // features arrive.
    refreshBusConfig();
    refreshCompanyConfig(5);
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

QCoro::Task<> refreshBusConfig()
{
    const auto result = co_await BusApi::apiBusConfig();
    if (!result.ok || !result.value) {
        logger().error(QStringLiteral("bus config: %1").arg(result.msg));
        co_return;
    }
    const BusConfigModel &config = *result.value;
    Box &box = Settings::box();
    box.putAll({{QStringLiteral("chat_mute"), config.mute},
                {QStringLiteral("pin"), config.pin},
                {QStringLiteral("group_pin"), config.groupPin},
                {QStringLiteral("chat_history"), config.allChats},
                {QStringLiteral("chat_group_history"), config.allGroupChats}});
    // The per-device lists: keys the back-end no longer knows go, the others take its lists.
    const auto replacePrefixed = [&box](const QString &prefix, const QMap<QString, QStringList> &lists) {
        QStringList gone;
        for (const QString &key : box.keys())
            if (key.startsWith(prefix) && !lists.contains(key))
                gone << key;
        if (!gone.isEmpty())
            box.removeAll(gone);
        QList<QPair<QString, QVariant>> entries;
        for (auto it = lists.cbegin(); it != lists.cend(); ++it)
            entries.append({it.key(), it.value()});
        if (!entries.isEmpty())
            box.putAll(entries);
    };
    replacePrefixed(QStringLiteral("chats:"), config.hostChats);
    replacePrefixed(QStringLiteral("wsChatGroup:"), config.groupChats);
}

QCoro::Task<ApiResult> syncAllManagerDevice()
{
    // Without stored credentials there is no account to ask about; the request would only
    // carry empty path segments.
    if (Settings::phone.get() == 0 || Settings::password.get().isEmpty())
        co_return ApiResult{false, QString()};
    const QString path = Api::path("/manager", Settings::phone.get(), Settings::password.get(), Tools::getDeviceId(),
                                   QStringLiteral("all"));
    const Api::Reply reply = co_await ApiBox::instance().get(path);
    const auto read = Api::readValue(reply, [](const QJsonValue &data) { return Api::records<ManagerModel>(data); });
    if (!read.ok)
        co_return ApiResult{false, read.msg};
    QList<ManagerModel> managers = read.value;
    std::sort(managers.begin(), managers.end(),
              [](const ManagerModel &a, const ManagerModel &b) { return a.id < b.id; });
    QList<QPair<QString, QVariant>> entries;
    QList<qint64> ids;
    for (const ManagerModel &m : std::as_const(managers)) {
        entries.append({QString::number(m.id), QVariant::fromValue(m)});
        ids << m.id;
    }
    if (DBUtil::instance && DBUtil::instance->manager)
        DBUtil::instance->manager->replaceAll(entries);
    QVariantList stored;
    for (qint64 id : std::as_const(ids))
        stored << id;
    Settings::box().put(QStringLiteral("ManagerIds"), stored);
    co_return ApiResult{true, read.msg};
}

} // namespace Sync
