// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "center_fixture.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/form/form_builder.h"
#include "page/center/risk/risk_pages.h"
#include "page/center/risk/risk_rules.h"
#include "service/launcher/browser_device_sync.h"
#include "util/store/boxes.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QFrame>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

TEST(RiskRulesTable, StoredTextsReadOverTheDefaults)
{
    const BrowserRiskConfigModel defaults = RiskRules::defaults();
    EXPECT_EQ(defaults.publish, 1);
    EXPECT_EQ(defaults.publishDuring, 86400);
    EXPECT_EQ(defaults.homeQuery, 500);
    EXPECT_EQ(defaults.homeQueryDuring, 15);
    EXPECT_EQ(RiskRules::fromStored(QString()), defaults);
    EXPECT_EQ(RiskRules::fromStored(QStringLiteral("{not json")), defaults);
    EXPECT_EQ(RiskRules::fromStored(QStringLiteral("[1,2]")), defaults);
    const BrowserRiskConfigModel read = RiskRules::fromStored(QStringLiteral(R"({"search": 9.7, "send_during": null, "vote": 4})"));
    EXPECT_EQ(read.search, 9);
    EXPECT_EQ(read.sendDuring, 10800);
    EXPECT_EQ(read.vote, 4);
    EXPECT_EQ(read.comment, 2);
    EXPECT_EQ(RiskRules::cardsOf(2).size(), 9);
    EXPECT_TRUE(RiskRules::cardsOf(1).isEmpty());
    EXPECT_TRUE(RiskRules::cardsOf(6).isEmpty());
}

class RiskPages : public CenterScreenTest<QWidget>
{
protected:
    QJsonObject *device(qint64 id)
    {
        for (QJsonObject &row : server->state().tables[QStringLiteral("browsers")])
            if (row.value(QStringLiteral("id")).toInteger() == id)
                return &row;
        return nullptr;
    }

    QJsonObject lastConfig() const
    {
        QJsonObject out;
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.path == apiPath(QStringLiteral("/common/browser/risk_config")))
                out = r.json().object();
        return out;
    }

    QByteArray lastBody() const
    {
        QByteArray out;
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.path == apiPath(QStringLiteral("/common/browser/risk_config")))
                out = r.body;
        return out;
    }

    int saves() const
    {
        int n = 0;
        for (const Standin::LoggedRequest &r : server->requests())
            n += r.path == apiPath(QStringLiteral("/common/browser/risk_config")) && r.status != 0;
        return n;
    }

};

TEST_F(RiskPages, TheRulesShowThePlatformsKindsAndSaveEveryKey)
{
    device(301)->insert(QStringLiteral("risk_block_config"), QStringLiteral(R"({"publish": 2, "home_query": 400})"));
    run(Sync::browserChange(301, 0));
    run(Sync::browserChange(302, 0));

    // A WhatsApp device shows no kind, yet its rules are sent whole.
    {
        BrowserRiskRulePage whatsapp(302);
        EXPECT_EQ(whatsapp.form(), nullptr);
        whatsapp.findChild<QToolButton *>(QStringLiteral("submit"))->click();
        ASSERT_TRUE(waitUntil([&] { return saves() == 1; }));
        EXPECT_EQ(lastConfig().value(QLatin1String("config")).toObject().size(), 26);
        EXPECT_EQ(lastConfig().value(QLatin1String("bid")).toInteger(), 302);
        // The device, then its rules, each kind's count before its interval in the record's order.
        EXPECT_EQ(lastBody(),
                  QByteArray(R"({"bid":302,"config":{"search":3,"search_during":300,"send":2,"send_during":10800,)"
                             R"("group_query":3,"group_query_during":3600,"thumb_query":5,"thumb_query_during":3600,)"
                             R"("comment":2,"comment_during":7200,"comment_query":5,"comment_query_during":3600,)"
                             R"("publish":1,"publish_during":86400,"thumb":3,"thumb_during":3600,"follow":2,)"
                             R"("follow_during":3600,"follow_query":5,"follow_query_during":3600,"collect":3,)"
                             R"("collect_during":3600,"vote":3,"vote_during":3600,"home_query":500,"home_query_during":15}})"));
    }

    BrowserRiskRulePage page(301);
    page.resize(1000, 800);
    page.show();
    ASSERT_TRUE(page.form());
    // A card of 400 per kind, left to right and wrapped into rows: two to a row at this width.
    const auto cards = [&page] { return page.findChildren<QFrame *>(QStringLiteral("riskCard")); };
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 9 && cards().at(1)->x() > cards().at(0)->x(); }));
    for (const QFrame *card : cards())
        EXPECT_EQ(card->width(), 400);
    EXPECT_EQ(cards().at(1)->y(), cards().at(0)->y());
    EXPECT_EQ(cards().at(2)->x(), cards().at(0)->x()) << "the third card starts the next row";
    EXPECT_GT(cards().at(2)->y(), cards().at(0)->y());
    // Nine kinds of a Facebook device, in its order, each titled "# " and its name.
    QStringList titles;
    for (const RiskRules::Kind *k : RiskRules::cardsOf(2))
        titles << QStringLiteral("# ") + k->title();
    QStringList shown;
    for (QLabel *label : page.findChildren<QLabel *>())
        if (label->text().startsWith(QStringLiteral("# ")))
            shown << label->text();
    EXPECT_EQ(shown, titles);

    auto *publish = page.findChild<QAbstractSpinBox *>(QStringLiteral("publish"));
    ASSERT_TRUE(publish);
    EXPECT_EQ(publish->text(), QStringLiteral("2"));
    const auto spin = [&page](const char *id) { return page.findChild<QSpinBox *>(QString::fromLatin1(id)); };
    spin("home_query_during")->setValue(30);
    spin("publish")->setValue(0); // below one run a day: the field holds one
    EXPECT_EQ(spin("publish")->value(), 1);
    spin("search_during")->setValue(-5); // no negative interval either
    EXPECT_EQ(spin("search_during")->value(), 0);
    spin("publish")->setValue(3);
    // A double press while the save waits saves once.
    page.findChild<QToolButton *>(QStringLiteral("submit"))->click();
    page.findChild<QToolButton *>(QStringLiteral("submit"))->click();
    ASSERT_TRUE(waitUntil([&] { return saves() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return page.findChild<QToolButton *>(QStringLiteral("submit"))->isEnabled(); }));
    EXPECT_EQ(saves(), 2) << "the second press sent nothing";
    const QJsonObject config = lastConfig().value(QLatin1String("config")).toObject();
    EXPECT_EQ(config.size(), 26);
    EXPECT_EQ(config.value(QLatin1String("publish")).toInteger(), 3);
    EXPECT_EQ(config.value(QLatin1String("home_query")).toInteger(), 400);
    EXPECT_EQ(config.value(QLatin1String("home_query_during")).toInteger(), 30);
    EXPECT_EQ(config.value(QLatin1String("search")).toInteger(), 3) << "the Search kind keeps its own values";
    EXPECT_EQ(config.value(QLatin1String("search_during")).toInteger(), 0);
    EXPECT_EQ(config.value(QLatin1String("vote")).toInteger(), 3) << "a kind not shown is sent at its value";

    // Refresh brings the rules the back-end now keeps.
    device(301)->insert(QStringLiteral("risk_block_config"), QStringLiteral(R"({"publish": 5})"));
    page.findChild<QToolButton *>(QStringLiteral("refresh"))->click();
    ASSERT_TRUE(waitUntil([&] {
        auto *box = page.findChild<QAbstractSpinBox *>(QStringLiteral("publish"));
        return box && box->text() == QStringLiteral("5");
    }));
}

TEST_F(RiskPages, TheLogsReasonTakesTheWidthTheOtherColumnsLeave)
{
    BrowserRiskPage page(301);
    const QList<std::pair<QString, int>> expected = {
        {QStringLiteral("ID"), 80}, {S::action(), 200}, {S::reason(), 0}, {S::createAt(), 180}};
    EXPECT_EQ(headingsAndWidths(page.list()->model()), expected);
}

TEST_F(RiskPages, TheLogDeletesTheTickedEntries)
{
    BrowserRiskPage page(301);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 2; }));
    page.remove();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::operateSel()); }));
    for (auto &entry : page.list()->state().items)
        entry.selected = true;
    page.remove();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(&page) != nullptr; })) << "a delete is asked first";
    ConfirmDialog::current(&page)->yesButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.isEmpty(); }));
    EXPECT_EQ(page.list()->state().total, 2) << "the pager keeps its count until the next load";
    EXPECT_TRUE(server->state().tables[QStringLiteral("risk_blocks")].isEmpty());
}

} // namespace
