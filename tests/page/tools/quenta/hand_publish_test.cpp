// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Hand publishing of listings through the real start-up against the stand-in: opened from the
// listing box with ticked listings, submitted, and what reached /common/betch_task checked.
#include "kit/form/form_state.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "page/batch/batch_pages.h"
#include "page/batch/batch_targets.h"
#include "page/routes/navigation.h"
#include "page/routes/router.h"
#include "page/tools/ai/ai_widgets.h"
#include "page/tools/quenta/quenta_data_box_page.h"
#include "quenta_fixture.h"

#include <generated/l10n.h>

#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class HandPublish : public QuentaTest::QuentaFixture
{
protected:
    BatchFrame *openFromBox(const QString &action, const QList<qint64> &ticked)
    {
        Navigation::go(QStringLiteral("/ai/quenta_data"));
        QuentaDataBoxPage *box = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (box = view->findChild<QuentaDataBoxPage *>()) && box->isVisible(); }));
        if (!box)
            return nullptr;
        for (qint64 id : ticked)
            box->setSelected(id, true);
        box->findChild<QPushButton *>(action)->click();
        BatchFrame *frame = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            for (BatchFrame *f : view->findChildren<BatchFrame *>())
                if (f->isVisible() && f->kindLoaded())
                    frame = f;
            return frame != nullptr;
        }));
        if (frame)
            frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("listings"));
        return frame;
    }

    BatchSubmit::Result submitted(BatchFrame *frame)
    {
        server.clearRequests();
        return MvTest::waitTask(frame->submit());
    }
    bool jobAdded() const { return jobsAdded() > 0; }
};

// The four auto actions carry the robot of the shipped Material Icons font, the hand actions their
// post glyph.
TEST_F(HandPublish, TheAutoActionsShowARobot)
{
    EXPECT_TRUE(QFontMetrics(Icons::material(16)).inFontUcs4(AiGlyphs::Robot.code));
    Navigation::go(QStringLiteral("/ai/quenta_data"));
    QuentaDataBoxPage *box = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (box = view->findChild<QuentaDataBoxPage *>()) && box->isVisible(); }));
    const auto image = [](const QIcon &icon) { return icon.pixmap(12, 12).toImage(); };
    const QImage robot = image(AiGlyphs::icon(AiGlyphs::Robot, 12, Theme::Primary));
    EXPECT_NE(robot, image(Icons::faIcon(0xF086, 12, Theme::Primary))) << "not the comments glyph";
    for (const char *name : {"quenta_InsAuto", "quenta_XAuto", "quenta_FBAuto", "quenta_FBGroupAuto"}) {
        SCOPED_TRACE(name);
        auto *button = box->findChild<QPushButton *>(QLatin1String(name));
        ASSERT_TRUE(button);
        EXPECT_EQ(image(button->icon()), robot);
    }
    EXPECT_NE(image(box->findChild<QPushButton *>(QStringLiteral("quenta_InsHand"))->icon()), robot);
}

TEST_F(HandPublish, EveryTickedAccountPostsEveryListing)
{
    BatchFrame *frame = openFromBox(QStringLiteral("quenta_FBHand"), {30, 12, 7});
    ASSERT_TRUE(frame);
    EXPECT_EQ(Navigation::router()->location(), "/ai/quenta_data/hand_puiblish/30,12,7/DEZE_FACEBOOK_POST");
    EXPECT_EQ(frame->spec().screen, std::string("QuentaHandPublishPage"));
    // The position: one line with its map sign, as on the group page.
    const QList<FormSection> own = frame->spec().own.sections(0, QStringLiteral("DEZE_FACEBOOK_POST"));
    ASSERT_EQ(own.size(), 1);
    EXPECT_FALSE(own.first().title) << "no heading over it";
    ASSERT_EQ(own.first().rows.size(), 1);
    EXPECT_EQ(own.first().rows.first().id, QStringLiteral("position"));
    EXPECT_EQ(own.first().rows.first().mark.glyph, Icons::Fa::Map);
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{301, 302})) << "the Facebook accounts, all ticked";
    EXPECT_EQ(frame->form().value().value("minGap").toString(), "3600");
    frame->form().state->setValue("position", "Old Town");
    frame->form().state->setValue("minGap", "5000");
    frame->form().state->setValue("maxGap", "100");
    const BatchSubmit::Result result = submitted(frame);
    ASSERT_EQ(result.outcome, BatchSubmit::Outcome::Done) << result.message.toStdString();
    const QList<QJsonObject> tasks = postedTasks();
    ASSERT_EQ(tasks.size(), 6) << "two accounts, three listings";
    QStringList got;
    for (const QJsonObject &task : tasks) {
        const QJsonObject config = QJsonDocument::fromJson(task.value("config").toString().toUtf8()).object();
        EXPECT_EQ(config.value("position").toString(), "Old Town");
        got << QStringLiteral("%1:%2:%3").arg(task.value("device_id").toInteger()).arg(config.value("text").toString(),
                                                                                         config.value("url").toString());
    }
    // per account in the listed order, the listings in ascending Id order; media: images, else videos
    QStringList expected;
    for (qint64 device : frame->listedIds())
        for (const char *post : {"Listing 7:i1,i2", "Listing 12:v2,v3", "Listing 30:"})
            expected << QStringLiteral("%1:%2").arg(device).arg(QLatin1String(post));
    EXPECT_EQ(got, expected);
    // the gaps: the smaller of the two, so exactly 100 s between one account's posts
    EXPECT_EQ(tasks.at(1).value("next_start_at").toInteger() - tasks.at(0).value("next_start_at").toInteger(), 100);

    // The interval texts may carry a sign and "0x": 0x64 is 100 s, not the fall-back of 1500.
    frame->form().state->setValue("minGap", " +5000");
    frame->form().state->setValue("maxGap", "0x64");
    ASSERT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Done);
    const QList<QJsonObject> again = postedTasks();
    ASSERT_EQ(again.size(), 6);
    EXPECT_EQ(again.at(1).value("next_start_at").toInteger() - again.at(0).value("next_start_at").toInteger(), 100);
}

TEST_F(HandPublish, XHasNoPositionAndUnknownListingsMakeNoJob)
{
    BatchFrame *frame = openFromBox(QStringLiteral("quenta_XHand"), {7});
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->form().value().contains("position"));
    EXPECT_EQ(frame->ticked(), QSet<qint64>{501});
    ASSERT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Done);
    ASSERT_EQ(postedTasks().size(), 1);

    Boxes::quentaData().remove(7);
    EXPECT_EQ(submitted(frame).outcome, BatchSubmit::Outcome::Refused) << "the listing is gone";
    EXPECT_FALSE(jobAdded());
    EXPECT_EQ(toasts.texts.last(), S::pifm());
}

// The ticked keys of the group list, in list order.
QStringList tickedKeys(const BatchTargetList *list)
{
    QStringList out;
    for (const Batch::OwnTarget &t : list->picked())
        out << t.key;
    return out;
}

QStringList listedKeys(const BatchTargetList *list)
{
    QStringList out;
    for (const Batch::OwnTarget &t : list->targets())
        out << t.key;
    return out;
}

class HandPublishGroup : public HandPublish
{
protected:
    BatchFrame *openGroups(const QList<qint64> &ticked)
    {
        BatchFrame *frame = openFromBox(QStringLiteral("quenta_FBGroupHand"), ticked);
        if (frame) {
            EXPECT_TRUE(waitUntil([&] { return frame->ownList() && frame->ownList()->loaded(); }));
        }
        return frame;
    }
    static QLineEdit *field(BatchFrame *frame, const char *name) { return frame->findChild<QLineEdit *>(QLatin1String(name)); }
    static QJsonObject configOf(const QJsonObject &task)
    {
        return QJsonDocument::fromJson(task.value("config").toString().toUtf8()).object();
    }
};

TEST_F(HandPublishGroup, EveryTickedGroupGetsEveryListingByItsAccount)
{
    BatchFrame *frame = openGroups({12, 7});
    ASSERT_TRUE(frame);
    EXPECT_EQ(Navigation::router()->location(), "/ai/quenta_data/hand_puiblish_group/12,7");
    EXPECT_EQ(frame->objectName(), "QuentaHandPublishGroupPage");
    EXPECT_EQ(frame->titleText(), "Facebook group posts - " + S::genBetchTask());
    BatchTargetList *list = frame->ownList();
    // The groups of the company's accounts sorted by group id as texts; of the two records of
    // group "a" only the first is ticked.
    EXPECT_EQ(listedKeys(list), (QStringList{"5", "6", "2", "3", "1"}));
    EXPECT_EQ(tickedKeys(list), (QStringList{"5", "6", "2", "1"}));
    EXPECT_EQ(list->targets().last().subtitle, "Device 301");
    EXPECT_EQ(list->tags(), (QStringList{"Sea", "Homes"}));
    EXPECT_EQ(list->findChild<QLabel *>("tickedBadge")->text(), "4");
    EXPECT_EQ(field(frame, "minGapField")->text(), "600");
    EXPECT_EQ(field(frame, "maxGapField")->text(), "1800");
    EXPECT_EQ(field(frame, "dailyField")->text(), "5");

    type(field(frame, "jobName"), "groups");
    type(field(frame, "position"), "Old Town");
    // Texts that are no whole numbers fall back to 600, 1500 and 20; a daily count of 2 here,
    // written in hexadecimal.
    type(field(frame, "minGapField"), "abc");
    type(field(frame, "maxGapField"), "");
    type(field(frame, "dailyField"), "0x2");
    server.clearRequests();
    QSignalSpy done(frame, &BatchFrame::submitted);
    auto *submit = frame->findChild<QToolButton *>("submitButton");
    QTest::mouseClick(submit, Qt::LeftButton);
    EXPECT_FALSE(submit->isEnabled()) << "off while the first press runs";
    QTest::mouseClick(submit, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return done.count() == 1; }));
    EXPECT_TRUE(submit->isEnabled());
    EXPECT_EQ(toasts.texts.last(), S::success());

    ASSERT_EQ(jobsAdded(), 1) << "a double press makes one batch job";
    const QJsonObject job = QJsonDocument::fromJson(server.requestsTo("/b/task/time_task/add").first().body).object();
    EXPECT_EQ(job.value("name").toString(), "groups");
    EXPECT_EQ(job.value("task_id").toInteger(), 4318);
    const QList<QJsonObject> tasks = postedTasks();
    ASSERT_EQ(tasks.size(), 8) << "four groups, two listings";
    QMap<qint64, QStringList> byAccount; // each account's posts in the order they run
    for (const QJsonObject &task : tasks) {
        const QJsonObject config = configOf(task);
        EXPECT_EQ(config.keys(), (QStringList{"host", "position", "text", "url"}));
        EXPECT_EQ(config.value("position").toString(), "Old Town");
        EXPECT_EQ(task.value("task_cmd").toString(), "DEZE_FACEBOOK_GROUP_POST");
        EXPECT_EQ(task.value("remark").toString(), "Facebook group posts");
        EXPECT_EQ(task.value("target").toInteger(), 2);
        byAccount[task.value("device_id").toInteger()]
            << QStringLiteral("%1 %2 %3")
                   .arg(config.value("host").toString().remove("https://www.facebook.com/groups/"),
                        config.value("text").toString(), config.value("url").toString());
    }
    EXPECT_EQ(byAccount.value(301), (QStringList{"a Listing 7 i1,i2", "a Listing 12 v2,v3", "b Listing 7 i1,i2",
                                                 "b Listing 12 v2,v3"}));
    EXPECT_EQ(byAccount.value(302), (QStringList{"10 Listing 7 i1,i2", "10 Listing 12 v2,v3", "9 Listing 7 i1,i2",
                                                 "9 Listing 12 v2,v3"}));
    EXPECT_EQ(configOf(tasks.first()).value("host").toString().left(32), "https://www.facebook.com/groups/");

    // Account 302's four posts: 600 to 1499 s apart within a day, at most two a day; a post past the
    // day's two, or past its end (a job submitted late in the evening), starts at 00:00:01 of the
    // next day. Whatever the hour of the run, the four posts span more than one day.
    QList<QDateTime> starts;
    for (const QJsonObject &task : tasks)
        if (task.value("device_id").toInteger() == 302)
            starts << QDateTime::fromSecsSinceEpoch(task.value("next_start_at").toInteger());
    ASSERT_EQ(starts.size(), 4);
    QMap<QDate, int> perDay;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        ++perDay[starts.at(i).date()];
        if (i == 0)
            continue;
        const qint64 gap = starts.at(i - 1).secsTo(starts.at(i));
        const bool sameDay = starts.at(i).date() == starts.at(i - 1).date() && gap >= 600 && gap < 1500;
        const bool nextDay = starts.at(i).date() == starts.at(i - 1).date().addDays(1) && starts.at(i).time() == QTime(0, 0, 1);
        EXPECT_TRUE(sameDay || nextDay) << "post " << i << " " << gap << " s after the one before";
    }
    for (const int posts : std::as_const(perDay))
        EXPECT_LE(posts, 2);
    EXPECT_GE(perDay.size(), 2);
}

TEST_F(HandPublishGroup, FiltersTagsAndEmptyJobs)
{
    BatchFrame *frame = openGroups({7});
    ASSERT_TRUE(frame);
    BatchTargetList *list = frame->ownList();
    // "Remove duplicates": the later record of group "a" goes; every group then ticked.
    QTest::mouseClick(list->findChild<QToolButton *>("mode_1"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return listedKeys(list).size() == 4; }));
    EXPECT_EQ(tickedKeys(list), (QStringList{"5", "6", "2", "1"}));

    // A tag ticks exactly its groups; a load after it brings the first ticks back, the tag shown.
    chooseInMenu(list, "tagButton", "Homes");
    EXPECT_EQ(tickedKeys(list), QStringList{"1"});
    // The account label: only the groups of the accounts with that label.
    chooseFilter(list, {"Team 1"});
    ASSERT_TRUE(waitUntil([&] { return listedKeys(list) == QStringList{"2", "1"}; }));
    EXPECT_EQ(tickedKeys(list), (QStringList{"2", "1"}));
    EXPECT_EQ(list->findChild<QToolButton *>("tagButton")->text(), "Homes");

    // "Cancel" leaves no group: refused before anything is created.
    chooseInMenu(list, "tagButton", S::cancel());
    EXPECT_TRUE(list->picked().isEmpty());
    server.clearRequests();
    EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused);
    EXPECT_EQ(toasts.texts.last(), S::pifm());

    // Groups ticked again, but the chosen listing is gone: refused too.
    list->setSelectAll(true);
    Boxes::quentaData().remove(7);
    EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused);
    EXPECT_EQ(jobsAdded(), 0);
    EXPECT_TRUE(postedTasks().isEmpty());
}

// The task kind could not be read at opening: the one Submit reads serves, so no task goes out
// without it.
TEST_F(HandPublishGroup, KindReadAtSubmitServesWhenOpeningFailed)
{
    server.setFault("GET /task/detail/<command>", Standin::Fault::envelope(500, "no kind"));
    Navigation::go(QStringLiteral("/ai/quenta_data/hand_puiblish_group/12"));
    BatchFrame *frame = shown<BatchFrame>([](BatchFrame *f) { return f->ownList()->loaded(); });
    ASSERT_TRUE(frame);
    ASSERT_TRUE(waitUntil([&] {
        const QList<Standin::LoggedRequest> asked = server.requestsTo("/b/task/detail/DEZE_FACEBOOK_GROUP_POST");
        return !asked.isEmpty() && asked.first().status != 0;
    })) << "the opening's request was answered";
    EXPECT_FALSE(frame->kindLoaded());
    server.clearFaults();
    ASSERT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Done);
    const QList<QJsonObject> tasks = postedTasks();
    ASSERT_EQ(tasks.size(), 4);
    for (const QJsonObject &task : tasks) {
        EXPECT_EQ(task.value("task_id").toInteger(), 4318);
        EXPECT_EQ(task.value("remark").toString(), "Facebook group posts");
    }
}

} // namespace
