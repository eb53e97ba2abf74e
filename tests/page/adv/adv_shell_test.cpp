// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_demo_rows.h"
#include "frame/left_side.h"
#include "frame/menu_item.h"
#include "generated/l10n.h"
#include "hall_fixture.h"
#include "kit/pick/picker_field.h"
#include "main/wiring.h"
#include "page/adv/adv_chart_list_page.h"
#include "page/adv/adv_kinds.h"
#include "page/adv/adv_pages.h"
#include "page/adv/adv_pand_page.h"
#include "page/routes/screen_registry.h"
#include "page/timer/timer_shells.h"
#include "picker_answers.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class AdvShell : public HallTest::HallFixture
{
protected:
    // Takes the first shown widget of type W and passes over hidden ones, so a page that is still
    // in the tree but no longer on screen is not mistaken for the current one. Null means not
    // there yet, which the polling callers count on.
    template<typename W>
    W *visible() const
    {
        for (QWidget *w : view->findChildren<QWidget *>())
            if (auto *typed = dynamic_cast<W *>(w); typed && w->isVisible())
                return typed;
        return nullptr;
    }
    SideMenuShell *menu() const { return visible<SideMenuShell>(); }
};

TEST_F(AdvShell, TheHallsEntryOpensTheBoardAndTheMenuFollowsTheLocation)
{
    Wiring::registerScreens(ScreenRegistry::instance());
    AdvDemo::seed(server->state());
    openHall();
    // Removed before the click, so that no selection stored earlier has a say in the expected
    // "pand".
    Settings::exportAdvSel.remove();
    auto *left = view->findChild<LeftSide *>();
    ASSERT_NE(left, nullptr);
    // The entry is told by its index(), not by its place or label. It stays null if none carries
    // 7, and the assertion then stops the test before the click.
    MenuItem *entry = nullptr;
    for (MenuItem *item : left->items())
        if (item->index() == 7)
            entry = item;
    ASSERT_NE(entry, nullptr);
    QTest::mouseClick(entry, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return visible<AdvPandPage>() != nullptr; }));
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->selected(), "pand");
    EXPECT_EQ(menu()->rows().size(), 4); // the demo company is an agent

    // Nested locations select the entry of their parent: "/adv/admin/ins" must give "admin", not
    // "ins". Plain "/adv/resource" has to stay last, because the check after the loop expects the
    // text list it opens with.
    const struct
    {
        const char *location;
        const char *selected;
    } places[] = {{"/adv/admin/ins", "admin"}, {"/adv/resource/tags", "resource"}, {"/adv/ins", "ins"}, {"/adv/resource", "resource"}};
    for (const auto &p : places) {
        router->go(QString::fromLatin1(p.location));
        ASSERT_TRUE(waitUntil([&] { return menu() && menu()->selected() == QLatin1String(p.selected); })) << p.location;
    }
    ASSERT_TRUE(waitUntil([&] { return visible<AdvTextListPage>() != nullptr; }));

    // The case wall shows the demo's case images, two a row.
    router->go(QStringLiteral("/adv/ins"));
    ASSERT_TRUE(waitUntil([&] { return visible<AdvInsPage>() && visible<AdvInsPage>()->keys().size() == 2; }));
}

TEST_F(AdvShell, AgentCentreListsSubAccountsAndOpensTheirTabs)
{
    Wiring::registerScreens(ScreenRegistry::instance());
    AdvDemo::seed(server->state());
    openHall();
    router->go(QStringLiteral("/adv/admin"));
    AdvAdminPage *page = nullptr;
    // The assignment inside the predicate leaves the page found by the last poll in the variable
    // for the steps below.
    ASSERT_TRUE(waitUntil([&] { return (page = visible<AdvAdminPage>()) && page->subs().size() == 1; }));
    const QAbstractItemModel *subs = page->subView()->model();
    EXPECT_EQ(subs->index(0, 0).data().toString(), "+15555550101");
    // 0 stands for no sub-account chosen; only the click on a row changes it to the row's id.
    EXPECT_EQ(page->chosen(), 0);
    // Rows of an item view are painted, not widgets of their own, so the click goes to the
    // viewport at the centre of the row's rectangle.
    QTest::mouseClick(page->subView()->viewport(), Qt::LeftButton, {},
                      page->subView()->visualRect(subs->index(0, 0)).center());
    EXPECT_EQ(page->chosen(), 1002);
    // main() is asked again at each poll, since the choice may put another widget there. The owner
    // check keeps a list of some other account from ending the wait.
    ASSERT_TRUE(waitUntil([&] {
        auto *list = dynamic_cast<AdvChartListProxyPage *>(page->main());
        return list && list->owner() == 1002 && list->model()->rowCount() == 9;
    }));
    {
        // The statistics' table starts where the segments above it start.
        auto *list = dynamic_cast<AdvChartListProxyPage *>(page->main());
        ASSERT_TRUE(waitUntil([&] { return list->table()->isVisible(); }));
        // Both left edges are mapped into the page's coordinates; a bare x() is relative to each
        // widget's own parent and could not be compared.
        EXPECT_EQ(list->table()->mapTo(page, QPoint(0, 0)).x(), page->tabs()->mapTo(page, QPoint(0, 0)).x());
    }
    page->chooseTab(QStringLiteral("text"));
    ASSERT_TRUE(waitUntil([&] {
        auto *list = dynamic_cast<AdvTextListPage *>(page->main());
        return list && list->list()->model()->rowCount() == 1;
    }));
    EXPECT_EQ(dynamic_cast<AdvTextListPage *>(page->main())->list()->actionButtons().size(), 2);
}

// Two thousand sub-accounts are rows of one view, in the numeric order of their phones; a click
// on a row chooses its sub-account and marks that row alone.
TEST_F(AdvShell, TheAgentCentreListsTwoThousandSubAccountsInOneView)
{
    Wiring::registerScreens(ScreenRegistry::instance());
    AdvDemo::seed(server->state());
    // The seeded sub-account is the pattern for the others: 1999 copies with ids from 30000 and
    // phones from 9000000000, and itself, make 2000. The dereference needs the seed above. The
    // phone is computed as a 64-bit number because it does not fit into 32 bits.
    const QJsonObject model = *server->state().company(1002);
    for (int i = 0; i < 1999; ++i) {
        QJsonObject sub = model;
        sub.insert(QStringLiteral("id"), 30000 + i);
        sub.insert(QStringLiteral("phone"), 9000000000LL + i);
        server->state().companies.insert(30000 + i, sub);
    }
    openHall();
    router->go(QStringLiteral("/adv/admin"));
    AdvAdminPage *page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = visible<AdvAdminPage>()) && page->subs().size() == 2000; }));
    QListView *view = page->subView();
    const QAbstractItemModel *subs = view->model();
    ASSERT_EQ(subs->rowCount(), 2000);
    // By number 9000000000 comes before 15555550101; sorted as text, "+1..." would come first and
    // these two expectations would change places.
    EXPECT_EQ(subs->index(0, 0).data().toString(), "+9000000000") << "ten digits before eleven";
    EXPECT_EQ(subs->index(1999, 0).data().toString(), "+15555550101");
    // Row 1 holds the second lowest phone, 9000000001, which belongs to id 30001.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(subs->index(1, 0)).center());
    EXPECT_EQ(page->chosen(), 30001);
    QList<int> marked;
    for (int row = 0; row < subs->rowCount(); ++row)
        if (subs->index(row, 0).data(AdvAdminPage::SubChosenRole).toBool())
            marked << row;
    EXPECT_EQ(marked, QList<int>{1});
}

TEST_F(AdvShell, AnAccountThatIsNoAgentSeesThreeEntries)
{
    Wiring::registerScreens(ScreenRegistry::instance());
    openHall();
    LoginModel me = *Settings::user.find();
    // A copy of the stored login is changed and set back, so its other fields stay as they were.
    // It happens before the route is entered, as the menu's rows are counted right after.
    me.isProxy = false;
    Settings::user.set(me);
    router->go(QStringLiteral("/adv/ins"));
    ASSERT_TRUE(waitUntil([&] { return menu() != nullptr; }));
    EXPECT_EQ(menu()->rows().size(), 3);
    // The agent centre, reached by its address all the same, lists no sub-accounts.
    server->clearRequests();
    router->go(QStringLiteral("/adv/admin"));
    ASSERT_TRUE(waitUntil([&] { return visible<AdvAdminPage>() != nullptr; }));
    // A request that must not happen cannot be waited for, so a fixed pause gives it time to show
    // up. The requests were cleared before the route, so only those made since count.
    MvTest::spin(std::chrono::milliseconds(200));
    EXPECT_TRUE(visible<AdvAdminPage>()->subs().isEmpty());
    EXPECT_FALSE(answered(QStringLiteral("/common/sub/list/1/2000")));
}

// How a chip's mark is drawn: its opaque pixels, and those of them that are green.
struct Ink
{
    // Pixels with an alpha of 128 or more.
    int opaque = 0;
    // A subset of the opaque ones, so never more than those.
    int green = 0;
};

// Walks the pixmap pixel by pixel. A label without a picture yields an image of height 0 and so
// two zeros.
Ink inkOf(const QLabel *mark)
{
    Ink ink;
    const QImage image = mark->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            ++ink.opaque;
            // Green must lead both other channels by more than 40: (30, 160, 90) counts, while
            // white and any grey do not.
            if (c.green() > c.red() + 40 && c.green() > c.blue() + 40)
                ++ink.green;
        }
    return ink;
}

TEST_F(AdvShell, TheMediaEditorsFileChipShowsWhereTheFileLies)
{
    Wiring::registerScreens(ScreenRegistry::instance());
    AdvDemo::seed(server->state());
    MvTest::PickerAnswers<FileModel> picker;
    openHall();
    router->go(QStringLiteral("/adv/resource"));
    AdvResourcePage *resource = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (resource = visible<AdvResourcePage>()) != nullptr; }));
    resource->tabs()->button(QStringLiteral("media"))->click();
    AdvMediaListPage *media = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (media = visible<AdvMediaListPage>()) && media->list()->model()->rowCount() == 2; }));
    // "Change" on the banner, whose picture is a file in the cloud.
    media->list()->state().items[0].selected = true;
    // The button is picked by its place in the row, so its text is checked before the click.
    ASSERT_EQ(media->list()->actionButtons().value(1)->text(), S::change());
    media->list()->actionButtons()[1]->click();
    // Searched anew at each call, by object name and visibility; null as long as no editor shows
    // the field.
    const auto field = [&]() -> PickerField * {
        for (QWidget *w : view->findChildren<QWidget *>(QStringLiteral("fileField")))
            if (auto *f = dynamic_cast<PickerField *>(w); f && w->isVisible())
                return f;
        return nullptr;
    };
    // The one chip shown, its mark named and explained; the mark's ink.
    const auto chipMark = [&](const char *chip, const char *mark, const QString &tip) {
        EXPECT_TRUE(waitUntil([&] { return field() && field()->chips() == QStringList{chip}; })) << chip;
        // ASSERT macros need a function that returns void, so this lambda reports with EXPECT and
        // leaves early with an empty Ink.
        if (!field())
            return Ink{};
        EXPECT_EQ(field()->marks(), QStringList{mark});
        auto *label = field()->findChild<QLabel *>(QStringLiteral("ChipMark"));
        EXPECT_NE(label, nullptr) << mark;
        if (!label)
            return Ink{};
        EXPECT_EQ(label->toolTip(), tip);
        return inkOf(label);
    };
    const Ink filled = chipMark("870-spring-banner.png", "cloud", S::cloud());

    // A file kept on an operator's computer, picked in its place.
    FileModel local;
    // The chip's text joins id and name: 871 and spring-photo.png become "871-spring-photo.png".
    local.id = 871;
    local.name = QStringLiteral("spring-photo.png");
    local.md5 = QStringLiteral("9e107d9d372bb6826bd81d3542a419d6");
    local.local = true;
    local.save = QStringLiteral("/home/ops/spring-photo.png");
    // The answer has to be in place before the click that asks for it.
    picker.next = QList<FileModel>{local};
    QTest::mouseClick(field()->addButton(), Qt::LeftButton);
    const Ink outlined = chipMark("871-spring-photo.png", "local", S::local());

    // Green and filled in the cloud; an outline without green on a computer.
    EXPECT_GT(filled.green, filled.opaque / 2);
    // Without this check an empty picture would pass the two below: 0 green, and 0 * 3 is less
    // than filled.opaque * 2.
    EXPECT_GT(outlined.opaque, 0);
    EXPECT_EQ(outlined.green, 0);
    // The outline must have less than two thirds of the filled mark's pixels, in whole numbers:
    // against 300, 199 passes (597 < 600) and 200 does not.
    EXPECT_LT(outlined.opaque * 3, filled.opaque * 2);
}

} // namespace
