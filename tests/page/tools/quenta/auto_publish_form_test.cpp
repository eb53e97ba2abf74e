// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The auto-publish forms through the real start-up: opened from their lists' "Add", filled and
// saved through their controls; the rule kept on this computer under the digest of its JSON text,
// and the list shown again with it.
#include "model/record_json_text.h"
#include "page/batch/batch_targets.h"
#include "page/batch/quenta_auto_publish_create_page.h"
#include "page/routes/navigation.h"
#include "page/routes/router.h"
#include "page/tools/quenta/quenta_auto_publish_page.h"
#include "quenta_fixture.h"
#include "util/text/tools_text.h"

#include <generated/l10n.h>

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

using QuentaAutoPublish::recordKey;

TEST(QuentaAutoPublishRules, WholeNumbers)
{
    const struct
    {
        const char *text;
        qint64 value;
    } cases[] = {{"3600", 3600}, {" 42 ", 42}, {"+7", 7},     {"-5", -5}, {"0x1F", 31}, {"-0X10", -16},
                 {"", 0},        {"abc", 0},   {"1.5", 0},    {"+-3", 0}, {"- 3", 0},   {"0x", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(QuentaAutoPublish::wholeNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(QuentaAutoPublishRules, KeyIsTheDigestOfTheJsonTextInFieldOrder)
{
    QuentaTaskModel r;
    r.name = QStringLiteral("Morning");
    r.propertyLabel = QStringLiteral("Sale");
    r.min = 3600;
    r.devices = {301, 302};
    r.cmd = QStringLiteral("DEZE_FACEBOOK_POST");
    r.max = 7200;
    const QString text = QStringLiteral(
        R"({"Name":"Morning","PropertyLabel":"Sale","min":3600,"Devices":[301,302],"Run":true,"Mode":"user",)"
        R"("DeviceGroups":[],"cmd":"DEZE_FACEBOOK_POST","position":"","max":7200})");
    EXPECT_EQ(QString::fromUtf8(Record::toJsonText(r)), text);
    EXPECT_EQ(recordKey(r), Tools::cmd5(text));
    EXPECT_EQ(recordKey(r).size(), 32);
}

class AutoPublishForm : public QuentaTest::QuentaFixture
{
protected:
    // Opens the list, presses "Add" and answers the form it leads to.
    template<typename Form>
    Form *addFrom(const QString &listRoute)
    {
        Navigation::go(listRoute);
        auto *list = shown<QuentaAutoPublishPage>();
        EXPECT_TRUE(list);
        if (!list)
            return nullptr;
        QTest::mouseClick(list->findChild<QPushButton *>("autoAdd"), Qt::LeftButton);
        return shown<Form>([](Form *f) { return f->targetList()->loaded() && f->kindLoaded(); });
    }
    QuentaAutoPublishPage *saved(QuentaAutoPublishCreatePage *form)
    {
        QTest::mouseClick(form->findChild<QToolButton *>("saveButton"), Qt::LeftButton);
        return shown<QuentaAutoPublishPage>();
    }
    static QStringList tickedKeys(const BatchTargetList *list)
    {
        QStringList out;
        for (const Batch::OwnTarget &t : list->picked())
            out << t.key;
        return out;
    }
    static QStringList listedKeys(const BatchTargetList *list)
    {
        QStringList out;
        for (const Batch::OwnTarget &t : list->targets())
            out << t.key;
        return out;
    }
};

TEST_F(AutoPublishForm, AccountRuleSavedUnderItsDigestAndListed)
{
    auto *form = addFrom<QuentaAutoPublishCreatePage>("/ai/quenta_data/auto_puiblish/DEZE_FACEBOOK_POST");
    ASSERT_TRUE(form);
    EXPECT_EQ(Navigation::router()->location(), "/ai/quenta_data/auto_puiblish/DEZE_FACEBOOK_POST/create");
    EXPECT_EQ(form->titleText(), S::autoPublishPerson());
    // The Facebook accounts of the company's devices, all ticked; the X account is not offered.
    EXPECT_EQ(tickedKeys(form->targetList()), (QStringList{"301", "302"}));
    EXPECT_EQ(listedKeys(form->targetList()), (QStringList{"301", "302"}));
    EXPECT_FALSE(server.requestsTo("/b/task/detail/DEZE_FACEBOOK_POST").isEmpty());

    type(form->findChild<QLineEdit *>("name"), "Morning");
    QTest::mouseClick(form->findChild<QToolButton *>("label_Rent"), Qt::LeftButton);
    type(form->findChild<QLineEdit *>("position"), "Old Town");
    type(form->findChild<QLineEdit *>("minField"), " 0x10 ");
    type(form->findChild<QLineEdit *>("maxField"), "abc");
    const QuentaTaskModel expected = form->record();
    QuentaAutoPublishPage *list = saved(form);
    ASSERT_TRUE(list);
    EXPECT_EQ(Navigation::router()->location(), "/ai/quenta_data/auto_puiblish/DEZE_FACEBOOK_POST");

    const RecordBox<QuentaTaskModel, QString> box = Boxes::quentaTasks();
    ASSERT_EQ(box.keys().size(), 1);
    const QString key = box.keys().first();
    EXPECT_EQ(key, recordKey(expected));
    const QuentaTaskModel rule = *box.find(key);
    EXPECT_EQ(rule.name, "Morning");
    EXPECT_EQ(rule.propertyLabel, "Rent");
    EXPECT_EQ(rule.position, "Old Town");
    EXPECT_EQ(rule.min, 16);
    EXPECT_EQ(rule.max, 0) << "no whole number";
    EXPECT_EQ(rule.devices, (QList<qint64>{301, 302}));
    EXPECT_TRUE(rule.deviceGroups.isEmpty());
    EXPECT_TRUE(rule.run);
    EXPECT_EQ(rule.mode, "user");
    EXPECT_EQ(rule.cmd, "DEZE_FACEBOOK_POST");
    EXPECT_TRUE(waitUntil([&] { return list->shownKeys() == QStringList{key}; }));

    // Switched off in the list, then the same rule saved again: one rule under the same key, on.
    // The run button is painted on the rule's card.
    const int row = list->cards()->cardModel()->rowOf(key);
    ASSERT_GE(row, 0);
    const QRect card = list->cards()->view()->visualRect(list->cards()->model()->index(row));
    const QRect run = list->cardDelegate()->layoutOf(card, *list->cards()->model()->at(row)).run;
    QTest::mouseClick(list->cards()->view()->viewport(), Qt::LeftButton, {}, run.center());
    ASSERT_FALSE(box.find(key)->run);
    form = addFrom<QuentaAutoPublishCreatePage>("/ai/quenta_data/auto_puiblish/DEZE_FACEBOOK_POST");
    ASSERT_TRUE(form);
    type(form->findChild<QLineEdit *>("name"), "Morning");
    QTest::mouseClick(form->findChild<QToolButton *>("label_Rent"), Qt::LeftButton);
    type(form->findChild<QLineEdit *>("position"), "Old Town");
    type(form->findChild<QLineEdit *>("minField"), "16");
    type(form->findChild<QLineEdit *>("maxField"), "0");
    ASSERT_TRUE(saved(form));
    EXPECT_EQ(box.keys(), QStringList{key});
    EXPECT_TRUE(box.find(key)->run);
}

// An account without a nickname, and one with a public page, are worded in the language switched
// to while the form is open; the ticks stay as they were.
TEST_F(AutoPublishForm, AccountRowsFollowALanguageSwitchAndKeepTheirTicks)
{
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    for (QJsonObject &row : server.state().tables[QStringLiteral("browsers")])
        if (row.value(QStringLiteral("id")).toInteger() == 302) {
            row.insert(QStringLiteral("nick"), QString());
            row.insert(QStringLiteral("pub_page"), true);
        }
    const ApiResult synced = MvTest::waitTask(Sync::syncAllBrowserDevice(0));
    ASSERT_TRUE(synced.ok) << synced.msg.toStdString();
    auto *form = addFrom<QuentaAutoPublishCreatePage>("/ai/quenta_data/auto_puiblish/DEZE_FACEBOOK_POST");
    ASSERT_TRUE(form);
    BatchTargetList *devices = form->targetList();
    devices->setTicked(QStringLiteral("301"), false);
    ASSERT_EQ(tickedKeys(devices), QStringList{"302"});
    for (const char *lang : {"zh", "en"}) {
        SCOPED_TRACE(lang);
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        QCoreApplication::processEvents();
        ASSERT_TRUE(waitUntil([&] { return devices->targets().size() == 2 && devices->targets().at(1).title == S::noNickName(); }));
        EXPECT_EQ(devices->targets().at(1).chip, S::publicPage() + QStringLiteral(" ●"));
        EXPECT_EQ(devices->targets().at(0).title, QStringLiteral("Account 301")) << "a nickname is the account's own";
        EXPECT_EQ(tickedKeys(devices), QStringList{"302"});
    }
}

TEST_F(AutoPublishForm, LabelFilterAndTaskCodes)
{
    // The X list's "Add": the X account, the same title, the X task code.
    auto *form = addFrom<QuentaAutoPublishCreatePage>("/ai/quenta_data/auto_puiblish/DEZE_TWITTER_POST");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->titleText(), S::autoPublishPerson());
    EXPECT_EQ(tickedKeys(form->targetList()), QStringList{"501"});
    ASSERT_TRUE(saved(form));

    form = addFrom<QuentaAutoPublishCreatePage>("/ai/quenta_data/auto_puiblish/DEZE_FACEBOOK_POST");
    ASSERT_TRUE(form);
    BatchTargetList *devices = form->targetList();
    // A label: its accounts only, none ticked though "Select all" still shows ticked; a click on
    // the box unticks it and leaves none, a second one ticks them all.
    chooseFilter(devices, {"Team 2"});
    ASSERT_TRUE(waitUntil([&] { return listedKeys(devices) == QStringList{"302"}; }));
    EXPECT_TRUE(devices->picked().isEmpty());
    auto *all = devices->findChild<QCheckBox *>("selectAll");
    EXPECT_TRUE(all->isChecked());
    all->click();
    EXPECT_TRUE(devices->picked().isEmpty());
    EXPECT_FALSE(all->isChecked());
    all->click();
    EXPECT_EQ(tickedKeys(devices), QStringList{"302"});
    all->click();
    // Nothing ticked and a minimum above the maximum: stored as they are.
    type(form->findChild<QLineEdit *>("minField"), "9000");
    ASSERT_TRUE(saved(form));

    // Both rules are in each account list, whatever their task code.
    const RecordBox<QuentaTaskModel, QString> box = Boxes::quentaTasks();
    ASSERT_EQ(box.keys().size(), 2);
    QStringList codes;
    for (const QString &key : box.keys()) {
        const QuentaTaskModel rule = *box.find(key);
        codes << rule.cmd;
        if (rule.cmd == "DEZE_TWITTER_POST") {
            EXPECT_EQ(rule.devices, QList<qint64>{501});
            EXPECT_EQ(rule.min, 3600);
            EXPECT_EQ(rule.max, 7200);
            EXPECT_EQ(rule.propertyLabel, "All");
        } else {
            EXPECT_TRUE(rule.devices.isEmpty());
            EXPECT_EQ(rule.min, 9000);
            EXPECT_EQ(rule.max, 7200);
        }
    }
    codes.sort();
    EXPECT_EQ(codes, (QStringList{"DEZE_FACEBOOK_POST", "DEZE_TWITTER_POST"}));
    EXPECT_TRUE(waitUntil([&] { return shown<QuentaAutoPublishPage>()->shownKeys().size() == 2; }));
}

TEST_F(AutoPublishForm, GroupRuleKeepsTheTickedGroupsWithTheirAccounts)
{
    auto *form = addFrom<QuentaAutoPublishGroupCreatePage>("/ai/quenta_data/auto_puiblish_group");
    ASSERT_TRUE(form);
    EXPECT_EQ(Navigation::router()->location(), "/ai/quenta_data/auto_puiblish_group/create");
    EXPECT_EQ(form->titleText(), S::autoPublishPerson());
    EXPECT_FALSE(server.requestsTo("/b/task/detail/DEZE_FACEBOOK_GROUP_POST").isEmpty());
    EXPECT_EQ(form->findChild<QLineEdit *>("minField")->text(), "43200");
    EXPECT_EQ(form->findChild<QLineEdit *>("maxField")->text(), "86400");
    EXPECT_EQ(form->findChild<QToolButton *>("label_All"), nullptr) << "no listing label";
    type(form->findChild<QLineEdit *>("name"), "Groups");
    QuentaAutoPublishPage *list = saved(form);
    ASSERT_TRUE(list);
    EXPECT_EQ(Navigation::router()->location(), "/ai/quenta_data/auto_puiblish_group");

    const RecordBox<QuentaTaskModel, QString> box = Boxes::quentaTasks();
    ASSERT_EQ(box.keys().size(), 1);
    const QuentaTaskModel rule = *box.find(box.keys().first());
    EXPECT_EQ(box.keys().first(), recordKey(rule));
    EXPECT_EQ(rule.name, "Groups");
    EXPECT_EQ(rule.propertyLabel, "All");
    EXPECT_EQ(rule.min, 43200);
    EXPECT_EQ(rule.max, 86400);
    EXPECT_TRUE(rule.devices.isEmpty());
    // One pair per group id, in the list's order (group ids as texts).
    EXPECT_EQ(rule.deviceGroups, (QStringList{"302|10", "302|9", "301|a", "301|b"}));
    EXPECT_EQ(rule.mode, "group");
    EXPECT_EQ(rule.cmd, "DEZE_FACEBOOK_GROUP_POST");
    EXPECT_TRUE(waitUntil([&] { return list->shownKeys() == box.keys(); }));

    // "Cancel" in the tag menu leaves no group; the account list does not show group rules.
    form = addFrom<QuentaAutoPublishGroupCreatePage>("/ai/quenta_data/auto_puiblish_group");
    ASSERT_TRUE(form);
    chooseInMenu(form->targetList(), "tagButton", S::cancel());
    type(form->findChild<QLineEdit *>("name"), "None");
    ASSERT_TRUE(saved(form));
    ASSERT_EQ(box.keys().size(), 2);
    for (const QString &key : box.keys())
        if (box.find(key)->name == "None") {
            EXPECT_TRUE(box.find(key)->deviceGroups.isEmpty());
        }
    Navigation::go("/ai/quenta_data/auto_puiblish/DEZE_FACEBOOK_POST");
    ASSERT_TRUE(waitUntil([&] {
        auto *accounts = view->findChild<QuentaAutoPublishPage *>("QuentaAutoPublishPage");
        return accounts && accounts->isVisible();
    }));
    EXPECT_TRUE(view->findChild<QuentaAutoPublishPage *>("QuentaAutoPublishPage")->shownKeys().isEmpty());
}

} // namespace
