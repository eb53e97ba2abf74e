// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/android_sync.h"
#include "api/proxy_api.h"
#include "generated/l10n.h"
#include "hall_fixture.h"
#include "icon_colour.h"
#include "kit/list/sys_data_table.h"
#include "kit/list/sys_row_delegate.h"
#include "kit/theme/theme.h"
#include "kit/toast/toast_pill.h"
#include "kit/toast/toast_slot.h"
#include "kit/widgets/title_row.h"
#include "kit/widgets/toggle_switch.h"
#include "language_switch.h"
#include "loopback_proxy.h"
#include "menu_text_colour.h"
#include "model/label_model.h"
#include "page/android/android_box_page.h"
#include "page/android/android_dir_page.h"
#include "page/android/android_feature_pane.h"
#include "page/android/android_google_map_page.h"
#include "page/android/android_info_page.h"
#include "page/android/android_maintain_page.h"
#include "page/android/android_phone_card.h"
#include "page/android/android_proxy_page.h"
#include "page/android/android_screens.h"
#include "page/android/android_setting_page.h"
#include "page/android/android_views.h"
#include "page/routes/page_route.h"
#include "page/routes/screen_registry.h"
#include "shown_texts.h"
#include "util/store/boxes.h"
#include "util/store/db_util.h"
#include "util/store/settings.h"
#include "util/text/time_format.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScopeGuard>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <wiped_widget.h>

namespace {

class AndroidScreens : public HallTest::HallFixture
{
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        registerAndroidScreens(ScreenRegistry::instance());
        openHall();
    }

    // The company's one manager, "desk-7", on another computer.
    static void listManagerElsewhere()
    {
        ManagerModel manager;
        manager.id = 7;
        manager.uuid = QStringLiteral("elsewhere");
        manager.host = QStringLiteral("desk-7");
        Boxes::managers().put(manager.id, manager);
        Settings::box().put(QStringLiteral("ManagerIds"), QVariantList{manager.id});
    }

    template<typename T>
    T *shown()
    {
        T *found = nullptr;
        waitUntil([&] { return (found = view->findChild<T *>()) != nullptr; });
        return found;
    }
};

TEST_F(AndroidScreens, ThePhoneListFollowsTheBoxAndTheSearch)
{
    router->go(QStringLiteral("/android_info"));
    AndroidBoxPage *shell = shown<AndroidBoxPage>();
    ASSERT_TRUE(shell);
    ASSERT_TRUE(waitUntil([&] { return shell->list()->rows().size() == 3; }));
    // The channel's connect refreshes the phone list too; let that land before searching.
    ASSERT_TRUE(settleRequests());
    // The online chip stands inside the search field at its right end, beside the typed text.
    const auto *chip = shell->findChild<QWidget *>(QStringLiteral("AndroidOnlineChip"));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->parentWidget(), shell->searchField());
    EXPECT_TRUE(shell->searchField()->rect().contains(chip->geometry()));
    EXPECT_LE(chip->width(), 66);
    EXPECT_GE(shell->searchField()->textMargins().right(), chip->width());
    QTest::keyClicks(shell->searchField(), QStringLiteral("SEAT"));
    ASSERT_TRUE(waitUntil([&] { return shell->listedIds() == QList<qint64>{403}; }));
    EXPECT_EQ(shell->list()->rows().size(), 1);
    shell->searchField()->clear();
    AndroidKeys::deviceFilter.set(QStringLiteral("Disonline"));
    ASSERT_TRUE(waitUntil([&] { return shell->list()->rows().size() == 1; }));
    EXPECT_EQ(shell->listedIds(), QList<qint64>{402});
    AndroidKeys::deviceFilter.set(QStringLiteral("All"));
    ASSERT_TRUE(waitUntil([&] { return shell->list()->rows().size() == 3; }));

    // The delay chip shows only for a phone whose proxy is on; the cards are painted, so the chip
    // is where the card draws it.
    const AndroidPhoneSlot card = shell->list()->rows().at(2);
    EXPECT_EQ(card.id, 403);
    const std::optional<AndroidModel> seat = AndroidSync::phone(card.id);
    ASSERT_TRUE(seat);
    EXPECT_EQ(AndroidPhoneCardDelegate::delayText(*seat), QStringLiteral("1450ms"));
    const QRect rect = shell->list()->view()->visualRect(shell->list()->model()->index(2));
    const AndroidPhoneCardDelegate::Layout seatAt = AndroidPhoneCardDelegate::layout(rect, *seat, shell->list()->view()->font());
    EXPECT_FALSE(seatAt.delay.isEmpty());
    // The chip is sized by its 12-pixel text, which it shows whole. Beside it the last start takes
    // the free width: it reads whole at the panel's width and with a scroll bar beside the cards,
    // and beside a delay of five digits at the panel's width.
    QFont small = shell->list()->view()->font();
    small.setPixelSize(Theme::Px::Caption);
    const QString time = Tools::timestampToStr(seat->connectAt, {.showSec = false, .showTodayYear = false});
    const int bar = shell->list()->view()->verticalScrollBar()->sizeHint().width();
    const struct
    {
        qint64 delay;
        int bar;
        bool wholeTime;
    } chips[] = {{1450, 0, true}, {1450, bar, true}, {99999, 0, true}, {99999, bar, false}};
    for (const auto &chip : chips) {
        AndroidModel slow = *seat;
        slow.proxyDelay = chip.delay;
        const QString text = *AndroidPhoneCardDelegate::delayText(slow);
        SCOPED_TRACE((text + QStringLiteral(" beside a bar of %1").arg(chip.bar)).toStdString());
        const AndroidPhoneCardDelegate::Layout at =
            AndroidPhoneCardDelegate::layout(rect.adjusted(0, 0, -chip.bar, 0), slow, shell->list()->view()->font());
        EXPECT_GE(at.delay.width(), QFontMetrics(small).horizontalAdvance(text) + 8);
        EXPECT_LE(at.delay.width(), QFontMetrics(small).horizontalAdvance(text) + 12);
        if (chip.wholeTime)
            EXPECT_GE(at.lastStart.width(), QFontMetrics(small).horizontalAdvance(time));
        EXPECT_LT(at.lastStart.right(), at.proxy.left());
    }
    const std::optional<AndroidModel> plain = AndroidSync::phone(shell->list()->rows().at(0).id);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(AndroidPhoneCardDelegate::delayText(*plain).has_value());
    EXPECT_TRUE(AndroidPhoneCardDelegate::layout(rect, *plain, shell->list()->view()->font()).delay.isEmpty());
}

// The batch menu offers its entries in order, "batch delete" last and alone in red, its mark and
// its text.
TEST_F(AndroidScreens, TheBatchMenuShowsBatchDeleteInRed)
{
    router->go(QStringLiteral("/android_info"));
    AndroidBoxPage *shell = shown<AndroidBoxPage>();
    ASSERT_TRUE(shell);
    QMenu *batch = shell->batchMenu();
    QStringList texts;
    for (QAction *a : batch->actions()) {
        texts << a->text();
        EXPECT_EQ(MvTest::iconPaints(a->icon(), Theme::Danger), a->text() == S::bdelete()) << a->text().toStdString();
    }
    EXPECT_EQ(texts, (QStringList{S::b5(), S::betchResetManager(), S::proxyBetchSet(), S::betchLabel(), S::bdelete()}));
    EXPECT_EQ(MvTest::entriesWithTextIn(batch, Theme::Danger), QStringList{S::bdelete()});
}

// The map search of a phone names the phone as its record changes, and keeps its job page (and
// what the operator entered there) through those changes and through a moment without the record.
TEST_F(AndroidScreens, MapSearchKeepsItsJobWhileThePhoneChanges)
{
    router->go(QStringLiteral("/android/403/google_map"));
    AndroidGoogleMapPage *page = shown<AndroidGoogleMapPage>();
    ASSERT_TRUE(page);
    // The frame: the title bar, then the job page.
    const auto framed = [page] { return page->currentWidget()->findChild<TitleLabel *>() != nullptr; };
    const auto job = [page, framed]() -> QWidget * {
        QLayout *frame = page->currentWidget()->layout();
        return framed() && frame && frame->count() > 1 ? frame->itemAt(1)->widget() : nullptr;
    };
    const auto title = [page, framed] {
        return framed() ? page->currentWidget()->findChild<TitleLabel *>()->text() : QString();
    };
    ASSERT_TRUE(waitUntil([&] { return AndroidSync::phone(403).has_value() && job() != nullptr; }));
    ASSERT_TRUE(settleRequests());
    const QPointer<QWidget> built = job();
    std::optional<AndroidModel> phone = AndroidSync::phone(403);
    ASSERT_TRUE(phone);
    EXPECT_EQ(title(), phone->name + QStringLiteral(" - Google Map"));

    phone->name = QStringLiteral("Seat renamed");
    phone->isOnline = !phone->isOnline;
    Boxes::phones().put(403, *phone);
    ASSERT_TRUE(waitUntil([&] { return title() == QStringLiteral("Seat renamed - Google Map"); }));
    EXPECT_EQ(job(), built.data()) << "the job page is not built again";

    Boxes::phones().remove(403);
    ASSERT_TRUE(waitUntil([&] { return !framed(); }));
    Boxes::phones().put(403, *phone);
    ASSERT_TRUE(waitUntil([&] { return title() == QStringLiteral("Seat renamed - Google Map"); }));
    EXPECT_FALSE(built.isNull());
    EXPECT_EQ(job(), built.data());
}

// The chosen phone's card shows its first row on the primary colour; the other cards and the
// chosen card's second row keep the list's ground.
TEST_F(AndroidScreens, TheChosenPhonesFirstRowIsOnThePrimaryColour)
{
    router->go(QStringLiteral("/android/403"));
    AndroidBoxPage *shell = shown<AndroidBoxPage>();
    ASSERT_TRUE(shell);
    ASSERT_TRUE(waitUntil([&] { return shell->list()->rows().size() == 3; }));
    ASSERT_TRUE(waitUntil([&] { return shell->list()->rows().at(2).selected; }));
    ASSERT_TRUE(settleRequests());
    QListView *view = shell->list()->view();
    const QImage picture = view->viewport()->grab().toImage();
    const auto colourAt = [&](int row, bool first) {
        const QRect card = view->visualRect(shell->list()->model()->index(row));
        const std::optional<AndroidModel> phone = AndroidSync::phone(shell->list()->rows().at(row).id);
        const AndroidPhoneCardDelegate::Layout at = AndroidPhoneCardDelegate::layout(card, *phone, view->font());
        // A point right of the texts: in the first row just below the card's top, else just
        // below its divider.
        const QPoint point(card.right() - 3, first ? card.top() + 3 : at.divider + 3);
        const qreal ratio = picture.devicePixelRatio();
        return picture.pixelColor(QPoint(int(point.x() * ratio), int(point.y() * ratio)));
    };
    EXPECT_EQ(colourAt(2, true), Theme::Primary) << "the chosen phone, 403";
    EXPECT_NE(colourAt(2, false), Theme::Primary);
    EXPECT_NE(colourAt(0, true), Theme::Primary);
    EXPECT_NE(colourAt(1, true), Theme::Primary);
}

// A set box or label filter shows a dot at the top left of its button (the label's green); a
// cleared one shows the plain glyph.
TEST_F(AndroidScreens, SetFiltersMarkTheirButtons)
{
    router->go(QStringLiteral("/android_info"));
    AndroidBoxPage *shell = shown<AndroidBoxPage>();
    ASSERT_TRUE(shell);
    auto *boxFilter = shell->findChild<QToolButton *>(QStringLiteral("AndroidBoxFilter"));
    auto *labelFilter = shell->findChild<QToolButton *>(QStringLiteral("AndroidLabelFilter"));
    ASSERT_TRUE(boxFilter && labelFilter);
    const auto pixel = [](QToolButton *button, int x, int y) {
        return button->icon().pixmap(QSize(15, 15), 1.0).toImage().pixelColor(x, y);
    };
    const auto corner = [&](QToolButton *button) { return pixel(button, 3, 3); };
    EXPECT_NE(corner(labelFilter), Theme::Online) << "no label chosen: no dot";
    EXPECT_NE(corner(boxFilter), Theme::Primary);
    AndroidKeys::labelSel.set(7);
    AndroidKeys::boxSel.set(QStringLiteral("127.0.0.2"));
    ASSERT_TRUE(waitUntil([&] { return corner(labelFilter) == Theme::Online; }));
    EXPECT_EQ(corner(boxFilter), Theme::Primary);
    EXPECT_EQ(pixel(labelFilter, 10, 10).rgb(), Theme::Icon.rgb()) << "the glyph keeps its colour";
    AndroidKeys::labelSel.set(0);
    AndroidKeys::boxSel.set(QString());
    ASSERT_TRUE(waitUntil([&] { return corner(labelFilter) != Theme::Online; }));
    EXPECT_NE(corner(boxFilter), Theme::Primary);
}

// The online chip shows the stored filter word as it is, whatever the interface language, on the
// colour of its state.
TEST_F(AndroidScreens, TheOnlineChipShowsTheStoredWordInEveryLanguage)
{
    router->go(QStringLiteral("/android_info"));
    AndroidBoxPage *shell = shown<AndroidBoxPage>();
    ASSERT_TRUE(shell);
    auto *chip = shell->findChild<AndroidViews::Chip *>(QStringLiteral("AndroidOnlineChip"));
    ASSERT_NE(chip, nullptr);
    const auto restore = qScopeGuard([] {
        S::load(S::localeForLang(QStringLiteral("en")));
        AndroidKeys::deviceFilter.set(QStringLiteral("All"));
    });
    S::load(S::localeForLang(QStringLiteral("zh")));
    const struct
    {
        const char *stored;
        QColor colour;
    } cases[] = {{"Online", Theme::Online}, {"Disonline", Theme::Danger}, {"All", Theme::Primary}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        AndroidKeys::deviceFilter.set(QString::fromLatin1(c.stored));
        ASSERT_TRUE(waitUntil([&] { return chip->text() == QString::fromLatin1(c.stored); }));
        EXPECT_EQ(chip->colour(), c.colour);
    }
}

// A press on a card opens the phone's dashboard; a press on its proxy icon opens its proxy screen.
TEST_F(AndroidScreens, APressOnAPhoneCardOpensWhatItPressed)
{
    router->go(QStringLiteral("/android_info"));
    AndroidBoxPage *shell = shown<AndroidBoxPage>();
    ASSERT_TRUE(shell);
    ASSERT_TRUE(waitUntil([&] { return shell->list()->rows().size() == 3; }));
    ASSERT_TRUE(settleRequests());
    QListView *view = shell->list()->view();
    EXPECT_TRUE(view->viewport()->findChildren<QLabel *>().isEmpty()) << "no widget per card";
    const QModelIndex third = shell->list()->model()->index(2);
    const std::optional<AndroidModel> phone = AndroidSync::phone(shell->list()->rows().at(2).id);
    ASSERT_TRUE(phone);
    const AndroidPhoneCardDelegate::Layout parts =
        AndroidPhoneCardDelegate::layout(view->visualRect(third), *phone, view->font());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, parts.proxy.center());
    ASSERT_TRUE(waitUntil([&] { return router->location() == QStringLiteral("/android/%1/proxy").arg(phone->id); }));
    shell = shown<AndroidBoxPage>();
    ASSERT_TRUE(shell);
    view = shell->list()->view();
    ASSERT_TRUE(waitUntil([&] { return shell->list()->rows().size() == 3; }));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, parts.name.center());
    ASSERT_TRUE(waitUntil([&] { return router->location() == QStringLiteral("/android/%1").arg(phone->id); }));
}

// The cards are painted: 80 listed ids are 80 rows and no widget, and the last of them is drawn
// once it is scrolled to.
TEST_F(AndroidScreens, PhoneCardsArePaintedAsTheyComeIntoView)
{
    router->go(QStringLiteral("/android_info"));
    AndroidBoxPage *shell = shown<AndroidBoxPage>();
    ASSERT_TRUE(shell);
    ASSERT_TRUE(settleRequests());
    QList<qint64> ids;
    for (qint64 id = 1; id <= 80; ++id)
        ids << id; // no record under these: empty card slots
    AndroidKeys::androidIds.set(ids);
    QListView *view = shell->list()->view();
    ASSERT_TRUE(waitUntil([&] { return shell->list()->rows().size() == 80; }));
    EXPECT_TRUE(view->viewport()->findChildren<QWidget *>().size() < 5) << "no widget per card";
    const QModelIndex last = shell->list()->model()->index(79);
    EXPECT_FALSE(view->viewport()->rect().intersects(view->visualRect(last)));
    EXPECT_EQ(view->visualRect(last).height(), AndroidPhoneCardDelegate::CardHeight);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    ASSERT_TRUE(waitUntil([&] { return view->viewport()->rect().intersects(view->visualRect(last)); }));
}

TEST_F(AndroidScreens, TheDashboardShowsThePhoneAndItsCards)
{
    run(AndroidSync::syncAllAndroidDevice(0));
    router->go(QStringLiteral("/android/403"));
    AndroidInfoPage *page = shown<AndroidInfoPage>();
    ASSERT_TRUE(page);
    EXPECT_EQ(Settings::managerDeviceSaveSel.get(), 403);
    EXPECT_FALSE(page->view().placeholder);
    EXPECT_TRUE(page->view().cameraMenu);
    EXPECT_EQ(page->features()->cards()->count(), 11);
    // Task running is a switch, on as the record has it; a press waits for the back-end.
    auto *taskRun = page->findChild<ToggleSwitch *>(QStringLiteral("AndroidTaskRun"));
    ASSERT_NE(taskRun, nullptr);
    EXPECT_EQ(taskRun->isChecked(), AndroidSync::phone(403)->taskRun);
    // The kind chips: white on black for the batch screens and robot pages, green on a light
    // chip for the sendable-user lead list, indigo on a light chip for the store collection.
    const auto chipOf = [&](const QString &text) -> const AndroidViews::Chip * {
        for (const auto *chip : page->features()->findChildren<AndroidViews::Chip *>(QStringLiteral("AndroidCardChip")))
            if (chip->text() == text)
                return chip;
        return nullptr;
    };
    ASSERT_TRUE(chipOf(S::robots()) && chipOf(S::filter()));
    EXPECT_EQ(chipOf(S::robots())->colour(), Theme::DarkFill);
    EXPECT_EQ(chipOf(S::robots())->ink(), Theme::OnDark);
    EXPECT_EQ(chipOf(S::filter())->ink(), Theme::Online);
    EXPECT_EQ(chipOf(S::filter())->colour().lightness() > 200, true) << "a light chip";
    AndroidKeys::funSel.set(QStringLiteral("shopee"));
    ASSERT_TRUE(waitUntil([&] { return chipOf(S::fetch()) != nullptr; }));
    EXPECT_EQ(chipOf(S::fetch())->ink(), Theme::Primary);
    EXPECT_EQ(chipOf(S::fetch())->colour().lightness() > 200, true) << "a light chip";
    AndroidKeys::funSel.set(QStringLiteral("facebook"));
    ASSERT_TRUE(waitUntil([&] { return page->features()->cards()->count() == 10; }));

    // The label chip stands on the second line, after the online state and before the ids, not
    // beside the name.
    LabelModel label;
    label.id = 7002;
    label.name = QStringLiteral("Warm leads");
    MvTest::store().label->putRecord(QStringLiteral("7002"), label);
    ASSERT_EQ(AndroidSync::phone(403)->label, 7002);
    ASSERT_TRUE(waitUntil([&] { return page->findChild<QWidget *>(QStringLiteral("AndroidLabel")) != nullptr; }));
    MvTest::spin(std::chrono::milliseconds(50)); // every redraw makes the chip anew: the last one is laid out
    const QWidget *chip = page->findChild<QWidget *>(QStringLiteral("AndroidLabel"));
    const auto *name = page->findChild<QLabel *>(QStringLiteral("AndroidPhoneName"));
    const auto *uuid = page->findChild<QLabel *>(QStringLiteral("AndroidPhoneUuid"));
    ASSERT_TRUE(chip && name && uuid);
    const auto at = [page](const QWidget *w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); };
    EXPECT_GE(at(chip).top(), at(name).bottom()) << "below the name's line";
    EXPECT_LT(at(chip).right(), at(uuid).left()) << "before the ids on the same line";
    EXPECT_TRUE(at(chip).intersects(QRect(0, at(uuid).top(), page->width(), at(uuid).height())));
    // The waiting tasks read "RPA:" and their count in bold, red while there are some.
    const auto *waiting = page->findChild<QToolButton *>(QStringLiteral("AndroidWaiting"));
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->font().bold());
    EXPECT_EQ(waiting->text(), QStringLiteral("RPA:0"));
    EXPECT_EQ(waiting->palette().color(QPalette::ButtonText), Theme::Plain);

    router->go(QStringLiteral("/android/x"));
    ASSERT_TRUE(waitUntil([&] {
        auto *p = view->findChild<AndroidInfoPage *>();
        return p && p->phoneId() == 0 && p->view().placeholder;
    }));
}

TEST_F(AndroidScreens, ThePhonesProxyIsLookedUpAgainOnceTheProxyScreenCloses)
{
    for (const QString &name : {QStringLiteral("first"), QStringLiteral("second")}) {
        ASSERT_TRUE(run(ProxyApi::apiProxyAdd(loopbackProxy(name))).ok);
    }
    const ApiPage<ProxyModel> pool = run(ProxyApi::apiProxyList(1, 100, 0));
    ASSERT_EQ(pool.list.size(), 2);
    const ProxyModel first = pool.list.at(0);
    const ProxyModel second = pool.list.at(1);
    run(AndroidSync::syncAllAndroidDevice(0));
    AndroidModel phone = *AndroidSync::phone(403);
    phone.proxyId = first.id;
    MvTest::store().android->putRecord(QStringLiteral("403"), phone);

    router->go(QStringLiteral("/android/403"));
    AndroidInfoPage *page = shown<AndroidInfoPage>();
    ASSERT_TRUE(page);
    const QString firstText = QStringLiteral("%1-first").arg(first.id);
    ASSERT_TRUE(waitUntil([&] { return page->proxyText()->text() == firstText; }));
    // The proxy's name and the phone's uuid come from outside: shown as typed, never as markup.
    EXPECT_EQ(page->proxyText()->textFormat(), Qt::PlainText);
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("AndroidPhoneUuid"))->textFormat(), Qt::PlainText);

    page->proxyAction()->click();
    AndroidProxyPage *proxies = shown<AndroidProxyPage>();
    ASSERT_TRUE(proxies);
    // The phone changes proxy while the screen is open: the dashboard keeps the proxy it looked up.
    phone.proxyId = second.id;
    MvTest::store().android->putRecord(QStringLiteral("403"), phone);
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_EQ(page->proxyText()->text(), firstText);

    Tools::closePageRoute(proxies);
    ASSERT_TRUE(waitUntil([&] { return page->proxyText()->text() == QStringLiteral("%1-second").arg(second.id); }));
}

TEST_F(AndroidScreens, TheFileManagerListsTheRootAndOpensFolders)
{
    run(AndroidSync::syncAllAndroidDevice(0));
    router->go(QStringLiteral("/android/401/file_manager"));
    AndroidDirPage *page = shown<AndroidDirPage>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->entries()->model()->rowCount() == 4; }));
    const QRect dcim = page->entries()->visualRect(page->entries()->model()->index(0, 0));
    QTest::mouseClick(page->entries()->viewport(), Qt::LeftButton, {}, dcim.center()); // DCIM
    ASSERT_TRUE(waitUntil([&] { return page->entries()->model()->rowCount() == 1; }));
    EXPECT_EQ(page->state()->current(), QStringLiteral("/storage/emulated/0/DCIM"));
    waitUntil([&] { return page->breadcrumb()->findChildren<QToolButton *>().size() == 2; }); // the old crumbs go
    const QList<QToolButton *> crumbs = page->breadcrumb()->findChildren<QToolButton *>();
    ASSERT_EQ(crumbs.size(), 2);
    EXPECT_EQ(crumbs.at(1)->text(), QStringLiteral("DCIM"));
    crumbs.at(0)->click(); // Root, from the listing kept
    ASSERT_TRUE(waitUntil([&] { return page->entries()->model()->rowCount() == 4; }));
}

// The entries are painted rows: a press on a file's delete button sends the delete for that file,
// a press elsewhere on a file opens nothing, and the buttons say what they do in the language of
// the moment.
TEST_F(AndroidScreens, TheFileManagersRowButtonsActOnTheirEntry)
{
    run(AndroidSync::syncAllAndroidDevice(0));
    router->go(QStringLiteral("/android/401/file_manager"));
    AndroidDirPage *page = shown<AndroidDirPage>();
    ASSERT_TRUE(page);
    QListView *list = page->entries();
    ASSERT_TRUE(waitUntil([&] { return list->model()->rowCount() == 4; }));
    const QModelIndex readme = list->model()->index(3, 0);
    ASSERT_EQ(readme.data().toString(), QStringLiteral("readme.txt"));
    const QRect row = list->visualRect(readme);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    MvTest::spin(std::chrono::milliseconds(20));
    EXPECT_EQ(page->state()->current(), AndroidDir::Root) << "a file is no folder to open";

    AndroidDirEntry entry{false, readme.data(AndroidDirModel::PathRole).toString(), {}};
    const QList<AndroidDirDelegate::Button> buttons = AndroidDirDelegate::buttons(entry, row);
    ASSERT_EQ(buttons.size(), 2) << "download and delete; a package has install besides";
    EXPECT_EQ(AndroidDirDelegate::buttons({false, QStringLiteral("/storage/emulated/0/a.apk"), {}}, row).size(), 3);
    EXPECT_EQ(AndroidDirDelegate::buttons({true, QStringLiteral("/storage/emulated/0/DCIM"), {}}, row).size(), 1);
    server->clearRequests();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, buttons.last().rect.center());
    ASSERT_TRUE(waitUntil([&] {
        for (const auto &request : server->requestsTo(apiPath(QStringLiteral("/robot_android_op/send_task_to_robot"))))
            if (QString::fromUtf8(request.body).contains(QStringLiteral("readme.txt")))
                return true;
        return false;
    })) << "the delete of that file went out";
    EXPECT_EQ(page->state()->current(), AndroidDir::Root);
    // The delete ends (the folder read again) with its own tell, before the install's is looked at.
    ASSERT_TRUE(waitUntil([] {
        const auto *told = qobject_cast<ToastPill *>(ToastSlot::instance().current());
        return told && told->text() == S::success();
    })) << "the delete ends with its success";

    // A package's installation started: the tell that the rest is done on the phone stands 3 s.
    run(page->install({false, QStringLiteral("/storage/emulated/0/Download/companion.apk"), {}}));
    const auto *pill = qobject_cast<ToastPill *>(ToastSlot::instance().current());
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(pill->text(), S::installLasterHand());
    EXPECT_EQ(ToastSlot::instance().currentDuration(), std::chrono::seconds(3));
}

// Names and details of the phone's files come from the phone: markup in them shows as typed.
TEST_F(AndroidScreens, TheFileManagerShowsFileNamesAsTyped)
{
    run(AndroidSync::syncAllAndroidDevice(0));
    const QString name = QStringLiteral("<b>x<b>.txt");
    const QString info = QStringLiteral("<i>1 KB</i>");
    const QJsonArray listing{QStringLiteral("0||/storage/emulated/0/%1||%2").arg(name, info),
                             QStringLiteral("1||/storage/emulated/0/<u>folder<u>||")};
    const QString listed = QString::fromUtf8(QJsonDocument(listing).toJson(QJsonDocument::Compact));
    server->setFault(QStringLiteral("POST /robot_android_op/send_task_to_robot"),
                     Standin::Fault::raw(200, QString::fromUtf8(QJsonDocument(QJsonObject{
                                                  {QStringLiteral("msg"), QStringLiteral("success")},
                                                  {QStringLiteral("data"), listed}}).toJson(QJsonDocument::Compact))));
    router->go(QStringLiteral("/android/401/file_manager"));
    AndroidDirPage *page = shown<AndroidDirPage>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->entries()->model()->rowCount() == 2; }));
    server->clearFaults();
    // The rows are painted, and a painted text is plain: what the row draws is the text as typed.
    QStringList shown;
    const QAbstractItemModel *rows = page->entries()->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        for (const int role : {int(Qt::DisplayRole), int(AndroidDirModel::InfoRole)}) {
            const QString text = rows->index(row, 0).data(role).toString();
            if (!text.isEmpty())
                shown << text;
        }
    }
    EXPECT_TRUE(page->entries()->findChildren<QLabel *>().isEmpty()) << "no widget per row";
    EXPECT_TRUE(shown.contains(name));
    EXPECT_TRUE(shown.contains(info));
    EXPECT_TRUE(shown.contains(QStringLiteral("<u>folder<u>")));
}

TEST_F(AndroidScreens, SaveBodiesOfTheSettingsAndProxyScreens)
{
    run(AndroidSync::syncAllAndroidDevice(0));
    server->clearRequests();

    // A container: the box fields are sent; a seat that is no number is sent as 0.
    AndroidSettingPage settings(403);
    // The box fields stand under their captions, filled or not, and the scan card has its head.
    const QStringList shown = MvTest::shownTexts(&settings);
    for (const QString &caption : {QStringLiteral("IP"), S::pnum(), S::dscan(), S::name()})
        EXPECT_TRUE(shown.contains(caption)) << caption.toStdString();
    // The name filter has its caption too, not only a hint that typing hides.
    QStringList captions;
    for (const QLabel *label : settings.findChildren<QLabel *>())
        captions << label->text();
    EXPECT_TRUE(captions.contains(S::filetername()));
    settings.seatField()->clear();
    QTest::keyClicks(settings.seatField(), QStringLiteral("abc"));
    QTest::keyClicks(settings.nameField(), QStringLiteral(" 2"));
    run(settings.submit());
    const auto posted = server->requestsTo(apiPath(QStringLiteral("/robot_android_op/update_target")));
    ASSERT_EQ(posted.size(), 1);
    const QJsonObject body = posted.first().json().object();
    EXPECT_EQ(body.value(QStringLiteral("name")).toString(), QStringLiteral("Seat three 2"));
    EXPECT_EQ(body.value(QStringLiteral("manager_id")).toInteger(), 7);
    EXPECT_EQ(body.value(QStringLiteral("mip")).toString(), QStringLiteral("127.0.0.2"));
    EXPECT_EQ(body.value(QStringLiteral("mnum")).toInteger(), 0);
    EXPECT_EQ(AndroidSync::phone(403)->name, QStringLiteral("Seat three 2")); // read again

    // The pool is empty here: the look-up finds nothing, and Save still keeps the phone's proxies.
    AndroidProxyPage proxies(403);
    run(proxies.lookUpProxies(0));
    EXPECT_FALSE(proxies.state().target.has_value());
    server->clearRequests();
    run(proxies.save());
    const auto saved = server->requestsTo(apiPath(QStringLiteral("/robot_android_op/update_proxy_apps/403")));
    ASSERT_EQ(saved.size(), 1);
    const QJsonObject apps = saved.first().json().object();
    EXPECT_TRUE(apps.value(QStringLiteral("open")).toBool());
    EXPECT_EQ(apps.value(QStringLiteral("proxy_id")).toInteger(), 1);
    EXPECT_EQ(apps.value(QStringLiteral("pre_proxys")).toString(), QStringLiteral("2"));

    // "Keep On" is a switch; turned off, Save sends the proxy closed with the same proxies.
    auto *keepOn = proxies.findChild<ToggleSwitch *>(QStringLiteral("AndroidKeepOn"));
    ASSERT_NE(keepOn, nullptr);
    EXPECT_TRUE(keepOn->isChecked());
    keepOn->click();
    server->clearRequests();
    run(proxies.save());
    const auto closed = server->requestsTo(apiPath(QStringLiteral("/robot_android_op/update_proxy_apps/403")));
    ASSERT_EQ(closed.size(), 1);
    EXPECT_FALSE(closed.first().json().object().value(QStringLiteral("open")).toBool());
    EXPECT_EQ(closed.first().json().object().value(QStringLiteral("proxy_id")).toInteger(), 1);
}

// The apps' cells are painted: a press on a row switches that app's proxy and ticks the row, a
// press on its copy icon copies the package and switches nothing, and its "Authorization" grants.
TEST_F(AndroidScreens, TheAppTableSwitchesARowAndCopiesAPackage)
{
    run(AndroidSync::syncAllAndroidDevice(0));
    AndroidProxyPage page(401);
    page.resize(1200, 700);
    page.show();
    SysDataTable *table = page.table();
    QTableView *view = table->view();
    ASSERT_TRUE(waitUntil([&] { return view->model()->rowCount() > 0 && !page.state().apps.isEmpty(); }));
    const auto at = [&](int row, int column) { return view->model()->index(row, column); };
    EXPECT_TRUE(view->indexWidget(at(0, 0)) == nullptr && view->indexWidget(at(0, 1)) == nullptr)
        << "no widget per row";
    EXPECT_EQ(view->model()->columnCount(), 3) << "no tick column";
    EXPECT_EQ(at(0, 0).data().toString(), page.state().apps.first().packageName);
    const bool before = page.state().apps.first().proxy;
    EXPECT_EQ(at(0, 0).data(SysTableModel::SelectedRole).toBool(), before) << "ticked while proxied";
    const QRect version = view->visualRect(at(0, 2));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, version.center());
    EXPECT_NE(page.state().apps.first().proxy, before) << "the row's app switched";
    EXPECT_NE(at(0, 0).data(SysTableModel::SelectedRole).toBool(), before) << "and its row with it";

    QApplication::clipboard()->clear();
    const QRect copy = SysRowDelegate::buttonRects(view->visualRect(at(0, 0)), SysRowDelegate::buttonsOf(at(0, 0))).value(0);
    ASSERT_FALSE(copy.isEmpty());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, copy.center());
    ASSERT_TRUE(waitUntil([&] { return QApplication::clipboard()->text() == page.state().apps.first().packageName; }));
    EXPECT_NE(page.state().apps.first().proxy, before) << "the copy switched nothing";

    // The phone is on no box: the grant finds no container, and the row stays as it was.
    const CellButtons grants = SysRowDelegate::buttonsOf(at(0, 1));
    ASSERT_EQ(grants.size(), 1);
    EXPECT_EQ(grants.first().label, S::grantPri());
    const QRect grant = SysRowDelegate::buttonRects(view->visualRect(at(0, 1)), grants).value(0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, grant.center());
    EXPECT_TRUE(waitUntil([&] { return toastText() == S::noDevice(); }));
    EXPECT_NE(page.state().apps.first().proxy, before) << "the grant switched nothing";
}

// The settings page closes while its save waits for the back-end: the phone's record is read
// again all the same, for that phone.
TEST_F(AndroidScreens, ASettingsSaveReadsThePhoneAgainWhenThePageClosesMeanwhile)
{
    run(AndroidSync::syncAllAndroidDevice(0));
    MvTest::WipedWidget<AndroidSettingPage> settings(403);
    QTest::keyClicks(settings->nameField(), QStringLiteral(" 2"));
    QCoro::Task<> saving = settings->submit();
    settings.destroyAndWipe();
    run(std::move(saving));
    EXPECT_EQ(AndroidSync::phone(403)->name, QStringLiteral("Seat three 2")) << "read again";
    EXPECT_EQ(ToastSlot::instance().current(), nullptr) << "no overlay left, nothing told";
}

// After a save the open settings page holds the phone as the back-end now keeps it, refused or
// not, and keeps what the operator typed; a phone whose record is gone leaves an empty view.
TEST_F(AndroidScreens, ASettingsSaveReadsThePhoneBackIntoTheOpenPage)
{
    run(AndroidSync::syncAllAndroidDevice(0));
    AndroidSettingPage settings(403);
    settings.resize(1000, 700);
    settings.show();
    ASSERT_TRUE(settings.body() && settings.body()->isVisible());

    // Another seat changed the phone's name meanwhile; this save is refused.
    for (QJsonObject &phone : server->state().tables[QStringLiteral("androids")])
        if (phone.value(QStringLiteral("id")).toInteger() == 403)
            phone[QStringLiteral("name")] = QStringLiteral("Renamed elsewhere");
    server->setFault(QStringLiteral("POST /robot_android_op/update_target"),
                     Standin::Fault::envelope(500, QStringLiteral("kept")));
    QTest::keyClicks(settings.nameField(), QStringLiteral(" 2"));
    run(settings.submit());
    ASSERT_TRUE(settings.state().phone);
    EXPECT_EQ(settings.state().phone->name, QStringLiteral("Renamed elsewhere")) << "read again";
    EXPECT_EQ(settings.nameField()->text(), QStringLiteral("Seat three 2")) << "the typed name stays";
    EXPECT_TRUE(settings.body()->isVisible());

    // The phone left the box and the back-end no longer answers for it.
    server->clearFaults();
    server->setFault(QStringLiteral("GET /robot_android_op/info/<id>"), Standin::Fault::envelope(500, QStringLiteral("gone")));
    Boxes::phones().remove(403);
    run(settings.submit());
    EXPECT_FALSE(settings.state().phone);
    EXPECT_FALSE(settings.body()->isVisible()) << "an empty view";
}

// The managing computer's menu names each computer of the account in an entry 48 high; closing it
// without a pick clears the choice.
// A card's title is cut in the font it is drawn in (the sheet's size, bold), so a long one ends in
// a whole ellipsis inside its room.
TEST_F(AndroidScreens, ACardsLongTitleIsCutInItsDrawnFont)
{
    const QString before = qApp->styleSheet();
    const auto restore = qScopeGuard([&] { qApp->setStyleSheet(before); });
    qApp->setStyleSheet(Theme::styleSheet());
    AndroidKeys::funSel.set(QStringLiteral("tiktok"));
    AndroidFeaturePane pane(403, {});
    pane.resize(520, 800);
    pane.show();
    const QString full = S::tiktokCard();
    const QLabel *cut = nullptr;
    for (const QLabel *title : pane.findChildren<QLabel *>(QStringLiteral("AndroidCardTitle")))
        if (title->toolTip() == full)
            cut = title;
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(cut->font().bold());
    EXPECT_TRUE(cut->text().endsWith(QChar(0x2026))) << qPrintable(cut->text());
    EXPECT_LE(cut->fontMetrics().horizontalAdvance(cut->text()), 290);
}

TEST_F(AndroidScreens, TheSettingsManagerMenuHasTallEntries)
{
    run(AndroidSync::syncAllAndroidDevice(0));
    listManagerElsewhere();
    AndroidSettingPage settings(403);
    settings.show();
    auto *face = settings.findChild<QToolButton *>(QStringLiteral("manager"));
    ASSERT_TRUE(face);
    EXPECT_EQ(face->text(), QStringLiteral("desk-7"));
    QTest::mouseClick(face, Qt::LeftButton);
    QMenu *menu = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; }));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("[%1]desk-7").arg(S::remoteDevice()));
    EXPECT_GE(menu->actionGeometry(menu->actions().first()).height(), 48);
    menu->close();
    ASSERT_TRUE(waitUntil([&] { return settings.state().managerId == 0; }));
    EXPECT_EQ(face->text(), S::unControl());
}

// A label named with an "&" shows as typed in the label filter's menu: no keyboard shortcut is made
// of the name.
TEST_F(AndroidScreens, TheLabelMenuShowsNamesAsTyped)
{
    LabelModel label;
    label.id = 7099;
    label.name = QStringLiteral("R&D phones");
    Boxes::labels().put(label.id, label);
    router->go(QStringLiteral("/android_info"));
    AndroidBoxPage *shell = shown<AndroidBoxPage>();
    ASSERT_TRUE(shell);
    auto *button = shell->findChild<QToolButton *>(QStringLiteral("AndroidLabelFilter"));
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QMenu *menu = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; }));
    QAction *entry = nullptr;
    for (QAction *action : menu->actions())
        if (action->data().toLongLong() == label.id)
            entry = action;
    ASSERT_TRUE(entry);
    EXPECT_TRUE(QKeySequence::mnemonic(entry->text()).isEmpty());
    EXPECT_EQ(entry->text().replace(QStringLiteral("&&"), QStringLiteral("&")), label.name);
    menu->close();
    QApplication::processEvents();
}

// Menus held open through a language switch show their own entries in the new language; the
// entries that are data (box addresses, labels, a manager's host) stay as they came.
TEST_F(AndroidScreens, OpenMenusFollowALanguageSwitch)
{
    const auto restore = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    run(AndroidSync::syncAllAndroidDevice(0));
    listManagerElsewhere();
    std::unique_ptr<AndroidSettingPage> settings;
    const auto named = [](QWidget *root, const char *name) {
        return root ? root->findChild<QToolButton *>(QLatin1String(name)) : nullptr;
    };
    struct Case
    {
        const char *name;
        std::function<QToolButton *()> button;
        std::function<QStringList()> texts; // the menu's first entries, in the language of the moment
    };
    const Case cases[] = {
        {"box filter",
         [&] {
             router->go(QStringLiteral("/android_info"));
             return named(shown<AndroidBoxPage>(), "AndroidBoxFilter");
         },
         [] { return QStringList{S::selAll()}; }},
        {"label filter",
         [&] {
             router->go(QStringLiteral("/android_info"));
             return named(shown<AndroidBoxPage>(), "AndroidLabelFilter");
         },
         [] { return QStringList{S::selAll()}; }},
        {"camera",
         [&]() -> QToolButton * {
             router->go(QStringLiteral("/android/403"));
             AndroidInfoPage *page = shown<AndroidInfoPage>();
             for (QToolButton *button : page ? page->findChildren<QToolButton *>() : QList<QToolButton *>())
                 if (button->toolTip() == S::camera() || button->text() == S::camera())
                     return button;
             return nullptr;
         },
         [] {
             return QStringList{S::RemoteVideo(), S::LocalVideo(), QStringLiteral("RTP/UDP ") + S::stream(),
                                S::LocalImg(), S::RemoteImg()};
         }},
        {"settings manager",
         [&] {
             settings = std::make_unique<AndroidSettingPage>(403);
             settings->show();
             return named(settings.get(), "manager");
         },
         [] { return QStringList{QStringLiteral("[%1]desk-7").arg(S::remoteDevice())}; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        S::load(S::localeForLang(QStringLiteral("en")));
        QToolButton *button = c.button();
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QMenu *menu = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; }));
        const auto shownTexts = [&] {
            QStringList out;
            for (qsizetype i = 0; i < menu->actions().size() && i < c.texts().size(); ++i)
                out << menu->actions().at(i)->text();
            return out;
        };
        const QStringList english = c.texts();
        EXPECT_EQ(shownTexts(), english);
        const qsizetype entries = menu->actions().size();
        S::load(S::localeForLang(QStringLiteral("zh")));
        EXPECT_NE(c.texts(), english);
        EXPECT_EQ(shownTexts(), c.texts());
        EXPECT_EQ(menu->actions().size(), entries) << "the data entries stay";
        menu->close();
        QApplication::processEvents();
    }
}

// The phone list, the phone's dashboard, the screens opened from it and the batch proxy form
// follow a language switch while they are open: each shows the texts that one opened in that
// language shows.
TEST_F(AndroidScreens, ThePhoneScreensFollowALanguageSwitch)
{
    run(AndroidSync::syncAllAndroidDevice(0));
    const std::function<QWidget *()> screens[] = {
        [] { return new AndroidBoxPage(nullptr); },
        [] { return new AndroidInfoPage(403); },
        [] { return new AndroidDirPage(401); },
        [] { return new AndroidGoogleMapPage(403); },
        [] { return new AndroidProxyPage(403); },
        [] { return new AndroidProxyBetchSet(); },
        [] { return new AndroidSettingPage(403); },
        [] { return new AndroidMaintainPage(androidMaintainRows().at(3), 403); },
    };
    MvTest::expectEachFollowsALanguageSwitch(screens);
}

} // namespace

namespace {

// The proxy fields of the per-app proxy screen and of the batch proxy screen are as high as they
// show, their chip areas at their heights; the columns' free room stays below them.
TEST_F(AndroidScreens, ProxyFieldsAreAsHighAsTheyShow)
{
    run(AndroidSync::syncAllAndroidDevice(0));
    const auto check = [&](QWidget *page, const QList<std::pair<const char *, int>> &fields) {
        for (const auto &[name, chips] : fields) {
            SCOPED_TRACE(name);
            auto *field = page->findChild<QWidget *>(QLatin1String(name));
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->height(), field->sizeHint().height());
            if (chips > 0) {
                auto *area = field->findChild<QWidget *>(QStringLiteral("chipView"));
                ASSERT_NE(area, nullptr);
                EXPECT_EQ(area->height(), chips);
            }
        }
    };
    router->go(QStringLiteral("/android/401/proxy"));
    AndroidProxyPage *proxies = shown<AndroidProxyPage>();
    ASSERT_TRUE(proxies);
    ASSERT_TRUE(waitUntil([&] { return proxies->findChild<QWidget *>(QStringLiteral("presetProxy")) != nullptr; }));
    MvTest::spin(std::chrono::milliseconds(50));
    check(proxies, {{"targetProxy", 0}, {"presetProxy", 80}});

    router->go(QStringLiteral("/android_proxy_betch_set"));
    QWidget *batch = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (batch = view->findChild<QWidget *>(QStringLiteral("AndroidProxyBetchSet"))) != nullptr; }));
    MvTest::spin(std::chrono::milliseconds(50));
    check(batch, {{"targetProxies", 120}, {"presetProxies", 80}});
}

} // namespace
