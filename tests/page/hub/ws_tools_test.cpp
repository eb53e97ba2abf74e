// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_keys.h"
#include "api/task_api.h"
#include "api/whatsapp_api.h"
#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/sys_data_table.h"
#include "kit/theme/theme.h"
#include "main/wiring.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/login_model.h"
#include "page/collect/direct_send_page.h"
#include "page/hub/ws_tools.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <collect_fixture.h>
#include <language_switch.h>
#include <shown_tip.h>
#include <toast_log.h>

using namespace ApiTest;

namespace {

// The direct-sending job page shows the task's settings form as the product does.
using WsTools = CollectPageFixture;

TEST_F(WsTools, DirectSendingStartsPollsAndStopsOnItsClock)
{
    FakeJobClock clock;
    auto page = std::make_unique<AdvDirectPage>(clock.clock());
    page->resize(1000, 700);
    page->show();
    CollectJobPage *job = page->job();
    ASSERT_TRUE(waitUntil([&] { return job->loaded(); }));
    EXPECT_TRUE(answered(QStringLiteral("/task/preset/send/message")));
    // It opens on the Data tab, the sent messages, and refreshes every 8 s; no export tab.
    EXPECT_EQ(job->tab(), 1);
    EXPECT_EQ(job->tabs()->count(), 3);
    ASSERT_NE(dynamic_cast<MessageListPage *>(job->dataScreen()), nullptr);
    ASSERT_EQ(clock.every.size(), 1);
    EXPECT_EQ(clock.every[0].ms, AdvDirectPage::PollMs);
    ASSERT_EQ(clock.once.size(), 1);
    EXPECT_EQ(clock.once[0].ms, 300);
    EXPECT_FALSE(job->running());
    EXPECT_EQ(MvTest::shownTip(job->startTip()), S::ctst());
    // The state stands in large type under the application's style sheet, which sizes every text.
    qApp->setStyleSheet(Theme::styleSheet());
    job->statusLabel()->ensurePolished();
    EXPECT_EQ(job->statusLabel()->font().pointSize(), 20);
    qApp->setStyleSheet(QString());

    // Start posts the group's state without a device, then reloads 800 ms later.
    run(job->startStop());
    const auto posts = server->requestsTo(apiPath(QStringLiteral("/task/cq/change_statue")));
    ASSERT_FALSE(posts.isEmpty());
    EXPECT_EQ(bodyOf(posts.last()).toObject().value(QStringLiteral("statue")).toInteger(), 1);
    ASSERT_EQ(clock.once.size(), 2);
    EXPECT_EQ(clock.once[1].ms, 800);
    clock.runOnce();
    ASSERT_TRUE(waitUntil([&] { return job->running(); }));
    EXPECT_EQ(MvTest::shownTip(job->startTip()), S::ctsp());

    // Each poll while it runs sends one more message and writes a log line, newest first.
    const int before = job->logList()->count();
    clock.tick();
    ASSERT_TRUE(waitUntil([&] { return job->logList()->count() > before; }));
    EXPECT_TRUE(job->logList()->item(0)->text().startsWith(QStringLiteral("sent message")));
    // The Log tab is "Log" alone; each line is a 50-high row of its message over its time.
    EXPECT_EQ(job->tabs()->tabText(2), S::log());
    EXPECT_EQ(job->logList()->sizeHintForRow(0), CollectJobPage::LogRowHeight);
    EXPECT_FALSE(job->logList()->item(0)->data(Qt::UserRole + 1).toString().isEmpty());
    // An answer with the same log leaves the list as it is, where the operator scrolled it.
    const QListWidgetItem *first = job->logList()->item(0);
    run(job->loadQueueData(604800));
    EXPECT_EQ(job->logList()->item(0), first);
    auto *list = dynamic_cast<MessageListPage *>(job->dataScreen());
    run(list->state().loadData(0));
    EXPECT_GT(list->model()->rowCount(), 0);

    // Stop reloads at once.
    run(job->startStop());
    ASSERT_TRUE(waitUntil([&] { return !job->running(); }));

    // The Setting tab: the task kind's description behind an information button, and not written
    // out beside it.
    job->selectTab(0);
    auto *info = job->findChild<QToolButton *>(QStringLiteral("descInfo"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->parentWidget()->findChildren<QLabel *>().isEmpty());
    toasts.texts.clear();
    info->click();
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("Sends the chosen templates to the numbers you give.")));

    // "AD Template" and closing: a poll after the page went asks nothing.
    page.reset();
    const int requests = requestCount();
    clock.tick();
    clock.runOnce();
    EXPECT_TRUE(settleRequests());
    EXPECT_EQ(requestCount(), requests);
}

TEST_F(WsTools, SentMessageCellsResolveTheSenderAndTheTarget)
{
    BrowserModel ws;
    ws.id = 5;
    ws.uuid = QStringLiteral("ws-5");
    ws.target = 1;
    ws.account = QStringLiteral("15555550177");
    ws.nick = QStringLiteral("Shop phone");
    BrowserModel fb = ws; // the same account on a Facebook device does not count
    fb.id = 4;
    fb.target = 2;
    fb.nick = QStringLiteral("Facebook");
    BrowserModel second = ws; // listed later: not used
    second.id = 6;
    second.nick = QStringLiteral("Second");
    Boxes::browsers().put(4, fb);
    Boxes::browsers().put(5, ws);
    Boxes::browsers().put(6, second);
    ContactModel contact;
    contact.name = QStringLiteral("Ana");
    contact.number = 15555550188;
    Boxes::contacts().put(QStringLiteral("5:15555550188"), contact);

    MessageHistoryModel m;
    m.id = 1;
    m.uid = 1001;
    m.hostNumber = 15555550177;
    m.target = 15555550188;
    m.mtype = 5;
    // Only a Facebook device with the account: the bare numbers on the placeholder.
    Settings::browserIds.set({4});
    const MessageHistoryExt::PersonCell bareHost = MessageHistoryExt::getHost(m);
    EXPECT_EQ(bareHost.title, QStringLiteral("15555550177"));
    EXPECT_TRUE(bareHost.subtitle.isEmpty());
    EXPECT_TRUE(bareHost.avatar.isEmpty());
    EXPECT_EQ(MessageHistoryExt::getTarget(m).text(), QStringLiteral("15555550188"));

    // The first WhatsApp device of the list: its name, the number under the flag, its avatar.
    Settings::browserIds.set({4, 5, 6});
    const QString base = Settings::user.find()->staticUrl;
    const MessageHistoryExt::PersonCell host = MessageHistoryExt::getHost(m);
    EXPECT_EQ(host.title, QStringLiteral("Shop phone"));
    EXPECT_EQ(host.subtitle, QStringLiteral("+15555550177"));
    EXPECT_EQ(host.flagNumber, 15555550177);
    EXPECT_TRUE(host.avatar.isEmpty()); // the device has no avatar yet
    ws.avatar = QStringLiteral("a1");
    Boxes::browsers().put(5, ws);
    const MessageHistoryExt::PersonCell withAvatar = MessageHistoryExt::getHost(m);
    EXPECT_EQ(withAvatar.avatar, base + QStringLiteral("/avatar/15555550177.png"));
    EXPECT_EQ(withAvatar.pictureKey, QStringLiteral("15555550177_a1"));
    const MessageHistoryExt::PersonCell target = MessageHistoryExt::getTarget(m);
    EXPECT_EQ(target.text(), QStringLiteral("Ana\n+15555550188"));
    EXPECT_EQ(target.avatar, base + QStringLiteral("/avatar/15555550188.png"));

    // The list paints the cells: the model hands them to the person columns.
    server->state().tables[QStringLiteral("message_out")] << Record::toJson(m);
    MessageListPage page;
    page.resize(900, 500);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.model()->rowCount() > 0; }));
    EXPECT_TRUE(page.model()->index(0, 1).data(Qt::UserRole + 40).isValid());
    EXPECT_NE(page.table()->view()->itemDelegateForColumn(1), nullptr);
    EXPECT_EQ(MessageHistoryExt::getMessageType(m), QStringLiteral("FILE"));
    m.mtype = 3;
    EXPECT_EQ(MessageHistoryExt::getMessageType(m), S::c61());
}

TEST_F(WsTools, SentMessagesOpenFromAWeeksAnswerThenAskAgainPastFifteenSeconds)
{
    const QString path = apiPath(QStringLiteral("/task/message/out/1/50"));
    ASSERT_TRUE(run(TaskApi::apiMessageOutList(1, 604800)).ok);
    const qsizetype asked = server->requestsTo(path).size();
    // 20 s later the stored page is too old for the second load, young enough for the first.
    nowMs += 20'000;
    MessageListPage page;
    page.show();
    ASSERT_TRUE(waitUntil([&] { return server->requestsTo(path).size() == asked + 1; }));
    EXPECT_TRUE(settleRequests());
    EXPECT_EQ(server->requestsTo(path).size(), asked + 1);
}

// The template list, the call settings and the direct-sending screens follow a language switch
// while they are open: each shows the texts that one opened in that language shows.
TEST_F(WsTools, ScreensFollowALanguageSwitch)
{
    const std::function<QWidget *()> screens[] = {
        [] { return new AdvTemplatePage(); },
        [] { return new CallSettingPage(); },
        [] { return new MessageListPage(); },
        [] { return new AdvDirectPage(); },
    };
    MvTest::expectEachFollowsALanguageSwitch(screens);
}

TEST_F(WsTools, CallSettingsSaveFallbacksAndBoundsInPlaceOfWhatWasTyped)
{
    ApiKeys::companyConfig.remove();
    CallSettingPage page;
    page.show();
    // Without a stored configuration: the defaults of a new record.
    const QStringList shown = {page.field(0)->text(), page.field(1)->text(), page.field(2)->text(),
                               page.field(3)->text()};
    EXPECT_EQ(shown, QStringList({QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("15"), QStringLiteral("30")}));

    // The two cards stand side by side, and one under the other when the window is narrow.
    const QList<QWidget *> cards = page.findChildren<QWidget *>(QStringLiteral("callCard"));
    ASSERT_EQ(cards.size(), 2);
    for (const int width : {1000, 600}) {
        SCOPED_TRACE(width);
        page.resize(width, 500);
        ASSERT_TRUE(waitUntil([&] { return page.width() == width && cards.at(1)->isVisible(); }));
        QCoreApplication::processEvents();
        const bool sideBySide = width >= 2 * 400;
        EXPECT_EQ(cards.at(1)->x() > cards.at(0)->x(), sideBySide);
        EXPECT_EQ(cards.at(1)->y() > cards.at(0)->y(), !sideBySide);
    }

    const auto type = [&page](int field, const QString &text) {
        page.field(field)->setText(text);
        Q_EMIT page.field(field)->textEdited(text);
    };
    struct Case
    {
        int field;
        const char *text;
        bool warned;
    };
    const Case cases[] = {
        {2, "3", true},    // below 5: 5 is saved
        {2, "5", false},   // the bound itself
        {1, "", false},    // no number: 45
        {1, "abc", false}, // no number: 45
        {1, "10", false},  // the bound itself
        {0, "40", false},  // above the voice maximum (10): saved as it stands
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("field ") + std::to_string(c.field) + " '" + c.text + "'");
        toasts.texts.clear();
        // The whole text at once: typed key by key, "10" would pass through "1" and warn.
        type(c.field, QString::fromLatin1(c.text));
        // The field keeps what was typed and is not marked.
        EXPECT_EQ(page.field(c.field)->text(), QString::fromLatin1(c.text));
        EXPECT_TRUE(page.field(c.field)->styleSheet().isEmpty());
        EXPECT_EQ(toasts.texts.contains(S::gtSencond(c.field % 2 ? 10 : 5)), c.warned);
    }
    type(2, QStringLiteral("3"));
    type(1, QString());
    const int before = int(server->requestsTo(apiPath(QStringLiteral("/common/config/update"))).size());
    // A second press while the first waits sends nothing.
    QCoro::Task<> first = page.save();
    EXPECT_FALSE(page.saveButton()->isEnabled());
    run(page.save());
    run(std::move(first));
    EXPECT_TRUE(page.saveButton()->isEnabled());
    const auto sent = server->requestsTo(apiPath(QStringLiteral("/common/config/update")));
    ASSERT_EQ(sent.size(), before + 1);
    const QJsonObject body = bodyOf(sent.last()).toObject();
    EXPECT_EQ(body.value(QStringLiteral("call_voice_min")).toInteger(), 40);
    EXPECT_EQ(body.value(QStringLiteral("call_voice_max")).toInteger(), 45);
    EXPECT_EQ(body.value(QStringLiteral("call_video_min")).toInteger(), 5);
    EXPECT_EQ(body.value(QStringLiteral("call_video_max")).toInteger(), 30);
    // Saved again without a change: the same record once more.
    run(page.save());
    const auto again = server->requestsTo(apiPath(QStringLiteral("/common/config/update")));
    ASSERT_EQ(again.size(), before + 2);
    EXPECT_EQ(bodyOf(again.last()), bodyOf(sent.last()));
    EXPECT_TRUE(body.contains(QStringLiteral("maintenance")));
    // The stored configuration is not changed by the screen.
    EXPECT_FALSE(ApiKeys::companyConfig.find().has_value());
}

} // namespace

namespace {

TEST(WsTemplates, TheTypeComesFromTheContentsMessage)
{
    struct Case
    {
        const char *content;
        const char *label;
    };
    const Case cases[] = {
        {R"({"mtype":0,"conversation":{"text":"Hi"}})", "TEXT"},
        {R"({"mtype":1,"image":{"image":{"url":"u"},"caption":"c"}})", "IMG"},
        {R"({"mtype":2,"contact":{"contacts":{"displayName":"A","contacts":[]}}})", "CONTACTS"},
        {R"({"mtype":5,"document":{"document":{"url":"u"},"mimetype":"application/pdf","fileName":"f.pdf"}})", "FILE"},
        {R"({"mtype":5,"document":{"document":{"url":"u"}}})", "CONBINE"}, // a part without its required text
        {R"({"mtype":3})", "CONBINE"},
        {R"({"mtype":100})", "CONBINE"},
        {R"({})", "TEXT"}, // an absent type is a text
        {"[1]", "CONBINE"},
        {"not json", "CONBINE"},
        {R"({"mtype":"x"})", "CONBINE"},
    };
    for (const Case &c : cases) {
        WsMessageTemplateModel t;
        t.content = QString::fromLatin1(c.content);
        EXPECT_EQ(WsMessageTemplateExt::typeLabel(t), QString::fromLatin1(c.label)) << c.content;
    }
}

TEST_F(WsTools, TheTemplateListPagesChangesOneAndDeletesTheTicked)
{
    S::load(S::localeForLang(QStringLiteral("en")));
    AdvTemplatePage page;
    page.resize(900, 600);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.model()->rowCount() == 3; }));
    EXPECT_EQ(page.model()->index(0, 3).data().toString(), QStringLiteral("TEXT"));

    // "Change" with none or two ticked: why, then "please select one"; no editor.
    struct
    {
        QList<int> ticked;
        QString why;
    } const changes[] = {{{}, S::selectOneItem()}, {{0, 1}, S::c53()}};
    for (const auto &c : changes) {
        SCOPED_TRACE(c.why.toStdString());
        for (int row : c.ticked)
            page.state().items[row].selected = true;
        toasts.texts.clear();
        page.actionButtons().at(1)->click();
        EXPECT_EQ(toasts.texts, QStringList({c.why, S::a22()}));
        EXPECT_EQ(page.findChildren<QWidget *>(QStringLiteral("AdvChangePage")).size(), 0);
    }

    // Delete, in the title bar, sends the ticked ids of the page once confirmed.
    page.state().items[1].selected = false;
    ASSERT_EQ(page.actionButtons().size(), 4);
    page.actionButtons().at(3)->click();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(&page) != nullptr; }));
    ConfirmDialog::current(&page)->yesButton()->click();
    ASSERT_TRUE(waitUntil(
        [&] { return !server->requestsTo(apiPath(QStringLiteral("/whatsapp/message_template/delete"))).isEmpty(); }));
    const auto sent = server->requestsTo(apiPath(QStringLiteral("/whatsapp/message_template/delete")));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(bodyOf(sent.last()).toObject().value(QStringLiteral("ids")).toArray(), QJsonArray({1}));
    ASSERT_TRUE(waitUntil([&] { return page.model()->rowCount() == 2; }));
}

} // namespace
