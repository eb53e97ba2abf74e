// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The batch screens' device chooser without a window: the listed devices, the tick set, "Select
// all", the label filter and the rows as drawn.
#include "api/android_sync.h"
#include "model/label_model.h"
#include "page/batch/batch_device_chooser.h"
#include "store_fixture.h"
#include "temp_folder.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class DeviceChooser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DBUtil &db = MvTest::openStore(documents.path());
        LabelModel spring;
        spring.id = 7001;
        spring.name = QStringLiteral("Spring");
        db.label->putRecord(QStringLiteral("7001"), spring);
    }
    void TearDown() override { MvTest::closeStore(); }

    // Browser devices in the stored order of ids.
    static void browsers(const QList<BrowserModel> &devices)
    {
        QList<qint64> ids;
        for (const BrowserModel &d : devices) {
            MvTest::store().browser->putRecord(QString::number(d.id), d);
            ids << d.id;
        }
        Settings::browserIds.set(ids);
    }
    static BrowserModel device(qint64 id, qint64 target, qint64 label = 0, bool pubPage = false)
    {
        BrowserModel d;
        d.id = id;
        d.target = target;
        d.label = label;
        d.pubPage = pubPage;
        d.name = QStringLiteral("Device %1").arg(id);
        return d;
    }
    static const Batch::Spec &spec(const char *screen)
    {
        const Batch::Spec *s = Batch::specOf(QLatin1String(screen));
        EXPECT_NE(s, nullptr) << screen;
        return *s;
    }

    MvTest::TempFolder documents;
};

// A tick changes one row and says which; "Select all" and the public-page buttons change the set
// at once; an id that is not listed is not ticked; the ticked devices come in list order.
TEST_F(DeviceChooser, TicksAreASetOverTheListedRows)
{
    browsers({device(11, 2), device(12, 2, 0, true), device(13, 2), device(14, 3)});
    BatchDevices devices(spec("BrowserBetchHostPage"), 2);
    QSignalSpy rows(&devices, &BatchDevices::rowChanged);
    QSignalSpy all(&devices, &BatchDevices::ticksChanged);
    devices.open();
    EXPECT_EQ(devices.listedIds(), (QList<qint64>{11, 12, 13})) << "the platform's devices only";
    EXPECT_EQ(devices.ticked(), (QSet<qint64>{11, 13})) << "public homepages start unticked";
    EXPECT_EQ(devices.rowOf(13), 2);
    EXPECT_EQ(devices.rowOf(14), -1);

    devices.setTicked(12, true);
    devices.setTicked(12, true); // no change, no signal
    devices.setTicked(14, true); // not listed
    devices.toggle(0);
    EXPECT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).at(0).toInt(), 1);
    EXPECT_EQ(rows.at(1).at(0).toInt(), 0);
    EXPECT_EQ(devices.ticked(), (QSet<qint64>{12, 13}));
    QList<qint64> picked;
    for (const BrowserModel &d : devices.tickedBrowsers())
        picked << d.id;
    EXPECT_EQ(picked, (QList<qint64>{12, 13}));

    devices.setSelectAll(false);
    EXPECT_TRUE(devices.ticked().isEmpty());
    devices.setSelectAll(true);
    EXPECT_EQ(devices.ticked().size(), 3);
    devices.selectPubPages();
    EXPECT_EQ(devices.ticked(), (QSet<qint64>{12}));
    EXPECT_FALSE(devices.selectAll());
    devices.selectPersonal();
    EXPECT_EQ(devices.ticked(), (QSet<qint64>{11, 13}));
    EXPECT_EQ(all.size(), 4) << "one signal for each change of many rows";
    EXPECT_EQ(rows.size(), 2);
}

// A label choice lists the devices of those labels; the row decides whether they come ticked.
TEST_F(DeviceChooser, LabelChoiceListsAgain)
{
    browsers({device(21, 2, 7001), device(22, 2), device(23, 2, 7001)});
    struct Case
    {
        const char *screen;
        bool selectAll;
        QSet<qint64> after;
    };
    const Case cases[] = {
        {"BrowserBetchHostPage", true, {}},                      // unticked, whatever "Select all" shows
        {"BrowserBetchMessageSinglePage", true, {21, 23}},      // ticked as "Select all" says
        {"BrowserBetchMessageSinglePage", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        BatchDevices devices(spec(c.screen), 2);
        devices.open();
        devices.setSelectAll(c.selectAll);
        QSignalSpy reset(&devices, &BatchDevices::listChanged);
        devices.chooseLabels({7001});
        EXPECT_EQ(reset.size(), 1);
        EXPECT_EQ(devices.listedIds(), (QList<qint64>{21, 23}));
        EXPECT_EQ(devices.rowOf(23), 1);
        EXPECT_EQ(devices.rowOf(22), -1);
        EXPECT_EQ(devices.ticked(), c.after);
        EXPECT_EQ(devices.selectAll(), c.selectAll) << "the box keeps its state";
        devices.chooseLabels({});
        EXPECT_EQ(devices.size(), 3);
    }
}

// What a row shows: the platform's icon and the device name for the icon platforms (generic
// browser, YouTube and Reddit on the pasted-link messages), else the account's picture, its nick
// and the device name, a WhatsApp number after it where the screen shows one; the public-homepage
// marker; the label chip.
TEST_F(DeviceChooser, RowsAsDrawn)
{
    BrowserModel fb = device(31, 2, 7001, true);
    fb.nick = QStringLiteral("Page nick");
    fb.avatar = QStringLiteral("http://pictures.example/31.png");
    browsers({fb, device(32, 8), device(33, 2)});
    BatchDevices facebook(spec("BrowserBetchHostPage"), 2);
    facebook.open();
    const Batch::DeviceRow page = *facebook.rowById(31);
    EXPECT_EQ(page.picture, Batch::DeviceRow::Picture::Avatar);
    EXPECT_EQ(page.avatar, fb.avatar);
    EXPECT_EQ(page.title, QStringLiteral("Page nick"));
    EXPECT_EQ(page.subtitle, QStringLiteral("Device 31"));
    EXPECT_TRUE(page.pubPage);
    EXPECT_EQ(page.label, QStringLiteral("Spring"));
    EXPECT_FALSE(page.ticked);
    EXPECT_EQ(facebook.rowById(33)->title, S::noNickName());
    EXPECT_TRUE(facebook.rowById(33)->label.isEmpty());

    for (const qint64 target : {6, 7, 8}) {
        SCOPED_TRACE(target);
        browsers({device(40 + target, target)});
        BatchDevices messages(spec("BrowserBetchMessageSinglePage"), target);
        messages.open();
        const std::optional<Batch::DeviceRow> row = messages.rowById(40 + target);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->picture, Batch::DeviceRow::Picture::Platform);
        EXPECT_EQ(row->target, target);
        EXPECT_EQ(row->title, QStringLiteral("Device %1").arg(40 + target));
        EXPECT_TRUE(row->subtitle.isEmpty());
    }

    // A WhatsApp account's number follows its device name where the screen lists numbers to send
    // from, not on the group joins, whose rows hold the device name and the label chip only.
    BrowserModel ws = device(61, 1);
    ws.account = QStringLiteral("447700900061");
    browsers({ws});
    const struct
    {
        const char *screen;
        QString subtitle;
    } numbers[] = {
        {"BrowserBetchMessageSingleWsPage", QStringLiteral("Device 61 +447700900061")},
        {"BrowserBetchHostSplitPage", QStringLiteral("Device 61")},
    };
    for (const auto &c : numbers) {
        SCOPED_TRACE(c.screen);
        BatchDevices whatsApp(spec(c.screen), 1);
        whatsApp.open();
        const std::optional<Batch::DeviceRow> row = whatsApp.rowById(61);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->subtitle, c.subtitle);
    }
}

// Phones: one label at a time, 0 for all; the machine position where the row shows it.
TEST_F(DeviceChooser, PhonesByOneLabel)
{
    QList<qint64> ids;
    for (qint64 id : {51, 52, 53}) {
        AndroidModel p;
        p.id = id;
        p.name = QStringLiteral("Phone %1").arg(id);
        p.uuid = QStringLiteral("u-%1").arg(id);
        p.mnum = id == 52 ? 7 : 0;
        p.isOnline = id != 53;
        p.label = id == 53 ? 0 : 7001;
        MvTest::store().android->putRecord(QString::number(id), p);
        ids << id;
    }
    AndroidKeys::androidIds.set(ids);
    BatchDevices phones(spec("AndroidBetchCommentPage"), 0);
    phones.open();
    ASSERT_EQ(phones.size(), 3);
    const Batch::DeviceRow seated = *phones.rowById(52);
    EXPECT_EQ(seated.picture, Batch::DeviceRow::Picture::Wifi);
    EXPECT_TRUE(seated.online);
    EXPECT_EQ(seated.seat, QStringLiteral("7"));
    EXPECT_EQ(seated.title, QStringLiteral("Phone 52"));
    EXPECT_EQ(seated.subtitle, QStringLiteral("u-52"));
    EXPECT_TRUE(phones.rowById(51)->seat.isEmpty());
    EXPECT_FALSE(phones.rowById(53)->online);

    phones.choosePhoneLabel(7001);
    EXPECT_EQ(phones.listedIds(), (QList<qint64>{51, 52}));
    EXPECT_TRUE(phones.ticked().isEmpty());
    phones.choosePhoneLabel(0);
    EXPECT_EQ(phones.size(), 3);
}

} // namespace
