// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "json_text.h"
#include "model/browser_model.h"
#include "model/browser_risk_model.h"
#include "model/fb_sku_model.h"
#include "model/fbrowser_model.h"
#include "model/record.h"
#include "model/record_json_text.h"
#include "record_keys.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using MvTest::writtenKeys;

QStringList words(const char *list)
{
    return QString::fromLatin1(list).split(QLatin1Char(' '));
}

} // namespace

// The device and profile records are bodies the back-end reads and box entries other versions
// read: their keys in this order, and a new record with these values.
TEST(BrowserRecords, NewRecordsWriteEveryKeyInOrderWithItsDefault)
{
    EXPECT_EQ(writtenKeys(BrowserModel()),
              words("id uid uuid connect_at create_at is_online proxy_id proxy_delay target name auth host manager_id "
                    "pre_proxy_id risk_block risk_block_config index task_run msg_read_during msg_read nick avatar "
                    "account market location block pub_page home label login"));
    EXPECT_EQ(writtenKeys(FBrowserModel()),
              words("uuid name home proxy proxy_port chrome_port proxy_ctrl_port proxy_delay is_run proxy_name time "
                    "headless target remote host last_launch timezone pre_proxy id index block_source cookie fp "
                    "fix_view langsel lang label fonts ip_timezone latitude longitude ip_lang"));
    EXPECT_EQ(writtenKeys(FbSkuModel()),
              words("id uid imgs title price cate statue desc num tag sku create_at update_at brand"));

    const QJsonObject device = Record::toJson(BrowserModel());
    for (const char *on : {"risk_block", "task_run", "msg_read"})
        EXPECT_EQ(device.value(QLatin1String(on)), QJsonValue(true)) << on;
    for (const char *off : {"is_online", "auth", "market", "block", "pub_page"})
        EXPECT_EQ(device.value(QLatin1String(off)), QJsonValue(false)) << off;
    EXPECT_EQ(device.value(QStringLiteral("msg_read_during")), QJsonValue(300));

    const QJsonObject profile = Record::toJson(FBrowserModel());
    EXPECT_EQ(profile.value(QStringLiteral("fix_view")), QJsonValue(true));
    EXPECT_EQ(profile.value(QStringLiteral("is_run")), QJsonValue(false));
    EXPECT_EQ(profile.value(QStringLiteral("langsel")), QJsonValue(QStringLiteral("hand")));
    EXPECT_EQ(profile.value(QStringLiteral("lang")), QJsonValue(QStringLiteral("en-US")));
    EXPECT_EQ(profile.value(QStringLiteral("proxy_name")), QJsonValue(QStringLiteral("proxy")));
    EXPECT_EQ(profile.value(QStringLiteral("fp")), QJsonValue(0));
    EXPECT_EQ(profile.value(QStringLiteral("fonts")), QJsonValue(QString()));
}

// The risk limits: a new record, and one read from JSON without a key (or with null), holds the
// defaults; a present number is cut to a whole one; all 26 keys are written, in pairs.
TEST(BrowserRecords, RiskLimitsDefaultPerKeyAndCutNumbers)
{
    const QList<std::tuple<const char *, qint64, qint64>> defaults{
        {"search", 3, 300},      {"send", 2, 10800},        {"group_query", 3, 3600}, {"thumb_query", 5, 3600},
        {"comment", 2, 7200},    {"comment_query", 5, 3600}, {"publish", 1, 86400},    {"thumb", 3, 3600},
        {"follow", 2, 3600},     {"follow_query", 5, 3600}, {"collect", 3, 3600},     {"vote", 3, 3600},
        {"home_query", 500, 15},
    };
    QStringList order;
    for (const auto &[key, count, during] : defaults)
        order << QLatin1String(key) << QLatin1String(key) + QStringLiteral("_during");
    EXPECT_EQ(writtenKeys(BrowserRiskConfigModel()), order);

    const BrowserRiskConfigModel read = Record::fromJson<BrowserRiskConfigModel>(
        MvTest::jsonObject(R"({"send": 7.9, "send_during": null, "vote_during": 60})"));
    const QJsonObject fresh = Record::toJson(BrowserRiskConfigModel());
    const QJsonObject written = Record::toJson(read);
    for (const auto &[key, count, during] : defaults) {
        SCOPED_TRACE(key);
        const QString name = QLatin1String(key);
        const QString interval = name + QStringLiteral("_during");
        EXPECT_EQ(fresh.value(name), QJsonValue(count));
        EXPECT_EQ(fresh.value(interval), QJsonValue(during));
        EXPECT_EQ(written.value(name), QJsonValue(name == QLatin1String("send") ? 7 : count));
        EXPECT_EQ(written.value(interval), QJsonValue(name == QLatin1String("vote") ? 60 : during));
    }

    // One blocked action: a missing number reads 0, a missing text "".
    const auto block =
        Record::fromJson<BrowserRiskBlockModel>(MvTest::jsonObject(R"({"id": 4, "bid": 301, "action": "send"})"));
    EXPECT_EQ(block.bid, 301);
    EXPECT_EQ(block.tid, 0);
    EXPECT_EQ(block.reson, QString());
    EXPECT_FALSE(block.selected);
}
