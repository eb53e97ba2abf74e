// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page/selector/device_statue_select.h"
#include "page/selector/selector_kinds.h"
#include "page/selector/selector_task_pickers.h"
#include "generated/l10n.h"

#include <gtest/gtest.h>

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

TEST(DeviceStatue, SubmitStoresTheTickAndDismissingKeepsTheFilter)
{
    DeviceStatue::Row online;
    online.text = QStringLiteral("Online");
    EXPECT_EQ(DeviceStatue::answer(std::nullopt), std::nullopt) << "Cancel changes nothing";
    EXPECT_EQ(DeviceStatue::answer(QList<DeviceStatue::Row>{}), QStringLiteral("All"));
    EXPECT_EQ(DeviceStatue::answer(QList<DeviceStatue::Row>{online}), QStringLiteral("Online"));
    EXPECT_EQ(DeviceStatue::spec(QStringLiteral("Online")).preselected, (QVariantList{QStringLiteral("Online")}));
    EXPECT_TRUE(DeviceStatue::spec(QStringLiteral("Sometimes")).preselected.isEmpty());
}

TEST(SelectorTaskPickers, TheFormItemTakesTheAnswerByTheFieldRules)
{
    using Choice = TaskFormPickers::Choice;
    const Choice a{QJsonValue(1), QStringLiteral("a")}, b{QJsonValue(2), QStringLiteral("b")},
        c{QJsonValue(3), QStringLiteral("c")};
    struct Case
    {
        const char *name;
        bool single;
        QList<Choice> current;
        std::optional<QList<Choice>> answer;
        std::optional<QList<Choice>> taken;
    };
    const Case cases[] = {
        {"single: dismissed keeps", true, {a}, std::nullopt, std::nullopt},
        {"single: none keeps", true, {a}, QList<Choice>{}, std::nullopt},
        {"single: two keep", true, {a}, QList<Choice>{b, c}, std::nullopt},
        {"single: one replaces", true, {a}, QList<Choice>{b}, QList<Choice>{b}},
        {"many: dismissed keeps", false, {a}, std::nullopt, std::nullopt},
        {"many: none still answers the list", false, {a, b}, QList<Choice>{}, QList<Choice>{a, b}},
        {"many: new ones appended", false, {a}, QList<Choice>{c, a, b}, QList<Choice>{a, c, b}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        TaskFormPickers::Request request;
        request.single = k.single;
        request.current = k.current;
        EXPECT_EQ(SelectorTaskPickers::take(request, k.answer), k.taken);
    }
    EXPECT_TRUE(SelectorTaskPickers::needsCompany(QStringLiteral("browser"), true));
    EXPECT_TRUE(SelectorTaskPickers::needsCompany(QStringLiteral("file"), false));
    EXPECT_FALSE(SelectorTaskPickers::needsCompany(QStringLiteral("file"), true));
    EXPECT_FALSE(SelectorTaskPickers::needsCompany(QStringLiteral("country"), false));
    EXPECT_EQ(SelectorTaskPickers::extensionsOf(QStringLiteral("img")), QStringLiteral("png,jpg,jpeg"));
    EXPECT_EQ(SelectorTaskPickers::extensionsOf(QStringLiteral("file")), QStringLiteral("all"));
}

} // namespace
