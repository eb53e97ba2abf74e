// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "center_menu.h"

#include "api/api_keys.h"
#include "kit/pick/picker_kinds.h"
#include "page/routes/navigation.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

namespace CenterMenu {
namespace {

QString resourceSubtitle()
{
    return S::uploadPublicFile() + QStringLiteral(" , ") + S::uploadPrivateFile();
}

} // namespace

QString balanceLine(const CompanyModel &company)
{
    return QStringLiteral("USD: ") + QString::number(company.balance, 'f', 2) + QStringLiteral("  ")
           + S::countBlance() + QStringLiteral(" : ") + QString::number(company.coin);
}

QString storedBalanceLine()
{
    return balanceLine(ApiKeys::company.find().value_or(CompanyModel{}));
}

QCoro::Task<> open(Entry entry, QWidget *context)
{
    if (entry.tap == Entry::Go) {
        Navigation::go(entry.location);
        co_return;
    }
    const auto rows = co_await pick(context, PickerKinds::get().browsers({Settings::userId(), {}, true}));
    if (!rows || rows->isEmpty())
        co_return;
    Navigation::go(entry.location.arg(rows->first().record.id));
}

QList<Entry> entries(bool isProxy)
{
    QList<Entry> out;
    if (isProxy)
        out.append({QStringLiteral("proxy"), QStringLiteral("/center/proxy"), &S::proxyManager, &S::proxyManagerDetail});
    out += QList<Entry>{
        {QStringLiteral("charge"), QStringLiteral("/center/charge"), &S::recharge, &storedBalanceLine},
        {QStringLiteral("balance"), QStringLiteral("/center/balance"), &S::a84, &S::a85},
        {QStringLiteral("resource"), QStringLiteral("/center/resource"), &S::cloudSource, &resourceSubtitle},
        {QStringLiteral("allproxy"), QStringLiteral("/center/allproxy"), &S::proxy, &S::netProxyManager},
        {QStringLiteral("website"), QStringLiteral("/center/website"), &S::webSiteManager, &S::webSiteManagerDesc},
        {QStringLiteral("fbgroup"), QStringLiteral("/center/fbgroup"), &S::facebookGroupManager, &S::facebookGroup2Desc},
        {QStringLiteral("fbgroupchat"), QStringLiteral("/center/fbgroupchat"), &S::facebookGroupChatManager,
         &S::facebookGroupChatManagerDesc},
        {QStringLiteral("fbfriend"), QStringLiteral("/center/fbfriend"), &S::facebookFriendManager, &S::facebookFriendDesc},
        {QStringLiteral("fbpage"), QStringLiteral("/center/fbpage"), &S::facebookPageManager, &S::facebookPageManagerDesc},
        {QStringLiteral("label"), QStringLiteral("/center/label"), &S::tagManager, &S::tagManagerDesc},
        {QStringLiteral("wa_link"), QStringLiteral("/center/wa_link"), &S::whatsAppShunt, &S::whatsAppShuntDesc},
        // Screens of other branches that the company manages from here; no centre route writes
        // their values, so they are never highlighted.
        {QStringLiteral("ws_card"), QStringLiteral("/betch/whatsapp/card"), &S::card, &S::cardDesc},
        {QStringLiteral("risk_block"), QStringLiteral("/browser/%1/browser_risk_block"), &S::riskBlockRecord,
         &S::riskBlockRecordDesc, Entry::Device},
        {QStringLiteral("risk_block_rule"), QStringLiteral("/browser/%1/browser_risk_block_rule"), &S::riskBlockRule,
         &S::riskBlockRuleDesc, Entry::Device},
    };
    return out;
}

} // namespace CenterMenu
