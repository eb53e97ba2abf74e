// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "account_sync.h"

#include "api_keys.h"
#include "bus_api_company.h"
#include "util/log/logger.h"
#include "util/store/settings_records.h"

namespace AccountSync {
namespace {

QStringList textList(const QString &key)
{
    QStringList out;
    for (const QVariant &item : Settings::box().get(key).toList())
        if (item.typeId() == QMetaType::QString)
            out << item.toString();
    return out;
}

QMap<QString, QStringList> listsUnder(const QString &prefix)
{
    QMap<QString, QStringList> out;
    for (const QString &key : Settings::box().keys())
        if (key.startsWith(prefix))
            out.insert(key, textList(key));
    return out;
}

} // namespace

QCoro::Task<> syncParentInfo()
{
    try {
        const std::optional<LoginModel> user = Settings::user.find();
        if (!user || user->parent == 0) {
            ApiKeys::parent.remove();
            co_return;
        }
        const auto result = co_await BusApi::apiParentInfo();
        if (result.ok && result.value)
            ApiKeys::parent.set(CompanySecrets::withoutSecrets(*result.value));
        else if (!result.ok)
            logger().error(QStringLiteral("parent company: %1").arg(result.msg));
    } catch (const std::exception &e) {
        logger().error(QStringLiteral("parent company: %1").arg(QString::fromUtf8(e.what())));
    }
}

QCoro::Task<ApiResult> uploadBusConfig()
{
    BusConfigModel config;
    config.mute = textList(QStringLiteral("chat_mute"));
    config.pin = textList(QStringLiteral("pin"));
    config.groupPin = textList(QStringLiteral("group_pin"));
    config.allChats = textList(QStringLiteral("chat_history"));
    config.allGroupChats = textList(QStringLiteral("chat_group_history"));
    config.hostChats = listsUnder(QStringLiteral("chats:"));
    config.groupChats = listsUnder(QStringLiteral("wsChatGroup:"));
    const auto result = co_await BusApi::apiBusConfigUpdate(config);
    co_return ApiResult{result.ok, result.msg};
}

} // namespace AccountSync
