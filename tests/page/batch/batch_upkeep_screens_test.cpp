// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The link, upkeep, chart and search-visit batch screens against the stand-in: opened with what a
// batch-job list's control or a device page's tile hands them, filled, submitted, and what reached
// /common/betch_task checked, with one refusal each. The search visits open through the real
// start-up, from the device's route.
#include "batch_frame_fixture.h"
#include "batch_screen_fixture.h"
#include "kit/chat/prompt_dialog.h"
#include "kit/widgets/line_number_edit.h"
#include "kit/widgets/toggle_switch.h"
#include "model/browser_model.h"
#include "page/batch/batch_pages.h"
#include "page/batch/batch_rules.h"
#include "page/platform/platform_page.h"
#include "page/routes/navigation.h"
#include "page/timer/timer_task_list_page.h"
#include "toast_log.h"
#include "util/store/settings.h"
#include "util/store/settings_key.h"

#include <generated/l10n.h>

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct UpkeepAccount
{
    qint64 id;
    qint64 target;
    const char *name;
    bool pubPage = false;
    const char *home = "";
};

// Facebook accounts (one a public homepage, two without a profile link), WhatsApp and WhatsApp
// Business, TikTok and plain browser devices.
const UpkeepAccount UpkeepAccounts[] = {
    {301, 2, "Facebook one"},
    {305, 2, "Facebook page", true, "https://fb.example/page305"},
    {306, 2, "Facebook six", false, "https://fb.example/p306"},
    {307, 2, "Facebook seven", false, "https://fb.example/p307"},
    {308, 2, "Facebook eight"},
    {302, 1, "WhatsApp one"},
    {365, 14, "WhatsApp desk"},
    {304, 5, "TikTok one"},
    {381, 5, "TikTok two"},
    {391, 6, "Search desk"},
};

// The accounts on the stand-in and, after the sign-in, in the client's box, on either fixture.
template<typename Fixture>
class UpkeepFixture : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        QList<QJsonObject> &browsers = this->backEnd().state().tables[QStringLiteral("browsers")];
        for (const UpkeepAccount &a : UpkeepAccounts) {
            browsers.removeIf([&](const QJsonObject &b) { return b.value(QStringLiteral("id")).toInteger() == a.id; });
            browsers << QJsonObject{{QStringLiteral("id"), a.id},
                                    {QStringLiteral("uid"), 1001},
                                    {QStringLiteral("uuid"), QStringLiteral("u-%1").arg(a.id)},
                                    {QStringLiteral("target"), a.target},
                                    {QStringLiteral("name"), QString::fromLatin1(a.name)},
                                    {QStringLiteral("nick"), QStringLiteral("Nick %1").arg(a.id)},
                                    {QStringLiteral("pub_page"), a.pubPage},
                                    {QStringLiteral("home"), QString::fromLatin1(a.home)},
                                    {QStringLiteral("host"), QStringLiteral("desk-9")}};
        }
        ASSERT_NO_FATAL_FAILURE(this->signIn());
        QList<qint64> ids;
        for (const UpkeepAccount &a : UpkeepAccounts) {
            BrowserModel b;
            b.id = a.id;
            b.uuid = QStringLiteral("u-%1").arg(a.id);
            b.target = a.target;
            b.name = QString::fromLatin1(a.name);
            b.nick = QStringLiteral("Nick %1").arg(a.id);
            b.pubPage = a.pubPage;
            b.home = QString::fromLatin1(a.home);
            b.host = QStringLiteral("desk-9");
            MvTest::store().browser->putRecord(QString::number(a.id), b);
            ids << a.id;
        }
        Settings::browserIds.set(ids);
        this->watchToasts();
    }
};

// The screens built from their rows, without the start-up.
using UpkeepScreens = UpkeepFixture<BatchTest::FrameFixture>;
// The screens reached through the real start-up and the router.
using UpkeepStartUp = UpkeepFixture<BatchTest::ScreenFixture>;

// WhatsApp groups joined by invite link: WhatsApp and WhatsApp Business accounts offered, each
// link used by one account, the link under "link" and "host" 0.
TEST_F(UpkeepScreens, JoinGroupsShareTheLinksOut)
{
    BatchFrame *frame = fromJobList(QStringLiteral("WS_JOIN_GROUP"), S::betchTaskAdd());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("BrowserBetchHostSplitPage"));
    const QList<qint64> listed = frame->listedIds();
    EXPECT_TRUE(listed.contains(302) && listed.contains(365)) << "WhatsApp and WhatsApp Business";
    EXPECT_FALSE(listed.contains(301));
    EXPECT_EQ(frame->findChild<QLabel *>(QStringLiteral("targetCount"))->text(), S::targetCount(0));

    fill(frame, QStringLiteral("https://chat.example/g1\nhttps://chat.example/g2\nhttps://chat.example/g3"), QString());
    tickOnly(frame, {302, 365});
    expectRefused(frame, S::pifm());

    fill(frame, QString(), QStringLiteral("Groups"));
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 3);
    QStringList got;
    for (const QJsonObject &task : tasks) {
        const QJsonObject config = configOf(task);
        EXPECT_EQ(config.value(QStringLiteral("host")).toInteger(-1), 0);
        got << QStringLiteral("%1 %2").arg(deviceOf(task)).arg(config.value(QStringLiteral("link")).toString());
    }
    const qint64 first = listed.indexOf(302) < listed.indexOf(365) ? 302 : 365;
    const qint64 second = first == 302 ? 365 : 302;
    EXPECT_EQ(got, (QStringList{QStringLiteral("%1 https://chat.example/g1").arg(first),
                                QStringLiteral("%1 https://chat.example/g2").arg(first),
                                QStringLiteral("%1 https://chat.example/g3").arg(second)}));
}

// Follows from the Facebook page's tile: the personal accounts start ticked, every ticked account
// takes every link; a text with no link is refused.
TEST_F(UpkeepScreens, FollowsEveryAccountOnEveryLink)
{
    BatchFrame *frame = fromTile(301, "BrowserBetchHostSimplePage", "DEZE_FACEBOOK_FOLLOW");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{301, 306, 307, 308})) << "the public homepage starts unticked";
    EXPECT_NE(frame->findChild<QPlainTextEdit *>(QStringLiteral("targetEditor")), nullptr);
    {
        // The pacing fields plain, with no icon.
        QList<qsizetype> icons;
        for (const char *field : {"minGapField", "maxGapField", "dailyField"}) {
            const auto *line = frame->findChild<QLineEdit *>(QLatin1String(field));
            icons << (line ? line->actions().size() : -1);
        }
        EXPECT_EQ(icons, (QList<qsizetype>{0, 0, 0}));
    }
    fill(frame, QStringLiteral("fb.example/no-scheme\nwww.example"), QStringLiteral("Follows"));
    expectRefused(frame, S::pifm());

    fill(frame, QStringLiteral("https://fb.example/a\nhttps://fb.example/b\nhttps://fb.example/a"), QStringLiteral("Follows"));
    tickOnly(frame, {306, 307});
    frame->form().state->setValue(QStringLiteral("scope"), QStringLiteral("all"));
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 4) << "two links for each of two accounts";
    QSet<QString> pairs;
    for (const QJsonObject &task : tasks)
        pairs.insert(QStringLiteral("%1 %2").arg(deviceOf(task)).arg(configOf(task).value(QStringLiteral("host")).toString()));
    EXPECT_EQ(pairs, (QSet<QString>{"306 https://fb.example/a", "306 https://fb.example/b", "307 https://fb.example/a",
                                    "307 https://fb.example/b"}));
}

// Friend requests from the list's create control: public homepages left out and every other
// account ticked at opening; a label choice lists them all again, unticked; the links shared out.
TEST_F(UpkeepScreens, FriendRequestsShareTheLinksOut)
{
    BatchFrame *frame = fromJobList(QStringLiteral("DEZE_FACEBOOK_ADD_FRIENDS"), S::betchTaskAdd());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("BrowserBetchHostSimpleSplitPage"));
    EXPECT_FALSE(frame->listedIds().contains(305));
    EXPECT_EQ(frame->ticked().size(), frame->listedIds().size());
    EXPECT_TRUE(frame->selectAll());
    frame->chooseLabels({});
    EXPECT_TRUE(frame->listedIds().contains(305));
    EXPECT_TRUE(frame->ticked().isEmpty());
    EXPECT_TRUE(frame->selectAll());

    // Over the limit with a window that does not open: the limit is told first.
    QStringList many;
    many.reserve(100001);
    for (int i = 0; i < 100001; ++i)
        many << QStringLiteral("https://fb.example/u%1").arg(i);
    fill(frame, many.join(QLatin1Char('\n')), QStringLiteral("Friends"));
    frame->setTicked(306, true);
    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("22:00"), QStringLiteral("08:00")});
    expectRefused(frame, S::singleBetchMax(100000));

    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("08:00"), QStringLiteral("22:00")});
    fill(frame, QStringLiteral("https://fb.example/u1\nhttps://fb.example/u2"), QStringLiteral("Friends"));
    tickOnly(frame, {306, 307, 308});
    QList<qint64> order = frame->listedIds();
    order.removeIf([](qint64 id) { return id != 306 && id != 307 && id != 308; });
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 2) << "the third account gets no link";
    EXPECT_EQ(deviceOf(tasks.at(0)), order.at(0));
    EXPECT_EQ(deviceOf(tasks.at(1)), order.at(1));
    EXPECT_EQ(configOf(tasks.at(1)).value(QStringLiteral("host")).toString(), QStringLiteral("https://fb.example/u2"));
}

// Profile upkeep from the Facebook page's tile: no link, pacing or window; public homepages never
// listed and nobody ticked; a job that changes nothing is refused; the signature variants in turn.
TEST_F(UpkeepScreens, ProfileUpkeep)
{
    BatchFrame *frame = fromTile(301, "BrowserBetchHostInfoPage", "DEZE_FACEBOOK_INFO");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->findChild<QPlainTextEdit *>(QStringLiteral("targetEditor"))->isVisibleTo(frame));
    EXPECT_EQ(frame->findChild<QWidget *>(QStringLiteral("minGapField")), nullptr);
    EXPECT_EQ(frame->findChild<QWidget *>(QStringLiteral("startDayField")), nullptr);
    EXPECT_NE(frame->findChild<QWidget *>(QStringLiteral("covers")), nullptr);
    EXPECT_NE(frame->findChild<QWidget *>(QStringLiteral("avatars")), nullptr);
    EXPECT_FALSE(frame->listedIds().contains(305));
    EXPECT_TRUE(frame->ticked().isEmpty());

    fill(frame, QString(), QStringLiteral("Profiles"));
    tickOnly(frame, {306, 307, 308});
    frame->form().state->setValue(QStringLiteral("sign"), QString());
    expectRefused(frame, S::pifm());

    frame->form().state->setValue(QStringLiteral("sign"), QStringLiteral("Hello \"A\"==sep==Hello B"));
    frame->form().state->setValue(QStringLiteral("place"), QStringLiteral("Lyon"));
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 3);
    QStringList signs;
    for (const QJsonObject &task : tasks) {
        const QJsonObject config = configOf(task);
        EXPECT_EQ(startOf(task), 0);
        EXPECT_EQ(config.value(QStringLiteral("place")).toString(), QStringLiteral("Lyon"));
        EXPECT_EQ(config.value(QStringLiteral("cover")).toString(), QString());
        signs << config.value(QStringLiteral("sign")).toString();
    }
    EXPECT_EQ(signs, (QStringList{QStringLiteral("Hello \"A\""), QStringLiteral("Hello B"), QStringLiteral("Hello \"A\"")}));

    // The signature editor numbers its lines and is 150 high, on the phones' screen too.
    const BatchFrame phones(*Batch::specOf(QStringLiteral("AndroidBetchHostInfoPage")), QStringLiteral("DEZE_TIKTOK_INFO"));
    for (const BatchFrame *shown : {static_cast<const BatchFrame *>(frame), &phones}) {
        SCOPED_TRACE(shown->spec().screen);
        const auto *sign = shown->findChild<LineNumberEdit *>(QStringLiteral("sign"));
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->height(), 150);
    }

    // Instagram and TikTok profiles have no cover and no place.
    const BatchFrame instagram(*Batch::specOf(QStringLiteral("BrowserBetchHostInfoPage")), QStringLiteral("DEZE_INSTAGRAM_INFO"));
    EXPECT_EQ(instagram.findChild<QWidget *>(QStringLiteral("covers")), nullptr);
    EXPECT_NE(instagram.findChild<QWidget *>(QStringLiteral("avatars")), nullptr);
    EXPECT_FALSE(instagram.form().value().contains(QStringLiteral("place")));
}

// Live viewing from the Facebook page's tile: every ticked account in every room for the stay
// time, the like switch and the comment variants in turn; a window that does not open is refused.
TEST_F(UpkeepScreens, LiveViewing)
{
    BatchFrame *frame = fromTile(301, "BrowserBetchHostViewPage", "DEZE_FACEBOOK_LIVE_VIEW");
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->findChild<QToolButton *>(QStringLiteral("copyLastPostButton")), nullptr);
    EXPECT_EQ(frame->form().value().value(QStringLiteral("stay")).toString(), QStringLiteral("600"));
    EXPECT_TRUE(frame->form().value().value(QStringLiteral("thumb")).toBool());
    // The comments are written in the code editor with line numbers, as the other batch screens'.
    const auto *comments = frame->findChild<LineNumberEdit *>(QStringLiteral("content"));
    ASSERT_NE(comments, nullptr);
    EXPECT_EQ(comments->height(), 90);
    EXPECT_EQ(comments->placeholderText(), S::liveContentMut());
    fill(frame, QStringLiteral("https://fb.example/live/1\nhttps://fb.example/live/2"), QStringLiteral("Live"));
    tickOnly(frame, {306});
    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("10:00"), QStringLiteral("10:00")});
    expectRefused(frame, S::dayStartEnd());

    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("00:30"), QStringLiteral("23:30")});
    frame->form().state->setValue(QStringLiteral("stay"), QString());
    ASSERT_TRUE(flip(frame, QStringLiteral("thumb")));
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Great show==sep==Hello from Lyon"));
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(configOf(tasks.at(0)),
              (QJsonObject{{"host", "https://fb.example/live/1"}, {"sec", 600}, {"thumb", false}, {"text", "Great show"}}));
    EXPECT_EQ(configOf(tasks.at(1)).value(QStringLiteral("text")).toString(), QStringLiteral("Hello from Lyon"));
}

// Account-only upkeep from the Facebook page's tile: nobody ticked at first, so Submit is refused;
// then one task each with nothing to say, at once.
TEST_F(UpkeepScreens, AccountOnly)
{
    BatchFrame *frame = fromTile(301, "BrowserBetchHostEmptyPage", "DEZE_FACEBOOK_CLEAN");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->listedIds().contains(305));
    EXPECT_TRUE(frame->ticked().isEmpty());
    fill(frame, QString(), QStringLiteral("Clean"));
    expectRefused(frame, S::pifm());

    tickOnly(frame, {306, 307});
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 2);
    for (const QJsonObject &task : tasks) {
        EXPECT_EQ(task.value(QStringLiteral("config")).toString(), QStringLiteral("{}"));
        EXPECT_EQ(startOf(task), 0);
        EXPECT_EQ(task.value(QStringLiteral("task_cmd")).toString(), QStringLiteral("DEZE_FACEBOOK_CLEAN"));
    }
}

// Mutual befriending from the list's extra control: its own title; each ticked account draws two
// different profile links of the ticked accounts, then those with a link accept ten minutes later.
// Without any link to draw from, or without the accept kind, nothing stays on the back-end.
TEST_F(UpkeepScreens, MutualBefriending)
{
    BatchFrame *frame = fromJobList(QStringLiteral("DEZE_FACEBOOK_ADD_FRIENDS"), S::addFriendEach());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("BrowserBetchAddFriendPage"));
    EXPECT_EQ(frame->titleText(), S::addFriendEach() + QStringLiteral(" - ") + S::genBetchTask());
    EXPECT_FALSE(frame->listedIds().contains(305));
    EXPECT_TRUE(frame->ticked().isEmpty());
    EXPECT_EQ(frame->form().value().value(QStringLiteral("numAdd")).toString(), QStringLiteral("2"));

    fill(frame, QString(), QStringLiteral("Friends"));
    tickOnly(frame, {301, 308});
    expectRefused(frame, S::addFriendNoHome());

    tickOnly(frame, {301, 306, 307});
    // The accept kind is unknown: the job just made goes again.
    QList<QJsonObject> &kinds = backEnd().state().tables[QStringLiteral("batch_kinds")];
    const QList<QJsonObject> allKinds = kinds;
    kinds.removeIf([](const QJsonObject &k) {
        return k.value(QStringLiteral("cmd")).toString() == QLatin1String("DEZE_FACEBOOK_AGREE_FRIEND");
    });
    backEnd().clearRequests();
    const BatchSubmit::Result failed = MvTest::waitTask(frame->submit());
    EXPECT_EQ(failed.outcome, BatchSubmit::Outcome::RolledBack);
    EXPECT_EQ(backEnd().requestsTo(QStringLiteral("/b/task/time_task/del/%1").arg(failed.jobId)).size(), 1);
    EXPECT_TRUE(backEnd().requestsTo(QStringLiteral("/b/common/betch_task")).isEmpty());
    kinds = allKinds;

    // The draws are the system's, so an account may draw the same link on every try and end with
    // one (the drawing itself is tested on fixed draws with the table): one or two links each.
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_GE(tasks.size(), 3 + 2);
    ASSERT_LE(tasks.size(), 3 * 2 + 2);
    const qsizetype requests = tasks.size() - 2;
    const qint64 at = startOf(tasks.first());
    QHash<qint64, QStringList> drawn;
    for (qsizetype i = 0; i < requests; ++i) {
        const QJsonObject &task = tasks.at(i);
        EXPECT_EQ(task.value(QStringLiteral("task_cmd")).toString(), QStringLiteral("DEZE_FACEBOOK_ADD_FRIENDS"));
        EXPECT_EQ(startOf(task), at);
        drawn[deviceOf(task)] << configOf(task).value(QStringLiteral("host")).toString();
    }
    const QSet<QString> links{QStringLiteral("https://fb.example/p306"), QStringLiteral("https://fb.example/p307")};
    for (const qint64 id : {301, 306, 307}) {
        const QStringList own = drawn.value(id);
        const QSet<QString> distinct(own.cbegin(), own.cend());
        EXPECT_FALSE(own.isEmpty()) << id;
        EXPECT_EQ(distinct.size(), own.size()) << id << ": each link once";
        EXPECT_TRUE(links.contains(distinct)) << id << ": links of the ticked accounts";
    }
    for (qsizetype i = requests; i < tasks.size(); ++i) {
        EXPECT_EQ(tasks.at(i).value(QStringLiteral("task_cmd")).toString(), QStringLiteral("DEZE_FACEBOOK_AGREE_FRIEND"));
        EXPECT_EQ(tasks.at(i).value(QStringLiteral("config")).toString(), QStringLiteral("{}"));
        EXPECT_EQ(startOf(tasks.at(i)), at + 600);
    }
    EXPECT_EQ((QSet<qint64>{deviceOf(tasks.at(requests)), deviceOf(tasks.at(requests + 1))}), (QSet<qint64>{306, 307}))
        << "the accounts with a profile link";
}

// Account charts from the list's create control: repeats kept, the chosen hour from the menu,
// every link every day at that hour from today on, on the account it was dealt to; no days is
// refused.
TEST_F(UpkeepScreens, AccountChartDays)
{
    BatchFrame *frame = fromJobList(QStringLiteral("DEZE_TIKTOK_CHART_ACCOUNT"), S::betchTaskAdd());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("BrowserBetchAccountChartPage"));
    EXPECT_TRUE(frame->ticked().isEmpty());
    EXPECT_EQ(frame->form().value().value(QStringLiteral("chartDay")).toString(), QStringLiteral("7"));
    auto *hour = frame->findChild<QToolButton *>(QStringLiteral("execDayButton"));
    ASSERT_NE(hour, nullptr);
    EXPECT_EQ(hour->text(), QStringLiteral("23:00"));
    for (QAction *action : hour->menu()->actions())
        if (action->text() == QLatin1String("06:00"))
            action->trigger();
    EXPECT_EQ(hour->text(), QStringLiteral("06:00"));

    fill(frame, QStringLiteral("https://tiktok.example/@a\nhttps://tiktok.example/@b\nhttps://tiktok.example/@a"),
         QStringLiteral("Charts"));
    EXPECT_EQ(frame->targets().size(), 3) << "a link given twice counts twice";
    tickOnly(frame, {304, 381});
    frame->form().state->setValue(QStringLiteral("chartDay"), QStringLiteral("0"));
    expectRefused(frame, S::pifm());

    frame->form().state->setValue(QStringLiteral("chartDay"), QStringLiteral("2"));
    const QDate before = QDate::currentDate();
    const QList<QJsonObject> tasks = submitted(frame);
    const QDate after = QDate::currentDate(); // the same day, unless midnight came between
    ASSERT_EQ(tasks.size(), 6);
    const QDate firstDay = QDateTime::fromSecsSinceEpoch(startOf(tasks.first())).date();
    EXPECT_TRUE(firstDay == before || firstDay == after) << "today, even when 06:00 has passed";
    QList<qint64> devices;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(startOf(tasks.at(i)));
        EXPECT_EQ(at.time(), QTime(6, 0));
        EXPECT_EQ(at.date(), QDateTime::fromSecsSinceEpoch(startOf(tasks.first())).date().addDays(i / 3));
        devices << deviceOf(tasks.at(i));
    }
    const QList<qint64> listed = frame->listedIds();
    const qint64 first = listed.indexOf(304) < listed.indexOf(381) ? 304 : 381;
    const qint64 second = first == 304 ? 381 : 304;
    EXPECT_EQ(devices, (QList<qint64>{first, second, first, first, second, first}));
}

// Each step's prompt, held open across a language switch, asks in the language switched to and
// keeps what was typed in it.
TEST_F(UpkeepStartUp, SearchVisitStepPromptsFollowALanguageSwitch)
{
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    Navigation::go(QStringLiteral("/browser/391/browser_google_seo"));
    BatchFrame *frame = shownFrame();
    ASSERT_NE(frame, nullptr);
    const std::pair<const char *, QString (*)()> steps[] = {{"seoStep0", &S::inputClickText}, {"seoStep1", &S::inputSleepTime},
                                                            {"seoStep2", &S::inputShowText},  {"seoStep3", &S::inputShowText},
                                                            {"seoStep4", &S::inputScroll}};
    for (const auto &[button, title] : steps) {
        SCOPED_TRACE(button);
        S::load(S::localeForLang(QStringLiteral("en")));
        frame->findChild<QPushButton *>(QLatin1String(button))->click();
        QPointer<PromptDialog> dialog;
        ASSERT_TRUE(waitUntil([&] {
            for (PromptDialog *shown : view->window()->findChildren<PromptDialog *>(QStringLiteral("seoStepDialog")))
                if (shown->isVisible())
                    dialog = shown;
            return !dialog.isNull();
        }));
        auto *field = qobject_cast<QLineEdit *>(dialog->fields().first());
        ASSERT_NE(field, nullptr);
        field->setText(QStringLiteral("12"));
        for (const char *lang : {"zh", "en"}) {
            SCOPED_TRACE(lang);
            S::load(S::localeForLang(QString::fromLatin1(lang)));
            QCoreApplication::processEvents();
            EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("PageTitle"))->text(), title());
            EXPECT_EQ(field->text(), QStringLiteral("12"));
        }
        dialog->cancelButton()->click();
        ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    }
}

// Search visits from the device route: every plain browser account ticked, a step added through
// its dialog, the visit sent per account as often as asked; the inputs remembered per command;
// a step holding "|" is refused.
TEST_F(UpkeepStartUp, SearchVisits)
{
    Navigation::go(QStringLiteral("/browser/391/browser_google_seo"));
    BatchFrame *frame = shownFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("BrowserBetchSeoPage"));
    EXPECT_EQ(frame->command(), QStringLiteral("DEZE_GOOGLE_SEO"));
    EXPECT_TRUE(frame->listedIds().contains(391));
    EXPECT_EQ(frame->ticked().size(), frame->listedIds().size());
    EXPECT_EQ(frame->form().value().value(QStringLiteral("minGap")).toString(), QStringLiteral("15"));
    EXPECT_EQ(frame->form().value().value(QStringLiteral("perTimes")).toString(), QStringLiteral("200"));
    EXPECT_EQ(frame->findChild<QWidget *>(QStringLiteral("startDayField")), nullptr);
    // The keyword is typed after a key inside its field.
    const auto *keyword = frame->findChild<QLineEdit *>(QStringLiteral("keyword"));
    ASSERT_NE(keyword, nullptr);
    EXPECT_EQ(keyword->actions().size(), 1);

    // "Click on the specified text" asks for the text and appends the step.
    frame->findChild<QPushButton *>(QStringLiteral("seoStep0"))->click();
    PromptDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = view->window()->findChild<PromptDialog *>(QStringLiteral("seoStepDialog"))); }));
    qobject_cast<QLineEdit *>(dialog->fields().first())->setText(QStringLiteral("Buy now"));
    dialog->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] {
        return frame->form().value().value(QStringLiteral("script")).toArray() == QJsonArray{QStringLiteral("click:Buy now")};
    }));

    fill(frame, QString(), QStringLiteral("Visits"));
    frame->form().state->setValue(QStringLiteral("keyword"), QStringLiteral("red shoes"));
    frame->form().state->setValue(QStringLiteral("mode"), QStringLiteral("url"));
    frame->form().state->setValue(QStringLiteral("matchText"), QStringLiteral("shop.example"));
    frame->form().state->setValue(QStringLiteral("perTimes"), QStringLiteral("2"));
    frame->form().state->setValue(QStringLiteral("ip"), false);
    EXPECT_FALSE(Settings::Key<bool>(QStringLiteral("rpa_net_change_DEZE_GOOGLE_SEO"), true).get()) << "kept at once";
    // The two switches side by side; a flip of "Hardware switching" is kept at once as well.
    auto *reset = frame->findChild<ToggleSwitch *>(QStringLiteral("reset"));
    auto *ip = frame->findChild<ToggleSwitch *>(QStringLiteral("ip"));
    ASSERT_TRUE(reset && ip);
    EXPECT_FALSE(ip->isChecked());
    // Each caption shows whole beside its switch, on two lines where the half is narrow.
    for (const char *name : {"reset_caption", "ip_caption"}) {
        const auto *caption = frame->findChild<QLabel *>(QLatin1String(name));
        ASSERT_NE(caption, nullptr) << name;
        EXPECT_GE(caption->width(), caption->minimumSizeHint().width()) << name;
        EXPECT_GE(caption->height(), caption->heightForWidth(caption->width())) << name;
    }
    EXPECT_EQ(reset->mapTo(frame, QPoint(0, 0)).y(), ip->mapTo(frame, QPoint(0, 0)).y());
    reset->click();
    EXPECT_FALSE(Settings::Key<bool>(QStringLiteral("rpa_hard_change_DEZE_GOOGLE_SEO"), true).get());
    reset->click();
    EXPECT_TRUE(Settings::Key<bool>(QStringLiteral("rpa_hard_change_DEZE_GOOGLE_SEO"), false).get());
    tickOnly(frame, {391});
    // More visits than one batch job may make is refused before the job exists, with the count.
    frame->form().state->setValue(QStringLiteral("perTimes"), QStringLiteral("1000001"));
    expectRefused(frame, S::singleBetchTaskMax(1000001, BatchRules::TaskMax));
    frame->form().state->setValue(QStringLiteral("perTimes"), QStringLiteral("2"));
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks.at(0).value(QStringLiteral("config")).toString(),
              QStringLiteral(R"({"keyword":"red shoes","submit":"url=>shop.example","operates":"click:Buy now","reset":true,"ip_random":false})"));
    const qint64 gap = startOf(tasks.at(1)) - startOf(tasks.at(0));
    EXPECT_TRUE(gap >= 15 && gap < 30) << gap;

    // Remembered for the same command only.
    const Batch::Spec &spec = *Batch::specOf(QStringLiteral("BrowserBetchSeoPage"));
    const BatchFrame again(spec, QStringLiteral("DEZE_GOOGLE_SEO"));
    EXPECT_EQ(again.form().value().value(QStringLiteral("keyword")).toString(), QStringLiteral("red shoes"));
    EXPECT_EQ(again.form().value().value(QStringLiteral("mode")).toString(), QStringLiteral("url"));
    EXPECT_EQ(again.form().value().value(QStringLiteral("matchText")).toString(), QStringLiteral("shop.example"));
    EXPECT_EQ(again.form().value().value(QStringLiteral("script")).toArray(), QJsonArray{QStringLiteral("click:Buy now")});
    EXPECT_FALSE(again.form().value().value(QStringLiteral("ip")).toBool());
    EXPECT_TRUE(again.form().value().value(QStringLiteral("reset")).toBool());
    const BatchFrame yandex(spec, QStringLiteral("DEZE_YANDEX_SEO"));
    EXPECT_EQ(yandex.form().value().value(QStringLiteral("keyword")).toString(), QString());
    EXPECT_TRUE(yandex.form().value().value(QStringLiteral("script")).toArray().isEmpty());

    frame->form().state->setValue(QStringLiteral("script"), QJsonArray{QStringLiteral("click:Red|Blue")});
    expectRefused(frame, S::seoSeparator());
}

// Every link, upkeep, chart and search-visit screen follows a language switch while it is open:
// each text it shows is the one a screen opened in that language shows, and the typed name stays.
TEST_F(UpkeepScreens, UpkeepScreensFollowALanguageSwitch)
{
    const Screen screens[] = {
        {"BrowserBetchHostPage", {.command = QStringLiteral("DEZE_FACEBOOK_THUMB")}},
        {"BrowserBetchHostSplitPage", {.command = QStringLiteral("WS_JOIN_GROUP")}},
        {"BrowserBetchHostSimplePage", {.command = QStringLiteral("DEZE_FACEBOOK_FOLLOW")}},
        {"BrowserBetchHostSimpleSplitPage", {.command = QStringLiteral("DEZE_FACEBOOK_ADD_FRIENDS")}},
        {"BrowserBetchHostInfoPage", {.command = QStringLiteral("DEZE_FACEBOOK_INFO")}},
        {"BrowserBetchHostViewPage", {.command = QStringLiteral("DEZE_FACEBOOK_LIVE_VIEW")}},
        {"BrowserBetchHostEmptyPage", {.command = QStringLiteral("DEZE_FACEBOOK_CLEAN")}},
        {"BrowserBetchAddFriendPage", {.command = QStringLiteral("DEZE_FACEBOOK_ADD_FRIENDS")}},
        {"BrowserBetchAccountChartPage", {.command = QStringLiteral("DEZE_TIKTOK_CHART_ACCOUNT")}},
        {"BrowserBetchSeoPage", {.command = QStringLiteral("DEZE_GOOGLE_SEO")}},
    };
    expectEachFollowsALanguageSwitch(screens);
}

} // namespace
