// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/android_sync.h"
#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/list/list_bar.h"
#include "kit/theme/theme.h"
#include "kit/toast/toast_slot.h"
#include "kit/toast/toast_pill.h"
#include "confirm_answer.h"
#include "kit/widgets/empty_state.h"
#include "model/label_model.h"
#include "page/box/box_create_state.h"
#include "page/box/box_list_page.h"
#include "page/box/box_manager_page.h"
#include "page/box/box_widgets.h"
#include "page/box/launch_log_page.h"
#include "page/box/box_create_page.h"
#include "page/box/live_pages.h"
#include "page/box/live_room_state.h"
#include "page/box/remote_android.h"
#include "page/box/remote_android_state.h"
#include "service/box/box_list.h"
#include "page/box/remote_android_sim.h"
#include "page/box/screen_view.h"
#include "phone_box_fixture.h"
#include "service/box/box_batch.h"
#include "service/box/box_settings.h"
#include "service/box/myt_sim_ext.h"
#include "service/box/screen_poller.h"
#include "language_switch.h"
#include "shown_texts.h"
#include "util/store/boxes.h"
#include "util/store/db_util.h"
#include "util/store/settings.h"
#include "util/text/tools_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoro/QCoroTimer>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

using namespace MvTest;
using namespace std::chrono_literals;

namespace {

class BoxScreensTest : public BoxTest::BoxFixture
{
};

// The creation form, the launch log, the live rooms and a phone's remote screen follow a language switch while they are
// open: each shows the texts that one opened in that language shows.
TEST_F(BoxScreensTest, FormsAndLogFollowALanguageSwitch)
{
    SimLaunchModel line;
    line.num = QStringLiteral("3");
    line.at = 100;
    line.action = QStringLiteral("Launch Start");
    MytSimModelExt::addLaunchLine(line);
    const std::function<QWidget *()> screens[] = {
        [] { return new AndroidMytCreate(); },
        [] { return new AndroidLaunchLog(); },
        [] { return new LiveBoxPage(nullptr); },
        [] { return new LiveRoomPage(QStringLiteral("room-1")); },
        [] { return new RemoteAndroid(AndroidModel{}); },
    };
    MvTest::expectEachFollowsALanguageSwitch(screens);
}

TEST_F(BoxScreensTest, LaunchLogFiltersByPosition)
{
    const struct
    {
        const char *num;
        qint64 at;
    } lines[] = {{"3", 100}, {"0", 300}, {"3", 200}, {"12", 50}};
    for (const auto &l : lines) {
        SimLaunchModel line;
        line.num = QString::fromLatin1(l.num);
        line.at = l.at;
        line.action = QStringLiteral("Launch Start");
        MytSimModelExt::addLaunchLine(line);
    }
    AndroidLaunchLog page;
    EXPECT_EQ(page.list()->rows().size(), 4) << "\"ALL\" at opening";
    auto press = [&](const QString &text) {
        for (ChipButton *b : page.filterButtons())
            if (b->text() == text)
                b->click();
    };
    press(QStringLiteral("3"));
    ASSERT_EQ(page.list()->rows().size(), 2);
    EXPECT_EQ(page.state().shown(LaunchLogState::stored()).first().at, 200) << "newest first";
    EXPECT_EQ(page.filterButtons().size(), 13) << "ALL and 1 to 12: a missing phone's line shows under ALL only";
    press(QStringLiteral("ALL"));
    press(QStringLiteral("ALL"));
    EXPECT_EQ(page.state().filter(), QString());
    EXPECT_EQ(page.list()->rows().size(), 4);
    for (ChipButton *b : page.filterButtons())
        EXPECT_NE(b->fill(), QColor(Qt::black)) << "no button marked";
    press(QStringLiteral("12"));
    page.clearButton()->click();
    EXPECT_EQ(page.list()->rows().size(), 0);
    EXPECT_TRUE(LaunchLogState::stored().isEmpty());
}

// The log sits on the list kit: its tool bar's "Refresh" reads lines written since and "clear"
// empties the box; each line is one painted card, and no lines show the empty state.
TEST_F(BoxScreensTest, LaunchLogToolBarRefreshesAndClears)
{
    S::load({QStringLiteral("en"), {}, std::nullopt});
    SimLaunchModel first;
    first.num = QStringLiteral("2");
    first.name = QStringLiteral("p_2_a");
    first.ip = QStringLiteral("127.0.0.2");
    first.at = 100;
    first.action = QStringLiteral("Launch End");
    first.msg = QStringLiteral("started");
    first.statue = 1;
    MytSimModelExt::addLaunchLine(first);
    AndroidLaunchLog page;
    page.resize(900, 500);
    page.show();
    EXPECT_EQ(page.bar()->title()->text(), QStringLiteral("Log"));
    EXPECT_EQ(page.clearButton()->text(), S::clearAll());
    EXPECT_EQ(page.refreshButton()->text(), S::settingFresh());
    ASSERT_EQ(page.list()->rows().size(), 1);
    EXPECT_FALSE(page.list()->isShowingEmptyState());
    EXPECT_EQ(page.list()->view()->visualRect(page.list()->model()->index(0)).height(), 60) << "a card, no widget";
    EXPECT_TRUE(page.list()->view()->findChildren<QLabel *>().isEmpty());

    SimLaunchModel later = first;
    later.at = 200;
    later.action = QStringLiteral("Stop End");
    later.statue = 2;
    MytSimModelExt::addLaunchLine(later);
    EXPECT_EQ(page.list()->rows().size(), 1) << "a write alone does not redraw";
    QTest::mouseClick(page.refreshButton(), Qt::LeftButton);
    ASSERT_EQ(page.list()->rows().size(), 2);
    EXPECT_EQ(page.list()->rows().first().action, QStringLiteral("Stop End")) << "newest first";

    QTest::mouseClick(page.clearButton(), Qt::LeftButton);
    EXPECT_TRUE(page.list()->rows().isEmpty());
    EXPECT_TRUE(page.list()->isShowingEmptyState());
    EXPECT_TRUE(LaunchLogState::stored().isEmpty());
}

// Containers sharing a box and a position run one after another in ticking order; other groups
// run beside them; every handled container counts once.
TEST_F(BoxScreensTest, GroupedActionsRunGroupsSideBySide)
{
    const QStringList selection{"127.0.0.2||p_1_a", "127.0.0.2||p_2_c", "junk", "127.0.0.2||p_1_b", "127.0.0.3||p_1_d",
                                "127.0.0.2||nounderscore"};
    const QList<BoxBatch::Group> groups = BoxBatch::groups(selection);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups.at(0).key, QStringLiteral("127.0.0.2-1"));
    EXPECT_EQ(groups.at(0).entries.size(), 2);
    EXPECT_EQ(groups.at(2).key, QStringLiteral("127.0.0.3-1"));

    Settings::taskOver.set(0);
    auto events = std::make_shared<QStringList>();
    waitTask(BoxBatch::runGrouped(selection, [events](BoxBatch::Entry e) -> QCoro::Task<bool> {
        events->append(QStringLiteral("start ") + e.shortName);
        co_await QCoro::sleepFor(e.shortName == QLatin1String("a") ? 120ms : 30ms);
        events->append(QStringLiteral("end ") + e.shortName);
        co_return true;
    }));
    EXPECT_EQ(events->mid(0, 3), (QStringList{"start a", "start c", "start d"})) << events->join(", ").toStdString();
    EXPECT_LT(events->indexOf("end a"), events->indexOf("start b")) << "one after another within a group";
    EXPECT_LT(events->indexOf("end c"), events->indexOf("end a")) << "side by side across groups";
    EXPECT_EQ(Settings::taskOver.get(), 4);
}

TEST_F(BoxScreensTest, CreationNamesAndTheChosenBoxImages)
{
    const struct
    {
        const char *name;
        bool valid;
    } names[] = {{"a1", true}, {"ABC9", true}, {"", false}, {"a_b", false}, {"a b", false}, {"a-b", false}, {"é", false}};
    for (const auto &n : names)
        EXPECT_EQ(BoxCreateRules::validName(QString::fromUtf8(n.name)), n.valid) << n.name;
    EXPECT_EQ(BoxCreateRules::splitNames(QStringLiteral("a1\r\nb2\n")), (QStringList{"a1", "b2", ""}));
    EXPECT_EQ(BoxCreateRules::splitNames(QString()), QStringList{QString()});

    Standin::PhoneBox *second = addBox(QStringLiteral("127.0.0.3"));
    box->images = {QJsonObject{{"id", "1"}, {"image", "img/first"}, {"name", "CQ first"}}};
    second->images = {QJsonObject{{"id", "1"}, {"image", "img/second"}, {"name", "CQ second"}}};
    Settings::mips.set({QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")});
    BoxCreateState state;
    state.box = QStringLiteral("127.0.0.3");
    state.position = QStringLiteral("3");
    waitTask(state.loadImages());
    ASSERT_EQ(state.images.size(), 1);
    EXPECT_EQ(state.images.first().image, QStringLiteral("img/second")) << "the images of the chosen box";
    state.image = QStringLiteral("CQ second");

    EXPECT_EQ(waitTask(state.submit(QStringLiteral("a1\nb_2"))).outcome, BoxCreateState::Outcome::BadName);
    EXPECT_TRUE(second->containers.isEmpty()) << "nothing is created after a bad name";
    EXPECT_EQ(waitTask(state.submit(QStringLiteral("a1\r\nb2"))).outcome, BoxCreateState::Outcome::Done);
    ASSERT_EQ(second->containers.size(), 2);
    const QString prefix = Tools::cmd5(QStringLiteral("127.0.0.3_3"));
    EXPECT_EQ(second->containers.at(0).names, prefix + QStringLiteral("_3_a1"));
    EXPECT_EQ(second->containers.at(1).names, prefix + QStringLiteral("_3_b2"));
    EXPECT_EQ(second->requests().last().query.first().second, QStringLiteral("img/second"));

    second->codes[QStringLiteral("create")] = 2;
    const BoxCreateState::Result refused = waitTask(state.submit(QStringLiteral("c3")));
    EXPECT_EQ(refused.outcome, BoxCreateState::Outcome::Failed) << "a refusal is not a success";
    EXPECT_TRUE(refused.message.contains(QStringLiteral("缺少网络配置信息")));
}

// The scan of this computer's /24 finds exactly the boxes that answer there (loopback only).
TEST_F(BoxScreensTest, DiscoveryFindsExactlyTheBoxes)
{
    addBox(QStringLiteral("127.0.0.3"));
    addBox(QStringLiteral("127.0.0.5"));
    Settings::localIp.set(QStringLiteral("127.0.0.9"));
    Settings::mips.set({QStringLiteral("127.0.0.5")});
    waitTask(Tools::autoFindServer());
    QStringList found = BoxList::addresses();
    EXPECT_EQ(found.first(), QStringLiteral("127.0.0.5")) << "known boxes keep their place";
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (QStringList{"127.0.0.2", "127.0.0.3", "127.0.0.5"}));

    EXPECT_EQ(BoxList::add(QStringLiteral("  127.0.0.7 ")), BoxList::Added::Added);
    EXPECT_EQ(BoxList::add(QStringLiteral("127.0.0.7")), BoxList::Added::Known);
    for (const char *bad : {"", "box", "127.0.0", "127.0.0.1/x", "1.2.3.256"})
        EXPECT_EQ(BoxList::add(QString::fromLatin1(bad)), BoxList::Added::Invalid) << bad;
    EXPECT_EQ(BoxList::addresses().last(), QStringLiteral("127.0.0.7"));
}

// Cadence: a fetch on every n-th tick, none while one is in flight; a picture only when its
// content changed (same length, other bytes is new).
TEST_F(BoxScreensTest, ScreenPollerCadenceAndChangeDetection)
{
    auto shots = std::make_shared<QStringList>(QStringList{"QUFBQQ==", "QUFBQQ==", "QkJCQg==", ""});
    qint64 every = 4;
    ScreenPoller poller(
        [shots]() -> QCoro::Task<MytApi::Screenshot> {
            co_await QCoro::sleepFor(40ms);
            const QString next = shots->isEmpty() ? QString() : shots->takeFirst();
            co_return MytApi::Screenshot{!next.isEmpty(), next, {}};
        },
        [&every] { return every; });
    QList<QByteArray> shown;
    QObject::connect(&poller, &ScreenPoller::pictureChanged, [&](const QByteArray &bytes) { shown << bytes; });

    for (int i = 0; i < 8; ++i)
        poller.tick();
    EXPECT_EQ(poller.fetches(), 1) << "ticks 4 and 8, the second while the first is in flight";
    EXPECT_EQ(poller.skipped(), 1);
    ASSERT_TRUE(waitUntil([&] { return !poller.busy(); }));
    EXPECT_EQ(shown, (QList<QByteArray>{"AAAA"}));

    every = 1; // read afresh at every tick
    poller.tick();
    ASSERT_TRUE(waitUntil([&] { return !poller.busy(); }));
    EXPECT_EQ(shown.size(), 1) << "the same picture again is not shown again";
    poller.tick();
    ASSERT_TRUE(waitUntil([&] { return !poller.busy(); }));
    EXPECT_EQ(shown.last(), QByteArray("BBBB")) << "same length, other content";
    poller.tick();
    ASSERT_TRUE(waitUntil([&] { return !poller.busy(); }));
    EXPECT_EQ(shown.size(), 2) << "a failed fetch changes nothing";
    EXPECT_EQ(poller.fetches(), 4);
}

// While no Smoothness is chosen the pictures are asked on every second tick (300 ms on a phone's
// panel, 2 s on a preview), and each selector marks its own choice: "4x" on the box manager and on a
// running phone's panel, "1x" on an off phone's; Freshness marks "2x" everywhere.
TEST_F(BoxScreensTest, UnsetSmoothnessAsksEverySecondTickWhileSelectorsMarkTheirOwn)
{
    BoxSettings::vquick.remove();
    BoxSettings::vquick2.remove();
    const auto marked = [](QWidget *screen) {
        QSet<QString> out;
        for (const QPushButton *button : screen->findChildren<QPushButton *>())
            if (button->isCheckable() && button->isChecked() && button->text().endsWith(QLatin1Char('x')))
                out << button->text();
        return out;
    };
    AndroidModel phone;
    phone.id = 407;
    phone.managerId = 7;
    phone.isOnline = true;
    phone.mip = boxIp();
    // Not shown: only the test's own ticks run.
    RemoteAndroid running(phone);
    ScreenPoller *poller = running.poller();
    ASSERT_NE(poller, nullptr);
    poller->tick();
    EXPECT_EQ(poller->fetches(), 0);
    poller->tick();
    EXPECT_EQ(poller->fetches(), 1) << "the second tick asks";
    EXPECT_EQ(marked(&running), (QSet<QString>{QStringLiteral("4x"), QStringLiteral("2x")}));

    phone.isOnline = false;
    RemoteAndroid off(phone);
    EXPECT_EQ(marked(&off), (QSet<QString>{QStringLiteral("1x"), QStringLiteral("2x")}));

    MytSimModel container;
    container.name = QStringLiteral("a");
    container.number = QStringLiteral("1");
    container.open = true;
    container.fname = QStringLiteral("p_1_a");
    container.ip = boxIp();
    RemoteAndroidSim preview(container);
    preview.poller()->tick();
    EXPECT_EQ(preview.poller()->fetches(), 0);
    preview.poller()->tick();
    EXPECT_EQ(preview.poller()->fetches(), 1);

    AndroidMytManager manager;
    EXPECT_EQ(marked(&manager), (QSet<QString>{QStringLiteral("4x"), QStringLiteral("2x")}));

    // A choice made is marked and followed everywhere.
    BoxSettings::vquick.set(8);
    RemoteAndroid chosen(phone);
    EXPECT_EQ(marked(&chosen), (QSet<QString>{QStringLiteral("1x"), QStringLiteral("2x")}));
    ASSERT_TRUE(waitUntil([&] { return !preview.poller()->busy(); }));
    for (int i = 0; i < 8; ++i)
        preview.poller()->tick();
    ASSERT_TRUE(waitUntil([&] { return !poller->busy() && !preview.poller()->busy(); }));
    EXPECT_EQ(preview.poller()->fetches(), 2) << "tick 8 of ten: every eighth";
    BoxSettings::vquick.remove();
}

TEST_F(BoxScreensTest, RemoteInputTexts)
{
    EXPECT_EQ(RemoteInput::tap(7, 0.0, 0.0), QStringLiteral("7|0.0|0.0"));
    EXPECT_EQ(RemoteInput::tap(7, 1.0, 0.4375), QStringLiteral("7|1.0|0.4375"));
    EXPECT_EQ(RemoteInput::swipe(7, 0.5, 0.5, 0.5, 0.75), QStringLiteral("7|0.5|0.5|0.5|0.75"));
    EXPECT_EQ(RemoteInput::coordinate(0.1).toDouble(), 0.1);
    EXPECT_EQ(RemoteInput::coordinate(0.1), QStringLiteral("0.1"));
}

TEST_F(BoxScreensTest, LiveRoomAddresses)
{
    EXPECT_EQ(LiveRooms::rooms(), QStringList{"livestream"});
    EXPECT_EQ(LiveRooms::serverAddress("webrtc", "127.0.0.1"), QStringLiteral("webrtc://127.0.0.1/live"));
    EXPECT_EQ(LiveRooms::streamAddress("rtmp", "127.0.0.1", "shop1"), QStringLiteral("rtmp://127.0.0.1/live/shop1"));
    EXPECT_EQ(LiveRooms::previewUrl("127.0.0.1", "a&b"),
              QStringLiteral("http://127.0.0.1:18999/vessa/webrtc.html?host=127.0.0.1&code=a%26b"));
    EXPECT_FALSE(LiveRooms::addRoom(QStringLiteral("a&host=evil")));
    EXPECT_TRUE(LiveRooms::addRoom(QStringLiteral("shop1")));
    EXPECT_TRUE(LiveRooms::addRoom(QStringLiteral("shop1")));
    EXPECT_EQ(LiveRooms::rooms(), (QStringList{"livestream", "shop1", "shop1"}));
    EXPECT_TRUE(LiveRooms::deleteRoom(QStringLiteral("shop1")));
    EXPECT_FALSE(LiveRooms::deleteRoom(QStringLiteral("livestream")));
    EXPECT_EQ(LiveRooms::rooms(), (QStringList{"livestream", "shop1"}));

    // The push points the camera of each phone's container, matched by name and position.
    box->containers = {{QStringLiteral("p_2_a"), 2, QStringLiteral("running"), {}},
                       {QStringLiteral("p_1_a"), 1, QStringLiteral("running"), {}}};
    AndroidModel phone;
    phone.name = QStringLiteral("a");
    phone.mip = boxIp();
    phone.mnum = 1;
    const LiveRooms::PushResult pushed = waitTask(LiveRooms::push("rtmp", "127.0.0.1", "shop1", {phone}));
    EXPECT_TRUE(pushed.ok);
    const auto &set = box->requests().last();
    EXPECT_EQ(set.segments, (QStringList{"set_cam_stream", boxIp(), "p_1_a", "1"}));
    EXPECT_EQ(set.body.value("addr").toString(), QStringLiteral("rtmp://127.0.0.1/live/shop1"));
    box->codes[QStringLiteral("set_cam_stream")] = 3;
    EXPECT_FALSE(waitTask(LiveRooms::push("webrtc", "127.0.0.1", "shop1", {phone})).ok);
}

// The room list: one row per room with the live-TV glyph, the open room on a light grey ground
// and no other row marked.
TEST_F(BoxScreensTest, LiveRoomListMarksTheOpenRoom)
{
    BoxSettings::liveRooms.set({QStringLiteral("livestream"), QStringLiteral("shop1")});
    Settings::liveSel.set(QStringLiteral("shop1"));
    LiveBoxPage page(nullptr);
    page.show();
    ASSERT_EQ(page.rooms()->count(), 2);
    EXPECT_FALSE(page.rooms()->item(0)->icon().isNull());
    EXPECT_EQ(page.rooms()->item(1)->background().color(), Theme::Row);
    EXPECT_EQ(page.rooms()->item(0)->background().style(), Qt::NoBrush);
    EXPECT_EQ(page.rooms()->selectionMode(), QAbstractItemView::NoSelection) << "only the open room is marked";
    // A thin divider along the foot of each row.
    page.resize(300, 400);
    QApplication::processEvents();
    const QImage rows = page.rooms()->viewport()->grab().toImage();
    const QRect first = page.rooms()->visualRect(page.rooms()->model()->index(0, 0));
    const qreal ratio = rows.devicePixelRatio();
    EXPECT_EQ(rows.pixelColor(QPoint(int(first.center().x() * ratio), int(first.bottom() * ratio))), Theme::Line);
}

// The room lists only phones online on a box; with none it shows its empty state, not a blank list.
TEST_F(BoxScreensTest, LiveRoomPhoneListAndItsEmptyState)
{
    LiveRoomPage room(QStringLiteral("livestream"));
    room.show();
    EXPECT_TRUE(room.noPhones()->isVisible());
    EXPECT_FALSE(room.phoneList()->isVisible());

    const auto phone = [](qint64 id, bool online, const QString &mip) {
        AndroidModel p;
        p.id = id;
        p.name = QStringLiteral("seat%1").arg(id);
        p.isOnline = online;
        p.mip = mip;
        return p;
    };
    LabelModel label;
    label.id = 5;
    label.name = QStringLiteral("Warm leads");
    Boxes::labels().put(label.id, label);
    AndroidModel labelled = phone(1, true, boxIp());
    labelled.uuid = QStringLiteral("u-1");
    labelled.label = 5;
    for (const AndroidModel &p : {labelled, phone(2, false, boxIp()), phone(3, true, QString())})
        MvTest::store().android->putRecord(QString::number(p.id), p);
    AndroidKeys::androidIds.set({3, 2, 1});
    room.refreshDevice();
    EXPECT_FALSE(room.noPhones()->isVisible());
    ASSERT_EQ(room.phoneList()->count(), 1);
    EXPECT_TRUE(room.phoneList()->item(0)->text().startsWith(QStringLiteral("seat1")));
    EXPECT_TRUE(room.phoneList()->item(0)->text().contains(QStringLiteral("u-1")));
    EXPECT_TRUE(room.phoneList()->item(0)->text().endsWith(QStringLiteral("Warm leads"))) << "its label too";
    {
        // The label shows as a chip on the primary colour after the name and the uuid.
        room.resize(1000, 600);
        QApplication::processEvents();
        QListWidget *list = room.phoneList();
        const QImage rows = list->viewport()->grab().toImage();
        const QRect row = list->visualItemRect(list->item(0));
        const qreal ratio = rows.devicePixelRatio();
        int chip = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x)
                chip += rows.pixelColor(QPoint(int(x * ratio), int(y * ratio))) == Theme::Primary ? 1 : 0;
        EXPECT_GT(chip, 100);
    }

    AndroidKeys::androidIds.set({});
    room.refreshDevice();
    EXPECT_TRUE(room.noPhones()->isVisible());

    // A language chosen while the room is open shows at once.
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_EQ(room.pushButton()->text(), QStringLiteral("一键推流"));
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_EQ(room.pushButton()->text(), QStringLiteral("One-click push"));
}

// The manager lists the chosen box's containers on the chosen positions; a ticked running one
// gets a live picture; a rename follows the creation rule.
TEST_F(BoxScreensTest, ManagerListsTicksAndPreviews)
{
    box->containers = {{QStringLiteral("p_1_a"), 1, QStringLiteral("running"), {}},
                       {QStringLiteral("p_2_b"), 2, QStringLiteral("exited"), {}},
                       {QStringLiteral("p_3_c"), 3, QStringLiteral("running"), {}}};
    box->screenshots = {QStringLiteral("iVBORw0KGgo=")};
    Settings::mips.set({boxIp()});
    Settings::localIp.set(QStringLiteral("10.0.0.7")); // this computer, not the box
    BoxSettings::mipSel.set(boxIp());
    BoxSettings::mipIndexs.set(QStringLiteral("1,2"));
    AndroidMytManager page;
    page.resize(1400, 800);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.containerList()->model()->rowCount() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return page.state().localAddress == QStringLiteral("10.0.0.7"); }));
    EXPECT_TRUE(page.previewTiles().isEmpty());
    // The title bar shows a router mark and no title.
    auto *mark = page.findChild<QLabel *>(QStringLiteral("routerMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->pixmap().isNull());
    EXPECT_TRUE(mark->text().isEmpty());
    page.selectAllBox()->click();
    EXPECT_EQ(page.state().selection, (QStringList{boxIp() + "||p_1_a", boxIp() + "||p_2_b"}));
    ASSERT_EQ(page.previewTiles().size(), 1) << "only the running ticked container";
    {
        // The tile: the bar along its top edge, "Window" over the picture's centre, and no
        // "Manage" for a container no phone is bound to.
        QApplication::processEvents();
        RemoteAndroidSim *picture = page.previewTiles().first();
        QWidget *tile = picture->parentWidget();
        const auto *bar = tile->findChild<PreviewBar *>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->text(), QStringLiteral("a ") + boxIp() + QStringLiteral(" 1"));
        EXPECT_LE(bar->geometry().bottom(), picture->geometry().top());
        QStringList keys;
        QPushButton *window = nullptr;
        for (QPushButton *button : tile->findChildren<QPushButton *>()) {
            keys << button->text();
            if (button->text() == S::showWindow())
                window = button;
        }
        EXPECT_EQ(keys, QStringList{S::showWindow()});
        ASSERT_NE(window, nullptr);
        const QPoint centre = window->mapTo(tile, window->rect().center());
        EXPECT_TRUE(picture->geometry().contains(centre)) << "over the picture";
        EXPECT_LE(std::abs(centre.y() - picture->geometry().center().y()), window->height());
    }

    const ApiResult renamed = waitTask(page.state().rename(page.state().containers.first(), QStringLiteral("x_y")));
    EXPECT_FALSE(renamed.ok);
    EXPECT_EQ(box->containers.first().names, QStringLiteral("p_1_a"));
    EXPECT_TRUE(waitTask(page.state().rename(page.state().containers.first(), QStringLiteral("n1"))).ok);
    EXPECT_EQ(box->containers.first().names, QStringLiteral("p_1_n1"));
    EXPECT_TRUE(page.state().selection.isEmpty()) << "every reload clears the selection";

    const ApiResult started = waitTask(page.state().start(page.state().containers.at(1)));
    EXPECT_TRUE(started.ok) << started.msg.toStdString();
    QList<SimLaunchModel> lines = LaunchLogState::stored();
    ASSERT_EQ(lines.size(), 2);
    for (const SimLaunchModel &line : lines) {
        EXPECT_EQ(line.ip, QStringLiteral("10.0.0.7")) << "this computer's address, as the online check read it";
        EXPECT_EQ(line.num, QStringLiteral("2"));
        EXPECT_EQ(line.name, QStringLiteral("b"));
    }
    EXPECT_EQ(lines.at(0).statue + lines.at(1).statue, 1) << "a Start line (0) and an End line (1)";

    // Before the first online check has ended the lines carry no address.
    LaunchLogState::clearStored();
    BoxManagerState unchecked;
    ASSERT_TRUE(waitTask(unchecked.stop(page.state().containers.at(1))).ok);
    lines = LaunchLogState::stored();
    ASSERT_EQ(lines.size(), 2);
    for (const SimLaunchModel &line : lines)
        EXPECT_EQ(line.ip, QString());
}

// The manager's boxes and containers are painted rows: a press on a container ticks it, a second
// unticks it, and the chosen box is marked; the box list's "Delete" takes its box off.
TEST_F(BoxScreensTest, PaintedRowsOfBoxesAndContainersAnswerPresses)
{
    box->containers = {{QStringLiteral("p_1_a"), 1, QStringLiteral("running"), {}},
                       {QStringLiteral("p_2_b"), 2, QStringLiteral("exited"), {}}};
    Settings::mips.set({QStringLiteral("10.0.0.9"), boxIp()});
    BoxSettings::mipSel.set(boxIp());
    BoxSettings::mipIndexs.set(QStringLiteral("1,2"));
    AndroidMytManager page;
    page.resize(1400, 800);
    page.show();
    QListView *containers = page.containerList();
    ASSERT_TRUE(waitUntil([&] { return containers->model()->rowCount() == 2; }));
    EXPECT_TRUE(containers->findChildren<QCheckBox *>().isEmpty()) << "no widget per row";
    ASSERT_EQ(page.boxList()->model()->rowCount(), 2);
    EXPECT_FALSE(page.boxList()->model()->index(0, 0).data(BoxRowsModel::ChosenRole).toBool());
    EXPECT_TRUE(page.boxList()->model()->index(1, 0).data(BoxRowsModel::ChosenRole).toBool());
    {
        // The chosen box is drawn on the primary colour, the other one is not.
        QApplication::processEvents();
        const QImage rows = page.boxList()->viewport()->grab().toImage();
        const auto ground = [&](int row) {
            const QRect r = page.boxList()->visualRect(page.boxList()->model()->index(row, 0));
            const qreal ratio = rows.devicePixelRatio();
            return rows.pixelColor(QPoint(int((r.left() + 3) * ratio), int((r.top() + 3) * ratio)));
        };
        EXPECT_EQ(ground(1), Theme::Primary);
        EXPECT_NE(ground(0), Theme::Primary);
        // A box that does not answer: its server glyph in the row's ink, no grey mark.
        const QRect unanswered = page.boxList()->visualRect(page.boxList()->model()->index(0, 0));
        int inked = 0;
        int grey = 0;
        for (int y = unanswered.center().y() - 7; y <= unanswered.center().y() + 7; ++y)
            for (int x = unanswered.left() + 9; x < unanswered.left() + 23; ++x) {
                const QColor c = rows.pixelColor(QPoint(int(x * rows.devicePixelRatio()), int(y * rows.devicePixelRatio())));
                inked += c == Theme::Icon ? 1 : 0;
                grey += c == Theme::Offline ? 1 : 0;
            }
        EXPECT_GT(inked, 10);
        EXPECT_EQ(grey, 0);
    }

    const QRect second = containers->visualRect(containers->model()->index(1, 0));
    {
        // Under each container's name its state reads in green, after the box address in grey.
        QApplication::processEvents();
        const QImage rows = containers->viewport()->grab().toImage();
        const qreal ratio = rows.devicePixelRatio();
        const auto greenIn = [&](const QRect &area) {
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor c = rows.pixelColor(QPoint(int(x * ratio), int(y * ratio)));
                    if (c.green() > c.red() + 60 && c.green() > c.blue() + 40)
                        ++count;
                }
            return count;
        };
        for (int row = 0; row < 2; ++row) {
            const QRect card = containers->visualRect(containers->model()->index(row, 0));
            // The lower half, left of the start/stop button.
            const QRect lower(card.left() + 40, card.center().y() + 2, card.width() / 2, card.height() / 2 - 4);
            EXPECT_GT(greenIn(lower), 5) << "row " << row;
        }
        // At the far end a round button: a red stop for the running container, a green start for
        // the other; the corners of its square show the row's ground.
        const auto count = [&](const QRect &area, auto &&test) {
            int n = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    n += test(rows.pixelColor(QPoint(int(x * ratio), int(y * ratio)))) ? 1 : 0;
            return n;
        };
        const auto red = [](const QColor &c) { return c.red() > c.green() + 80 && c.red() > c.blue() + 80; };
        const auto green = [](const QColor &c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 40; };
        for (int row = 0; row < 2; ++row) {
            SCOPED_TRACE(row);
            const QRect card = containers->visualRect(containers->model()->index(row, 0));
            const QRect end(card.right() - 40, card.top() + 4, 32, card.height() - 8);
            EXPECT_GT(count(end, row == 0 ? red : green), 10);
            EXPECT_EQ(count(end, row == 0 ? green : red), 0);
            const QPoint corner(card.right() - 8 - 28, card.center().y() - 14);
            EXPECT_EQ(rows.pixelColor(QPoint(int(corner.x() * ratio), int(corner.y() * ratio))),
                      rows.pixelColor(QPoint(int((card.right() - 60) * ratio), int(corner.y() * ratio))))
                << "no square chip";
            // Beside the glyph, inside the circle, the button's light ground.
            const QPoint ring(card.right() - 33, card.center().y());
            EXPECT_EQ(rows.pixelColor(QPoint(int(ring.x() * ratio), int(ring.y() * ratio))), Theme::Row)
                << "the glyph on a round light ground, not on a filled chip";
        }
    }
    QTest::mouseClick(containers->viewport(), Qt::LeftButton, {}, QPoint(second.left() + 16, second.center().y()));
    ASSERT_TRUE(waitUntil([&] { return page.state().selection == QStringList{boxIp() + "||p_2_b"}; }));
    EXPECT_EQ(containers->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    QTest::mouseClick(containers->viewport(), Qt::LeftButton, {}, QPoint(second.left() + 16, second.center().y()));
    ASSERT_TRUE(waitUntil([&] { return page.state().selection.isEmpty(); }));

    AndroidMytServer list;
    list.resize(800, 600);
    list.show();
    ASSERT_EQ(list.list()->model()->rowCount(), 2);
    EXPECT_EQ(list.field()->actions().size(), 1) << "the address field carries its server mark";
    QStyleOptionViewItem option;
    option.rect = list.list()->visualRect(list.list()->model()->index(0, 0));
    option.font = list.list()->font();
    const QRect remove = static_cast<BoxRowDelegate *>(list.list()->itemDelegate())->removeRect(option);
    ASSERT_FALSE(remove.isEmpty());
    QTest::mouseClick(list.list()->viewport(), Qt::LeftButton, {}, remove.center());
    ASSERT_TRUE(waitUntil([&] { return list.list()->model()->rowCount() == 1; }));
    EXPECT_EQ(BoxList::addresses(), QStringList{boxIp()});
}

// Switched to Chinese while open, the manager and the box list show what they show when opened in
// Chinese, and the manager keeps its ticks.
TEST_F(BoxScreensTest, ManagerAndBoxListFollowALanguageSwitch)
{
    const auto restore = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    const auto texts = [](QWidget *root) { return MvTest::shownTexts(root); };
    box->containers = {{QStringLiteral("p_1_a"), 1, QStringLiteral("exited"), {}}};
    Settings::mips.set({boxIp()});
    BoxSettings::mipSel.set(boxIp());
    BoxSettings::mipIndexs.set(QStringLiteral("1"));
    auto manager = std::make_unique<AndroidMytManager>();
    auto list = std::make_unique<AndroidMytServer>();
    manager->show();
    ASSERT_TRUE(waitUntil([&] { return manager->containerList()->model()->rowCount() == 1; }));
    manager->selectAllBox()->click();
    const QStringList english = texts(manager.get()) + texts(list.get());
    S::load(S::localeForLang(QStringLiteral("zh")));
    const QStringList switched = texts(manager.get()) + texts(list.get());
    {
        AndroidMytManager freshManager;
        AndroidMytServer freshList;
        freshManager.show();
        ASSERT_TRUE(waitUntil([&] { return freshManager.containerList()->model()->rowCount() == 1; }));
        freshManager.selectAllBox()->click();
        EXPECT_EQ(switched.join(u'\n').toStdString(), (texts(&freshManager) + texts(&freshList)).join(u'\n').toStdString());
    }
    EXPECT_NE(switched, english);
    EXPECT_EQ(manager->state().selection, QStringList{boxIp() + "||p_1_a"}) << "the tick survives the switch";
}

// The phone's keys show their whole texts in the controls' column in every language: a text
// longer than the column breaks onto a second line between words.
TEST_F(BoxScreensTest, PhoneKeysShowWholeTextsInTheColumn)
{
    Theme::apply(*qApp);
    const auto restore = qScopeGuard([] {
        S::load(S::localeForLang(QStringLiteral("en")));
        qApp->setStyleSheet(QString());
    });
    AndroidModel phone;
    phone.id = 404;
    for (const char *lang : {"en", "vi", "ms", "ko", "zh"}) {
        SCOPED_TRACE(lang);
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        RemoteAndroid remote(phone);
        remote.resize(542, 600);
        remote.show();
        QApplication::processEvents();
        // A divider stands between the keys and the refresh settings.
        const auto *rule = remote.findChild<QFrame *>(QStringLiteral("KeysDivider"));
        ASSERT_NE(rule, nullptr);
        const QWidget *windowKey = nullptr;
        for (QPushButton *button : remote.findChildren<QPushButton *>())
            if (button->text().simplified() == S::showWindow().simplified())
                windowKey = button;
        ASSERT_NE(windowKey, nullptr);
        EXPECT_GT(rule->geometry().top(), windowKey->geometry().bottom());
        const QStringList keys = {S::home(), S::apps(), S::back(), S::showWindow(), S::resetDeviceInfo(),
                                  S::grantPriAll(), S::rebotApp()};
        for (const QString &key : keys) {
            SCOPED_TRACE(key.toStdString());
            QPushButton *shown = nullptr;
            for (QPushButton *button : remote.findChildren<QPushButton *>())
                if (QString(button->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')) == key.simplified())
                    shown = button;
            ASSERT_NE(shown, nullptr) << "the key shows its text, words in order";
            EXPECT_GE(shown->width(), shown->sizeHint().width()) << "the text is cut";
            EXPECT_GE(shown->height(), shown->sizeHint().height()) << "the text is cut";
        }
    }
}

// The picture area keeps the containers' 313:540 in its 5 px frame, whether the phone shows its
// screen or is off, and however short the panel is.
TEST_F(BoxScreensTest, PhonePictureAreaHasTheScreensShape)
{
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online);
        AndroidModel phone;
        phone.id = 405;
        phone.managerId = online ? 7 : 0;
        phone.isOnline = online;
        RemoteAndroid remote(phone);
        remote.resize(542, 400);
        remote.show();
        QApplication::processEvents();
        QWidget *area = online ? static_cast<QWidget *>(remote.findChild<ScreenView *>())
                               : remote.findChild<QWidget *>(QStringLiteral("ScreenOff"));
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->size(), QSize(323, 550));
        if (online)
            continue;
        // The black box in the picture's place has the picture frame's rounded corners.
        const QImage shot = remote.grab().toImage();
        const QPoint origin = area->mapTo(&remote, QPoint(0, 0));
        const qreal ratio = shot.devicePixelRatio();
        const auto pixel = [&](int x, int y) { return shot.pixelColor(QPointF((origin + QPoint(x, y)) * ratio).toPoint()); };
        EXPECT_EQ(pixel(20, 275), Theme::ScreenGround);
        EXPECT_NE(pixel(0, 0), Theme::ScreenGround) << "a square corner";
        EXPECT_NE(pixel(322, 549), Theme::ScreenGround) << "a square corner";
    }
}

// Delete asks first; an entry the box refuses, or one that could not be sent, is told with the
// counts in the interface language, never as a success.
TEST_F(BoxScreensTest, ManagerDeleteTellsTheFailedCount)
{
    for (const QString &failing : {boxIp() + QStringLiteral("||p_9_gone"), QStringLiteral("no box")}) {
        SCOPED_TRACE(failing.toStdString());
        ToastSlot::instance().resetForTest();
        box->containers = {{QStringLiteral("p_2_b"), 2, QStringLiteral("exited"), {}}};
        Settings::mips.set({boxIp()});
        BoxSettings::mipSel.set(boxIp());
        AndroidMytManager page;
        page.resize(1400, 800);
        page.show();
        page.state().selection = {boxIp() + QStringLiteral("||p_2_b"), failing};
        answerNextQuestion(&page, true);
        waitTask(page.betchRemove());
        EXPECT_TRUE(box->containers.isEmpty());
        const auto *pill = qobject_cast<ToastPill *>(ToastSlot::instance().current());
        ASSERT_NE(pill, nullptr);
        EXPECT_EQ(pill->text(), S::batchResult(1, 1));
    }
    ToastSlot::instance().resetForTest();
}

// A phone whose container the box does not hold keeps the waiting dots, with no text of its own
// (a text would not follow the language), and asks for no screenshot.
TEST_F(BoxScreensTest, PhonePictureAreaWaitsWithoutItsContainer)
{
    AndroidModel phone;
    phone.id = 406;
    phone.name = QStringLiteral("Nobody");
    phone.mnum = 9;
    phone.mip = boxIp();
    phone.managerId = 7;
    phone.isOnline = true;
    RemoteAndroid remote(phone);
    remote.resize(542, 600);
    remote.show();
    const auto *view = remote.findChild<ScreenView *>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitUntil([&] { return box->routesAsked().contains(QStringLiteral("get")); }));
    // A second look-up, asked after the panel's own, ends after that one's answer was read.
    EXPECT_FALSE(waitTask(remote.state()->matched()).has_value());
    EXPECT_FALSE(view->hasPicture());
    EXPECT_TRUE(view->waiting());
    EXPECT_EQ(box->routesAsked(), (QStringList{QStringLiteral("get"), QStringLiteral("get")}))
        << "no screenshot without the container";
}

// The manager's empty lists read whole in every language, in the narrow column of boxes too: the
// text takes a second line where one is too short for it.
TEST_F(BoxScreensTest, ManagerEmptyStatesReadWhole)
{
    Theme::apply(*qApp);
    const auto restore = qScopeGuard([] {
        S::load(S::localeForLang(QStringLiteral("en")));
        qApp->setStyleSheet(QString());
    });
    Settings::mips.set({});
    for (const char *lang : {"en", "vi", "ms", "ko", "zh"}) {
        SCOPED_TRACE(lang);
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        AndroidMytManager page;
        page.resize(1046, 720); // its room in the hall's window at its least
        page.show();
        QApplication::processEvents();
        int shown = 0;
        for (QLabel *text : page.findChildren<QLabel *>(QStringLiteral("EmptyText"))) {
            if (!text->isVisibleTo(&page))
                continue;
            ++shown;
            EXPECT_EQ(text->text(), S::noContent());
            const bool fits = text->wordWrap() ? text->heightForWidth(text->width()) <= text->height()
                                                     && text->width() >= text->minimumSizeHint().width()
                                               : text->width() >= text->sizeHint().width();
            EXPECT_TRUE(fits) << "cut: " << text->text().toStdString() << " in " << text->width() << " x " << text->height();
        }
        EXPECT_GE(shown, 2) << "the boxes and the containers are empty";
    }
}

// The name questions (a new live room, a container's new name) stay open through a language
// switch: their title and buttons change language, and the name typed so far stays.
TEST_F(BoxScreensTest, NameQuestionsFollowALanguageSwitch)
{
    const auto restore = qScopeGuard([] {
        PopupDialog::closeAll();
        S::load(S::localeForLang(QStringLiteral("en")));
    });
    box->containers = {{QStringLiteral("p_1_a"), 1, QStringLiteral("running"), {}}};
    Settings::mips.set({boxIp()});
    BoxSettings::mipSel.set(boxIp());
    BoxSettings::mipIndexs.set(QStringLiteral("1"));
    struct Case
    {
        const char *name;
        std::function<std::unique_ptr<QWidget>()> open;
        QString (*title)();
    };
    const Case cases[] = {
        {"live room",
         [] {
             auto page = std::make_unique<LiveBoxPage>(nullptr);
             page->show();
             for (QToolButton *button : page->findChildren<QToolButton *>())
                 if (button->text() == QLatin1String("+"))
                     button->click();
             return std::unique_ptr<QWidget>(std::move(page));
         },
         &S::liveRoom},
        {"container",
         [] {
             auto page = std::make_unique<AndroidMytManager>();
             page->resize(1400, 800);
             page->show();
             QListView *containers = page->containerList();
             if (waitUntil([&] { return containers->model()->rowCount() == 1; })) {
                 const QRect row = containers->visualRect(containers->model()->index(0, 0));
                 const int nameY = row.center().y() - 2 - QFontMetrics(containers->font()).height() / 2;
                 QTest::mouseClick(containers->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 74, nameY));
             }
             return std::unique_ptr<QWidget>(std::move(page));
         },
         &S::name},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        S::load(S::localeForLang(QStringLiteral("en")));
        const std::unique_ptr<QWidget> page = c.open();
        PopupDialog *dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            const QList<PopupDialog *> open = page->findChildren<PopupDialog *>();
            dialog = open.isEmpty() ? nullptr : open.first();
            return dialog != nullptr;
        }));
        auto *heading = dialog->findChild<QLabel *>(QStringLiteral("PageTitle"));
        auto *field = dialog->findChild<QLineEdit *>();
        ASSERT_TRUE(heading && field);
        const QString english = c.title();
        EXPECT_EQ(heading->text(), english);
        field->setText(QStringLiteral("shop 9"));
        S::load(S::localeForLang(QStringLiteral("zh")));
        EXPECT_EQ(heading->text(), c.title());
        EXPECT_NE(heading->text(), english);
        QStringList buttons;
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            buttons << button->text();
        EXPECT_EQ(buttons, (QStringList{S::cancel(), S::submit()}));
        EXPECT_EQ(field->text(), QStringLiteral("shop 9")) << "the typed name survives the switch";
        dialog->closeDialog();
    }
}

} // namespace
