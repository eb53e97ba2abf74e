// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The batch screens whose targets the accounts already know (group chats, friends, chat partners)
// against the stand-in: opened with what their job lists and tiles hand them, their lists loaded
// from the stand-in, ticked through the list's controls, submitted, and what reached
// /common/betch_task checked. The window's buttons are tried on screens reached from their job
// lists through the real start-up.
#include "api/android_sync.h"
#include "batch_frame_fixture.h"
#include "batch_screen_fixture.h"
#include "language_switch.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/list/card_list.h"
#include "kit/pick/picker_dialog.h"
#include "kit/pick/picker_field.h"
#include "kit/theme/theme.h"
#include "kit/widgets/line_number_edit.h"
#include "model/android_model.h"
#include "model/browser_model.h"
#include "page/batch/batch_pages.h"
#include "page/batch/batch_targets.h"
#include "page/platform/platform_page.h"
#include "page/routes/navigation.h"
#include "page/timer/timer_task_list_page.h"
#include "shown_texts.h"
#include "toast_log.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_key.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTimeEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The accounts on the stand-in and, after the sign-in, in the client's box, on either fixture.
template<typename Fixture>
class OwnFixture : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        QList<QJsonObject> &browsers = this->backEnd().state().tables[QStringLiteral("browsers")];
        for (QJsonObject &b : browsers)
            if (b.value(QStringLiteral("id")).toInteger() == 301) {
                b.insert(QStringLiteral("label"), 7001); // the synchronisations keep it
                // Account 301 has a picture at the back-end; the others have none.
                b.insert(QStringLiteral("account"), QStringLiteral("15550000301"));
                b.insert(QStringLiteral("avatar"), pictureOf301());
            }
        const auto device = [](qint64 id, qint64 target, const char *name, const char *nick, qint64 label) {
            return QJsonObject{{"id", id},     {"uid", 1001}, {"uuid", QStringLiteral("o-%1").arg(id)},
                               {"target", target}, {"name", name}, {"nick", nick}, {"label", label}};
        };
        browsers << device(305, 2, "Facebook 305", "Account 305", 0) << device(371, 3, "Instagram 371", "shop.gram", 7001)
                 << device(372, 3, "Instagram 372", "bike.gram", 0);
        ASSERT_NO_FATAL_FAILURE(this->signIn());
        // The accounts of this computer: two Facebook and two Instagram accounts.
        const struct
        {
            qint64 id, target, label;
            const char *name;
        } own[] = {{301, 2, 7001, "Facebook 301"}, {305, 2, 0, "Facebook 305"}, {371, 3, 7001, "Instagram 371"},
                   {372, 3, 0, "Instagram 372"}};
        QList<qint64> ids;
        for (const auto &d : own) {
            BrowserModel b;
            b.id = d.id;
            b.uuid = QStringLiteral("o-%1").arg(d.id);
            b.name = QString::fromLatin1(d.name);
            b.nick = QStringLiteral("Account %1").arg(d.id);
            b.target = d.target;
            b.label = d.label;
            b.avatar = d.id == 301 ? pictureOf301() : QString();
            MvTest::store().browser->putRecord(QString::number(d.id), b);
            ids << d.id;
        }
        Settings::browserIds.set(ids);
        this->watchToasts();
    }

    void TearDown() override
    {
        PickSeams::answerForTest<FileModel> = {};
        Fixture::TearDown();
    }

    QString pictureOf301() const { return this->backEnd().baseUrl() + QStringLiteral("/static/avatar/15550000301.png"); }

    // The frame, when it is the screen of that name.
    static BatchFrame *ofScreen(BatchFrame *frame, const char *screen)
    {
        const bool named = frame && QLatin1String(frame->spec().screen) == QLatin1String(screen);
        EXPECT_TRUE(named) << "the screen " << screen << " opened";
        return named ? frame : nullptr;
    }

    // The batch-job list of a command, and the control of that text pressed.
    void pressOnJobList(const QString &command, const QString &control)
    {
        Navigation::go(QStringLiteral("/timerTask/") + command);
        TimerTaskListPage *list = nullptr;
        ASSERT_TRUE(this->waitUntil([&] { return (list = this->view->template findChild<TimerTaskListPage *>()) && list->isVisible(); }));
        for (QToolButton *button : list->findChildren<QToolButton *>())
            if (button->text() == control && button->isVisible()) {
                button->click();
                return;
            }
        ADD_FAILURE() << "no control " << control.toStdString();
    }

    // A device's platform page, and the tile that opens the screen pressed.
    void pressTile(qint64 deviceId, const char *screen)
    {
        Navigation::go(QStringLiteral("/browser/%1").arg(deviceId));
        PlatformPage *page = nullptr;
        ASSERT_TRUE(this->waitUntil([&] {
            for (PlatformPage *p : this->view->template findChildren<PlatformPage *>())
                if (p->isVisible())
                    page = p;
            return page != nullptr;
        }));
        const QList<PlatformTile> &tiles = *page->spec().tiles;
        for (qsizetype i = 0; i < tiles.size(); ++i)
            if (QLatin1String(tiles.at(i).tap.target) == QLatin1String(screen)) {
                page->tileButtons().at(i)->click();
                return;
            }
        ADD_FAILURE() << "no tile for " << screen;
    }

    BatchTargetList *loadedList(BatchFrame *frame)
    {
        BatchTargetList *list = frame->ownList();
        EXPECT_NE(list, nullptr);
        EXPECT_TRUE(this->waitUntil([&] { return list && list->loaded(); }));
        return list;
    }

    static QStringList keys(const BatchTargetList *list)
    {
        QStringList out;
        for (const Batch::OwnTarget &t : list->targets())
            out << t.key;
        return out;
    }

    static QStringList tickedKeys(const BatchTargetList *list)
    {
        QStringList out;
        for (const Batch::OwnTarget &t : list->picked())
            out << t.key;
        return out;
    }

    // Opens the tag menu and takes the entry of that text, as the operator does.
    static void chooseInTagMenu(BatchTargetList *list, const QString &entry)
    {
        auto *button = list->findChild<QToolButton *>(QStringLiteral("tagButton"));
        ASSERT_NE(button, nullptr);
        QMenu *menu = button->menu();
        Q_EMIT menu->aboutToShow();
        for (QAction *action : menu->actions())
            if (action->text() == entry) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no tag entry " << entry.toStdString();
    }

    // "device host text url" of each task, in order.
    static QStringList summary(const QList<QJsonObject> &tasks)
    {
        QStringList out;
        for (const QJsonObject &task : tasks) {
            const QJsonObject c = Fixture::configOf(task);
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(task.value(QStringLiteral("device_id")).toInteger())
                       .arg(c.value(QStringLiteral("host")).toString(), c.value(QStringLiteral("text")).toString(),
                            c.value(QStringLiteral("url")).toString());
        }
        return out;
    }

    // The form's content editor (the target editor stands outside the form).
    static QPlainTextEdit *contentEditor(BatchFrame *frame)
    {
        const QList<QPlainTextEdit *> editors = frame->form().widget->findChildren<QPlainTextEdit *>();
        EXPECT_EQ(editors.size(), 1);
        return editors.isEmpty() ? nullptr : editors.first();
    }
};

// The screens built from their rows, without the start-up.
using OwnTargetScreens = OwnFixture<BatchTest::FrameFixture>;
// The screens reached from their job lists through the real start-up.
using OwnTargetStartUp = OwnFixture<BatchTest::ScreenFixture>;

const QString Origin = QStringLiteral("https://www.facebook.com");

// The group chats of the company's accounts, from the create control of their batch-job list:
// sorted by group, the first chat of each group name ticked; the tag menu ticks by tag and
// "Cancel" unticks all; "once" deals the messages (as many as the variants, or as the file groups
// when more) over the ticked chats in turn, "all" sends one to each; "Remove duplicates" and the
// account label narrow the list.
TEST_F(OwnTargetScreens, GroupChatMessages)
{
    QList<QJsonObject> &chats = backEnd().state().tables[QStringLiteral("fb_group_chats")];
    chats.clear();
    const auto chat = [](qint64 id, qint64 device, const char *groupId, const char *group, const char *tag) {
        return QJsonObject{{"id", id},           {"uid", 1001},      {"device_id", device},
                           {"name", QStringLiteral("Chat %1").arg(id)}, {"group_id", groupId},
                           {"group_name", group}, {"url", QStringLiteral("/messages/t/%1").arg(id)},
                           {"at", id == 13 ? 0 : 1767225600 + id}, {"tag", tag}};
    };
    chats << chat(11, 301, "200", "Bikes", "hot") << chat(12, 305, "200", "Bikes", "") << chat(13, 301, "100", "Garden", "hot")
          << chat(14, 305, "300", "Shop", "news") << chat(15, 399, "400", "Of a removed device", "");
    const QString picture = pictureOf301();

    BatchFrame *frame =
        ofScreen(fromJobList(QStringLiteral("DEZE_FACEBOOK_GROUP_MESSENGER"), S::betchTaskAdd()), "BrowserBetchGroupChatMessagePage");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->titleText(), QStringLiteral("Facebook group chat messages - ") + S::genBetchTask());
    BatchTargetList *list = loadedList(frame);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(keys(list), (QStringList{"13", "11", "12", "14"})) << "by group id; the removed device's chat is not offered";
    EXPECT_EQ(tickedKeys(list), (QStringList{"13", "11", "14"})) << "one chat of each group name";
    EXPECT_EQ(list->targets().at(0).title, QStringLiteral("Garden - Chat 13"));
    EXPECT_EQ(list->targets().at(0).trailing, QStringLiteral("--")) << "no collection time";
    EXPECT_EQ(list->tags(), (QStringList{"hot", "news"}));
    // The heading is shown whole beside the list's many controls.
    QLabel *heading = nullptr;
    for (QLabel *label : list->findChildren<QLabel *>())
        if (label->text() == S::targetFbSelect())
            heading = label;
    ASSERT_NE(heading, nullptr);
    EXPECT_GE(heading->width(), heading->fontMetrics().horizontalAdvance(heading->text()));

    // A plain six-line text field for the content, not the code editor.
    QPlainTextEdit *content = contentEditor(frame);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(dynamic_cast<LineNumberEdit *>(content), nullptr);
    EXPECT_GT(content->height(), content->fontMetrics().lineSpacing() * 5) << "room for six lines";

    // The account's picture once it has arrived; its initial where the account has none.
    EXPECT_EQ(list->targets().at(1).accountAvatar, picture);
    EXPECT_TRUE(list->targets().at(2).accountAvatar.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !AvatarPictures::instance().picture(picture).isNull(); }));
    QListView *cards = list->findChild<CardListBase *>(QStringLiteral("targetList"))->view();
    cards->resize(400, 300);
    const QImage drawn = cards->viewport()->grab().toImage();
    const auto avatarEdge = [&](int row) {
        const QRect r = cards->visualRect(cards->model()->index(row, 0));
        return drawn.pixel(r.left() + 4 + 6, r.center().y()); // inside the circle, beside the letter
    };
    EXPECT_NE(avatarEdge(1), Theme::WhatsApp.rgb()) << "chat 11 of account 301 shows the picture";
    EXPECT_EQ(avatarEdge(2), Theme::WhatsApp.rgb()) << "chat 12 of account 305 shows the initial";

    chooseInTagMenu(list, QStringLiteral("hot"));
    EXPECT_EQ(tickedKeys(list), (QStringList{"13", "11"}));
    EXPECT_EQ(list->findChild<QToolButton *>(QStringLiteral("tagButton"))->text(), QStringLiteral("hot"));
    chooseInTagMenu(list, S::cancel());
    EXPECT_TRUE(list->picked().isEmpty());
    EXPECT_EQ(list->findChild<QToolButton *>(QStringLiteral("tagButton"))->text(), S::selGroupLabel());

    // Nothing ticked is refused before anything is created; so is a window that ends first, told
    // before anything else.
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("A==sep==B==sep==C"));
    backEnd().clearRequests();
    EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused);
    EXPECT_EQ(toasts.texts.last(), S::pifm());
    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("23:00"), QStringLiteral("09:00")});
    EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused);
    EXPECT_EQ(toasts.texts.last(), S::dayStartEnd());
    EXPECT_FALSE(jobAdded());
    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("08:00"), QStringLiteral("22:00")});

    // "once", three variants, all four ticked: three messages to the first three chats.
    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Chats"));
    EXPECT_EQ(list->findChild<QCheckBox *>(QStringLiteral("selectAll"))->text(), S::selAll());
    list->findChild<QCheckBox *>(QStringLiteral("selectAll"))->click();
    list->findChild<QCheckBox *>(QStringLiteral("selectAll"))->click();
    ASSERT_EQ(list->picked().size(), 4);
    BatchSubmit::Result result = MvTest::waitTask(frame->submit());
    ASSERT_EQ(result.outcome, BatchSubmit::Outcome::Done) << result.message.toStdString();
    QList<QJsonObject> tasks = postedTasks();
    QStringList got = summary(tasks);
    got.sort();
    EXPECT_EQ(got, (QStringList{"301 " + Origin + "/messages/t/11 B ", "301 " + Origin + "/messages/t/13 A ",
                                "305 " + Origin + "/messages/t/12 C "}));
    expectPaced(tasks, 8 * 3600, 22 * 3600, 5);
    for (const QJsonObject &task : tasks)
        EXPECT_EQ(task.value(QStringLiteral("time_id")).toInteger(), result.jobId);

    // "all" with three files two at a time: one message a ticked chat, whatever the variants.
    frame->form().state->setValue(QStringLiteral("runMode"), QStringLiteral("all"));
    frame->form().state->setValue(QStringLiteral("files"), QJsonArray{"d1", "d2", "d3"});
    frame->form().state->setValue(QStringLiteral("perMsg"), QStringLiteral("2"));
    backEnd().clearRequests();
    ASSERT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Done);
    tasks = postedTasks();
    ASSERT_EQ(tasks.size(), 4);
    QStringList urls;
    for (const QJsonObject &task : tasks)
        urls << configOf(task).value(QStringLiteral("url")).toString();
    EXPECT_EQ(urls, (QStringList{"d1,d2", "d3", "d1,d2", "d3"})) << "no file again before every file went once";

    // "once" with one variant, three files and 0 pictures a message (taken as 1): three messages.
    frame->form().state->setValue(QStringLiteral("runMode"), QStringLiteral("once"));
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hello"));
    frame->form().state->setValue(QStringLiteral("perMsg"), QStringLiteral("0"));
    list->setSelectAll(false);
    list->setTicked(QStringLiteral("11"), true);
    list->setTicked(QStringLiteral("14"), true);
    backEnd().clearRequests();
    ASSERT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Done);
    tasks = postedTasks();
    ASSERT_EQ(tasks.size(), 3);
    QStringList hosts;
    for (const QJsonObject &task : tasks)
        hosts << configOf(task).value(QStringLiteral("host")).toString();
    hosts.sort();
    EXPECT_EQ(hosts, (QStringList{Origin + "/messages/t/11", Origin + "/messages/t/11", Origin + "/messages/t/14"}));

    // One chat per group name: the later "Bikes" chat goes; the account label keeps 301's chats.
    list->findChild<QToolButton *>(QStringLiteral("mode_1"))->click();
    ASSERT_TRUE(waitUntil([&] { return keys(list) == QStringList{"13", "11", "14"}; }));
    MvTest::waitTask(list->chooseFilter({7001}));
    EXPECT_EQ(keys(list), (QStringList{"13", "11"}));
    EXPECT_EQ(list->findChild<QToolButton *>(QStringLiteral("filterButton"))->text(), S::accountTagFilter());
}

// The Facebook friends, from the batch-job list's "Create a task [Friend]": sorted by account,
// nothing marked; the tag menu marks the friends of a tag over both accounts; each account
// messages its own friends at their profile links. Nothing marked, and a window that ends first,
// are both refused as incomplete; a refresh clears the marks.
TEST_F(OwnTargetScreens, FriendMessages)
{
    QList<QJsonObject> &friends = backEnd().state().tables[QStringLiteral("fb_friends")];
    friends.clear();
    const auto person = [](qint64 id, qint64 device, const char *name, const char *tag) {
        return QJsonObject{{"id", id},     {"uid", 1001},
                           {"device_id", device}, {"name", name},
                           {"avatar", ""}, {"home", QStringLiteral("https://www.facebook.com/%1").arg(QString::fromLatin1(name).toLower())},
                           {"at", 1767225600 + id}, {"tag", tag}};
    };
    friends << person(21, 305, "Zoe", "vip") << person(22, 301, "Ana", "vip") << person(23, 301, "Tom", "")
            << person(24, 305, "Max", "");

    BatchFrame *frame =
        ofScreen(fromJobList(QStringLiteral("DEZE_FACEBOOK_MESSENGER"), S::friendMessage()), "BrowserBetchFbFriendMessagePage");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->command(), QStringLiteral("DEZE_FACEBOOK_MESSENGER"));
    EXPECT_EQ(frame->platform(), 2);
    ASSERT_TRUE(frame->attachment().has_value());
    EXPECT_EQ(frame->attachment()->exts, QStringLiteral("all"));
    BatchTargetList *list = loadedList(frame);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(keys(list), (QStringList{"22", "23", "21", "24"}));
    EXPECT_TRUE(list->picked().isEmpty());
    EXPECT_FALSE(list->selectAll());
    QPlainTextEdit *content = contentEditor(frame);
    ASSERT_NE(content, nullptr);
    EXPECT_NE(dynamic_cast<LineNumberEdit *>(content), nullptr) << "the code editor with line numbers";
    EXPECT_EQ(content->height(), 90);

    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Friends"));
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hi==sep==Hello"));
    backEnd().clearRequests();
    EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused) << "nobody marked";
    EXPECT_EQ(toasts.texts.last(), S::pifm());

    chooseInTagMenu(list, QStringLiteral("vip"));
    EXPECT_EQ(tickedKeys(list), (QStringList{"22", "21"}));
    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("10:00"), QStringLiteral("10:00")});
    EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused);
    EXPECT_EQ(toasts.texts.last(), S::pifm()) << "no window message of its own";
    EXPECT_FALSE(jobAdded());
    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("09:00"), QStringLiteral("23:00")});

    // Two files chosen in the attachment field's picker.
    PickSeams::answerForTest<FileModel> = [](PickerSpec<FileModel>) -> QCoro::Task<std::optional<QList<FileModel>>> {
        QList<FileModel> chosen;
        for (const auto &[id, name, md5] : {std::tuple{41, "flyer.png", "m41"}, std::tuple{42, "menu.pdf", "m42"}})
            chosen << libraryFile(id, QString::fromLatin1(name), QString::fromLatin1(md5));
        co_return chosen;
    };
    auto *picker = dynamic_cast<PickerField *>(frame->findChild<QWidget *>(QStringLiteral("attachments")));
    ASSERT_NE(picker, nullptr);
    picker->addButton()->click();
    ASSERT_TRUE(waitUntil([&] { return picker->chips().size() == 2; }));
    EXPECT_EQ(picker->chips(), (QStringList{"41-flyer.png", "42-menu.pdf"}));
    EXPECT_EQ(frame->form().value().value(QStringLiteral("files")).toArray(), (QJsonArray{"m41", "m42"}));

    const QList<QJsonObject> tasks = submitted(frame);
    EXPECT_EQ(summary(tasks),
              (QStringList{"301 https://www.facebook.com/ana Hi m41", "305 https://www.facebook.com/zoe Hello m42"}))
        << "the picked files in turn";
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks.at(0).value(QStringLiteral("next_start_at")), tasks.at(1).value(QStringLiteral("next_start_at")))
        << "every account starts at the same first moment";
    EXPECT_EQ(tasks.at(1).value(QStringLiteral("remark")).toString(), QStringLiteral("Facebook private messages:Facebook 305"));
    expectPaced(tasks, 9 * 3600, 23 * 3600, 30);

    // "Cancel" after "Select all": nobody marked, the box still ticked; a refresh clears marks.
    list->findChild<QCheckBox *>(QStringLiteral("selectAll"))->click();
    EXPECT_EQ(list->picked().size(), 4);
    chooseInTagMenu(list, S::cancel());
    EXPECT_TRUE(list->picked().isEmpty());
    EXPECT_TRUE(list->findChild<QCheckBox *>(QStringLiteral("selectAll"))->isChecked());
    list->setTicked(QStringLiteral("23"), true);
    frame->findChild<QToolButton *>(QStringLiteral("refreshButton"))->click();
    ASSERT_TRUE(waitUntil([&] { return list->picked().isEmpty(); })) << "the refresh clears every mark";
}

// The chat partners of the Instagram accounts, from the Instagram page's tile: nothing until the
// header's refresh reads every account's partners; "Choose no private message" marks the ones not
// yet written to; each account messages its own partners at the profile base the tile gives.
// A refresh that fails says so instead of "Success"; nothing marked, a label no account carries
// and a window that ends first are refused.
TEST_F(OwnTargetScreens, ChatPartnerMessages)
{
    QList<QJsonObject> &users = backEnd().state().tables[QStringLiteral("im_users")];
    const auto partner = [](qint64 id, qint64 device, const char *name, bool sent, qint64 last, const char *user = nullptr) {
        return QJsonObject{{"id", id},       {"uid", 1001},    {"device_id", device}, {"is_android", false},
                           {"name", name},   {"platform", 3},
                           {"user", user ? QString::fromUtf8(user) : QString::fromLatin1(name).toLower()},
                           {"avatar", ""},   {"extra", ""},    {"create_at", 1767225600}, {"last", last},
                           {"open", true},   {"has_send", sent}};
    };
    users << partner(5001, 371, "Lina", false, 300) << partner(5002, 372, "Marc", true, 200)
          << partner(5003, 371, "Yuki", false, 100, "yu/ki?x=1#top me");

    BatchFrame *frame = fromTile(371, "BrowserBetchContactMessagePage");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->platform(), 3);
    ASSERT_TRUE(frame->attachment().has_value());
    EXPECT_EQ(frame->attachment()->exts, QStringLiteral("jpg,png,gif,jpeg"));
    EXPECT_EQ(frame->findChild<QToolButton *>(QStringLiteral("refreshButton")), nullptr) << "the refresh sits in the list";
    QPlainTextEdit *content = contentEditor(frame);
    ASSERT_NE(content, nullptr);
    EXPECT_NE(dynamic_cast<LineNumberEdit *>(content), nullptr) << "the code editor with line numbers";
    EXPECT_EQ(content->height(), 90);
    BatchTargetList *list = loadedList(frame);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->targets().isEmpty()) << "the opening reads what this computer holds";

    // A refresh that cannot read an account's partners keeps what is held and says so.
    backEnd().setFault(QStringLiteral("GET /robot_browser_op/im_talk_user/<id>"),
                    Standin::Fault::envelope(500, QStringLiteral("inbox is down")));
    list->findChild<QToolButton *>(QStringLiteral("refreshListButton"))->click();
    ASSERT_TRUE(waitUntil([&] { return !toasts.texts.isEmpty() && toasts.texts.last() == QStringLiteral("inbox is down"); }));
    EXPECT_TRUE(list->targets().isEmpty());
    backEnd().clearFaults();
    list->findChild<QToolButton *>(QStringLiteral("refreshListButton"))->click();
    ASSERT_TRUE(waitUntil([&] { return list->targets().size() == 3; }));
    ASSERT_TRUE(waitUntil([&] { return !toasts.texts.isEmpty() && toasts.texts.last() == S::success(); }));
    EXPECT_EQ(keys(list), (QStringList{"5001", "5002", "5003"})) << "the latest conversation first";
    EXPECT_TRUE(list->targets().at(1).done);
    EXPECT_EQ(list->targets().at(0).labelChip, QStringLiteral("Spring campaign"));

    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Partners"));
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("See our new shop"));
    backEnd().clearRequests();
    EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused) << "nobody marked";
    EXPECT_EQ(toasts.texts.last(), S::pifm());

    list->findChild<QToolButton *>(QStringLiteral("undoneButton"))->click();
    EXPECT_EQ(tickedKeys(list), (QStringList{"5001", "5003"}));
    // A label that no Instagram account carries leaves no account to work with.
    MvTest::waitTask(list->chooseFilter({7003}));
    EXPECT_TRUE(frame->listedIds().isEmpty());
    EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused);
    EXPECT_EQ(toasts.texts.last(), S::pifm());
    MvTest::waitTask(list->chooseFilter({}));
    EXPECT_EQ(tickedKeys(list), (QStringList{"5001", "5003"})) << "the device filter leaves the marks";
    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("12:00"), QStringLiteral("12:00")});
    EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused);
    EXPECT_EQ(toasts.texts.last(), S::dayStartEnd());
    EXPECT_FALSE(jobAdded());
    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("09:00"), QStringLiteral("23:00")});

    BatchSubmit::Result result = MvTest::waitTask(frame->submit());
    ASSERT_EQ(result.outcome, BatchSubmit::Outcome::Done) << result.message.toStdString();
    QList<QJsonObject> tasks = postedTasks();
    EXPECT_EQ(summary(tasks), (QStringList{"371 https://www.instagram.com/lina See our new shop ",
                                           "371 https://www.instagram.com/yu%2Fki%3Fx%3D1%23top%20me See our new shop "}))
        << "the user name is one encoded path segment";
    ASSERT_EQ(tasks.size(), 2);
    const qint64 gap = tasks.at(1).value(QStringLiteral("next_start_at")).toInteger()
                       - tasks.at(0).value(QStringLiteral("next_start_at")).toInteger();
    EXPECT_TRUE((gap >= 600 && gap < 1800) || gap > 3600) << "paced by the gaps, or on a later day: " << gap;

    // "Cancel" unmarks all, "Select all" marks all.
    list->findChild<QToolButton *>(QStringLiteral("clearButton"))->click();
    EXPECT_TRUE(list->picked().isEmpty());
    list->findChild<QToolButton *>(QStringLiteral("selectAllButton"))->click();
    EXPECT_EQ(list->picked().size(), 3);

}

// The activity window's buttons show their times; each opens its picker on the whole hour at or
// after its value, a taken time replaces the value and a closed picker keeps it. Phones with a
// seat in their box show it before their name.
TEST_F(OwnTargetStartUp, WindowButtonsAndPhoneSeats)
{
    pressOnJobList(QStringLiteral("DEZE_FACEBOOK_GROUP_MESSENGER"), S::betchTaskAdd());
    BatchFrame *frame = shownFrame("BrowserBetchGroupChatMessagePage");
    ASSERT_NE(frame, nullptr);
    auto *start = frame->findChild<QToolButton *>(QStringLiteral("windowStart"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text(), QStringLiteral("09:00"));
    EXPECT_EQ(frame->findChild<QToolButton *>(QStringLiteral("windowEnd"))->text(), QStringLiteral("23:00"));
    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("09:30"), QStringLiteral("23:00")});
    EXPECT_EQ(start->text(), QStringLiteral("09:30"));

    const auto openPicker = [&]() -> QFrame * {
        start->click();
        QFrame *picker = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            for (QFrame *f : frame->findChildren<QFrame *>(QStringLiteral("windowPicker")))
                if (f->isVisible())
                    picker = f;
            return picker != nullptr;
        }));
        return picker;
    };
    QFrame *picker = openPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->findChild<QTimeEdit *>()->time(), QTime(10, 0)) << "the next whole hour";
    picker->findChild<QTimeEdit *>()->setTime(QTime(8, 30));
    picker->findChild<QToolButton *>(QStringLiteral("windowPickerTake"))->click();
    EXPECT_EQ(frame->form().value().value(QStringLiteral("window")).toArray(),
              (QJsonArray{QStringLiteral("08:30"), QStringLiteral("23:00")}));
    EXPECT_EQ(start->text(), QStringLiteral("08:30"));
    EXPECT_FALSE(picker->isVisible()) << "taking a time closes the picker";

    picker = openPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->findChild<QTimeEdit *>()->time(), QTime(9, 0));
    picker->findChild<QTimeEdit *>()->setTime(QTime(7, 0));
    picker->close(); // Escape or a click elsewhere
    EXPECT_EQ(start->text(), QStringLiteral("08:30"));

    // A phone with a seat, on the phone comment screen of the Instagram batch-job list.
    AndroidModel seated;
    seated.id = 481;
    seated.uuid = QStringLiteral("a-481");
    seated.name = QStringLiteral("Seated phone");
    seated.mnum = 7;
    MvTest::store().android->putRecord(QStringLiteral("481"), seated);
    AndroidKeys::androidIds.set({481});
    pressOnJobList(QStringLiteral("DEZE_INSTAGRAM_COMMENT"), S::betchTaskAddPhone());
    BatchFrame *phones = shownFrame("AndroidBetchCommentPage");
    ASSERT_NE(phones, nullptr);
    const std::optional<Batch::DeviceRow> row = phones->chooser()->devices().rowById(481);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->seat, QStringLiteral("7")) << "the machine position before the name";
    EXPECT_EQ(row->title, QStringLiteral("Seated phone"));
}

// The tag menu, held open across a language switch, names its "Cancel" entry in the new language;
// the tags are the chats' own, and "Cancel" still unticks all.
TEST_F(OwnTargetScreens, AnOpenTagMenuFollowsALanguageSwitch)
{
    QList<QJsonObject> &chats = backEnd().state().tables[QStringLiteral("fb_group_chats")];
    chats.clear();
    for (const qint64 id : {11, 12})
        chats << QJsonObject{{"id", id},          {"uid", 1001},     {"device_id", 301},
                             {"name", QStringLiteral("Chat %1").arg(id)}, {"group_id", QString::number(id)},
                             {"group_name", "Bikes"}, {"url", QStringLiteral("/messages/t/%1").arg(id)},
                             {"at", 1767225600 + id}, {"tag", "hot"}};
    BatchFrame *frame =
        ofScreen(fromJobList(QStringLiteral("DEZE_FACEBOOK_GROUP_MESSENGER"), S::betchTaskAdd()), "BrowserBetchGroupChatMessagePage");
    ASSERT_NE(frame, nullptr);
    BatchTargetList *list = loadedList(frame);
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->picked().isEmpty());
    auto *button = list->findChild<QToolButton *>(QStringLiteral("tagButton"));
    ASSERT_NE(button, nullptr);
    QMenu *menu = button->menu();
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }));
    MvTest::afterEachSwitch([&] {
        EXPECT_EQ(MvTest::entryTexts(menu), (QStringList{QStringLiteral("hot"), S::cancel()}));
    });
    menu->actions().last()->trigger();
    menu->hide();
    EXPECT_TRUE(list->picked().isEmpty());
}

// Every messaging screen follows a language switch while it is open: each text it shows is the one
// a screen opened in that language shows, and what the operator typed stays.
TEST_F(OwnTargetScreens, MessagingScreensFollowALanguageSwitch)
{
    const Screen screens[] = {
        {"BrowserBetchGroupChatMessagePage", {.command = QStringLiteral("DEZE_FACEBOOK_GROUP_MESSENGER")}},
        {"BrowserBetchFbFriendMessagePage", {.command = QStringLiteral("DEZE_FACEBOOK_MESSENGER")}},
        {"BrowserBetchContactMessagePage",
         {.command = QStringLiteral("DEZE_INSTAGRAM_MESSAGE"), .profileBase = QStringLiteral("https://www.instagram.com/")}},
        {"BrowserBetchWsContactPostPage", {.command = QStringLiteral("WS_SEND_MESSAGE")}},
        {"BrowserBetchWsGroupPostPage", {.command = QStringLiteral("WS_SEND_MESSAGE")}},
        {"BrowserBetchMessageSinglePage", {.command = QStringLiteral("DEZE_FACEBOOK_MESSENGER")}},
        {"BrowserBetchMessageSingleGroupPage", {.command = QStringLiteral("DEZE_INSTAGRAM_MESSAGE_GROUP")}},
        {"BrowserBetchMessageSingleWsPage", {.command = QStringLiteral("WS_SEND_MESSAGE")}},
        {"BrowserBetchOutlookSendPage", {.command = QStringLiteral("DEZE_OUTLOOK_SEND")}},
        {"BrowserBetchMessagePage",
         {.command = QStringLiteral("DEZE_FACEBOOK_MESSENGER"), .start = 1767225600, .end = 1767312000,
          .sourceDeviceId = 301, .sourceCmd = QStringLiteral("FACEBOOK_GROUP_MEMBER")}},
    };
    expectEachFollowsALanguageSwitch(screens);
}

} // namespace
