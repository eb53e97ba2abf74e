// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The commenting batch screens against the stand-in: opened with what their openers hand them
// (platform tiles, the batch-job list's create control), filled, submitted, and what reached
// /common/betch_task checked, with one refusal each. The collection lists' hand-over and the pages
// opened over a screen go through the real start-up.
#include "batch_frame_fixture.h"
#include "batch_screen_fixture.h"
#include "kit/collect/collect_kind.h"
#include "kit/pick/choice_popup.h"
#include "kit/widgets/line_number_edit.h"
#include "kit/widgets/toggle_switch.h"
#include "model/browser_model.h"
#include "page/batch/batch_device_chooser.h"
#include "page/batch/batch_pages.h"
#include "page/batch/facebook_last_post_page.h"
#include "page/collect/collect_pages.h"
#include "page/platform/platform_page.h"
#include "page/routes/navigation.h"
#include "page/routes/screen_registry.h"
#include "page/timer/timer_task_list_page.h"
#include "language_switch.h"
#include "toast_log.h"
#include "util/store/settings.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

struct CommentAccount
{
    qint64 id;
    qint64 target;
    const char *name;
    bool pubPage = false;
};

// Facebook accounts (one a public homepage), TikTok and YouTube accounts.
const CommentAccount CommentAccounts[] = {
    {301, 2, "Facebook one"},   {305, 2, "Facebook page", true}, {306, 2, "Facebook six"},
    {307, 2, "Facebook seven"}, {304, 5, "TikTok one"},          {381, 5, "TikTok two"},
    {382, 5, "TikTok page", true}, {371, 7, "YouTube one"},
};

// The accounts and their collected leads on the stand-in and, after the sign-in, the accounts in the
// client's box, on either fixture.
template<typename Fixture>
class CommentFixture : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        QList<QJsonObject> &browsers = this->backEnd().state().tables[QStringLiteral("browsers")];
        for (const CommentAccount &a : CommentAccounts) {
            browsers.removeIf([&](const QJsonObject &b) { return b.value(QStringLiteral("id")).toInteger() == a.id; });
            browsers << QJsonObject{{QStringLiteral("id"), a.id},
                                    {QStringLiteral("uid"), 1001},
                                    {QStringLiteral("uuid"), QStringLiteral("c-%1").arg(a.id)},
                                    {QStringLiteral("target"), a.target},
                                    {QStringLiteral("name"), QString::fromLatin1(a.name)},
                                    {QStringLiteral("nick"), QStringLiteral("Nick %1").arg(a.id)},
                                    {QStringLiteral("pub_page"), a.pubPage}};
        }
        // Leads one Facebook device collected, of two kinds.
        QList<QJsonObject> &rows = this->backEnd().state().tables[QStringLiteral("collected_rows")];
        const QStringList websites = {QStringLiteral("https://www.facebook.com/lead.one"), QStringLiteral("lead.two"),
                                      QStringLiteral("/profile.php?id=3")};
        for (int i = 0; i < websites.size(); ++i)
            for (const char *kind : {"facebook_user_geo", "facebook_user_id_url"})
                rows << QJsonObject{{QStringLiteral("id"), 700 + i},          {QStringLiteral("uid"), 1001},
                                    {QStringLiteral("kind"), QString::fromLatin1(kind)},
                                    {QStringLiteral("device_id"), 301},      {QStringLiteral("at"), 1000 + i},
                                    {QStringLiteral("create_at"), 1000 + i}, {QStringLiteral("search"), QStringLiteral("s")},
                                    {QStringLiteral("location"), QStringLiteral("Paris")},
                                    {QStringLiteral("website"), websites.at(i)}};
        ASSERT_NO_FATAL_FAILURE(this->signIn());
        // The accounts reach the box as the product stores them, in the device list's order (by
        // name): through the start-up, or a refresh of the list without it. (Written here by hand,
        // in another order, they could be written over by the hall's own refresh at any moment.)
        ASSERT_NO_FATAL_FAILURE(this->storeDeviceList());
        this->watchToasts();
    }

    static void set(BatchFrame *frame, const char *id, const QJsonValue &value)
    {
        frame->form().state->setValue(QString::fromLatin1(id), value);
    }

    static qint64 deviceOf(const QJsonObject &task) { return task.value(QStringLiteral("device_id")).toInteger(); }
    static qint64 startOf(const QJsonObject &task) { return task.value(QStringLiteral("next_start_at")).toInteger(); }

    static QString pairOf(const QJsonObject &task)
    {
        return QStringLiteral("%1 %2").arg(deviceOf(task)).arg(Fixture::configOf(task).value(QStringLiteral("host")).toString());
    }

    // Whether the row of that field has a paste button under its caption.
    static bool pastes(BatchFrame *frame, const char *id)
    {
        const auto *caption = frame->findChild<QLabel *>(QLatin1String(id) + QStringLiteral("_caption"));
        if (!caption)
            return false;
        const QList<QToolButton *> buttons = caption->parentWidget()->findChildren<QToolButton *>();
        return std::any_of(buttons.cbegin(), buttons.cend(), [](const QToolButton *b) { return b->toolTip() == S::paste(); });
    }
};

// The screens built from their rows, without the start-up.
using CommentScreens = CommentFixture<BatchTest::FrameFixture>;
// The screens reached through the real start-up: the router, the registry and the pages over them.
using CommentStartUp = CommentFixture<BatchTest::ScreenFixture>;

// Home comments on pasted profile links, from the Facebook page's tile: personal accounts only,
// all ticked; like on and befriending off; the links cleaned; a comment without text or file is
// refused; each record carries the like, the friend request and the private message.
TEST_F(CommentScreens, HomeCommentsOnPastedProfiles)
{
    BatchFrame *frame = fromTile(301, "BrowserBetchCommentSinglePage", "DEZE_FACEBOOK_HOME_COMMENT");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->listedIds().contains(305)) << "public homepages are never offered";
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{301, 306, 307}));
    EXPECT_TRUE(frame->selectAll());
    EXPECT_TRUE(frame->form().value().value(QStringLiteral("thumb")).toBool());
    EXPECT_FALSE(frame->form().value().value(QStringLiteral("friend")).toBool());
    EXPECT_EQ(frame->findChild<QLabel *>(QStringLiteral("friend_caption"))->text(), S::addFriend());
    EXPECT_NE(frame->findChild<QWidget *>(QStringLiteral("attachments")), nullptr);
    EXPECT_NE(frame->findChild<QWidget *>(QStringLiteral("msgFiles")), nullptr);
    EXPECT_EQ(frame->findChild<QToolButton *>(QStringLiteral("copyLastPostButton")), nullptr);

    fill(frame, QStringLiteral("https://fb.example/a\n\nhttps://fb.example/a\nfb.example/x\nhttps://fb.example/b||https://fb.example/c"),
         QStringLiteral("Home comments"));
    EXPECT_EQ(frame->targets(), (QStringList{"https://fb.example/a", "https://fb.example/b", "https://fb.example/c"}));
    expectRefused(frame, S::pifm());

    set(frame, "content", QStringLiteral("Lovely==sep==Great shop"));
    // The two switches share one row, "Like" first.
    auto *like = frame->findChild<ToggleSwitch *>(QStringLiteral("thumb"));
    auto *befriend = frame->findChild<ToggleSwitch *>(QStringLiteral("friend"));
    ASSERT_TRUE(like && befriend);
    EXPECT_TRUE(like->isChecked());
    EXPECT_FALSE(befriend->isChecked());
    EXPECT_TRUE(pastes(frame, "content"));
    EXPECT_TRUE(pastes(frame, "msgText")) << "the private message of pasted profiles takes a paste";
    const QPoint likeAt = like->mapTo(frame, QPoint(0, like->height() / 2));
    const QPoint befriendAt = befriend->mapTo(frame, QPoint(0, befriend->height() / 2));
    EXPECT_EQ(likeAt.y(), befriendAt.y());
    EXPECT_LT(likeAt.x(), befriendAt.x());
    like->click();
    befriend->click();
    set(frame, "msgText", QStringLiteral("Hello!"));
    tickOnly(frame, {306, 307});
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 3) << "each home by one account";
    QList<qint64> order = frame->listedIds();
    order.removeIf([](qint64 id) { return id != 306 && id != 307; });
    EXPECT_EQ(pairOf(tasks.at(0)), QStringLiteral("%1 https://fb.example/a").arg(order.at(0)));
    EXPECT_EQ(pairOf(tasks.at(1)), QStringLiteral("%1 https://fb.example/b").arg(order.at(0)));
    EXPECT_EQ(pairOf(tasks.at(2)), QStringLiteral("%1 https://fb.example/c").arg(order.at(1)));
    EXPECT_EQ(configOf(tasks.at(0)), (QJsonObject{{"host", "https://fb.example/a"}, {"text", "Lovely"}, {"url", ""},
                                                  {"thumb", false}, {"friend", true}, {"msg_text", "Hello!"}, {"msg_url", ""}}));
    EXPECT_EQ(tasks.at(0).value(QStringLiteral("task_cmd")).toString(), QStringLiteral("DEZE_FACEBOOK_HOME_COMMENT"));
}

// The TikTok home comments, from the batch-job list: "Follow", no private message at all, and
// with "all" every account comments on every home.
TEST_F(CommentScreens, TikTokHomeCommentsForEveryAccount)
{
    BatchFrame *frame = fromJobList(QStringLiteral("DEZE_TIKTOK_HOME_COMMENT"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("BrowserBetchCommentSinglePage"));
    EXPECT_EQ(frame->listedIds(), (QList<qint64>{304, 381})) << "TikTok's personal accounts";
    EXPECT_EQ(frame->findChild<QLabel *>(QStringLiteral("friend_caption"))->text(), S::follow());
    EXPECT_EQ(frame->findChild<QWidget *>(QStringLiteral("msgText")), nullptr);
    EXPECT_EQ(frame->findChild<QWidget *>(QStringLiteral("attachments")), nullptr);
    fill(frame, QStringLiteral("https://tiktok.example/@a\nhttps://tiktok.example/@b"), QStringLiteral("TikTok homes"));
    set(frame, "content", QStringLiteral("Nice videos"));
    set(frame, "runMode", QStringLiteral("all"));
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 4);
    QSet<QString> pairs;
    for (const QJsonObject &task : tasks) {
        pairs.insert(pairOf(task));
        EXPECT_EQ(configOf(task).value(QStringLiteral("msg_text")).toString(QStringLiteral("?")), QString());
        EXPECT_TRUE(configOf(task).value(QStringLiteral("thumb")).toBool());
    }
    EXPECT_EQ(pairs, (QSet<QString>{"304 https://tiktok.example/@a", "304 https://tiktok.example/@b",
                                    "381 https://tiktok.example/@a", "381 https://tiktok.example/@b"}));
}

// Comments on pasted post links, from the batch-job list: public homepages listed but unticked,
// "Select personal account" brings that back; repeats kept; a window that does not open is
// refused; "All accounts" puts the accounts on one clock.
TEST_F(CommentScreens, PostCommentsOnOneClock)
{
    BatchFrame *frame = fromJobList(QStringLiteral("DEZE_FACEBOOK_POST_COMMENT"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("BrowserBetchCommentSimpleSinglePage"));
    EXPECT_TRUE(frame->listedIds().contains(305));
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{301, 306, 307}));
    EXPECT_FALSE(frame->selectAll());
    EXPECT_NE(frame->findChild<QToolButton *>(QStringLiteral("copyLastPostButton")), nullptr);
    frame->setSelectAll(true);
    EXPECT_TRUE(frame->ticked().contains(305));
    press(frame, S::selPerson());
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{301, 306, 307}));
    EXPECT_FALSE(frame->selectAll());

    fill(frame, QStringLiteral("https://fb.example/p/1\nhttps://fb.example/p/1\n https://fb.example/p/2\nhttps://fb.example/p/3"),
         QStringLiteral("Post comments"));
    EXPECT_EQ(frame->targets().size(), 3) << "the same link twice counts twice; a leading blank is no link";
    set(frame, "content", QStringLiteral("So good"));
    set(frame, "window", QJsonArray{QStringLiteral("10:00"), QStringLiteral("10:00")});
    expectRefused(frame, S::dayStartEnd());

    set(frame, "window", QJsonArray{QStringLiteral("00:00"), QStringLiteral("23:59")});
    // "Frequency limit" is a row of two segments, "Specific account" chosen at opening.
    auto *scope = frame->findChild<QWidget *>(QStringLiteral("scope"));
    ASSERT_NE(scope, nullptr);
    const QList<QAbstractButton *> scopes = scope->findChildren<QAbstractButton *>(QStringLiteral("FormSegment"));
    ASSERT_EQ(scopes.size(), 2);
    EXPECT_TRUE(scopes.at(0)->isChecked());
    EXPECT_EQ(scopes.at(1)->text(), S::edAll());
    QTest::mouseClick(scopes.at(1), Qt::LeftButton);
    EXPECT_EQ(frame->form().value().value(QStringLiteral("scope")).toString(), QStringLiteral("all"));
    set(frame, "minGap", QStringLiteral("60"));
    set(frame, "maxGap", QStringLiteral("60"));
    tickOnly(frame, {306, 307});
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 3);
    QList<qint64> starts;
    for (const QJsonObject &task : tasks)
        starts << startOf(task);
    std::sort(starts.begin(), starts.end());
    for (qsizetype i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts.at(i) - starts.at(i - 1), 60) << "one clock over both accounts";
    EXPECT_EQ(configOf(tasks.at(0)).keys(), (QStringList{"host", "text", "url"}));

    // Reviews take no attachment and no recent posts.
    const BatchFrame review(frame->spec(), QStringLiteral("DEZE_FACEBOOK_POST_REVIEW"));
    EXPECT_EQ(review.findChild<QToolButton *>(QStringLiteral("copyLastPostButton")), nullptr);
    EXPECT_EQ(review.findChild<QWidget *>(QStringLiteral("attachments")), nullptr);
}

// "Copy recent post address" replaces the links with the posts picked.
TEST_F(CommentStartUp, PostCommentsCopyRecentPosts)
{
    BatchFrame *frame = fromTile(301, "BrowserBetchCommentSimpleSinglePage", "DEZE_FACEBOOK_POST_COMMENT");
    ASSERT_NE(frame, nullptr);
    fill(frame, QStringLiteral("https://old.example/1"), QStringLiteral("Recent posts"));
    frame->findChild<QToolButton *>(QStringLiteral("copyLastPostButton"))->click();
    BrowserFacebookLastPostPage *page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = view->window()->findChild<BrowserFacebookLastPostPage *>()) && page->loaded(); }));
    ASSERT_FALSE(page->posts().isEmpty());
    const QString picked = page->posts().at(0).resource;
    page->setTicked(0, true);
    page->findChild<QToolButton *>(QStringLiteral("copyPosts"))->click();
    ASSERT_TRUE(waitUntil([&] { return frame->targets() != QStringList{QStringLiteral("https://old.example/1")}; }));
    EXPECT_EQ(frame->targets(), QStringList{picked});
    EXPECT_FALSE(frame->targets().contains(QStringLiteral("https://old.example/1")));
}

// Home comments on collected leads, as the collection list hands them over: the card counts the
// leads, the source's personal accounts are offered, Submit fetches and completes the links; the
// id-link kind gives this screen no lead, so nothing is created for it.
TEST_F(CommentStartUp, HomeCommentsOnCollectedLeads)
{
    auto open = [&](const char *sourceCmd) -> std::unique_ptr<QWidget> {
        RouteState state;
        state.arguments = {{QStringLiteral("start"), 900},
                           {QStringLiteral("end"), 2000},
                           {QStringLiteral("deviceId"), 301},
                           {QStringLiteral("sourceCmd"), QString::fromLatin1(sourceCmd)},
                           {QStringLiteral("taskCmd"), QStringLiteral("DEZE_FACEBOOK_HOME_COMMENT")}};
        std::unique_ptr<QWidget> screen(ScreenRegistry::instance().build(QStringLiteral("BrowserBetchCommentPage"), state));
        screen->show();
        return screen;
    };
    {
        const std::unique_ptr<QWidget> screen = open("FACEBOOK_USER_ID_URL");
        auto *frame = qobject_cast<BatchFrame *>(screen.get());
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(waitUntil([&] { return frame->kindLoaded(); }));
        MvTest::spin(std::chrono::milliseconds(50));
        EXPECT_EQ(frame->leadCount(), 0);
        fill(frame, QString(), QStringLiteral("Id links"));
        set(frame, "content", QStringLiteral("Hi"));
        expectRefused(frame, S::pifm());
        EXPECT_TRUE(backEnd().requestsTo(QStringLiteral("/b/task/export/query/facebook_user_id_url/301/900/2000/1/5000")).isEmpty());
    }
    const std::unique_ptr<QWidget> screen = open("FACEBOOK_USER_GEO");
    auto *frame = qobject_cast<BatchFrame *>(screen.get());
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(waitUntil([&] { return frame->kindLoaded() && frame->leadCountLoaded(); }))
        << frame->kindLoaded() << " " << frame->leadCount();
    EXPECT_EQ(frame->findChild<QLabel *>(QStringLiteral("targetCount"))->text(), S::countCommentTask(3));
    EXPECT_EQ(frame->listedIds(), (QList<qint64>{301, 307, 306})) << "in the list's order, by name";
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{301, 306, 307}));
    ASSERT_TRUE(frame->attachment().has_value());
    EXPECT_EQ(frame->attachment()->label, &S::commentImgOption);
    EXPECT_TRUE(pastes(frame, "content"));
    ASSERT_NE(frame->findChild<QLabel *>(QStringLiteral("msgText_caption")), nullptr);
    EXPECT_FALSE(pastes(frame, "msgText")) << "the leads' private message is typed, without a paste button";
    fill(frame, QString(), QStringLiteral("Geo leads"));
    set(frame, "content", QStringLiteral("Welcome"));
    tickOnly(frame, {306});
    const QList<QJsonObject> tasks = submitted(frame);
    QStringList hosts;
    for (const QJsonObject &task : tasks) {
        EXPECT_EQ(deviceOf(task), 306);
        EXPECT_EQ(configOf(task).value(QStringLiteral("friend")), QJsonValue(false));
        hosts << configOf(task).value(QStringLiteral("host")).toString();
    }
    EXPECT_EQ(hosts, (QStringList{"https://www.facebook.com/lead.one", "https://www.facebook.com/lead.two",
                                  "https://www.facebook.com/profile.php?id=3"}));
}

// A lead count that fails leaves 0 on the card without a word and does not block Submit: the
// leads fetched once the job exists are what it comments on.
TEST_F(CommentScreens, AFailedLeadCountStillSubmitsTheFetchedLeads)
{
    Standin::Fault busy = Standin::Fault::envelope(500, QStringLiteral("busy"));
    busy.times = 1; // the count; the pages fetched at Submit answer
    backEnd().setFault(QStringLiteral("GET /task/export/query/<kind>/<device>/<start>/<end>/<page>/<size>"), busy);
    BatchFrame *frame = open("BrowserBetchCommentPage",
                             {.command = QStringLiteral("DEZE_FACEBOOK_HOME_COMMENT"), .start = 900, .end = 2000,
                              .sourceDeviceId = 301, .sourceCmd = QStringLiteral("FACEBOOK_USER_GEO")});
    ASSERT_NE(frame, nullptr);
    const QString countAsked = QStringLiteral("/b/task/export/query/facebook_user_geo/301/900/2000/1/10");
    ASSERT_TRUE(waitUntil([&] { return !backEnd().requestsTo(countAsked).isEmpty(); }));
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_FALSE(frame->leadCountLoaded());
    EXPECT_EQ(frame->findChild<QLabel *>(QStringLiteral("targetCount"))->text(), S::countCommentTask(0));
    EXPECT_TRUE(toasts.texts.isEmpty()) << "the failed count is not told";
    fill(frame, QString(), QStringLiteral("Uncounted leads"));
    set(frame, "content", QStringLiteral("Welcome"));
    tickOnly(frame, {306});
    const QList<QJsonObject> tasks = submitted(frame);
    QStringList hosts;
    for (const QJsonObject &task : tasks)
        hosts << configOf(task).value(QStringLiteral("host")).toString();
    EXPECT_EQ(hosts, (QStringList{"https://www.facebook.com/lead.one", "https://www.facebook.com/lead.two",
                                  "https://www.facebook.com/profile.php?id=3"}));
}

// The collection job page, reached through the router below the device, hands its range to the
// comment screen when "Full process customer acquisition tracking" is pressed; that screen counts
// the leads and its Submit comments on each of their homes.
TEST_F(CommentStartUp, CollectionTrackingOpensTheLeadComments)
{
    Navigation::go(QStringLiteral("/browser/301/facebook_user_geo"));
    CollectJobPage *page = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (CollectJobPage *p : view->findChildren<CollectJobPage *>())
            if (p->isVisible() && p->loaded())
                page = p;
        return page != nullptr;
    }));
    page->tabs()->setCurrentIndex(3);
    page->startField()->setText(Tools::timestampToStr(900));
    page->endField()->setText(Tools::timestampToStr(2000));
    QPushButton *tracking = nullptr;
    for (QPushButton *button : page->findChildren<QPushButton *>())
        if (button->isVisible() && button->text().startsWith(S::userTrace() + QLatin1Char('\n')))
            tracking = button;
    ASSERT_NE(tracking, nullptr);
    tracking->click();
    BatchFrame *frame = this->leadFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("BrowserBetchCommentPage"));
    EXPECT_EQ(frame->command(), QStringLiteral("DEZE_FACEBOOK_HOME_COMMENT"));
    EXPECT_EQ(frame->opening().sourceCmd, QStringLiteral("FACEBOOK_USER_GEO"));
    EXPECT_EQ(frame->leadCount(), 3);

    fill(frame, QString(), QStringLiteral("Tracked leads"));
    expectRefused(frame, S::pifm());
    frame->findChild<QPlainTextEdit *>(QStringLiteral("content"))->setPlainText(QStringLiteral("Hello from Lyon"));
    ASSERT_TRUE(flip(frame, QStringLiteral("friend")));
    tickOnly(frame, {301});
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 3);
    for (const QJsonObject &task : tasks) {
        EXPECT_EQ(deviceOf(task), 301);
        EXPECT_EQ(task.value(QStringLiteral("task_cmd")).toString(), QStringLiteral("DEZE_FACEBOOK_HOME_COMMENT"));
    }
    EXPECT_EQ(configOf(tasks.at(2)), (QJsonObject{{"host", "https://www.facebook.com/profile.php?id=3"},
                                                  {"text", "Hello from Lyon"}, {"url", ""}, {"thumb", true},
                                                  {"friend", true}, {"msg_text", ""}, {"msg_url", ""}}));
}

// Comment listening from the Facebook page's tile: its own fields in place of the pacing; public
// homepages listed, unticked; an interval under 600 s is refused; every link in every pass, 15
// passes a day from 09:00 to 23:00 hourly.
TEST_F(CommentScreens, CommentListening)
{
    BatchFrame *frame = fromTile(301, "BrowserBetchCommentListenPage", "DEZE_FACEBOOK_COMMENT_LISTEN");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->listedIds().contains(305));
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{301, 306, 307}));
    const QJsonObject value = frame->form().value();
    EXPECT_EQ(value.value(QStringLiteral("during")).toString(), QStringLiteral("3600"));
    EXPECT_EQ(value.value(QStringLiteral("num")).toString(), QStringLiteral("5"));
    EXPECT_EQ(value.value(QStringLiteral("days")).toString(), QStringLiteral("30"));
    EXPECT_EQ(frame->findChild<QWidget *>(QStringLiteral("minGapField")), nullptr);
    EXPECT_EQ(frame->findChild<QWidget *>(QStringLiteral("dailyField")), nullptr);
    EXPECT_NE(frame->findChild<QWidget *>(QStringLiteral("startDayField")), nullptr);
    for (const char *field : {"duringField", "numField", "daysField"}) {
        const auto *line = frame->findChild<QLineEdit *>(QLatin1String(field));
        ASSERT_NE(line, nullptr) << field;
        EXPECT_EQ(line->actions().size(), 1) << field << " shows its icon";
    }

    fill(frame, QStringLiteral("https://fb.example/shop\nhttps://fb.example/shop\nhttps://fb.example/news"),
         QStringLiteral("Listen"));
    EXPECT_EQ(frame->targets().size(), 2);
    // Typed into the field as the operator would.
    auto *during = frame->findChild<QLineEdit *>(QStringLiteral("duringField"));
    during->selectAll();
    QTest::keyClicks(during, QStringLiteral("599"));
    EXPECT_EQ(frame->form().value().value(QStringLiteral("during")).toString(), QStringLiteral("599"));
    expectRefused(frame, S::minSec(600));

    set(frame, "during", QStringLiteral("3600"));
    set(frame, "days", QStringLiteral("2"));
    set(frame, "num", QStringLiteral("8"));
    const QDate first = QDate::currentDate().addDays(3);
    set(frame, "startDay", first.toString(Qt::ISODate));
    tickOnly(frame, {306});
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 2 * 15 * 2);
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(startOf(tasks.first())), QDateTime(first, QTime(9, 0)));
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(startOf(tasks.last())), QDateTime(first.addDays(1), QTime(23, 0)));
    EXPECT_EQ(configOf(tasks.first()), (QJsonObject{{"host", "https://fb.example/shop"}, {"num", 8}}));
    EXPECT_EQ(configOf(tasks.at(1)).value(QStringLiteral("host")).toString(), QStringLiteral("https://fb.example/news"));

    // More tasks than one batch job may make is refused before the job exists, with the count:
    // 2,223 links, 15 passes a day for 30 days.
    QStringList many;
    for (int i = 0; i < 2223; ++i)
        many << QStringLiteral("https://fb.example/p/%1").arg(i);
    fill(frame, many.join(QLatin1Char('\n')), QStringLiteral("Too long"));
    set(frame, "days", QStringLiteral("30"));
    expectRefused(frame, S::singleBetchTaskMax(qint64(2223) * 30 * 15, BatchRules::TaskMax));

    // Instagram listening offers no "Select personal account".
    const BatchFrame instagram(frame->spec(), QStringLiteral("DEZE_INSTAGRAM_COMMENT_LISTEN"));
    for (const QToolButton *button : instagram.findChildren<QToolButton *>())
        EXPECT_NE(button->text(), S::selPerson());
}

// Live-room comments from TikTok's page: icon rows, no like switch (every task likes); the comment
// gaps as typed; without a comment Submit is refused. On YouTube the like switch turned off.
TEST_F(CommentScreens, LiveRoomComments)
{
    BatchFrame *frame = fromTile(304, "BrowserBetchLiveCommentPage", "DEZE_TIKTOK_LIVE_COMMENT");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{304, 381}));
    EXPECT_TRUE(frame->listedIds().contains(382));
    EXPECT_EQ(frame->findChild<QWidget *>(QStringLiteral("like")), nullptr);
    fill(frame, QStringLiteral("https://tiktok.example/live/1\nhttps://tiktok.example/live/1\nHTTPS://tiktok.example/live/2"),
         QStringLiteral("Live"));
    EXPECT_EQ(frame->targets().size(), 2);
    expectRefused(frame, S::pifm());

    set(frame, "content", QStringLiteral("Hi\nWow==sep==Great"));
    set(frame, "minSec", QStringLiteral("45"));
    set(frame, "maxSec", QString());
    tickOnly(frame, {304});
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks.at(0).value(QStringLiteral("config")).toString(),
              QStringLiteral(R"({"host":"https://tiktok.example/live/1","text":"Hi\nWow","url":"","min_sec":45,"max_sec":60,"like":true})"));
    EXPECT_EQ(configOf(tasks.at(1)).value(QStringLiteral("text")).toString(), QStringLiteral("Great"));

    BatchFrame *youtube = fromJobList(QStringLiteral("DEZE_YOUTUBE_LIVE_COMMENT"));
    ASSERT_NE(youtube, nullptr);
    EXPECT_EQ(youtube->spec().screen, std::string("BrowserBetchLiveCommentPage"));
    ASSERT_NE(youtube->findChild<QWidget *>(QStringLiteral("like")), nullptr);
    fill(youtube, QStringLiteral("https://youtube.example/live/9"), QStringLiteral("YouTube live"));
    set(youtube, "content", QStringLiteral("Hello"));
    ASSERT_TRUE(flip(youtube, QStringLiteral("like")));
    const QList<QJsonObject> liked = submitted(youtube);
    ASSERT_EQ(liked.size(), 1);
    EXPECT_EQ(deviceOf(liked.first()), 371);
    EXPECT_FALSE(configOf(liked.first()).value(QStringLiteral("like")).toBool(true));
}

// Live comments copied from TikTok's page: the rooms must pair up line for line (a line without
// the scheme does not count), else nothing is sent; each target room takes its own sync room; an
// emptied duration sends 2 s (not the 1800 the field starts with) and emptied gaps 20 and 60.
TEST_F(CommentScreens, LiveCommentCopying)
{
    BatchFrame *frame = fromTile(304, "BrowserBetchSyncLiveCommentPage", "DEZE_TIKTOK_SYNC_LIVE_COMMENT");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->form().value().value(QStringLiteral("time")).toString(), QStringLiteral("1800"));
    EXPECT_EQ(frame->findChild<QWidget *>(QStringLiteral("content")), nullptr);
    fill(frame, QStringLiteral("https://tiktok.example/live/a\nhttps://tiktok.example/live/b\nhttps://tiktok.example/live/c"),
         QStringLiteral("Copy"));
    // (The editor class has no meta-object of its own, so it is told by its C++ type.)
    auto *rooms = dynamic_cast<LineNumberEdit *>(frame->findChild<QPlainTextEdit *>(QStringLiteral("syncText")));
    ASSERT_NE(rooms, nullptr) << "the synchronisation rooms are typed with their line numbers";
    EXPECT_EQ(rooms->height(), 90);
    {
        // A timer on each gap, nothing on the daily number.
        QList<qsizetype> icons;
        for (const char *field : {"minGapField", "maxGapField", "dailyField"}) {
            const auto *line = frame->findChild<QLineEdit *>(QLatin1String(field));
            icons << (line ? line->actions().size() : -1);
        }
        EXPECT_EQ(icons, (QList<qsizetype>{1, 1, 0}));
    }
    rooms->setPlainText(QStringLiteral("https://tiktok.example/live/x\ntiktok.example/live/y\nhttps://tiktok.example/live/z"));
    expectRefused(frame, S::syncHostNotMatch());

    // The paste button replaces the rooms with the clipboard's text.
    QApplication::clipboard()->setText(
        QStringLiteral("https://tiktok.example/live/x\nhttps://tiktok.example/live/y\nhttps://tiktok.example/live/z"));
    auto *paste = frame->findChild<QWidget *>(QStringLiteral("syncText_caption"))->parentWidget()->findChild<QToolButton *>();
    ASSERT_NE(paste, nullptr);
    paste->click();
    EXPECT_EQ(rooms->blockCount(), 3);
    set(frame, "time", QString());
    set(frame, "minSec", QString());
    set(frame, "maxSec", QString());
    set(frame, "runMode", QStringLiteral("all"));
    tickOnly(frame, {304, 381});
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 6) << "every pair for each of two accounts";
    QSet<QString> pairs;
    for (const QJsonObject &task : tasks) {
        const QJsonObject config = configOf(task);
        EXPECT_EQ(config.keys(), (QStringList{"host", "max_sec", "min_sec", "sync_host", "time"}));
        EXPECT_EQ(config.value(QStringLiteral("time")).toInteger(), 2);
        EXPECT_EQ(config.value(QStringLiteral("min_sec")).toInteger(), 20);
        EXPECT_EQ(config.value(QStringLiteral("max_sec")).toInteger(), 60);
        pairs.insert(QStringLiteral("%1 %2>%3").arg(deviceOf(task))
                         .arg(config.value(QStringLiteral("host")).toString().right(1),
                              config.value(QStringLiteral("sync_host")).toString().right(1)));
    }
    EXPECT_EQ(pairs, (QSet<QString>{"304 a>x", "304 b>y", "304 c>z", "381 a>x", "381 b>y", "381 c>z"}));
}

// Every commenting screen follows a language switch while it is open: each text it shows is the
// one a screen opened in that language shows, and what the operator typed stays.
TEST_F(CommentScreens, CommentScreensFollowALanguageSwitch)
{
    const Screen screens[] = {
        {"BrowserBetchCommentSinglePage", {.command = QStringLiteral("DEZE_FACEBOOK_HOME_COMMENT")}},
        {"BrowserBetchCommentSimpleSinglePage", {.command = QStringLiteral("DEZE_FACEBOOK_POST_COMMENT")}},
        {"BrowserBetchCommentListenPage", {.command = QStringLiteral("DEZE_FACEBOOK_COMMENT_LISTEN")}},
        {"BrowserBetchLiveCommentPage", {.command = QStringLiteral("DEZE_YOUTUBE_LIVE_COMMENT")}},
        {"BrowserBetchSyncLiveCommentPage", {.command = QStringLiteral("DEZE_TIKTOK_SYNC_LIVE_COMMENT")}},
        {"BrowserBetchCommentPage",
         {.command = QStringLiteral("DEZE_FACEBOOK_HOME_COMMENT"), .start = 1767225600, .end = 1767312000,
          .sourceDeviceId = 301, .sourceCmd = QStringLiteral("FACEBOOK_USER_GEO")}},
    };
    expectEachFollowsALanguageSwitch(screens);
}

// The account label filter, held open across a language switch, is titled in the new language.
TEST_F(CommentScreens, AnOpenLabelFilterFollowsALanguageSwitch)
{
    BatchFrame *frame = fromTile(301, "BrowserBetchCommentSinglePage", "DEZE_FACEBOOK_HOME_COMMENT");
    ASSERT_NE(frame, nullptr);
    frame->chooser()->openLabelFilter();
    auto *popup = frame->chooser()->findChild<ChoicePopup *>();
    ASSERT_NE(popup, nullptr);
    const auto *title = popup->findChild<QLabel *>(QStringLiteral("PickerTitle"));
    ASSERT_NE(title, nullptr);
    MvTest::afterEachSwitch([&] {
        EXPECT_EQ(title->text(), S::label());
        EXPECT_EQ(popup->searchField()->placeholderText(), S::searchKey());
    });
    popup->close();
}

} // namespace
