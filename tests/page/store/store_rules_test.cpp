// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/product_options.h"
#include "page/store/product_publish_page.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace ProductOptions;

// A price nobody typed never goes out: a decimal comma or letters are refused, not sent as 0.
TEST(ProductOptions, PriceIsAPlainDecimalOrRefused)
{
    const QPair<const char *, std::optional<double>> cases[] = {
        {"", 0.0},   {"12", 12.0},         {"19.9", 19.9},       {" 5.25 ", 5.25},
        {"12,5", std::nullopt}, {"abc", std::nullopt}, {"-3", std::nullopt}, {"1e3", std::nullopt},
        {"12.", std::nullopt},  {"$12", std::nullopt},
    };
    for (const auto &[text, price] : cases)
        EXPECT_EQ(parsePrice(QString::fromUtf8(text)), price) << text;
    EXPECT_EQ(priceText(5), QStringLiteral("5.00"));
    EXPECT_EQ(priceText(19.999), QStringLiteral("20.00"));
}

TEST(ProductOptions, TextsOfStoredCodes)
{
    EXPECT_EQ(categories().size(), 25);
    EXPECT_EQ(conditions().size(), 4);
    EXPECT_EQ(inventories().size(), 2);
    EXPECT_EQ(categoryText(0), QStringLiteral("工具"));
    EXPECT_EQ(categoryText(7), QStringLiteral("行李箱包"));
    EXPECT_EQ(categoryText(23), QStringLiteral("二手货甩卖"));
    for (qint64 other : {-1, 24, 99})
        EXPECT_EQ(categoryText(other), QStringLiteral("其他"));
    EXPECT_EQ(conditionText(1), QStringLiteral("二手 - 几乎全新"));
    EXPECT_EQ(conditionText(7), QStringLiteral("二手 - 成色尚可"));
    EXPECT_EQ(inventoryText(0), QStringLiteral("仅此一件"));
    EXPECT_EQ(inventoryText(5), QStringLiteral("有货"));
}

TEST(ProductOptions, RecordOfAFilledForm)
{
    Form form;
    form.uid = 1001;
    form.digests = {QStringLiteral("a"), QStringLiteral("b")};
    form.title = QStringLiteral(" Chair ");
    form.price = 12;
    form.sku = QStringLiteral("C-1");
    const QJsonObject json = Record::toJson(record(form));
    EXPECT_EQ(json.keys().size(), 14);
    EXPECT_EQ(json.value(QStringLiteral("imgs")).toString(), QStringLiteral("a,b"));
    EXPECT_EQ(json.value(QStringLiteral("title")).toString(), QStringLiteral(" Chair "));
    EXPECT_EQ(json.value(QStringLiteral("cate")).toInteger(), 7);
    EXPECT_EQ(json.value(QStringLiteral("num")).toInteger(), 1);
    EXPECT_EQ(json.value(QStringLiteral("price")).toDouble(), 12.0);
}

TEST(PublishPlan, EachAccountFromItsOwnStart)
{
    FbSkuModel p1, p2, p3;
    p1.id = 17;
    p1.title = QStringLiteral("Red chair");
    p2.id = 18;
    p3.id = 19;
    const auto calls = PublishPlan::calls(1, {p1, p2, p3}, 600, 1007) + PublishPlan::calls(2, {p1, p2, p3}, 600, 1014);
    ASSERT_EQ(calls.size(), 6);
    EXPECT_EQ(calls.at(0).config, QStringLiteral(R"({"pid":17})"));
    EXPECT_EQ(calls.at(0).title, QStringLiteral("上架产品:Red chair"));
    const qint64 expected[][2] = {{1, 1007}, {1, 1607}, {1, 2207}, {2, 1014}, {2, 1614}, {2, 2214}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(calls.at(i).account, expected[i][0]);
        EXPECT_EQ(calls.at(i).next, expected[i][1]);
    }
    EXPECT_EQ(PublishPlan::intervalSeconds(QStringLiteral("")), 600);
    EXPECT_EQ(PublishPlan::intervalSeconds(QStringLiteral("x")), 600);
    EXPECT_EQ(PublishPlan::intervalSeconds(QStringLiteral("0")), 0);
    EXPECT_EQ(PublishPlan::intervalSeconds(QStringLiteral("-5")), 0);
    EXPECT_EQ(PublishPlan::intervalSeconds(QStringLiteral("3")), 180);
}
