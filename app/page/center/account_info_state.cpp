// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "account_info_state.h"

#include "api/api_keys.h"
#include "api/bus_api_company.h"
#include "api/bus_api_facebook.h"
#include "cache_clean.h"
#include "service/session.h"
#include "util/config/tools_paths.h"
#include "util/domain/domain_list.h"
#include "util/log/logger.h"
#include "util/net/local_ip.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "util/text/tools_text.h"

#include <QCoro/QCoroFuture>
#include <QVariant>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

AccountInfoState::AccountInfoState() = default;
AccountInfoState::~AccountInfoState() = default;

CompanyModel AccountInfoState::company()
{
    return ApiKeys::company.find().value_or(CompanyModel{});
}

QCoro::Task<> AccountInfoState::findAddresses()
{
    const std::weak_ptr<int> alive = m_alive;
    const QStringList found = co_await Tools::getLocalIps();
    if (alive.expired())
        co_return;
    m_addresses = found;
    co_await Tools::getLocalIp();
}

QCoro::Task<ApiResult> AccountInfoState::changeBrowserSetting(bool port, qint64 value)
{
    const ApiResult answer =
        port ? co_await BusApi::apiMerchantModBrowserPort(value) : co_await BusApi::apiMerchantModBrowserDuring(value);
    // The record is read afresh: an answer cached a moment ago would show the old value.
    if (answer.ok)
        BusApi::apiCompanyInfo(0);
    co_return answer;
}

bool AccountInfoState::noticeNeedsEmail()
{
    return company().email.isEmpty();
}

QCoro::Task<ApiResult> AccountInfoState::toggleNotice()
{
    const bool wanted = !company().notice;
    const ApiResult result = co_await BusApi::apiMerchantModNotice(wanted);
    co_await BusApi::apiCompanyInfo(0);
    co_return result;
}

QCoro::Task<> AccountInfoState::noticeOnBeforeEmail()
{
    if (company().notice)
        co_return;
    co_await BusApi::apiMerchantModNotice(true);
    co_await BusApi::apiCompanyInfo(0);
}

QCoro::Task<ApiResult> AccountInfoState::deleteAccount()
{
    const ApiResult answer = co_await BusApi::apiMerchantDelete();
    if (answer.ok)
        co_await Session::instance().signOut();
    co_return answer;
}

QCoro::Task<QStringList> AccountInfoState::cleanCache()
{
    if (!Boxes::messages().isOpen())
        co_await Boxes::messages().whenOpen();
    Boxes::messages().clear();
    Boxes::responseCache().clear();
    QStringList chats;
    for (const QString &key : Settings::box().keys())
        if (key.startsWith(QStringLiteral("msg_")))
            chats << key;
    Settings::box().removeAll(chats);
    const CacheClean::Folders folders{Tools::cachePath(), Tools::mediaPath(), Tools::packageInfo().version};
    QFuture<QStringList> cleaning = QtConcurrent::run(&CacheClean::clean, folders);
    const QStringList failed = co_await cleaning;
    for (const QString &path : failed)
        logger().warning(QStringLiteral("cache clean: kept ") + path);
    co_return failed;
}

QCoro::Task<> AccountInfoState::probeFacebook()
{
    for (const char *id : ProbeIds) {
        const QString profile = QString::fromLatin1(id);
        const ApiValue<bool> answer = co_await Tools::checkFacebookLive(profile);
        if (!answer.ok) {
            logger().warning(QStringLiteral("Facebook probe %1 failed: %2").arg(profile, answer.msg));
            co_return;
        }
        logger().info(QStringLiteral("Facebook probe %1: %2").arg(profile, answer.value ? QStringLiteral("true")
                                                                                           : QStringLiteral("false")));
    }
}

namespace {

// Runs the range count on its own; a list that cannot be read is logged, never thrown past here.
QCoro::Task<> countDomainDetached()
{
    try {
        co_await Tools::countDomain();
    } catch (const std::exception &e) {
        logger().error(QString::fromUtf8(e.what()));
    }
}

} // namespace

void AccountInfoState::crawl()
{
    countDomainDetached();
    const QStringList links = Tools::extractTiktok(QStringLiteral(
        "Follow https://www.tiktok.com/@morvane_demo and tiktok.com/@morvane_demo for daily clips"));
    logger().info(QVariant(QVariantList(links.cbegin(), links.cend())));
}
