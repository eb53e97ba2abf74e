// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_box.h"
#include "browser_fixture.h"
#include "generated/l10n.h"
#include "kit/list/pull_refresh.h"
#include "kit/pick/device_statue_select.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/device_state_chip.h"
#include "model/label_model.h"
#include "model/topic.h"
#include "page/browser/browser_box_page.h"
#include "page/browser/browser_item_delegate.h"
#include "page/browser/browser_keys.h"
#include "page/browser/browser_list_model.h"
#include "page/routes/navigation.h"
#include "page/routes/router.h"
#include "service/launcher/browser_device_ops.h"
#include "service/launcher/browser_ext_device.h"
#include "service/launcher/fbrowser_model_ext.h"

#include <QApplication>
#include <QHelpEvent>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include <cstdlib>
#include <utility>

using namespace BrowserTest;

namespace {

class BrowserList : public BrowserFixture
{
protected:
    void SetUp() override
    {
        BrowserFixture::SetUp();
        table("browsers").clear();
        seed(42, QStringLiteral("forty-two"), 2);
        seed(7, QStringLiteral("shop 42"), 2, {{QStringLiteral("is_online"), true}});
        seed(420, QStringLiteral("other"), 1, {{QStringLiteral("is_online"), true}, {QStringLiteral("uuid"), QStringLiteral("u-x")}});
        seed(8, QStringLiteral("business"), 14, {{QStringLiteral("block"), true}});
        seed(9, QStringLiteral("slow"), 5, {{QStringLiteral("proxy_id"), 77}, {QStringLiteral("proxy_delay"), 0}});
        sync();
        page = std::make_unique<BrowserBoxPage>(nullptr);
        page->resize(280, 700);
        page->show();
    }
    void TearDown() override
    {
        page.reset();
        BrowserFixture::TearDown();
    }
    QList<qint64> shown()
    {
        MvTest::spin(20ms); // the settings listeners are queued
        return page->model()->ids();
    }
    std::unique_ptr<BrowserBoxPage> page;
};

} // namespace

// The platform menu shows each platform with its mark, and the button carries the chosen one's at
// its top left; a label filter puts a green dot there on the label button.
TEST_F(BrowserList, ThePlatformMenuShowsThePlatformsMarks)
{
    QToolButton *button = page->platformButton();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->menu(), nullptr);
    const auto corner = [](QToolButton *b) { return b->icon().pixmap(QSize(16, 16), 1.0).toImage().pixelColor(3, 3); };
    const auto indigo = [](const QColor &at) {
        const QColor want = Theme::Primary;
        return at.alpha() > 128
               && std::abs(at.red() - want.red()) + std::abs(at.green() - want.green()) + std::abs(at.blue() - want.blue())
                      < 60;
    };
    // The platform's mark: an indigo circle in the corner, above its glyph.
    const auto marked = [indigo](QToolButton *b) {
        return indigo(b->icon().pixmap(QSize(16, 16), 1.0).toImage().pixelColor(4, 1));
    };
    EXPECT_FALSE(marked(button)) << "every platform: the plain grid";
    // The grid's lower right quarter, away from the corner: drawn, and never indigo.
    const auto body = [&](QToolButton *b) {
        const QImage face = b->icon().pixmap(QSize(16, 16), 1.0).toImage();
        int drawn = 0;
        int tinted = 0;
        for (int y = 8; y < 16; ++y)
            for (int x = 8; x < 16; ++x) {
                drawn += face.pixelColor(x, y).alpha() > 128 ? 1 : 0;
                tinted += indigo(face.pixelColor(x, y)) ? 1 : 0;
            }
        return std::pair{drawn, tinted};
    };
    EXPECT_GT(body(button).first, 0);
    EXPECT_NE(corner(page->labelButton()), Theme::Online) << "every label: no dot";
    Q_EMIT button->menu()->aboutToShow();
    const QList<QAction *> entries = button->menu()->actions();
    ASSERT_GT(entries.size(), 1);
    EXPECT_EQ(entries.first()->text(), S::selAll());
    EXPECT_TRUE(entries.first()->icon().isNull()) << "\"Select all\" has no platform";
    for (qsizetype i = 1; i < entries.size(); ++i) {
        SCOPED_TRACE(entries.at(i)->text().toStdString());
        EXPECT_FALSE(entries.at(i)->icon().isNull());
    }
    BrowserKeys::cateSel.set(2);
    BrowserKeys::labelSel.set(7);
    EXPECT_TRUE(waitUntil([&] { return marked(button); })) << "the chosen platform's mark";
    EXPECT_EQ(body(button).second, 0) << "the grid keeps its colour";
    EXPECT_TRUE(waitUntil([&] { return corner(page->labelButton()) == Theme::Online; })) << "the label filter's dot";
    BrowserKeys::cateSel.set(0);
    BrowserKeys::labelSel.set(0);
    EXPECT_TRUE(waitUntil([&] { return !marked(button); }));
    EXPECT_TRUE(waitUntil([&] { return corner(page->labelButton()) != Theme::Online; }));
}

// A label's name is shown in the label menu as it was written: an "&" is no shortcut mark.
TEST_F(BrowserList, TheLabelMenuShowsNamesAsWritten)
{
    LabelModel label;
    label.id = 5;
    label.name = QStringLiteral("Sales & Ops");
    MvTest::store().label->putRecord(QStringLiteral("5"), label);
    QMenu *menu = page->labelButton()->menu();
    ASSERT_NE(menu, nullptr);
    Q_EMIT menu->aboutToShow();
    QAction *entry = nullptr;
    for (QAction *a : menu->actions())
        if (a->data().toLongLong() == 5)
            entry = a;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->iconText(), QStringLiteral("Sales & Ops"));
    entry->trigger();
    EXPECT_EQ(BrowserKeys::labelSel.get(), 5);
    BrowserKeys::labelSel.set(0);
}

TEST_F(BrowserList, OrderFromTheSyncAndFiltersThroughTheControls)
{
    // Platform first, then name: WhatsApp (1) before Facebook (2) before TikTok (5) before 14.
    EXPECT_EQ(shown(), (QList<qint64>{420, 42, 7, 9, 8}));
    EXPECT_EQ(stored(9)->index, 3);

    BrowserKeys::deviceFilter.set(QStringLiteral("Online"));
    QTest::keyClicks(page->search(), QStringLiteral("42"));
    EXPECT_EQ(shown(), QList<qint64>{7}); // 42 is offline, 420 matches no field
    EXPECT_EQ(page->onlineChip()->text(), QStringLiteral("Online"));

    page->search()->clear();
    BrowserKeys::deviceFilter.set(QStringLiteral("All"));
    BrowserKeys::cateSel.set(1);
    EXPECT_EQ(shown(), (QList<qint64>{420, 8})); // WhatsApp and WhatsApp Business
    BrowserKeys::cateSel.set(0);

    QTest::mouseClick(page->statusChips().at(1), Qt::LeftButton);
    EXPECT_EQ(shown(), QList<qint64>{8});
    EXPECT_TRUE(page->statusChips().at(1)->isChecked());
    QTest::mouseClick(page->statusChips().at(2), Qt::LeftButton);
    EXPECT_EQ(shown(), QList<qint64>{9}); // proxied, no measure anywhere
    Settings::box().put(Topic::proxyDelay(77), QVariant(qint64(1200)));
    EXPECT_EQ(shown(), QList<qint64>{}); // measured here at 1200 ms
    QTest::mouseClick(page->statusChips().at(0), Qt::LeftButton);
    EXPECT_EQ(shown().size(), 5);
}

// The leading mark of a row: the platform's glyph (its letter without one, the globe for a code
// of no platform) and, when the account has a picture, its address (a WhatsApp account's in the file store).
TEST_F(BrowserList, RowLeadIsThePlatformMarkAndTheAccountPicture)
{
    struct Case
    {
        const char *what;
        qint64 target;
        QString avatar;
        char32_t glyph;
        QString picture;
        QString letter;
        bool whatsAppAddress;
    };
    const QList<Case> cases = {
        {"Facebook with a picture", 2, QStringLiteral("https://pics.example/fb.jpg"), 0xF09A, {}, {}, false},
        {"WhatsApp with a picture", 1, QStringLiteral("avatar/361.jpg"), 0xF232, {}, {}, true},
        {"WhatsApp Business with a picture", 14, QStringLiteral("avatar/362.jpg"), 0xF232, {}, {}, true},
        // The platforms the icon font lacks wear a mark of our own; Zalo, which has none, its letter.
        {"TikTok, no glyph", 5, {}, 0, QStringLiteral(":/assets/img/mark_tiktok.svg"), {}, false},
        {"X, no glyph", 9, {}, 0, QStringLiteral(":/assets/img/mark_x.svg"), {}, false},
        {"Threads, no glyph", 11, {}, 0, QStringLiteral(":/assets/img/mark_threads.svg"), {}, false},
        {"Zalo, no glyph", 16, {}, 0, {}, QStringLiteral("Z"), false},
        // A code of no platform ("Unknow") shows the globe, not a letter.
        {"unknown platform", 99, {}, Icons::Fa::Globe, {}, {}, false},
        {"no platform yet", 0, {}, Icons::Fa::Globe, {}, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        BrowserModel device;
        device.id = 361;
        device.target = c.target;
        device.avatar = c.avatar;
        device.account = QStringLiteral("447700900123");
        const BrowserItemDelegate::Lead lead = BrowserItemDelegate::leadOf(device);
        EXPECT_EQ(lead.glyph, c.glyph);
        EXPECT_EQ(lead.picture, c.picture);
        EXPECT_EQ(lead.letter, c.letter);
        if (c.avatar.isEmpty())
            EXPECT_TRUE(lead.avatar.isEmpty());
        else
            EXPECT_EQ(lead.avatar, c.whatsAppAddress ? BrowserExt::wsAvatarUrl(device) : c.avatar);
    }
}

// Where a device is hosted: a laptop on this computer, a cast (Material's, which the icon font
// of the other marks lacks) for one hosted elsewhere.
TEST_F(BrowserList, HostMarkIsALaptopHereAndACastElsewhere)
{
    const Icons::FaceGlyph here = BrowserItemDelegate::hostMark(true);
    EXPECT_EQ(here.glyph, Icons::Fa::Laptop);
    EXPECT_EQ(here.font.family(), Icons::fontAwesome(12).family());
    const Icons::FaceGlyph elsewhere = BrowserItemDelegate::hostMark(false);
    EXPECT_EQ(elsewhere.glyph, Icons::Md::Cast);
    EXPECT_EQ(elsewhere.font.family(), Icons::material(13).family());
    EXPECT_TRUE(QFontMetrics(elsewhere.font).inFontUcs4(elsewhere.glyph));
}

// The online chip stands inside the search field at its right end, clear of the typed text; it
// opens the device-state dialog and the list follows its answer; the chip's word stays as stored.
TEST_F(BrowserList, OnlineChipAsksTheDeviceStateDialog)
{
    QLineEdit *field = page->search();
    QToolButton *chip = page->onlineChip();
    ASSERT_EQ(chip->parentWidget(), field);
    EXPECT_TRUE(field->rect().contains(chip->geometry()));
    EXPECT_GE(chip->geometry().left(), field->width() / 2);
    EXPECT_LE(field->width() - chip->geometry().right(), 8);
    EXPECT_LE(field->width() - field->textMargins().right(), chip->geometry().left())
        << "the text ends before the chip";

    BrowserBoxPage::setStatePicker(&DeviceStatue::selectDeviceStatue);
    const auto uninstall = qScopeGuard([] {
        BrowserBoxPage::setStatePicker({});
        PickSeams::answerForTest<DeviceStatue::Row> = {};
    });
    int asked = 0;
    std::optional<QList<DeviceStatue::Row>> reply;
    PickSeams::answerForTest<DeviceStatue::Row> =
        [&](PickerSpec<DeviceStatue::Row>) -> QCoro::Task<std::optional<QList<DeviceStatue::Row>>> {
        ++asked;
        auto chosen = reply; // a copy: co_return moves from what it is given
        co_return chosen;
    };
    page->search()->setFocus();
    DeviceStatue::Row online;
    online.text = QStringLiteral("Online");
    reply = QList<DeviceStatue::Row>{online};
    QTest::mouseClick(page->onlineChip(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return asked == 1 && shown() == QList<qint64>{420, 7}; }));
    EXPECT_EQ(page->onlineChip()->text(), QStringLiteral("Online"));
    EXPECT_FALSE(page->search()->hasFocus());

    // Submit with nothing ticked is "All".
    reply = QList<DeviceStatue::Row>{};
    QTest::mouseClick(page->onlineChip(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return asked == 2 && shown().size() == 5; }));
    EXPECT_EQ(page->onlineChip()->text(), QStringLiteral("All"));
}

// The online chip shows the stored filter word as it is in every language, on its state's colour.
TEST_F(BrowserList, OnlineChipShowsTheStoredWordInEveryLanguage)
{
    const auto restore = qScopeGuard([] {
        S::load(S::localeForLang(QStringLiteral("en")));
        BrowserKeys::deviceFilter.set(QStringLiteral("All"));
    });
    for (const char *lang : {"zh", "vi"}) {
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        for (const char *stored : {"Online", "Disonline", "All"}) {
            SCOPED_TRACE(std::string(lang) + " " + stored);
            BrowserKeys::deviceFilter.set(QString::fromLatin1(stored));
            ASSERT_TRUE(waitUntil([&] { return page->onlineChip()->text() == QString::fromLatin1(stored); }));
            QToolButton *chip = page->onlineChip();
            const QImage face = chip->grab().toImage();
            EXPECT_EQ(face.pixelColor(3, face.height() / 2).rgb(),
                      DeviceStateChip::of(QString::fromLatin1(stored)).colour.rgb());
        }
    }
}

// Pulling the list down past its top reads the devices again; a failure is toasted with the
// returned message and the list stays as it was.
TEST_F(BrowserList, PullingTheListRefreshesIt)
{
    const QString path = QStringLiteral("/robot_browser_op/list/1/10000");
    const auto pull = [&] {
        const QPointF at(20, 20);
        QWheelEvent wheel(at, page->list()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, PullRefresh::WheelPull),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(page->list()->viewport(), &wheel);
    };
    ASSERT_NE(page->pullRefresh(), nullptr);
    MvTest::spin(50ms); // the opening sync
    ApiBox::instance().clearCache();
    const qsizetype before = requestsTo(path).size();
    pull();
    ASSERT_TRUE(waitUntil([&] { return requestsTo(path).size() == before + 1 && !page->pullRefresh()->running(); }));

    server->setFault(QStringLiteral("GET /robot_browser_op/list/<page>/<size>"),
                     Standin::Fault::envelope(500, QStringLiteral("device list down")));
    ApiBox::instance().clearCache();
    toasts.texts.clear();
    pull();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(QStringLiteral("device list down")); }));
    EXPECT_EQ(shown().size(), 5);
}

// A device's own answer is taken from the response cache while it is younger than the age asked.
TEST_F(BrowserList, BrowserChangeHonoursItsCacheAge)
{
    const QString path = QStringLiteral("/robot_browser_op/info/7");
    ApiBox::instance().clearCache();
    run(Sync::browserChange(7, 600));
    ASSERT_EQ(requestsTo(path).size(), 1);
    row("browsers", 7)->insert(QStringLiteral("name"), QStringLiteral("renamed"));
    run(Sync::browserChange(7, 600));
    EXPECT_EQ(requestsTo(path).size(), 1) << "a young answer is used again";
    EXPECT_EQ(stored(7)->name, QStringLiteral("shop 42"));
    run(Sync::browserChange(7, 0));
    EXPECT_EQ(requestsTo(path).size(), 2);
    EXPECT_EQ(stored(7)->name, QStringLiteral("renamed"));
}

// A filtered list follows the records themselves: a device that comes online joins the online
// list without a filter change or a Refresh, and leaves it again.
TEST_F(BrowserList, FilteredListFollowsRecordChanges)
{
    BrowserKeys::deviceFilter.set(QStringLiteral("Online"));
    EXPECT_EQ(shown(), (QList<qint64>{420, 7}));
    BrowserModel device = *stored(42);
    device.isOnline = true;
    MvTest::store().browser->putRecord(QStringLiteral("42"), device);
    EXPECT_EQ(shown(), (QList<qint64>{420, 42, 7}));
    row("browsers", 42)->insert(QStringLiteral("is_online"), false);
    sync();
    EXPECT_EQ(shown(), (QList<qint64>{420, 7}));
}

// A row is copied from the picture painted for it only while everything it shows is the same:
// texts that change, even into the same letters split another way between name and nick, paint
// the row anew, and the old look comes back from its picture; so does choosing the row.
TEST_F(BrowserList, RowPicturesFollowWhatTheRowShows)
{
    const auto *delegate = qobject_cast<BrowserItemDelegate *>(page->list()->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QModelIndex index = page->model()->index(int(page->model()->ids().indexOf(42)), 0);
    ASSERT_TRUE(index.isValid());
    const auto paint = [&] {
        QStyleOptionViewItem option;
        option.initFrom(page->list());
        option.rect = QRect(0, 0, 260, BrowserItemDelegate::RowHeight);
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        delegate->paint(&painter, option, index);
        return image;
    };
    const auto store = [&](const QString &name, const QString &nick) {
        BrowserModel device = *stored(42);
        device.name = name;
        device.nick = nick;
        MvTest::store().browser->putRecord(QStringLiteral("42"), device);
    };
    store(QStringLiteral("shop ab"), QStringLiteral("c"));
    const QImage first = paint();
    EXPECT_EQ(paint(), first);
    store(QStringLiteral("shop a"), QStringLiteral("bc"));
    const QImage split = paint();
    EXPECT_NE(split, first);
    store(QStringLiteral("shop ab"), QStringLiteral("c"));
    EXPECT_EQ(paint(), first);
    store(QStringLiteral("shop a"), QStringLiteral("bc"));
    EXPECT_EQ(paint(), split);

    // The chosen row has a card of its own colour, painted beside the others'.
    Settings::browserDeviceSaveSel.set(42);
    const QImage chosen = paint();
    EXPECT_NE(chosen, split);
    Settings::browserDeviceSaveSel.set(7);
    EXPECT_EQ(paint(), split);
    Settings::browserDeviceSaveSel.set(42);
    EXPECT_EQ(paint(), chosen);
}

// Each mark of a row tells what it shows when hovered: the host mark its computer, the status
// line's marks their states in order, the start time, the proxy mark; the blank card nothing.
TEST_F(BrowserList, RowMarksCarryTheirOwnTips)
{
    LabelModel label;
    label.id = 5;
    label.name = QStringLiteral("VIP customers");
    MvTest::store().label->putRecord(QStringLiteral("5"), label);
    const QRect rect(0, 0, 260, BrowserItemDelegate::RowHeight);
    // The tips met from left to right along a line of the row, each once.
    const auto along = [&](int y) {
        QStringList tips;
        for (int x = 0; x < rect.width(); ++x) {
            const QString tip = BrowserItemDelegate::tipAt(8, rect, QPoint(x, y));
            if (!tip.isEmpty() && (tips.isEmpty() || tips.constLast() != tip))
                tips << tip;
        }
        return tips;
    };
    struct Case
    {
        bool market, online, taskRun;
        qint64 label;
        QStringList status;
    };
    const Case cases[] = {
        {true, false, true, 0, {S::blockMsg(), S::store(), S::disonline(), S::taskOpen(), S::lastLaunchAt(), S::proxy()}},
        {false, true, false, 5, {S::blockMsg(), S::online(), S::taskClose(), S::lastLaunchAt(), S::proxy()}},
    };
    for (const Case &c : cases) {
        BrowserModel device = *stored(8); // an invalid account
        device.market = c.market;
        device.isOnline = c.online;
        device.taskRun = c.taskRun;
        device.label = c.label;
        device.host = QStringLiteral("pc-8");
        MvTest::store().browser->putRecord(QStringLiteral("8"), device);
        EXPECT_EQ(along(4 + 62 + 9), c.status);
        // The host mark follows the label's chip, which names what it is: the mark is found after
        // the chip, never over it.
        const QStringList subtitle = {QStringLiteral("pc-8"), S::showWindow()};
        EXPECT_EQ(along(4 + 30 + 9), c.label ? QStringList{S::label()} + subtitle : subtitle);
        const QString atChipStart = BrowserItemDelegate::tipAt(8, rect, QPoint(8 + 10 + 34 + 10 + 2, 4 + 30 + 9));
        EXPECT_EQ(atChipStart == S::label(), c.label != 0);
        EXPECT_TRUE(BrowserItemDelegate::tipAt(8, rect, QPoint(130, 4 + 10 + 9)).isEmpty()) << "the name has none";
    }
}

// The start time's tip shows once the pointer has rested on it for the wait, without a further
// move; the other marks' tips come at once when the toolkit asks, and leaving the start time
// before the wait is over shows no tip.
TEST_F(BrowserList, TheStartTimeTipWaitsForThePointerToRest)
{
    QListView *list = page->list();
    ASSERT_TRUE(shown().contains(9));
    const QRect row = list->visualRect(page->model()->index(int(page->model()->ids().indexOf(9))));
    QPoint time, online;
    for (int x = row.left(); x <= row.right(); ++x) {
        const QPoint at(x, row.top() + 4 + 62 + 9);
        if (time.isNull() && BrowserItemDelegate::onStartTime(9, row, at))
            time = at + QPoint(4, 0);
        if (online.isNull() && BrowserItemDelegate::tipAt(9, row, at) == S::disonline())
            online = at + QPoint(4, 0);
    }
    ASSERT_FALSE(time.isNull());
    ASSERT_FALSE(online.isNull());
    QWidget *viewport = list->viewport();
    const auto move = [viewport](const QPoint &at) {
        QMouseEvent event(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(viewport, &event);
    };
    const auto help = [viewport](const QPoint &at) {
        QHelpEvent event(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
    };
    const auto startTimeTip = [] { return QToolTip::isVisible() && QToolTip::text() == S::lastLaunchAt(); };
    const auto guard = qScopeGuard([] { QToolTip::hideText(); });

    move(online);
    help(online);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), S::disonline());

    move(time);
    help(time);
    EXPECT_FALSE(startTimeTip()) << "the toolkit's delay is shorter than the wait";
    EXPECT_TRUE(waitUntil(startTimeTip));

    // Away and back: the wait starts over, and going before it is over leaves no tip.
    move(online);
    QToolTip::hideText();
    ASSERT_TRUE(waitUntil([] { return !QToolTip::isVisible(); }));
    move(time);
    move(online);
    MvTest::spin(BrowserItemDelegate::StartTimeTipWait + 500ms);
    EXPECT_FALSE(startTimeTip());

    // A help event that finds the pointer on the start time without a move before starts the
    // wait as well.
    move(online);
    help(time);
    EXPECT_FALSE(startTimeTip());
    EXPECT_TRUE(waitUntil(startTimeTip));
}

TEST_F(BrowserList, RowPartsDoWhatTheyShow)
{
    // The delay badge of an offline device says so and sends nothing.
    run(page->rowClicked(9, BrowserItemDelegate::Part::Badge));
    EXPECT_TRUE(toasts.texts.contains(S::deviceDisonline()));
    EXPECT_TRUE(requestsTo(QStringLiteral("/robot_browser_op/send_task_to_robot")).isEmpty());

    // Online: command 1 with page "0" goes to the robot.
    table("browsers")[4].insert(QStringLiteral("is_online"), true);
    sync();
    run(page->rowClicked(9, BrowserItemDelegate::Part::Badge));
    ASSERT_TRUE(waitUntil([&] { return answered(QStringLiteral("/robot_browser_op/send_task_to_robot")); }));
    const auto sent = requestsTo(QStringLiteral("/robot_browser_op/send_task_to_robot"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0][QStringLiteral("cmd")].toInt(), 1);
    EXPECT_EQ(sent[0][QStringLiteral("device_id")].toInt(), 9);
    EXPECT_EQ(sent[0][QStringLiteral("page")].toString(), QStringLiteral("0"));

    // A device hosted elsewhere has no window here.
    run(page->rowClicked(7, BrowserItemDelegate::Part::Index));
    EXPECT_TRUE(toasts.texts.contains(S::remoteDevice()));

    // A click on the row goes to the device's page, one on its label's chip to its settings form.
    LabelModel label;
    label.id = 5;
    label.name = QStringLiteral("VIP");
    MvTest::store().label->putRecord(QStringLiteral("5"), label);
    table("browsers")[3].insert(QStringLiteral("label"), 5);
    sync();
    ASSERT_EQ(stored(8)->label, 5);
    Router router(RouteTree({Routes::route(QStringLiteral("/browser/:id"), QStringLiteral("Device")),
                             Routes::route(QStringLiteral("/browser/:id/config"), QStringLiteral("Config"))}),
                  QStringLiteral("/browser_info"), [] { return true; });
    Navigation::install(&router);
    const auto uninstall = qScopeGuard([] { Navigation::install(nullptr); });
    router.start();
    QListView *list = page->list();
    const QRect row = list->visualRect(page->model()->index(int(page->model()->ids().indexOf(8))));
    ASSERT_TRUE(row.isValid());
    const auto click = [&](QPoint at) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.topLeft() + at);
        MvTest::spin(20ms);
        return router.location();
    };
    EXPECT_EQ(click(QPoint(130, 4 + 10 + 9)), QStringLiteral("/browser/8"));
    EXPECT_EQ(click(QPoint(8 + 10 + 34 + 10 + 2, 4 + 30 + 9)), QStringLiteral("/browser/8/config"));
}

// The index circle of a local device brings its window up as the device page does: the helper
// names the process, the robot raises it; "Success" only then.
TEST_F(BrowserList, IndexCircleBringsTheWindowUp)
{
    table("browsers")[4].insert(QStringLiteral("is_online"), true);
    sync();
    const BrowserModel device = *stored(9);
    FBrowserModel local;
    local.uuid = device.uuid;
    local.chromePort = 1; // nothing answers there
    FBrowserModelExt::save(local);
    toasts.texts.clear();
    run(page->rowClicked(9, BrowserItemDelegate::Part::Index));
    EXPECT_TRUE(toasts.texts.contains(S::browserLaunched()));
    EXPECT_FALSE(toasts.texts.contains(S::success()));

    // A helper that answers /pid but names no running browser is no window to bring up.
    QHttpServer helper;
    helper.setMissingHandler([](const QHttpServerRequest &, QHttpServerResponder &&responder) {
        responder.write(QJsonDocument(QJsonObject{{"code", 0}, {"msg", ""}, {"data", "0"}}));
    });
    local.chromePort = helper.listen(QHostAddress::LocalHost, 0);
    FBrowserModelExt::save(local);
    toasts.texts.clear();
    run(page->rowClicked(9, BrowserItemDelegate::Part::Index));
    EXPECT_TRUE(toasts.texts.contains(S::browserLaunched()));
    EXPECT_FALSE(toasts.texts.contains(S::success()));
}

TEST_F(BrowserList, ChosenDeviceDeletedLeavesNoRowSelected)
{
    Settings::browserDeviceSaveSel.set(7);
    sync();
    ASSERT_TRUE(run(BrowserExt::deleteDeviceNoTip(*stored(7))).ok);
    EXPECT_EQ(Settings::browserDeviceSaveSel.get(), 0);
    sync();
    EXPECT_EQ(shown().size(), 4);
}

TEST_F(BrowserList, SortByCreationRenumbers)
{
    Sync::browserSortSel.set(QStringLiteral("time"));
    sync();
    EXPECT_EQ(shown(), (QList<qint64>{420, 7, 42, 9, 8}));
    EXPECT_EQ(stored(7)->index, 1);
}

// Another language reaches the shown list at once: its title, search hint and status chips.
// The platform, label and sort menus held open through a language switch show their own entries in
// the new language; platforms and labels keep their names.
TEST_F(BrowserList, OpenMenusFollowALanguageSwitch)
{
    const auto restore = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    QToolButton *sort = nullptr;
    for (QToolButton *button : page->findChildren<QToolButton *>())
        if (button->toolTip() == S::sortByName() || button->toolTip() == S::sortById())
            sort = button;
    struct Case
    {
        const char *name;
        QToolButton *button;
        QStringList (*texts)(); // the menu's own first entries
    };
    const Case cases[] = {
        {"platform", page->platformButton(), [] { return QStringList{S::selAll()}; }},
        {"label", page->labelButton(), [] { return QStringList{S::selAll()}; }},
        {"sort", sort, [] { return QStringList{S::name(), S::createAt()}; }},
        {"batch", page->batchButton(),
         [] {
             return QStringList{S::relogin() + QLatin1Char('[') + S::clearAll() + QLatin1Char(']'), S::relogin(),
                                S::syncCookie(), S::copyEnv(), S::proxyBetchSet(), S::betchSyncAccount(),
                                S::betchSyncFbFriend(), S::betchSyncFbGroup(), S::betchSyncFbGroupChat(),
                                S::checkFbLive(), S::betchLabel(), S::betchWindow(), S::betchWebBlock(),
                                S::betchLaunch(), S::bdelete()};
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        S::load(S::localeForLang(QStringLiteral("en")));
        ASSERT_TRUE(c.button);
        QTest::mouseClick(c.button, Qt::LeftButton);
        QMenu *menu = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; }));
        const auto shown = [&] {
            QStringList out;
            for (QAction *action : menu->actions())
                out << action->text();
            return out;
        };
        const QStringList english = shown();
        EXPECT_EQ(english.mid(0, c.texts().size()), c.texts());
        S::load(S::localeForLang(QStringLiteral("zh")));
        EXPECT_NE(c.texts(), english.mid(0, c.texts().size()));
        const QStringList switched = shown();
        EXPECT_EQ(switched.mid(0, c.texts().size()), c.texts());
        EXPECT_EQ(switched.mid(c.texts().size()), english.mid(c.texts().size())) << "names stay as they came";
        menu->close();
        QApplication::processEvents();
    }
}

TEST_F(BrowserList, FollowsTheLanguage)
{
    const QString english = page->search()->placeholderText();
    S::load(S::localeForLang(QStringLiteral("zh")));
    const QString title = S::fingerprintBrowser();
    EXPECT_NE(page->search()->placeholderText(), english);
    EXPECT_EQ(page->search()->placeholderText(), S::searchDeviceFilter());
    EXPECT_EQ(page->statusChips().at(2)->text(), S::hdelay());
    EXPECT_NE(page->findChild<QLabel *>(QStringLiteral("PageTitle")), nullptr);
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("PageTitle"))->text(), title);
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_EQ(page->search()->placeholderText(), english);
}

// The status chips show their whole texts in the list's width whatever the language: beside the
// label button where they fit (English), in a row of their own where they do not.
TEST_F(BrowserList, StatusChipsKeepTheirWholeTexts)
{
    // The chips' sizes as the application's sheet draws them.
    Theme::apply(*qApp);
    const auto english = qScopeGuard([] {
        S::load(S::localeForLang(QStringLiteral("en")));
        qApp->setStyleSheet(QString());
    });
    for (const char *lang : {"en", "vi", "ms", "ko", "zh"}) {
        SCOPED_TRACE(lang);
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        QWidget *bar = page->statusChips().first()->parentWidget();
        // The bar is laid out again for the new texts once the event loop has run; a busy machine
        // may take longer than a fixed pause, so the test waits for the chips to settle.
        const auto settled = [&] {
            for (const QPushButton *chip : page->statusChips())
                if (chip->width() < chip->sizeHint().width() || chip->height() < chip->sizeHint().height()
                    || !bar->rect().contains(chip->geometry()))
                    return false;
            return true;
        };
        MvTest::spin(50ms);
        waitUntil(settled);
        for (QPushButton *chip : page->statusChips()) {
            SCOPED_TRACE(chip->text().toStdString());
            EXPECT_TRUE(chip->isVisibleTo(page.get()));
            EXPECT_GE(chip->width(), chip->sizeHint().width()) << "the text is cut";
            EXPECT_GE(chip->height(), chip->sizeHint().height()) << "the text is cut";
            EXPECT_TRUE(bar->rect().contains(chip->geometry())) << "the chip runs out of the list";
        }
        if (QString::fromLatin1(lang) == QLatin1String("en")) {
            const QToolButton *labels = nullptr;
            for (const QToolButton *button : bar->findChildren<QToolButton *>())
                if (button->toolTip() == S::label())
                    labels = button;
            ASSERT_NE(labels, nullptr);
            EXPECT_LT(page->statusChips().first()->geometry().top(), labels->geometry().bottom())
                << "one row in English";
        }
    }
}

namespace {

// A device's name in its title: cut with "…" where it is too long, and "…" alone where the room
// left after "Public homepage ●" is narrower than the ellipsis; nothing only for no name.
TEST(BrowserRowTitle, ANameThatDoesNotFitShowsCut)
{
    QFont font;
    font.setPointSize(13);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const QString name = QStringLiteral("A profile with a rather long name");
    const int ellipsis = metrics.horizontalAdvance(QStringLiteral("…"));
    struct Case
    {
        const char *what;
        int width;
        QString name;
        QString shown; // empty: cut with "…" at the end
    };
    const Case cases[] = {
        {"room for it all", 1000, name, name},
        {"cut at the end", metrics.horizontalAdvance(name) / 2, name, {}},
        {"narrower than an ellipsis", ellipsis - 1, name, QStringLiteral("…")},
        {"no room at all", 0, name, QStringLiteral("…")},
        {"no name", 0, QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString shown = BrowserItemDelegate::cutName(metrics, c.name, c.width);
        if (c.shown.isEmpty() && !c.name.isEmpty()) {
            EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
            EXPECT_LT(shown.size(), c.name.size());
        } else {
            EXPECT_EQ(shown, c.shown);
        }
    }
}

} // namespace
