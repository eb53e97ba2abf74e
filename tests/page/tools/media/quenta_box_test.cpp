// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/list/file_pictures.h"
#include "kit/widgets/plain_tip.h"
#include "media_fixture.h"
#include "model/browser_model.h"
#include "page/tools/quenta/quenta_auto_publish_page.h"
#include "page/tools/quenta/quenta_box_state.h"
#include "page/tools/quenta/quenta_cards.h"
#include "page/tools/quenta/quenta_data_box_page.h"
#include "page/tools/quenta/quenta_screens.h"
#include "util/store/quenta_boxes.h"

#include <QApplication>
#include <QCoro/QCoroTimer>
#include <QCheckBox>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

namespace {

struct ListingRow
{
    qint64 id;
    const char *label;
    const char *text;
};

// Listings of the box, by id, label and text.
QList<QuentaDataModel> listings(std::initializer_list<ListingRow> rows)
{
    QList<QuentaDataModel> out;
    for (const ListingRow &row : rows) {
        QuentaDataModel &l = out.emplace_back();
        l.id = row.id;
        l.propertyId = QStringLiteral("P%1").arg(row.id);
        l.propertyLabel = QString::fromUtf8(row.label);
        l.quentaInfo = QString::fromUtf8(row.text);
    }
    return out;
}

// Without a window: the label filter takes exact labels, the keyword parts of the text or label;
// ticks outlive reloads and filters, and only listed ticks are sent; the select-all flag moves
// only with its own box.
TEST(QuentaBoxState, FiltersTicksAndTheSelectAllFlag)
{
    const QList<QuentaDataModel> box = listings({{3, "Sale", "Garden house"}, {10, "Rent", "City flat"}, {7, "Rent and Sale", "Sea view"}});
    QuentaBoxState state;
    state.load(box);
    QList<qint64> ids;
    for (const QuentaDataModel &l : state.listings())
        ids << l.id;
    EXPECT_EQ(ids, (QList<qint64>{10, 7, 3}));

    const struct
    {
        const char *filter;
        const char *keyword;
        QList<qint64> listed;
    } cases[] = {
        {"Rent and Sale", "", {7}},
        {"Rent", "", {10}},
        {"All", "Rent", {10, 7}},
        {"All", "rent", {}},
        {"All", "flat", {10}},
        {"Sale", "Sea", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " / " + c.keyword);
        state.filter = QString::fromUtf8(c.filter);
        state.keyword = QString::fromUtf8(c.keyword);
        state.load(box);
        QList<qint64> listed;
        for (const QuentaDataModel &l : state.listings())
            listed << l.id;
        EXPECT_EQ(listed, c.listed);
    }

    state.filter = QStringLiteral("All");
    state.keyword.clear();
    state.load(box);
    state.setSelected(10, true);
    state.setSelected(3, true);
    EXPECT_FALSE(state.selectAll()) << "ticking cards leaves the box as it was";
    state.filter = QStringLiteral("Rent");
    state.load(box);
    EXPECT_EQ(state.selectedIds(), "10");
    state.filter = QStringLiteral("All");
    state.load(box);
    EXPECT_EQ(state.selectedIds(), "10,3");
    state.setAll(true);
    EXPECT_EQ(state.selectedIds(), "10,7,3");
    state.setSelected(7, false);
    EXPECT_TRUE(state.selectAll());
    EXPECT_EQ(state.selectedIds(), "10,3");
    ASSERT_TRUE(state.listed(7));
    EXPECT_FALSE(state.listed(99));
}

class QuentaBoxTest : public MediaFixture
{
protected:
    void SetUp() override
    {
        MediaFixture::SetUp();
        registerQuentaScreens(ScreenRegistry::instance());
    }
    static void add(qint64 id, const char *label, const char *text)
    {
        for (const QuentaDataModel &l : listings({{id, label, text}}))
            Boxes::quentaData().put(id, l);
    }
    QuentaDataBoxPage *openBox()
    {
        CutBoxPage *home = openToolBox();
        if (!home)
            return nullptr;
        home->setSection(CutBoxPage::Section::Tool);
        for (AiWidgets::EntryCard *card : home->entries())
            if (card->objectName() == QLatin1String("entry_quenta_data"))
                QTest::mouseClick(card, Qt::LeftButton);
        QuentaDataBoxPage *page = nullptr;
        waitUntil([&] { return (page = view->findChild<QuentaDataBoxPage *>()) != nullptr && page->isVisible(); });
        return page;
    }
    // Where a part of a listing's card is painted, in the list's viewport; empty when the
    // listing is not listed.
    static QRect partOf(const QuentaDataBoxPage *page, qint64 id, ListingCardLayout::Part part, int index = 0)
    {
        const int row = page->cards()->cardModel()->rowOf(QString::number(id));
        if (row < 0)
            return {};
        const QRect rect = page->cards()->view()->visualRect(page->cards()->model()->index(row));
        const ListingCardLayout layout = page->cardDelegate()->layoutOf(rect, *page->cards()->model()->at(row));
        switch (part) {
        case ListingCardLayout::Part::Tick:
            return layout.tick;
        case ListingCardLayout::Part::Delete:
            return layout.remove;
        case ListingCardLayout::Part::Info:
            return layout.info;
        case ListingCardLayout::Part::Time:
            return layout.time;
        case ListingCardLayout::Part::Picture:
            return layout.pictures.value(index);
        case ListingCardLayout::Part::Video:
            return layout.videos.value(index);
        case ListingCardLayout::Part::None:
            break;
        }
        return {};
    }
    static bool tapPart(const QuentaDataBoxPage *page, qint64 id, ListingCardLayout::Part part, int index = 0)
    {
        const QRect rect = partOf(page, id, part, index);
        if (rect.isEmpty())
            return false;
        QTest::mouseClick(page->cards()->view()->viewport(), Qt::LeftButton, {}, rect.center());
        return true;
    }
    static QList<qint64> ids(const QuentaDataBoxPage *page)
    {
        QList<qint64> out;
        for (const QuentaDataModel &l : page->listings())
            out.append(l.id);
        return out;
    }
};

TEST_F(QuentaBoxTest, EmptyBoxShowsTheNoticeOnly)
{
    QuentaDataBoxPage *page = openBox();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->findChild<QLabel *>("quentaEmpty"));
    EXPECT_FALSE(page->findChild<QCheckBox *>("quentaSelectAll"));
}

TEST_F(QuentaBoxTest, FiltersTicksAndSendsTheTickedInListOrder)
{
    add(7, "Sale", "Garden house");
    add(12, "Rent", "City flat");
    add(30, "Rent and Sale", "Sea view");
    QuentaDataBoxPage *page = openBox();
    ASSERT_TRUE(page);
    EXPECT_EQ(ids(page), (QList<qint64>{30, 12, 7}));

    // nothing ticked: told, and the screen stays
    QTest::mouseClick(page->findChild<QPushButton *>("quenta_FBHand"), Qt::LeftButton);
    EXPECT_EQ(router->location(), "/ai/quenta_data");

    page->findChild<QCheckBox *>("quentaSelectAll")->setChecked(true);
    EXPECT_EQ(page->selectedIds(), "30,12,7");
    // a filter hides ticked listings from the hand actions; "All" shows them ticked again
    page->setFilter("Rent");
    EXPECT_EQ(ids(page), QList<qint64>{12});
    EXPECT_EQ(page->selectedIds(), "12");
    page->setFilter("All");
    // the keyword matches the text or the label
    page->keywordField()->setText("Rent");
    QTest::mouseClick(page->findChild<QToolButton *>("quentaSearch"), Qt::LeftButton);
    EXPECT_EQ(ids(page), (QList<qint64>{30, 12}));
    page->keywordField()->clear();
    page->initData();
    QTest::mouseClick(page->findChild<QPushButton *>("quenta_FBHand"), Qt::LeftButton);
    waitUntil([&] { return router->location() == "/ai/quenta_data/hand_puiblish/30,12,7/DEZE_FACEBOOK_POST"; });
}

// A filter that matches nothing leaves the notice alone, without the header and its filter; the
// screen opened anew starts again from "All".
TEST_F(QuentaBoxTest, FilterThatMatchesNothingShowsTheNoticeOnly)
{
    add(7, "Sale", "Garden house");
    QuentaDataBoxPage *page = openBox();
    ASSERT_TRUE(page);
    page->setFilter("Rent");
    EXPECT_TRUE(page->listings().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !page->findChild<AiWidgets::Segments *>("quentaLabels"); }));
    EXPECT_TRUE(page->findChild<QLabel *>("quentaEmpty"));
    EXPECT_FALSE(page->findChild<QCheckBox *>("quentaSelectAll"));
    EXPECT_FALSE(page->findChild<QLineEdit *>("quentaKeyword")->isVisible());

    router->go(QStringLiteral("/ai/cutMut"));
    ASSERT_TRUE(waitUntil([&] { return !view->findChild<QuentaDataBoxPage *>(); }));
    router->go(QStringLiteral("/ai/quenta_data"));
    ASSERT_TRUE(waitUntil([&] { return (page = view->findChild<QuentaDataBoxPage *>()) && page->isVisible(); }));
    EXPECT_EQ(ids(page), QList<qint64>{7});
}

// The select-all box shows its own flag: ticking every card leaves it off, and unticking a card
// after it leaves it on.
TEST_F(QuentaBoxTest, TheSelectAllBoxChangesOnlyByItself)
{
    add(7, "Sale", "Garden house");
    add(12, "Rent", "City flat");
    QuentaDataBoxPage *page = openBox();
    ASSERT_TRUE(page);
    // A tick is painted on its card: a click on it turns it over.
    const auto tick = [&](qint64 id) { return !partOf(page, id, ListingCardLayout::Part::Tick).isEmpty(); };
    const auto setTick = [&](qint64 id, bool on) {
        if (page->state().isSelected(id) != on)
            ASSERT_TRUE(tapPart(page, id, ListingCardLayout::Part::Tick));
        EXPECT_EQ(page->state().isSelected(id), on);
    };
    const auto selectAll = [&] {
        QCheckBox *box = nullptr;
        for (QCheckBox *b : page->findChildren<QCheckBox *>(QStringLiteral("quentaSelectAll")))
            if (b->isVisibleTo(page))
                box = b;
        return box;
    };
    ASSERT_TRUE(tick(7) && tick(12) && selectAll());
    setTick(7, true);
    setTick(12, true);
    page->initData();
    EXPECT_EQ(page->selectedIds(), "12,7");
    ASSERT_TRUE(selectAll());
    EXPECT_FALSE(selectAll()->isChecked());

    selectAll()->setChecked(false);
    selectAll()->setChecked(true);
    ASSERT_TRUE(tick(12));
    setTick(12, false);
    page->initData();
    EXPECT_EQ(page->selectedIds(), "7");
    ASSERT_TRUE(selectAll());
    EXPECT_TRUE(selectAll()->isChecked());
}

TEST_F(QuentaBoxTest, EditAndDeleteWriteTheBox)
{
    add(7, "Sale", "Garden house");
    QuentaDataBoxPage *page = openBox();
    ASSERT_TRUE(page);
    // Cancel stores nothing, but what was typed stays on the listing the screen holds, and the
    // next edit starts from it.
    QString offered;
    page->editText = [&offered](QWidget *, const QString &text,
                                        QuentaDataBoxPage::Typed) -> QCoro::Task<QuentaDataBoxPage::EditAnswer> {
        offered = text;
        co_return QuentaDataBoxPage::EditAnswer{text + " with", false};
    };
    page->edit(7);
    EXPECT_EQ(Boxes::quentaData().find(7)->quentaInfo, "Garden house");
    EXPECT_EQ(page->listings().value(0).quentaInfo, "Garden house with");
    page->editText = [&offered](QWidget *, const QString &text,
                                        QuentaDataBoxPage::Typed) -> QCoro::Task<QuentaDataBoxPage::EditAnswer> {
        offered = text;
        co_return QuentaDataBoxPage::EditAnswer{text + " pool", true};
    };
    page->edit(7);
    EXPECT_EQ(offered, "Garden house with");
    EXPECT_EQ(Boxes::quentaData().find(7)->quentaInfo, "Garden house with pool");
    waitUntil([&] { return page->listings().value(0).quentaInfo == "Garden house with pool"; });
    // Every change typed is on the held listing, and on its card, before the dialog closes.
    QuentaDataBoxPage::Typed typing;
    const auto closing = std::make_shared<bool>(false); // outlives the test if it stops early
    page->editText = [&typing, closing](QWidget *, const QString &text,
                                        QuentaDataBoxPage::Typed typed) -> QCoro::Task<QuentaDataBoxPage::EditAnswer> {
        typing = typed;
        while (!*closing)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        co_return QuentaDataBoxPage::EditAnswer{text + " with a view", false};
    };
    page->edit(7);
    ASSERT_TRUE(typing);
    typing("Garden house with pool and");
    EXPECT_EQ(page->listings().value(0).quentaInfo, "Garden house with pool and");
    EXPECT_EQ(page->cards()->model()->at(0)->quentaInfo, "Garden house with pool and");
    EXPECT_EQ(Boxes::quentaData().find(7)->quentaInfo, "Garden house with pool");
    *closing = true;
    ASSERT_TRUE(waitUntil([&] { return page->listings().value(0).quentaInfo == "Garden house with pool with a view"; }));
    ASSERT_TRUE(tapPart(page, 7, ListingCardLayout::Part::Delete));
    EXPECT_FALSE(Boxes::quentaData().contains(7));
    waitUntil([&] { return page->listings().isEmpty(); });
}

// Over a card the pointer finds its parts as over buttons: a hand over what a click does, the
// plain arrow elsewhere, and the tips of the update time and of a video (its path, as written).
TEST_F(QuentaBoxTest, CardPartsShowAHandAndTheirTips)
{
    QuentaDataModel listing = listings({{7, "Sale", "Garden house"}}).first();
    listing.updateAt = 1767313100;
    listing.videoListPath = {QStringLiteral("/l/<b>tour</b>.mp4")};
    Boxes::quentaData().put(7, listing);
    QuentaDataBoxPage *page = openBox();
    ASSERT_TRUE(page);
    QWidget *viewport = page->cards()->view()->viewport();
    const auto cursorOver = [&](ListingCardLayout::Part part) {
        QTest::mouseMove(viewport, partOf(page, 7, part).center());
        return viewport->cursor().shape();
    };
    for (const ListingCardLayout::Part part : {ListingCardLayout::Part::Tick, ListingCardLayout::Part::Delete,
                                               ListingCardLayout::Part::Info, ListingCardLayout::Part::Video})
        EXPECT_EQ(cursorOver(part), Qt::PointingHandCursor) << int(part);
    EXPECT_EQ(cursorOver(ListingCardLayout::Part::Time), Qt::ArrowCursor);

    const auto tipOver = [&](ListingCardLayout::Part part) {
        const QPoint at = partOf(page, 7, part).center();
        QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &help);
        return QToolTip::text();
    };
    EXPECT_EQ(tipOver(ListingCardLayout::Part::Time), S::updateTime());
    EXPECT_EQ(tipOver(ListingCardLayout::Part::Video), PlainTip::of(listing.videoListPath.first()));
    QToolTip::hideText();
}

// The card's painted parts act as its buttons did: a click on the text opens the edit, on a
// picture or a video opens that file; pictures are read off the window's thread and painted when
// they come; a strip that holds more than it shows scrolls sideways under a horizontal wheel and
// leaves an upright wheel to the list.
TEST_F(QuentaBoxTest, CardPartsOpenTheirFilesAndTheStripScrollsSideways)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QuentaDataModel listing = listings({{7, "Sale", "Garden house"}}).first();
    for (int i = 0; i < 12; ++i) {
        QImage image(QSize(640, 480), QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 30, 200, 200));
        const QString path = dir.filePath(QStringLiteral("p%1.png").arg(i));
        ASSERT_TRUE(image.save(path));
        listing.imageListPath << path;
    }
    listing.videoListPath = {dir.filePath(QStringLiteral("tour.mp4"))};
    Boxes::quentaData().put(7, listing);
    QuentaDataBoxPage *page = openBox();
    ASSERT_TRUE(page);
    QStringList opened;
    page->openFile = [&opened](const QString &path) {
        opened << path;
        return true;
    };
    QString offered;
    page->editText = [&offered](QWidget *, const QString &text,
                                        QuentaDataBoxPage::Typed) -> QCoro::Task<QuentaDataBoxPage::EditAnswer> {
        offered = text;
        co_return QuentaDataBoxPage::EditAnswer{text, false};
    };
    QListView *view = page->cards()->view();
    // The pictures in view are asked for as the card paints, and come from the worker.
    view->viewport()->repaint();
    ASSERT_TRUE(waitUntil([&] { return !page->pictures()->picture(listing.imageListPath.first()).isNull(); }));
    EXPECT_LE(page->pictures()->picture(listing.imageListPath.first()).width(), ListingCardLayout::Tile);

    ASSERT_TRUE(tapPart(page, 7, ListingCardLayout::Part::Info));
    EXPECT_EQ(offered, "Garden house");
    ASSERT_TRUE(tapPart(page, 7, ListingCardLayout::Part::Picture, 1));
    EXPECT_EQ(opened.value(0), listing.imageListPath.at(1));

    const QRect strip = partOf(page, 7, ListingCardLayout::Part::Picture, 0);
    const auto wheel = [&](QPoint angle) {
        const QPoint at = strip.center();
        QWheelEvent event(at, view->viewport()->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    };
    wheel(QPoint(0, -120));
    EXPECT_EQ(partOf(page, 7, ListingCardLayout::Part::Picture, 0), strip) << "an upright wheel scrolls the list";
    wheel(QPoint(-120, 0));
    EXPECT_LT(partOf(page, 7, ListingCardLayout::Part::Picture, 0).left(), strip.left());
    // Scrolled to its end, the strip shows the film tile, and a click on it opens the video.
    for (int i = 0; i < 40; ++i)
        wheel(QPoint(-120, 0));
    const QRect film = partOf(page, 7, ListingCardLayout::Part::Video, 0);
    const QRect row = view->visualRect(page->cards()->model()->index(0));
    const ListingCardLayout layout = page->cardDelegate()->layoutOf(row, page->listings().first());
    EXPECT_EQ(film.right(), layout.strip.right()) << "no further than its end";
    opened.clear();
    ASSERT_TRUE(tapPart(page, 7, ListingCardLayout::Part::Video, 0));
    EXPECT_EQ(opened, QStringList{listing.videoListPath.first()});
    // A refusal of the system changes nothing on the screen.
    page->openFile = [](const QString &) { return false; };
    ASSERT_TRUE(tapPart(page, 7, ListingCardLayout::Part::Video, 0));
    EXPECT_EQ(page->listings().size(), 1);
}

} // namespace

namespace {

QuentaTaskModel rule(const char *name, const char *mode, bool run)
{
    QuentaTaskModel r;
    r.name = QString::fromLatin1(name);
    r.mode = QString::fromLatin1(mode);
    r.run = run;
    r.min = 3600;
    r.max = 7200;
    r.position = QStringLiteral("Harbour");
    r.propertyLabel = QStringLiteral("Sale");
    r.cmd = QStringLiteral("DEZE_TWITTER_POST");
    return r;
}

TEST_F(QuentaBoxTest, AutoPublishListsShowTheirModeAndSwitchRules)
{
    Boxes::quentaTasks().put(QStringLiteral("a1"), rule("morning", "user", true));
    Boxes::quentaTasks().put(QStringLiteral("b2"), rule("groups", "group", true));
    Boxes::quentaTasks().put(QStringLiteral("c3"), rule("evening", "user", false));
    QuentaDataBoxPage *box = openBox();
    ASSERT_TRUE(box);
    // the X rule is listed from "FB Auto" too: the account list shows every "user" rule
    QTest::mouseClick(box->findChild<QPushButton *>("quenta_FBAuto"), Qt::LeftButton);
    QuentaAutoPublishPage *list = nullptr;
    waitUntil([&] { return (list = view->findChild<QuentaAutoPublishPage *>("QuentaAutoPublishPage")) && list->isVisible(); });
    ASSERT_TRUE(list);
    EXPECT_EQ(list->shownKeys(), (QStringList{"a1", "c3"}));
    list->setRun("c3", true);
    EXPECT_TRUE(Boxes::quentaTasks().find("c3")->run);
    EXPECT_TRUE(Boxes::quentaTasks().contains("c3")) << "the key stays";
    QTest::mouseClick(list->findChild<QPushButton *>("autoAdd"), Qt::LeftButton);
    waitUntil([&] { return router->location() == "/ai/quenta_data/auto_puiblish/DEZE_FACEBOOK_POST/create"; });
}

// The rule cards: what their second line holds, and their painted buttons acting as the
// buttons did: run and stop, delete, a device's name leading to its page.
TEST_F(QuentaBoxTest, RuleCardsSwitchDeleteAndLeadToTheirDevices)
{
    // Two devices of the company, as the start-up stored them.
    ASSERT_TRUE(openBox());
    const QList<BrowserModel> company = Boxes::browsers().all();
    ASSERT_GE(company.size(), 2);
    const BrowserModel &alpha = company.at(0);
    const BrowserModel &beta = company.at(1);
    ASSERT_FALSE(Boxes::browsers().contains(555));
    QuentaTaskModel accounts = rule("accounts", "user", true);
    accounts.devices = {beta.id, 555, alpha.id};
    QuentaTaskModel groups = rule("groups", "group", false);
    groups.deviceGroups = {QStringLiteral("%1|g1").arg(alpha.id), QStringLiteral("555|g2"), QStringLiteral("%1|g3").arg(beta.id)};
    Boxes::quentaTasks().put(QStringLiteral("k1"), accounts);
    Boxes::quentaTasks().put(QStringLiteral("k2"), groups);
    const QString toAlpha = QStringLiteral("/browser/%1").arg(alpha.id);
    const QString toBeta = QStringLiteral("/browser/%1").arg(beta.id);

    // Devices missing from the box are left out of both kinds of line.
    const QList<QuentaRuleRow> user = QuentaRules::rows(QStringLiteral("user"));
    ASSERT_EQ(user.size(), 1);
    QStringList texts;
    for (const QuentaRuleRow::Link &link : user.first().links)
        texts << link.text + QLatin1Char('>') + link.location;
    EXPECT_EQ(texts, (QStringList{beta.name + ">" + toBeta, alpha.name + ">" + toAlpha}));
    const QList<QuentaRuleRow> group = QuentaRules::rows(QStringLiteral("group"));
    ASSERT_EQ(group.size(), 1);
    texts.clear();
    for (const QuentaRuleRow::Link &link : group.first().links)
        texts << link.text + QLatin1Char('>') + link.location + link.url;
    EXPECT_EQ(texts, (QStringList{alpha.name + ">" + toAlpha, "g1>https://www.facebook.com/groups/g1",
                                  beta.name + ">" + toBeta, "g3>https://www.facebook.com/groups/g3"}));

    router->go(QStringLiteral("/ai/quenta_data/auto_puiblish/DEZE_FACEBOOK_POST"));
    QuentaAutoPublishPage *list = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (list = view->findChild<QuentaAutoPublishPage *>("QuentaAutoPublishPage")) && list->isVisible(); }));
    const auto layout = [&] {
        const QRect card = list->cards()->view()->visualRect(list->cards()->model()->index(0));
        return list->cardDelegate()->layoutOf(card, *list->cards()->model()->at(0));
    };
    const auto tap = [&](const QRect &rect) {
        QTest::mouseClick(list->cards()->view()->viewport(), Qt::LeftButton, {}, rect.center());
    };
    ASSERT_EQ(list->shownKeys(), QStringList{"k1"});
    const auto shownRun = [&] { return list->cards()->model()->at(0)->rule.run; };
    tap(layout().run);
    EXPECT_FALSE(Boxes::quentaTasks().find("k1")->run);
    EXPECT_TRUE(waitUntil([&] { return !shownRun(); })) << "the card shows play";
    tap(layout().run);
    EXPECT_TRUE(Boxes::quentaTasks().find("k1")->run) << "played again";
    EXPECT_TRUE(waitUntil(shownRun));
    // The corner of the card's square around the round button is not the button.
    tap(QRect(layout().run.topLeft(), QSize(3, 3)));
    EXPECT_TRUE(Boxes::quentaTasks().find("k1")->run);
    ASSERT_EQ(layout().links.size(), 2);
    tap(layout().links.at(1));
    ASSERT_TRUE(waitUntil([&] { return router->location() == toAlpha; }));

    router->go(QStringLiteral("/ai/quenta_data/auto_puiblish/DEZE_FACEBOOK_POST"));
    ASSERT_TRUE(waitUntil([&] { return (list = view->findChild<QuentaAutoPublishPage *>("QuentaAutoPublishPage")) && list->isVisible(); }));
    tap(layout().remove);
    EXPECT_FALSE(Boxes::quentaTasks().contains("k1"));
    EXPECT_TRUE(waitUntil([&] { return list->shownKeys().isEmpty(); }));
    EXPECT_TRUE(Boxes::quentaTasks().contains("k2"));
}

} // namespace
