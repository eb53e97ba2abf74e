// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The publishing screens against the stand-in: opened with what the create control of their
// batch-job lists hands them, filled through their controls, submitted, and what reached
// /common/betch_task checked. One opens from its job list through the real start-up.
#include "batch_frame_fixture.h"
#include "batch_screen_fixture.h"
#include "kit/form/form_state.h"
#include "kit/pick/picker_field.h"
#include "kit/widgets/line_number_edit.h"
#include "language_switch.h"
#include "model/browser_model.h"
#include "page/batch/batch_pages.h"
#include "page/batch/batch_targets.h"
#include "page/routes/navigation.h"
#include "page/timer/timer_task_list_page.h"
#include "picker_answers.h"
#include "toast_log.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The accounts on the stand-in and, after the sign-in, in the client's box, on either fixture.
template<typename Fixture>
class PublishFixture : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Standin::Server &server = this->backEnd();
        // Two Facebook accounts (one a public homepage), two Pinterest accounts, a VK and a Reddit
        // account, on the stand-in too so that a synchronisation keeps them.
        for (const auto &[id, target, pub] : {std::tuple<qint64, qint64, bool>{305, 2, true}, {501, 15, false},
                                              {502, 15, false}, {601, 12, false}, {701, 8, false}})
            server.state().tables[QStringLiteral("browsers")] << QJsonObject{
                {QStringLiteral("id"), id},         {QStringLiteral("uid"), 1001},
                {QStringLiteral("uuid"), QStringLiteral("b-%1").arg(id)}, {QStringLiteral("target"), target},
                {QStringLiteral("pub_page"), pub},  {QStringLiteral("name"), QStringLiteral("Device %1").arg(id)},
                {QStringLiteral("nick"), QStringLiteral("Account %1").arg(id)}};
        ASSERT_NO_FATAL_FAILURE(this->signIn());
        QList<qint64> ids;
        const auto put = [&](qint64 id, qint64 target, bool pub) {
            BrowserModel b;
            b.id = id;
            b.uuid = QStringLiteral("b-%1").arg(id);
            b.name = QStringLiteral("Device %1").arg(id);
            b.nick = QStringLiteral("Account %1").arg(id);
            b.target = target;
            b.pubPage = pub;
            MvTest::store().browser->putRecord(QString::number(id), b);
            ids << id;
        };
        put(301, 2, false);
        put(305, 2, true);
        put(501, 15, false);
        put(502, 15, false);
        put(601, 12, false);
        put(701, 8, false);
        Settings::browserIds.set(ids);
        this->watchToasts();
    }

    void TearDown() override
    {
        answers.reset();
        Fixture::TearDown();
    }

    // The screen the create control of a command's batch-job list opens, once its kind is loaded.
    BatchFrame *openFromList(const QString &command)
    {
        BatchFrame *frame = this->fromJobList(command);
        EXPECT_TRUE(frame && frame->command() == command) << command.toStdString();
        if (frame) // the stand-in, as the back-end, takes no batch job without a name
            frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(command.toLower());
        return frame;
    }

    static FileModel file(qint64 id, const char *md5)
    {
        return Fixture::libraryFile(id, QStringLiteral("f%1.png").arg(id), QLatin1String(md5));
    }

    // Chooses files in the screen's picker of that name.
    void pick(BatchFrame *frame, const QString &picker, const QList<FileModel> &files)
    {
        // The form names the row's box after the field too; the picker is the innermost of them.
        const QList<QWidget *> named = frame->findChildren<QWidget *>(picker);
        ASSERT_FALSE(named.isEmpty()) << picker.toStdString();
        QWidget *inner = named.first();
        for (QWidget *w : named)
            if (inner->isAncestorOf(w))
                inner = w;
        auto *field = static_cast<PickerField *>(inner);
        if (!answers)
            answers = std::make_unique<MvTest::PickerAnswers<FileModel>>(); // once the app is up
        answers->next = files;
        field->addButton()->click();
        ASSERT_TRUE(this->waitUntil([&] { return field->chips().size() == files.size(); }));
    }

    BatchSubmit::Result submitted(BatchFrame *frame)
    {
        this->backEnd().clearRequests();
        return MvTest::waitTask(frame->submit());
    }

    std::unique_ptr<MvTest::PickerAnswers<FileModel>> answers;
};

// The screens built from their rows, without the start-up.
using PublishScreens = PublishFixture<BatchTest::FrameFixture>;
// The screens reached from their job lists through the real start-up.
using PublishStartUp = PublishFixture<BatchTest::ScreenFixture>;

// Posts of a Facebook reel command: every account ticked at opening, public homepages too, the
// two selection buttons; one post per piece of the text, dealt in runs over the accounts.
TEST_F(PublishStartUp, PostsFromTheJobList)
{
    BatchFrame *frame = openFromList(QStringLiteral("DEZE_FACEBOOK_POST_REEL"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("BrowserBetchPostPage"));
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{301, 305}));
    EXPECT_EQ(frame->form().value().value(QStringLiteral("minGap")).toString(), QStringLiteral("3600"));
    EXPECT_EQ(frame->form().value().value(QStringLiteral("daily")).toString(), QStringLiteral("3"));
    EXPECT_FALSE(frame->form().value().contains(QStringLiteral("attachNum"))) << "shown for X posts only";
    bool both = false;
    for (QToolButton *b : frame->findChildren<QToolButton *>())
        both |= b->text() == S::selPubPage() && b->isVisible();
    EXPECT_TRUE(both);
    frame->selectPubPages();
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{305}));
    frame->setSelectAll(true);

    EXPECT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Refused) << "neither text nor file";
    EXPECT_FALSE(jobAdded());
    EXPECT_EQ(toasts.texts.last(), S::pifm());

    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("a==sep==b==sep==c"));
    frame->form().state->setValue(QStringLiteral("daily"), QStringLiteral("abc"));
    const BatchSubmit::Result result = submitted(frame);
    ASSERT_EQ(result.outcome, BatchSubmit::Outcome::Done) << result.message.toStdString();
    const QList<QJsonObject> tasks = postedTasks();
    ASSERT_EQ(tasks.size(), 3);
    QStringList got;
    for (const QJsonObject &t : tasks)
        got << QStringLiteral("%1:%2").arg(t.value(QStringLiteral("device_id")).toInteger()).arg(configOf(t).value(QStringLiteral("text")).toString());
    const QList<qint64> order = frame->listedIds();
    ASSERT_EQ(order.size(), 2);
    EXPECT_EQ(got, (QStringList{QStringLiteral("%1:a").arg(order[0]), QStringLiteral("%1:b").arg(order[0]),
                                QStringLiteral("%1:c").arg(order[1])}))
        << "in runs, in the listed order";

    // No account ticked: nothing would be queued, so no job is made.
    frame->setSelectAll(false);
    EXPECT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Refused);
    EXPECT_FALSE(jobAdded());
}

// VK posts as short videos carry "clip" "1"; the files rotate over the posts.
TEST_F(PublishScreens, VkShortVideos)
{
    BatchFrame *frame = openFromList(QStringLiteral("DEZE_VK_POST"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->listedIds(), QList<qint64>{601});
    pick(frame, QStringLiteral("files"), {file(1, "aa"), file(2, "bb")});
    ASSERT_TRUE(flip(frame, QStringLiteral("vkclip")));
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("x==sep==y==sep==z"));
    ASSERT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Done);
    QStringList urls;
    for (const QJsonObject &t : postedTasks()) {
        EXPECT_EQ(configOf(t).value(QStringLiteral("clip")).toString(), QStringLiteral("1"));
        urls << configOf(t).value(QStringLiteral("url")).toString();
    }
    EXPECT_EQ(urls, (QStringList{QStringLiteral("aa"), QStringLiteral("bb"), QStringLiteral("aa")}));
}

// Pins: the three texts under the text mark; one pin per chosen file, dealt in runs over the
// accounts, the title variants in turn; without a file nothing is made.
TEST_F(PublishScreens, PinsFromTheJobList)
{
    BatchFrame *frame = openFromList(QStringLiteral("DEZE_PINTEREST_POST"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("BrowserBetchPinterestPostPage"));
    EXPECT_EQ(frame->listedIds(), (QList<qint64>{501, 502}));
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{501, 502}));
    for (const char *text : {"title", "desc", "link"})
        EXPECT_NE(frame->findChild<QLabel *>(QLatin1String(text) + QStringLiteral("_mark")), nullptr)
            << "the text mark inside " << text;
    frame->form().state->setValue(QStringLiteral("title"), QStringLiteral("T1==sep==T2"));
    EXPECT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Refused);
    EXPECT_FALSE(jobAdded());

    pick(frame, QStringLiteral("files"), {file(1, "f1"), file(2, "f2"), file(3, "f3")});
    ASSERT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Done);
    QStringList got;
    for (const QJsonObject &t : postedTasks()) {
        const QJsonObject c = configOf(t);
        got << QStringLiteral("%1:%2:%3:%4").arg(t.value(QStringLiteral("device_id")).toInteger())
                   .arg(c.value(QStringLiteral("title")).toString(), c.value(QStringLiteral("url")).toString(),
                        c.value(QStringLiteral("desc")).toString());
    }
    EXPECT_EQ(got, (QStringList{QStringLiteral("501:T1:f1:"), QStringLiteral("501:T2:f2:"), QStringLiteral("502:T1:f3:")}));
}

// Posts with a position: blank pieces make no post, the positions rotate; a text of blanks with
// files passes the form but would queue nothing, so it is refused.
TEST_F(PublishScreens, PositionPosts)
{
    BatchFrame *frame = openFromList(QStringLiteral("DEZE_FACEBOOK_POST"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("BrowserBetchPostPositionPage"));
    EXPECT_NE(frame->findChild<QLabel *>(QStringLiteral("position_mark")), nullptr) << "the map inside the position";
    frame->setSelectAll(false);
    frame->setTicked(301, true);
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("one==sep== ==sep==two==sep==three"));
    frame->form().state->setValue(QStringLiteral("position"), QStringLiteral("X==sep==Y"));
    ASSERT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Done);
    QStringList got;
    for (const QJsonObject &t : postedTasks())
        got << configOf(t).value(QStringLiteral("text")).toString() + QLatin1Char('@')
                   + configOf(t).value(QStringLiteral("position")).toString();
    EXPECT_EQ(got, (QStringList{QStringLiteral("one@X"), QStringLiteral("two@Y"), QStringLiteral("three@X")}));

    pick(frame, QStringLiteral("files"), {file(1, "f1")});
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("  "));
    EXPECT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Refused);
    EXPECT_FALSE(jobAdded());
}

// Reddit posts: the title, the community and the name are required; the titles rotate over the
// distinct variants while repeats count as posts. The community stands under the job name, outside
// the scrolling part.
TEST_F(PublishScreens, RedditPosts)
{
    BatchFrame *frame = openFromList(QStringLiteral("DEZE_REDDIT_POST"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("BrowserBetchRedditPostPage"));
    auto *community = frame->findChild<QLineEdit *>(QStringLiteral("community"));
    auto *name = frame->findChild<QLineEdit *>(QStringLiteral("jobName"));
    ASSERT_TRUE(community && name);
    bool scrolled = false;
    for (QWidget *w = community; w && w != frame; w = w->parentWidget())
        scrolled = scrolled || qobject_cast<QScrollArea *>(w) != nullptr;
    EXPECT_FALSE(scrolled);
    EXPECT_GT(community->mapTo(frame, QPoint()).y(), name->mapTo(frame, QPoint()).y());
    EXPECT_EQ(frame->findChild<QLabel *>(QStringLiteral("community_caption"))->text(), S::groupUrl());
    frame->form().state->setValue(QStringLiteral("title"), QStringLiteral("A==sep==A==sep==B"));
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("first==sep==second"));
    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Reddit"));
    EXPECT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Refused) << "no community";
    frame->headForm().state->setValue(QStringLiteral("community"), QStringLiteral(" r/bikes "));
    frame->form().state->setValue(QStringLiteral("ptype"), QStringLiteral("LINK"));
    ASSERT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Done);
    QStringList got;
    for (const QJsonObject &t : postedTasks()) {
        const QJsonObject c = configOf(t);
        EXPECT_EQ(c.value(QStringLiteral("ptype")).toString(), QStringLiteral("LINK"));
        EXPECT_EQ(c.value(QStringLiteral("group")).toString(), QStringLiteral("r/bikes"));
        got << c.value(QStringLiteral("title")).toString() + QLatin1Char(':') + c.value(QStringLiteral("content")).toString();
    }
    EXPECT_EQ(got, (QStringList{QStringLiteral("A:first"), QStringLiteral("B:second"), QStringLiteral("A:first")}));

    // The calendar opens on the typed start day, and not at all while the text is no date.
    auto *startDay = frame->findChild<QLineEdit *>(QStringLiteral("startDayField"));
    ASSERT_NE(startDay, nullptr);
    QToolButton *calendar = startDay->parentWidget()->findChild<QToolButton *>();
    ASSERT_NE(calendar, nullptr);
    const auto shownCalendar = [frame]() -> QCalendarWidget * {
        for (QCalendarWidget *c : frame->findChildren<QCalendarWidget *>())
            if (c->isVisible())
                return c;
        return nullptr;
    };
    startDay->setText(QStringLiteral("next week"));
    calendar->click();
    EXPECT_EQ(shownCalendar(), nullptr);
    startDay->setText(QStringLiteral("2027-03-04"));
    calendar->click();
    QCalendarWidget *picker = shownCalendar();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->selectedDate(), QDate(2027, 3, 4));
    MvTest::expectLocaleFollowsASwitch(picker);
    picker->close();
}

// Page creation: each list in a line-numbered editor; the lists must line up; three pages on the first of the ticked accounts' runs.
TEST_F(PublishScreens, PageCreation)
{
    BatchFrame *frame = openFromList(QStringLiteral("DEZE_FACEBOOK_PAGE_CREATE"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("BrowserBetchPageCreatePage"));
    EXPECT_TRUE(frame->ticked().isEmpty()) << "nothing ticked at opening";
    for (const char *list : {"names", "cates", "signs", "websites", "emails"}) {
        const auto *editor = frame->findChild<LineNumberEdit *>(QLatin1String(list));
        ASSERT_NE(editor, nullptr) << list;
        EXPECT_EQ(editor->height(), 120) << list;
        EXPECT_EQ(editor->placeholderText(), S::dataMut()) << list;
    }
    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Pages"));
    frame->setTicked(301, true);
    frame->form().state->setValue(QStringLiteral("names"), QStringLiteral("Shop A\nShop B||Shop C\n"));
    frame->form().state->setValue(QStringLiteral("cates"), QStringLiteral("Retail\r\nRetail\nFood"));
    pick(frame, QStringLiteral("avatars"), {file(1, "a1"), file(2, "a2"), file(3, "a3")});
    frame->form().state->setValue(QStringLiteral("signs"), QStringLiteral("only one"));
    EXPECT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Refused);
    EXPECT_EQ(toasts.texts.last(), S::numNotMatch());
    frame->form().state->setValue(QStringLiteral("signs"), QString());
    ASSERT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Done);
    QStringList got;
    for (const QJsonObject &t : postedTasks()) {
        const QJsonObject c = configOf(t);
        EXPECT_EQ(c.value(QStringLiteral("cover")).toString(), QString());
        got << c.value(QStringLiteral("name")).toString() + QLatin1Char('/') + c.value(QStringLiteral("cate")).toString()
                   + QLatin1Char('/') + c.value(QStringLiteral("avatar")).toString();
    }
    EXPECT_EQ(got, (QStringList{QStringLiteral("Shop A/Retail/a1"), QStringLiteral("Shop B/Retail/a2"),
                                QStringLiteral("Shop C/Food/a3")}));
}

class GroupScreens : public PublishScreens
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PublishScreens::SetUp());
        QList<QJsonObject> &groups = backEnd().state().tables[QStringLiteral("fb_groups")];
        groups.clear();
        const auto group = [](qint64 id, qint64 device, const char *gid, const char *name, const char *tag) {
            return QJsonObject{{"id", id},          {"uid", 1001}, {"device_id", device}, {"name", name},
                               {"group_id", gid},   {"avatar", ""}, {"at", 1767225600},   {"tag", tag}};
        };
        // Group 200 is held by both accounts; the second account's record comes first.
        groups << group(11, 305, "200", "Bikes", "vip") << group(12, 301, "100", "Garden", "")
               << group(13, 301, "200", "Bikes", "vip") << group(14, 301, "300", "Books", "");
    }

    QStringList listed(BatchTargetList *list)
    {
        QStringList out;
        for (const Batch::OwnTarget &t : list->targets())
            out << t.key;
        return out;
    }
};

// Shares: the job name above the links; the first record of each group ticked, the label menu
// and "Cancel", duplicates removed; every ticked group gets every link (repeats kept), by the
// group's account.
TEST_F(GroupScreens, ShareLinksIntoGroups)
{
    BatchFrame *frame = openFromList(QStringLiteral("DEZE_FACEBOOK_SHARE_GROUP"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("BrowserBetchShareGroupPage"));
    const auto top = [frame](const char *name) {
        const QWidget *w = frame->findChild<QWidget *>(QLatin1String(name));
        return w ? w->mapTo(frame, QPoint()).y() : -1;
    };
    EXPECT_LT(top("targetCount"), top("jobName"));
    EXPECT_LT(top("jobName"), top("targetEditor"));
    const auto scrolls = [frame](const char *name) {
        for (const QWidget *w = frame->findChild<QWidget *>(QLatin1String(name)); w && w != frame; w = w->parentWidget())
            if (qobject_cast<const QScrollArea *>(w))
                return true;
        return false;
    };
    EXPECT_TRUE(scrolls("targetEditor")) << "the links scroll with the form";
    EXPECT_TRUE(scrolls("content"));
    EXPECT_FALSE(scrolls("jobName"));
    EXPECT_FALSE(scrolls("targetCount"));
    BatchTargetList *groups = frame->ownList();
    ASSERT_TRUE(waitUntil([&] { return groups->loaded(); }));
    EXPECT_EQ(listed(groups), (QStringList{"12", "11", "13", "14"})) << "sorted by group id, stable";
    EXPECT_EQ(groups->ticked(), (QSet<QString>{"12", "11", "14"}));
    EXPECT_EQ(groups->tags(), QStringList{"vip"});
    groups->chooseTag(QStringLiteral("vip"));
    EXPECT_EQ(groups->ticked(), (QSet<QString>{"11", "13"}));
    groups->chooseTag(QString());
    EXPECT_TRUE(groups->ticked().isEmpty()) << "Cancel";
    MvTest::waitTask(groups->chooseMode(QStringLiteral("1")));
    EXPECT_EQ(listed(groups), (QStringList{"12", "11", "14"})) << "the record received first stays";

    frame->findChild<QPlainTextEdit *>(QStringLiteral("targetEditor"))
        ->setPlainText(QStringLiteral("https://fb.example/p/1\r\n https://fb.example/p/2\nhttps://fb.example/p/1\nftp://x"));
    EXPECT_EQ(frame->targets().size(), 2);
    groups->setSelectAll(false);
    groups->setTicked(QStringLiteral("12"), true);
    groups->setTicked(QStringLiteral("11"), true);
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("look==sep==see"));
    frame->form().state->setValue(QStringLiteral("daily"), QStringLiteral("x"));
    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->clear();
    EXPECT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Refused) << "no job name";
    EXPECT_FALSE(jobAdded());
    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Shares"));
    ASSERT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Done);
    QStringList got;
    for (const QJsonObject &t : postedTasks()) {
        const QJsonObject c = configOf(t);
        got << QStringLiteral("%1 %2 %3 %4").arg(t.value(QStringLiteral("device_id")).toInteger())
                   .arg(c.value(QStringLiteral("name")).toString(), c.value(QStringLiteral("host")).toString(),
                        c.value(QStringLiteral("text")).toString());
    }
    EXPECT_EQ(got, (QStringList{QStringLiteral("301 Garden|100 https://fb.example/p/1 look"),
                                QStringLiteral("301 Garden|100 https://fb.example/p/1 see"),
                                QStringLiteral("305 Bikes|200 https://fb.example/p/1 look"),
                                QStringLiteral("305 Bikes|200 https://fb.example/p/1 see")}));
}

// Group posts: "once" deals the posts over the ticked groups (files per post 0 taken as 1), "all"
// gives each group one; no ticked group and no text nor file are refused before any job exists.
TEST_F(GroupScreens, PostsIntoGroups)
{
    BatchFrame *frame = openFromList(QStringLiteral("DEZE_FACEBOOK_GROUP_POST"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("BrowserBetchGroupPostPositionPage"));
    BatchTargetList *groups = frame->ownList();
    ASSERT_TRUE(waitUntil([&] { return groups->loaded(); }));
    groups->setSelectAll(false);
    EXPECT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Refused);
    groups->setTicked(QStringLiteral("12"), true);
    groups->setTicked(QStringLiteral("11"), true);
    EXPECT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Refused) << "neither text nor file";
    EXPECT_FALSE(jobAdded());

    pick(frame, QStringLiteral("files"), {file(1, "f1"), file(2, "f2"), file(3, "f3")});
    frame->form().state->setValue(QStringLiteral("attachNum"), QStringLiteral("0"));
    ASSERT_TRUE(flip(frame, QStringLiteral("anny")));
    ASSERT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Done);
    QStringList got;
    for (const QJsonObject &t : postedTasks()) {
        const QJsonObject c = configOf(t);
        EXPECT_TRUE(c.value(QStringLiteral("annoy")).toBool());
        got << c.value(QStringLiteral("host")).toString() + QLatin1Char(' ') + c.value(QStringLiteral("url")).toString();
    }
    got.sort(); // posted account by account
    EXPECT_EQ(got.join(QLatin1Char('|')).toStdString(),
              "https://www.facebook.com/groups/100 f1|https://www.facebook.com/groups/100 f3|"
              "https://www.facebook.com/groups/200 f2")
        << "the posts in turn over the two groups, one file each";

    frame->form().state->setValue(QStringLiteral("runMode"), QStringLiteral("all"));
    ASSERT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Done);
    EXPECT_EQ(postedTasks().size(), 2);
}

// Every publishing screen follows a language switch while it is open: each text it shows is the
// one a screen opened in that language shows, and what the operator typed stays.
TEST_F(PublishScreens, PublishingScreensFollowALanguageSwitch)
{
    const Screen screens[] = {
        {"BrowserBetchPostPage", {.command = QStringLiteral("DEZE_FACEBOOK_POST_REEL")}},
        {"BrowserBetchPostPositionPage", {.command = QStringLiteral("DEZE_FACEBOOK_POST")}},
        {"BrowserBetchRedditPostPage", {.command = QStringLiteral("DEZE_REDDIT_POST")}},
        {"BrowserBetchPinterestPostPage", {.command = QStringLiteral("DEZE_PINTEREST_POST")}},
        {"BrowserBetchPageCreatePage", {.command = QStringLiteral("DEZE_FACEBOOK_PAGE_CREATE")}},
        {"BrowserBetchGroupPostPositionPage", {.command = QStringLiteral("DEZE_FACEBOOK_GROUP_POST")}},
        {"BrowserBetchShareGroupPage", {.command = QStringLiteral("DEZE_FACEBOOK_SHARE_GROUP")}},
    };
    expectEachFollowsALanguageSwitch(screens);
}

} // namespace
