// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "kit/pick/device_statue_select.h"
#include "page/selector/selector_kinds.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

TEST(SelectorKinds, BrowserFiltersApplyOneAfterTheOther)
{
    BrowserModel fbLabelled;
    fbLabelled.target = 2;
    fbLabelled.label = 7;
    BrowserModel blockedWs;
    blockedWs.target = 1;
    blockedWs.block = true;
    struct Case
    {
        const char *name;
        Selectors::DeviceFilter filter;
        const BrowserModel *device;
        bool local;
        bool kept;
    };
    const Case cases[] = {
        {"all pass everything", {}, &blockedWs, false, true},
        {"normal hides invalid", {0, -1, 0, 0}, &blockedWs, false, false},
        {"invalid keeps invalid", {1, -1, 0, 0}, &blockedWs, false, true},
        {"invalid hides normal", {1, -1, 0, 0}, &fbLabelled, true, false},
        {"local hides a device without profile", {-1, 0, 0, 0}, &fbLabelled, false, false},
        {"remote hides a local one", {-1, 1, 0, 0}, &fbLabelled, true, false},
        {"target keeps its platform", {-1, -1, 2, 0}, &fbLabelled, true, true},
        {"target hides another platform", {-1, -1, 2, 0}, &blockedWs, false, false},
        {"label keeps its devices", {-1, -1, 0, 7}, &fbLabelled, false, true},
        {"label hides unlabelled ones", {-1, -1, 0, 7}, &blockedWs, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.filter.keeps(*c.device, c.local), c.kept);
    }
}

TEST(SelectorKinds, TablesOfTexts)
{
    QList<CountryModel> countries(4);
    countries[0].nameEn = QStringLiteral("vietnam");
    countries[1].nameEn = QStringLiteral("Canada");
    countries[2].nameEn = QString();
    countries[3].nameEn = QStringLiteral("Chile");
    QStringList letters;
    for (const CountryModel &c : std::as_const(countries))
        letters << Selectors::countryLetter(c);
    EXPECT_EQ(PickRules::distinctLetters(letters), (QStringList{QStringLiteral("C"), QStringLiteral("V")}));

    EXPECT_EQ(Selectors::targetName(2), QStringLiteral("Facebook"));
    EXPECT_EQ(Selectors::targetName(18), QStringLiteral("Unknow"));

    const QList<QPair<QString, QString>> kinds{
        {QStringLiteral(R"({"mtype":0})"), S::d15()},       {QStringLiteral(R"({"mtype":1})"), S::d16()},
        {QStringLiteral(R"({"mtype":2})"), S::d17()},       {QStringLiteral(R"({"mtype":5})"), S::d18()},
        {QStringLiteral(R"({"mtype":7})"), QStringLiteral("CONBINE")},
        {QStringLiteral("not a message"), QStringLiteral("CONBINE")}};
    for (const auto &[content, kind] : kinds) {
        WsMessageTemplateModel t;
        t.content = content;
        EXPECT_EQ(Selectors::templateKind(t), kind) << content.toStdString();
    }
}

// The most room of a country dialog by kind and by the field that opens it.
TEST(SelectorKinds, CountryDialogSizes)
{
    using Selectors::CountryKind;
    struct Case
    {
        CountryKind kind;
        bool single;
        QSize size;
    };
    const Case cases[] = {
        {CountryKind::Country, true, {600, 500}},      {CountryKind::Country, false, {600, 500}},
        {CountryKind::ProxyCountry, true, {700, 500}}, {CountryKind::ProxyCountry, false, {680, 500}},
        {CountryKind::SmsCountry, true, {680, 500}},   {CountryKind::SmsCountry, false, {700, 500}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1, single %2").arg(int(c.kind)).arg(c.single).toStdString());
        EXPECT_EQ(Selectors::countryDialogSize(c.kind, c.single), c.size);
        if (c.kind != CountryKind::Country) // the country kind refreshes its box when made
            EXPECT_EQ(Selectors::countries(c.kind, {}, c.single).maxSize, c.size);
    }
}

// The columns of the table pickers and their widths (none: shares the free width), and the
// frame each opens in.
TEST(SelectorKinds, TableColumnsAndFrames)
{
    const auto columnsOf = [](const auto &spec) {
        QStringList headers;
        QList<std::optional<int>> widths;
        for (const auto &column : spec.columns) {
            headers << column.label();
            widths << column.width;
        }
        return std::make_tuple(headers, widths, spec.maxSize);
    };
    struct Case
    {
        const char *name;
        std::tuple<QStringList, QList<std::optional<int>>, QSize> shown;
        QStringList headers;
        QList<std::optional<int>> widths;
        QSize frame;
    };
    const Case cases[] = {
        {"phones",
         columnsOf(Selectors::phones({1001, {}, false, 0})),
         {QStringLiteral("ID"), QStringLiteral("UUID"), S::model(), QStringLiteral("API"), QStringLiteral("IP"),
          QStringLiteral("INDEX")},
         {80, 160, std::nullopt, 50, std::nullopt, 60},
         {900, 560}},
        {"browsers",
         columnsOf(Selectors::browsers({1001, {}, false, 0})),
         {QStringLiteral("No"), S::type(), S::name(), S::data(), S::connectStatue(), S::regAt()},
         {60, 60, std::nullopt, 80, 80, 120},
         {900, 560}},
        {"task kinds",
         columnsOf(Selectors::taskKinds(2)),
         {QStringLiteral("ID"), QStringLiteral("CMD"), S::name(), S::statue()},
         {80, 250, std::nullopt, 100},
         {680, 500}},

        {"cards",
         columnsOf(Selectors::cards()),
         {QStringLiteral("ID"), S::nickname(), S::telephoneNumber()},
         {80, 170, 160},
         {700, 500}},
        {"products",
         columnsOf(Selectors::products({}, false)),
         {QStringLiteral("SKU"), S::title(), S::price(), S::productCate(), S::productNum(), S::productStatue(),
          S::createAt()},
         {std::nullopt, std::nullopt, 120, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
         {1000, 560}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::get<0>(c.shown), c.headers);
        EXPECT_EQ(std::get<1>(c.shown), c.widths);
        EXPECT_EQ(std::get<2>(c.shown), c.frame);
    }
}

TEST(DeviceStatue, SubmitStoresTheTickAndDismissingAnswersAll)
{
    DeviceStatue::Row online;
    online.text = QStringLiteral("Online");
    EXPECT_EQ(DeviceStatue::answer(std::nullopt), QStringLiteral("All")) << "Cancel answers all devices";
    EXPECT_EQ(DeviceStatue::answer(QList<DeviceStatue::Row>{}), QStringLiteral("All"));
    EXPECT_EQ(DeviceStatue::answer(QList<DeviceStatue::Row>{online}), QStringLiteral("Online"));
    EXPECT_EQ(DeviceStatue::spec(QStringLiteral("Online")).preselected, (QVariantList{QStringLiteral("Online")}));
    EXPECT_TRUE(DeviceStatue::spec(QStringLiteral("Sometimes")).preselected.isEmpty());
}

} // namespace
