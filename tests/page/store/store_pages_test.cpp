// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "held_workers.h"
#include "language_switch.h"
#include "paint_count.h"
#include "../timer/timer_fixture.h"
#include "generated/l10n.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/media_views.h"
#include "kit/list/file_pictures.h"
#include "kit/list/sys_row_delegate.h"
#include "kit/pick/device_statue_select.h"
#include "kit/pick/picker_view.h"
#include "kit/theme/theme.h"
#include "kit/widgets/platform_widgets.h"
#include "model/browser_model.h"
#include "model/label_model.h"
#include "model/topic.h"
#include "page/store/fb_host_page.h"
#include "page/store/product_create_page.h"
#include "page/store/product_imgs.h"
#include "page/store/product_list_page.h"
#include "page/store/product_publish_page.h"
#include "page/store/store_pages.h"
#include "png_bytes.h"
#include "record_ids.h"
#include "temp_folder.h"
#include "util/store/settings.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

class StorePages : public TimerPages
{
protected:
    void resetClocks() override { ProductPublishPage::setClock({}); }
    void SetUp() override
    {
        TimerPages::SetUp();
        struct Seed
        {
            qint64 id;
            const char *nick;
            qint64 target;
            bool market;
            bool online;
            const char *location;
        } seeds[] = {{301, "Shop One", 2, true, true, "Austin, Texas"},
                     {305, "xABCx", 2, true, false, ""},
                     {306, "Not a shop", 2, false, true, "Paris"},
                     {307, "Insta", 3, true, true, "Rome"}};
        for (const Seed &s : seeds) {
            BrowserModel b;
            b.id = s.id;
            b.nick = QString::fromUtf8(s.nick);
            b.name = QStringLiteral("device %1").arg(s.id);
            b.uuid = QStringLiteral("uuid-%1").arg(s.id);
            b.target = s.target;
            b.market = s.market;
            b.isOnline = s.online;
            b.location = QString::fromUtf8(s.location);
            MvTest::store().browser->putRecord(QString::number(s.id), b);
        }
        Settings::browserIds.set({305, 306, 307, 301});
    }
};

TEST_F(StorePages, MarketAccountsFollowSearchAndOnlineFilter)
{
    EXPECT_EQ(MvTest::idsOf(marketAccounts({}, QStringLiteral("All"))), (QList<qint64>{305, 301}));
    EXPECT_EQ(MvTest::idsOf(marketAccounts(QStringLiteral("abc"), QStringLiteral("All"))), (QList<qint64>{305}));
    EXPECT_EQ(MvTest::idsOf(marketAccounts(QStringLiteral("UUID-301"), QStringLiteral("All"))), (QList<qint64>{301}));
    EXPECT_EQ(MvTest::idsOf(marketAccounts({}, QStringLiteral("Online"))), (QList<qint64>{301}));
    EXPECT_EQ(MvTest::idsOf(marketAccounts({}, QStringLiteral("Disonline"))), (QList<qint64>{305}));
    EXPECT_TRUE(marketAccounts(QStringLiteral("nobody"), QStringLiteral("All")).isEmpty());
}

// The shell's account cards follow the search and the online filter, show each account's label and
// the chosen account; a tap keeps the account and leaves neither store entry highlighted.
TEST_F(StorePages, ShellCardsFollowSearchAndFilterAndATapOpensTheAccount)
{
    LabelModel spring;
    spring.id = 7001;
    spring.name = QStringLiteral("Spring");
    MvTest::store().label->replaceAll({{QStringLiteral("7001"), QVariant::fromValue(spring)}});
    BrowserModel shop = *MvTest::store().browser->record<BrowserModel>(QStringLiteral("301"));
    shop.label = 7001;
    MvTest::store().browser->putRecord(QStringLiteral("301"), shop);
    DeviceStatue::filter.set(QStringLiteral("All"));
    FbHost::search.set(QString());
    FbHost::saveSel.set(301);
    Settings::storeTabSel.set(QStringLiteral("fb_product_list"));

    auto *shell = show(new StoreBoxPage(nullptr));
    FbHostPage *cards = shell->accounts();
    EXPECT_EQ(cards->ids(), (QList<qint64>{305, 301})) << "market accounts of Facebook, in list order";
    EXPECT_EQ(shell->count()->text(), QStringLiteral("2"));
    ASSERT_FALSE(cards->cardRect(301).isEmpty());
    EXPECT_EQ(cards->selected(), 301) << "the chosen card";
    const auto labelOf = [cards](qint64 id) {
        const QList<BrowserModel> &rows = cards->cards()->rows();
        const auto it = std::find_if(rows.cbegin(), rows.cend(), [id](const BrowserModel &d) { return d.id == id; });
        return it == rows.cend() ? QString() : cards->delegate()->labelOf(*it, cards->cardRect(id));
    };
    EXPECT_EQ(labelOf(301), QStringLiteral("Spring"));
    EXPECT_EQ(labelOf(305), QString()) << "no label, no chip";
    EXPECT_EQ(shell->filterChip()->text(), QStringLiteral("All"));
    // "product list" is highlighted on the tinted ground, "Product entry" is not.
    {
        QListWidget *entries = shell->entries();
        const QImage drawn = entries->viewport()->grab().toImage();
        const auto groundOf = [&](int row) {
            const QRect r = entries->visualItemRect(entries->item(row));
            return drawn.pixelColor((r.topRight() + QPoint(-4, r.height() / 2)) * drawn.devicePixelRatio());
        };
        EXPECT_EQ(groundOf(1), Theme::Row);
        EXPECT_NE(groundOf(0), Theme::Row);
        // An account opened: neither entry; "Product entry" chosen again: that one.
        Settings::storeTabSel.set(QString());
        Settings::storeTabSel.set(QStringLiteral("fb_create"));
        MvTest::spin(50ms);
        const QImage again = entries->viewport()->grab().toImage();
        const QRect first = entries->visualItemRect(entries->item(0));
        EXPECT_EQ(again.pixelColor((first.topRight() + QPoint(-4, first.height() / 2)) * again.devicePixelRatio()),
                  Theme::Row);
    }

    QTest::keyClicks(shell->search(), QStringLiteral("ABC"));
    ASSERT_TRUE(waitUntil([&] { return cards->ids() == QList<qint64>{305}; })) << "any case, in the nick";
    EXPECT_EQ(FbHost::search.get(), QStringLiteral("ABC")) << "kept for the next opening";
    EXPECT_EQ(shell->count()->text(), QStringLiteral("1"));
    DeviceStatue::filter.set(QStringLiteral("Online"));
    ASSERT_TRUE(waitUntil([&] { return cards->ids().isEmpty(); }));
    EXPECT_EQ(shell->count()->text(), QStringLiteral("0"));
    EXPECT_EQ(shell->filterChip()->text(), QStringLiteral("Online"));
    EXPECT_TRUE(cards->cards()->isShowingEmptyState());

    shell->search()->clear();
    DeviceStatue::filter.set(QStringLiteral("All"));
    ASSERT_TRUE(waitUntil([&] { return cards->ids().size() == 2; }));
    const QRect card = cards->cardRect(305);
    ASSERT_FALSE(card.isEmpty());
    QTest::mouseClick(cards->cards()->view()->viewport(), Qt::LeftButton, {}, card.topRight() + QPoint(-4, 4));
    ASSERT_TRUE(waitUntil([&] { return FbHost::saveSel.get() == 305; }));
    EXPECT_EQ(Settings::storeTabSel.get(), QString()) << "no store entry while an account is open";
    ASSERT_TRUE(waitUntil([&] { return cards->selected() == 305; }));
    // The chosen card, and only it, carries the bar at its left.
    const QImage drawn = cards->cards()->view()->viewport()->grab().toImage();
    const auto barAt = [&](qint64 id) {
        const QRect r = cards->cardRect(id);
        const qreal ratio = drawn.devicePixelRatio();
        return drawn.pixelColor(QPointF(r.left() + 1, r.center().y()).toPoint() * ratio) == Theme::Primary;
    };
    EXPECT_TRUE(barAt(305));
    EXPECT_FALSE(barAt(301));
}

// The account cards are painted: a language switch draws them again, the placeholder of an
// account without a nick in the new language.
TEST_F(StorePages, AccountCardsFollowALanguageSwitch)
{
    auto *cards = show(new FbHostPage({}, 0, {305, 301}));
    ASSERT_EQ(cards->ids(), (QList<qint64>{305, 301}));
    MvTest::spin(50ms);
    const MvTest::PaintCount paints(cards->cards()->view()->viewport());
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_TRUE(waitUntil([&] { return paints.seen() > 0; }));
}

// The store's screens follow a language switch while they are open: each shows the texts that
// one opened in that language shows.
TEST_F(StorePages, ScreensFollowALanguageSwitch)
{
    const std::function<QWidget *()> screens[] = {
        [] { return new StoreBoxPage(nullptr); },
        [] { return new ProductCreatePage(); },
        [] { return new ProductListPage(); },
        [] { return new ProductPublishPage(ProductPublishPage::batch({17, 18})); },
        [] { return new ProductPublishPage(ProductPublishPage::singleAccount(301)); },
        [] { return new MarketLocationPanel(305); },
        [] { return new WaitingPublishPanel(301); },
        [] { return new ProductManagerPage(305); },
        [] { return new LocationChangePage(301); },
    };
    MvTest::expectEachFollowsALanguageSwitch(screens);
}

// One photo at a time, the next sliding in, and back to the first after the last.
TEST_F(StorePages, ProductPhotosTurnInOrderAndLoopBack)
{
    const QString three = QStringLiteral("0cc175b9c0f1b6a831c399e269772661,b2,c3");
    ProductImgs imgs;
    imgs.setRows({three, QString()});
    ASSERT_EQ(ProductImgs::count(three), 3);
    for (int expected : {1, 2, 0}) {
        imgs.advance();
        ASSERT_TRUE(imgs.sliding());
        ASSERT_TRUE(imgs.picture(three).next) << "the next photo comes in while the shown one leaves";
        ASSERT_TRUE(waitUntil([&] { return imgs.current(three) == expected; }));
        EXPECT_FALSE(imgs.picture(three).next) << "one photo at a time once the step is over";
    }
    imgs.advance();
    ASSERT_TRUE(waitUntil([&] { return imgs.current(three) == 1; }));
    imgs.setRows({three});
    EXPECT_EQ(imgs.current(three), 0) << "rows read again start at their first photos";

    EXPECT_EQ(ProductImgs::count(QString()), 1) << "one empty preview";
    EXPECT_EQ(imgs.picture(QString()).state, CellPicture::State::None) << "no photo to paint";
    EXPECT_EQ(imgs.current(QString()), 0);
    // Without a row of several photos there is nothing to turn.
    ProductImgs still;
    still.setRows({QStringLiteral("a1"), QString()});
    still.setShown(true);
    EXPECT_FALSE(still.ticking());
    still.advance();
    EXPECT_FALSE(still.sliding());
}

// The demo products' photos are pictures of the company's library: each row's carousel shows its
// first photo from the file store, fetched by its digest, painted in the row's cell; a tap on it
// opens the fetched copy without ticking the row.
TEST_F(StorePages, DemoProductPhotosLoadFromTheFileStore)
{
    server->state().addLibrary(Standin::State::demoData());
    auto *page = show(new ProductListPage);
    auto &state = page->list()->state();
    ASSERT_TRUE(waitUntil([&] { return state.total == 2; }));
    EXPECT_TRUE(page->findChildren<ImageView *>().isEmpty()) << "no widget per row";
    QStringList opened;
    page->imgs()->setOpener([&](const QString &path) { opened << path; });
    SysTableModel *model = page->list()->table()->model();
    QTableView *view = page->list()->table()->view();
    const int column = model->viewColumn(3);
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        const QString imgs = state.items.at(row).imgs;
        ASSERT_NE(page->imgs()->picture(imgs).state, CellPicture::State::None) << "a photo, not the empty preview";
        ASSERT_TRUE(waitUntil([&] { return !page->imgs()->file(imgs).isEmpty(); })) << "the photo was fetched";
        EXPECT_FALSE(QImage(page->imgs()->file(imgs)).isNull()) << "a picture, not an error page";
        const QModelIndex cell = model->index(row, column);
        const CellPicture shown = cell.data(SysTableModel::PictureRole).value<CellPicture>();
        ASSERT_EQ(shown.state, CellPicture::State::Shown);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          SysRowDelegate::pictureTarget(view->visualRect(cell), shown).center());
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.takeFirst(), page->imgs()->file(imgs));
        EXPECT_FALSE(state.items.at(row).selected);
    }
}

// One clock turns every carousel, and only while the list is in sight.
TEST_F(StorePages, ProductPhotosTurnOnlyWhileTheListIsShown)
{
    server->state().addLibrary(Standin::State::demoData());
    QList<QJsonObject> &products = table("fb_products");
    products[0][QStringLiteral("imgs")] = products[0].value(QStringLiteral("imgs")).toString() + QLatin1Char(',')
                                          + products[1].value(QStringLiteral("imgs")).toString();
    products[1][QStringLiteral("imgs")] = QString();
    auto *page = show(new ProductListPage);
    auto &state = page->list()->state();
    ASSERT_TRUE(waitUntil([&] { return state.total == 2; }));
    ProductImgs *imgs = page->imgs();
    ASSERT_TRUE(waitUntil([&] { return imgs->ticking(); }));
    const QString two = state.items.at(0).imgs;
    ASSERT_EQ(ProductImgs::count(two), 2);
    imgs->advance();
    ASSERT_TRUE(waitUntil([&] { return imgs->current(two) == 1; }));
    EXPECT_EQ(imgs->current(state.items.at(1).imgs), 0) << "no photo, nothing turns";
    // A product without photos shows "—" on the card.
    {
        QTableView *view = page->list()->table()->view();
        const QModelIndex cell = page->list()->table()->model()->index(1, page->list()->table()->model()->viewColumn(3));
        EXPECT_EQ(cell.data().toString(), QStringLiteral("—"));
        const QImage drawn = view->viewport()->grab().toImage();
        const QRect r = view->visualRect(cell);
        const qreal ratio = drawn.devicePixelRatio();
        EXPECT_EQ(drawn.pixelColor((QPoint(r.left() + 8, r.center().y())) * ratio), Theme::Row) << "the card";
        bool dash = false;
        for (int dx = -12; dx <= 12 && !dash; ++dx)
            dash = drawn.pixelColor((r.center() + QPoint(dx, 0)) * ratio).lightness() < 160;
        EXPECT_TRUE(dash) << "the text on it";
    }

    page->distribute();
    ASSERT_EQ(page->depth(), 1);
    EXPECT_FALSE(imgs->ticking()) << "not under the distribution screen";
    page->pop();
    EXPECT_TRUE(imgs->ticking());
    page->hide();
    EXPECT_FALSE(imgs->ticking());
    page->show();
    EXPECT_TRUE(imgs->ticking());
}

TEST_F(StorePages, ProductListDeletesBehindAConfirmationAndReadsAgain)
{
    auto *page = show(new ProductListPage);
    auto &state = page->list()->state();
    ASSERT_TRUE(waitUntil([&] { return state.total == 2; }));
    for (int row : {0, 1})
        EXPECT_EQ(ProductImgs::count(state.items.at(row).imgs), 1) << "a carousel in every row";
    // The description and the tag are cut on one line, not wrapped in the row.
    const QList<SysColumn> &columns = page->list()->table()->model()->columns();
    ASSERT_GE(columns.size(), 9);
    EXPECT_EQ(columns.at(7).heading(), S::productDesc());
    EXPECT_TRUE(columns.at(7).oneLine);
    EXPECT_EQ(columns.at(8).heading(), S::productTag());
    EXPECT_TRUE(columns.at(8).oneLine);
    EXPECT_EQ(Settings::fbProducts.get().size(), 2);
    state.items[0].selected = true;
    const qint64 gone = state.items[0].id;
    // Delete stands last in the tool bar, after Batch distribution and Refresh; the pager only counts.
    const QList<QToolButton *> &actions = page->list()->actionButtons();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions.at(0)->text(), S::productBetchPublish());
    EXPECT_EQ(actions.at(1)->text(), S::settingFresh());
    EXPECT_EQ(actions.at(2)->text(), S::delete_());
    EXPECT_TRUE(page->list()->pager()->deleteButton()->isHidden());
    EXPECT_TRUE(page->list()->pager()->refreshButton()->isHidden());
    actions.at(2)->click();
    confirm(page->list());
    ASSERT_TRUE(waitUntil([&] { return state.total == 1; })) << "the totals follow the delete";
    EXPECT_EQ(Settings::fbProducts.get().size(), 1) << "the pickers no longer offer the deleted product";
    EXPECT_NE(state.items.first().id, gone);

    page->distribute();
    auto *publish = qobject_cast<ProductPublishPage *>(page->top());
    ASSERT_TRUE(publish);
    EXPECT_TRUE(publish->products().isEmpty()) << "nothing ticked: an empty product field";
}

// The list reads the catalogue with an answer up to 90 s old when it opens and when a page is
// chosen, one up to 3 s old by Refresh.
TEST_F(StorePages, ProductListTakesTheCatalogueUpTo90SecondsOld)
{
    // Each load ends in the table drawn again, from the stored answer or a fresh one.
    int drawn = 0;
    const auto counted = [&](ProductListPage *list) {
        QObject::connect(list->list()->table()->model(), &QAbstractItemModel::modelReset, list, [&] { ++drawn; });
        return list;
    };
    const auto loaded = [&](const std::function<void()> &start) {
        const int before = drawn;
        start();
        return waitUntil([&] { return drawn > before; });
    };
    ProductListPage *page = nullptr;
    ASSERT_TRUE(loaded([&] { page = counted(show(new ProductListPage)); }));
    EXPECT_EQ(page->list()->state().total, 2);
    QJsonObject added = table("fb_products").first();
    added.insert(QStringLiteral("id"), 9901);
    table("fb_products") << added;
    const auto choosePage = [&] {
        std::unique_ptr<QMenu> jump(page->list()->pager()->buildJumpMenu(nullptr));
        ASSERT_FALSE(jump->actions().isEmpty());
        jump->actions().first()->trigger();
    };

    nowMs += 60'000;
    ASSERT_TRUE(loaded(choosePage));
    EXPECT_EQ(page->list()->state().total, 2) << "a page chosen 60 s on takes the stored answer";
    ASSERT_TRUE(loaded([&] { page = counted(show(new ProductListPage)); }));
    EXPECT_EQ(page->list()->state().total, 2) << "so does a list opened then";
    nowMs += 31'000;
    ASSERT_TRUE(loaded(choosePage));
    EXPECT_EQ(page->list()->state().total, 3) << "past 90 s the back-end is asked";

    table("fb_products").removeLast();
    nowMs += 2'000;
    run(page->load(3));
    EXPECT_EQ(page->list()->state().total, 3) << "Refresh within 3 s takes the stored answer";
    nowMs += 2'000;
    run(page->load(3));
    EXPECT_EQ(page->list()->state().total, 2);
}

TEST_F(StorePages, ProductEntryUploadsThenCreatesAndRefusesAPriceItCannotRead)
{
    auto *page = show(new ProductCreatePage);
    QStringList uploaded;
    page->setUploader([&](QString path) -> QCoro::Task<ProductCreatePage::Upload> {
        uploaded << path;
        co_return ProductCreatePage::Upload{true, {}, QStringLiteral("md5-") + path};
    });
    page->titleField()->setText(QStringLiteral("Lamp"));
    page->skuField()->setText(QStringLiteral("L-1"));
    run(page->submit());
    EXPECT_TRUE(toasted(S::pifm())) << "no photo";

    page->setPhoto(9, QStringLiteral("c"));
    page->setPhotos({QStringLiteral("a"), QStringLiteral("x")});
    page->setPhoto(1, QString());
    page->setPhoto(2, QStringLiteral("b"));
    page->priceField()->setText(QStringLiteral("12,5"));
    page->categoryBox()->setCurrentIndex(3);
    const int before = int(table("fb_products").size());
    run(page->submit());
    EXPECT_TRUE(toasted(S::priceInvalid()));
    EXPECT_TRUE(uploaded.isEmpty());
    EXPECT_EQ(table("fb_products").size(), before);

    page->priceField()->setText(QStringLiteral("12"));
    run(page->submit());
    EXPECT_EQ(uploaded, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    ASSERT_EQ(table("fb_products").size(), before + 1);
    const QJsonObject created = table("fb_products").last();
    EXPECT_EQ(created.value(QStringLiteral("imgs")).toString(), QStringLiteral("md5-a,md5-b,md5-c"));
    EXPECT_EQ(created.value(QStringLiteral("price")).toDouble(), 12.0);
    EXPECT_EQ(created.value(QStringLiteral("cate")).toInteger(), 3);
    EXPECT_TRUE(page->titleField()->text().isEmpty());
    EXPECT_EQ(page->photos(), QStringList(ProductCreatePage::Slots));
    EXPECT_EQ(page->categoryBox()->currentIndex(), 3) << "the category stays for the next product";

    // A failed upload creates nothing.
    page->setUploader([](QString) -> QCoro::Task<ProductCreatePage::Upload> {
        co_return ProductCreatePage::Upload{false, QStringLiteral("Upload file must be less than 2M"), {}};
    });
    page->titleField()->setText(QStringLiteral("Lamp"));
    page->skuField()->setText(QStringLiteral("L-1"));
    page->setPhoto(0, QStringLiteral("big"));
    run(page->submit());
    EXPECT_TRUE(toasted(QStringLiteral("Upload file must be less than 2M")));
    EXPECT_EQ(table("fb_products").size(), before + 1);
}

// A slot's photo is read and fitted on a worker, not while the form draws; a file that cannot be
// read leaves the slot filled without a picture. The clear button shows on filled slots only.
TEST_F(StorePages, ProductEntrySlotsReadTheirPhotosOffTheWindowThreadAndClearByTheirButton)
{
    const MvTest::TempFolder folder;
    const QString photo = folder.write(QStringLiteral("lamp.png"), MvTest::plainPng(400, 800, Qt::red));
    const QString broken = folder.write(QStringLiteral("broken.png"), "not a picture");
    ASSERT_FALSE(photo.isEmpty());
    auto *page = show(new ProductCreatePage);
    EXPECT_FALSE(page->clearButton(0)->isVisibleTo(page));
    EXPECT_FALSE(page->slotButton(0)->icon().isNull()) << "an empty slot shows the add mark";

    MvTest::HeldWorkers held;
    page->setPhotos({photo, broken});
    EXPECT_TRUE(page->slotButton(0)->icon().isNull()) << "not decoded while the form draws";
    held.release();
    ASSERT_TRUE(waitUntil([&] { return !page->slotButton(0)->icon().isNull(); }));
    const QPixmap shown = page->slotButton(0)->icon().pixmap(QSize(135, 190));
    EXPECT_EQ(shown.size(), QSize(95, 190)) << "fitted into the slot, aspect kept";
    EXPECT_EQ(shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));

    ASSERT_TRUE(waitUntil([&] { return page->pictures()->failed(broken); }));
    EXPECT_TRUE(page->slotButton(1)->icon().isNull());
    EXPECT_EQ(page->photos().at(1), broken) << "still filled: it is uploaded as it is";
    for (int slot : {0, 1})
        EXPECT_TRUE(page->clearButton(slot)->isVisibleTo(page)) << slot;
    EXPECT_FALSE(page->clearButton(2)->isVisibleTo(page));
    page->slotButton(1)->click();
    EXPECT_EQ(page->photos().at(1), broken) << "only the clear button empties a slot";

    page->clearButton(0)->click();
    EXPECT_TRUE(page->photos().at(0).isEmpty());
    EXPECT_EQ(page->photos().at(1), broken);
    EXPECT_FALSE(page->clearButton(0)->isVisibleTo(page));
    EXPECT_FALSE(page->slotButton(0)->icon().isNull()) << "the add mark again";

    // A form closed while its photo is read is gone when the worker ends.
    auto *closing = new ProductCreatePage;
    closing->setPhoto(0, folder.write(QStringLiteral("other.png"), MvTest::plainPng(300, 300, Qt::blue)));
    delete closing;
    MvTest::spin(std::chrono::milliseconds(100));
}

TEST_F(StorePages, PublishQueuesEveryProductOnEveryAccountOnce)
{
    ProductPublishPage::setClock([] { return qint64(1767225600); });
    QVariantList catalogue;
    for (qint64 id : {17, 18}) {
        FbSkuModel p;
        p.id = id;
        p.title = QStringLiteral("P%1").arg(id);
        catalogue << QVariant::fromValue(p);
    }
    Settings::fbProducts.set(catalogue);
    auto *page = show(new ProductPublishPage(ProductPublishPage::batch({18, 17, 99})));
    ASSERT_EQ(page->products().size(), 2);
    EXPECT_EQ(page->products().first().id, 17) << "catalogue order; an unknown id is dropped";
    run(page->publish());
    EXPECT_TRUE(toasted(S::pifm()));

    MarketAccount a, b;
    a.id = 301;
    b.id = 302;
    page->setAccounts({a, b});
    page->intervalField()->setText(QStringLiteral("5"));
    auto running = page->publish();
    EXPECT_FALSE(page->submitButton()->isEnabled()) << "a second press would queue every task again";
    run(std::move(running));
    EXPECT_TRUE(page->submitButton()->isEnabled());
    EXPECT_TRUE(toasted(S::succAddTask(4)));
    QList<QJsonObject> queued;
    for (const QJsonObject &t : table("queue_tasks"))
        if (t.value(QStringLiteral("task_cmd")).toString() == QLatin1String("DEZE_FACEBOOK_STORE_PUBLISH")
            && t.value(QStringLiteral("id")).toInteger() != 51)
            queued << t;
    ASSERT_EQ(queued.size(), 4);
    EXPECT_EQ(queued.at(1).value(QStringLiteral("next_start_at")).toInteger(), 1767225600 + 300);
    EXPECT_EQ(queued.at(1).value(QStringLiteral("remark")).toString(), QStringLiteral("上架产品:P18"));
    EXPECT_EQ(queued.at(2).value(QStringLiteral("device_id")).toInteger(), 302);
    EXPECT_EQ(queued.at(2).value(QStringLiteral("next_start_at")).toInteger(), 1767225600);
}

TEST_F(StorePages, PublishFieldsShowTheChoiceAsChipsAndADeleteDropsIt)
{
    QVariantList catalogue;
    for (qint64 id : {17, 18}) {
        FbSkuModel p;
        p.id = id;
        p.title = QStringLiteral("P%1").arg(id);
        p.sku = QStringLiteral("S%1").arg(id);
        catalogue << QVariant::fromValue(p);
    }
    Settings::fbProducts.set(catalogue);
    auto *page = show(new ProductPublishPage(ProductPublishPage::batch({17, 18})));
    ASSERT_NE(page->productField(), nullptr);
    const auto *fieldLabel = page->productField()->findChild<QLabel *>(QStringLiteral("PickerFieldLabel"));
    ASSERT_NE(fieldLabel, nullptr);
    EXPECT_EQ(fieldLabel->text(), S::product()) << "the product field's own label, not the title's";
    EXPECT_EQ(page->productField()->chips(), (QStringList{QStringLiteral("P17"), QStringLiteral("P18")}));
    EXPECT_EQ(page->productField()->chipLines(), (QStringList{QStringLiteral("S17"), QStringLiteral("S18")}))
        << "the title over the SKU";
    PickerField *products = page->productField();
    ASSERT_FALSE(products->deleteRect(0).isEmpty());
    QTest::mouseClick(products->chipView()->viewport(), Qt::LeftButton, {}, products->deleteRect(0).center());
    ASSERT_TRUE(waitUntil([&] { return page->products().size() == 1; }));
    EXPECT_EQ(page->products().first().id, 18);

    const auto account = [](qint64 id, const char *nick) {
        MarketAccount made;
        made.id = id;
        made.nick = QString::fromLatin1(nick);
        made.name = QStringLiteral("Device %1").arg(id);
        return made;
    };
    page->setAccounts({account(301, "Shop"), account(302, "")});
    EXPECT_EQ(page->accountField()->chips(), (QStringList{QStringLiteral("Shop"), QString()}))
        << "the nickname; an account without one shows no device's name";
    EXPECT_EQ(page->productField()->chips(), QStringList{QStringLiteral("P18")}) << "built from the choice kept";
    EXPECT_EQ(page->productField()->chipLines(), QStringList{QStringLiteral("S18")});

    auto *area = show(new ProductPublishPage(ProductPublishPage::singleAccount(301)));
    EXPECT_EQ(area->accountField(), nullptr) << "the one account is fixed and not shown";
    EXPECT_NE(area->productField(), nullptr);
}

// Each chosen account's chip shows the account's avatar once it has come, a person mark for an
// account without one.
TEST_F(StorePages, AccountChipsShowTheAccountsAvatars)
{
    for (QJsonObject &b : table("browsers"))
        if (b.value(QStringLiteral("id")).toInteger() == 301) {
            b.insert(QStringLiteral("account"), QStringLiteral("15550000301"));
            b.insert(QStringLiteral("avatar"), QStringLiteral("/static/avatar/15550000301.png"));
        }
    MarketAccount shop = *MvTest::store().browser->record<BrowserModel>(QStringLiteral("301"));
    shop.avatar = server->baseUrl() + QStringLiteral("/static/avatar/15550000301.png");
    const MarketAccount plain = *MvTest::store().browser->record<BrowserModel>(QStringLiteral("305"));
    auto *page = show(new ProductPublishPage(ProductPublishPage::batch({})));
    page->setAccounts({shop, plain});
    PickerField *field = page->accountField();
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->pictures().size(), 2);
    EXPECT_EQ(field->height(), 80 + 40) << "one row of chips under the heading";
    ASSERT_TRUE(waitUntil([&] { return !field->pictures().at(0).isNull(); })) << "the avatar came and shows";
    EXPECT_EQ(field->pictures().at(0).cacheKey(), AvatarPictures::instance().picture(shop.avatar).cacheKey());
    EXPECT_TRUE(field->pictures().at(1).isNull()) << "no avatar: the person mark";
    EXPECT_FALSE(field->pictureRect(0).isEmpty());
}

// The account picker lists the Facebook accounts with a store and a location, every one of them
// whichever page is asked, under the columns ID, Account, Device and Reg At; each load starts the
// choice again from the accounts it opened with.
TEST_F(StorePages, AccountPickerListsEveryCandidateUnderItsColumns)
{
    BrowserModel shop = *MvTest::store().browser->record<BrowserModel>(QStringLiteral("301"));
    shop.createAt = 1767225600;
    MvTest::store().browser->putRecord(QStringLiteral("301"), shop);
    Settings::browserIds.set({305, 999, 306, 307, 301}); // 999: no record in the box
    const PickerSpec<MarketAccount> spec = ProductPublishPage::accountPicker({});
    EXPECT_FALSE(spec.searchable);
    EXPECT_EQ(spec.pageSize, 50);
    EXPECT_EQ(spec.ticks, PickerTicks::PerLoad);
    for (int page : {1, 3}) {
        SCOPED_TRACE(page);
        const PageAnswer<MarketAccount> answer = MvTest::waitTask(spec.fetch(page, 50, QString()));
        EXPECT_EQ(MvTest::idsOf(answer.rows), QList<qint64>{301});
        EXPECT_EQ(answer.total, 1);
    }
    QStringList headers, cells;
    for (const PickerColumn<MarketAccount> &column : spec.columns) {
        headers << column.label();
        cells << column.text(shop);
    }
    EXPECT_EQ(headers, (QStringList{QStringLiteral("ID"), S::account(), S::device(), S::regAt()}));
    EXPECT_EQ(cells, (QStringList{QStringLiteral("301"), QStringLiteral("Shop One"), QStringLiteral("device 301"),
                                  Tools::timestampToStr(1767225600)}));

    // Opened with a candidate and an account that is none (305): only the listed one is chosen,
    // counted and answered.
    QWidget host;
    host.resize(1000, 700);
    host.show();
    auto answer = std::make_shared<std::optional<std::optional<QList<MarketAccount>>>>();
    QCoro::Task<> running = [](QWidget *where, PickerSpec<MarketAccount> asked, auto out) -> QCoro::Task<> {
        *out = co_await pick(where, std::move(asked));
    }(&host, ProductPublishPage::accountPicker({qint64(301), qint64(305)}), answer);
    PickerView *view = host.findChild<PickerView *>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(0)) << "nothing is chosen before the first load";
    ASSERT_TRUE(waitUntil([&] { return view->table()->model() && view->table()->model()->rowCount() == 1; }));
    EXPECT_TRUE(waitUntil([&] { return view->countLabel()->text() == S::selectItem(1); }));
    QTest::mouseClick(view->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return answer->has_value(); }));
    ASSERT_TRUE(answer->value().has_value());
    EXPECT_EQ(MvTest::idsOf(*answer->value()), QList<qint64>{301});
}

// The account field asks to choose accounts, and opens nothing before a company is known.
TEST_F(StorePages, AccountFieldHintAndCompanyGuard)
{
    int asked = 0;
    PickSeams::answerForTest<MarketAccount> =
        [&](PickerSpec<MarketAccount>) -> QCoro::Task<std::optional<QList<MarketAccount>>> {
        ++asked;
        co_return std::nullopt;
    };
    const auto reset = qScopeGuard([] { PickSeams::answerForTest<MarketAccount> = {}; });
    auto *page = show(new ProductPublishPage(ProductPublishPage::batch({})));
    ASSERT_NE(page->accountField(), nullptr);
    EXPECT_EQ(page->accountField()->hintLabel()->text(), S::c51());
    EXPECT_EQ(page->accountField()->height(), 80) << "the empty account box";
    QTest::mouseClick(page->accountField()->addButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return asked == 1; }));

    LoginModel nobody = *Settings::user.find();
    const LoginModel signedIn = nobody;
    nobody.id = 0;
    Settings::user.set(nobody);
    const auto back = qScopeGuard([&] { Settings::user.set(signedIn); });
    auto *guarded = show(new ProductPublishPage(ProductPublishPage::batch({})));
    QTest::mouseClick(guarded->accountField()->addButton(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return toasted(S::a94()); }));
    EXPECT_EQ(asked, 1) << "no picker opened";
}

TEST_F(StorePages, ManagerPanelsAndLocationForm)
{
    for (qint64 status : {0, 1, 2, 3, 5})
        table("queue_tasks") << QJsonObject{{QStringLiteral("id"), 60 + status},
                                            {QStringLiteral("uid"), 1001},
                                            {QStringLiteral("status"), status},
                                            {QStringLiteral("target"), 2},
                                            {QStringLiteral("device_id"), 301},
                                            {QStringLiteral("task_cmd"), QStringLiteral("DEZE_FACEBOOK_STORE_PUBLISH")}};
    auto *panel = show(new WaitingPublishPanel(301));
    ASSERT_TRUE(waitUntil([&] { return panel->pending() == 2; })) << "waiting and running ones";

    auto *location = show(new MarketLocationPanel(305));
    EXPECT_EQ(location->shown(), S::productNoLocation());
    BrowserModel b = *MvTest::store().browser->record<BrowserModel>(QStringLiteral("305"));
    b.location = QStringLiteral("Lyon");
    MvTest::store().browser->putRecord(QStringLiteral("305"), b);
    ASSERT_TRUE(waitUntil([&] { return location->shown() == QStringLiteral("Lyon"); }));

    // A click on the band opens the location form once no double click can follow; a double
    // click copies the location and opens nothing.
    QStringList opened;
    MarketLocationPanel::setFormOpener([&opened](const QString &form) { opened << form; });
    const auto resetOpener = qScopeGuard([] { MarketLocationPanel::setFormOpener({}); });
    QLabel *band = nullptr;
    for (QLabel *label : location->findChildren<QLabel *>())
        if (label->text() == QStringLiteral("Lyon"))
            band = label;
    ASSERT_NE(band, nullptr);
    QTest::mouseClick(band, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, QStringList{QStringLiteral("/store/product_manager/305/location")});
    opened.clear();
    // As the system delivers one: press, release, press, double click, release.
    const QPoint middle = band->rect().center();
    QTest::mousePress(band, Qt::LeftButton, {}, middle);
    QTest::mouseRelease(band, Qt::LeftButton, {}, middle);
    QTest::mousePress(band, Qt::LeftButton, {}, middle);
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(middle), band->mapToGlobal(QPointF(middle)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(band, &twice);
    QTest::mouseRelease(band, Qt::LeftButton, {}, middle);
    EXPECT_TRUE(toasted(S::copySuccess()));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Lyon"));
    MvTest::spin(std::chrono::milliseconds(3 * QApplication::doubleClickInterval()));
    EXPECT_TRUE(opened.isEmpty()) << "a double click is no click";

    // The account's own texts are shown as written, tags and all.
    b.nick = QStringLiteral("<b>Lyon</b> shop");
    b.location = QStringLiteral("<i>Lyon</i>");
    MvTest::store().browser->putRecord(QStringLiteral("305"), b);
    auto *manager = show(new ProductManagerPage(305));
    QStringList shown;
    for (const QLabel *label : manager->findChildren<QLabel *>())
        if (label->text() == b.nick || label->text() == b.location) {
            shown << label->text();
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << qPrintable(label->text());
        }
    EXPECT_TRUE(shown.contains(b.nick) && shown.contains(b.location)) << "the title and the location band";
    const auto *title = manager->findChild<QLabel *>(QStringLiteral("managerTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), b.nick);

    auto *form = show(new LocationChangePage(301));
    EXPECT_EQ(form->field()->text(), QStringLiteral("Austin, Texas"));
    const auto *named = form->findChild<QLabel *>(QStringLiteral("positionLabel"));
    ASSERT_NE(named, nullptr) << "the field is named";
    EXPECT_EQ(named->text(), S::position());
    form->field()->setText(QStringLiteral("   "));
    run(form->submit());
    EXPECT_TRUE(toasted(S::pifm()));
    form->field()->setText(QStringLiteral("  Dallas  "));
    run(form->submit());
    EXPECT_EQ(row("browsers", 301).value(QStringLiteral("location")).toString(), QStringLiteral("Dallas"));
    // The field is one line: the line breaks of a pasted location are taken out.
    QApplication::clipboard()->setText(QStringLiteral("Austin, \nTexas\r\n USA"));
    form->field()->clear();
    form->field()->paste();
    EXPECT_EQ(form->field()->text(), QStringLiteral("Austin, Texas USA"));
    run(form->submit());
    EXPECT_EQ(row("browsers", 301).value(QStringLiteral("location")).toString(), QStringLiteral("Austin, Texas USA"));
}

} // namespace
