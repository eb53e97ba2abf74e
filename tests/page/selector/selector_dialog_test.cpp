// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_box.h"
#include "api/proxy_api.h"
#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/pick/device_statue_select.h"
#include "kit/pick/menu_filter_box.h"
#include "kit/pick/picker_fields.h"
#include "page/proxy/proxy_change_page.h"
#include "page/proxy/proxy_import_page.h"
#include "page/routes/placeholder_page.h"
#include "page/selector/document_previews.h"
#include "page/selector/selector_kinds.h"
#include "language_switch.h"
#include "selector_fixture.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/tables/material_colors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QJsonObject>
#include <QListView>
#include <QScrollBar>
#include <QTableView>

namespace {

using Device = Pickable<BrowserModel>;

// Adds seeding, request counting and a shortcut walk to the fixture. In the tests, the outcome is
// an optional inside an optional: the outer one is empty while the dialog is open, the inner one
// is empty after Cancel and holds the chosen records after Submit.
class SelectorDialogTest : public SelectorFixture
{
protected:
    // Five devices of the company (ids 1 … 5) and one of another company (id 9), in the box and
    // at the stand-in alike, so that a refresh brings the same devices back.
    void putDevices()
    {
        QList<QJsonObject> &atServer = server->state().tables[QStringLiteral("browsers")];
        atServer.clear();
        struct D
        {
            qint64 id, uid, target;
            bool block;
        };
        // The filter tests rest on these values: devices 2 and 3 are blocked, which the picker
        // lists as invalid; devices 1, 3 and 5 have target 2; device 9 belongs to company 2002 and
        // must stay out of the lists.
        const D devices[] = {{1, Company, 2, false}, {2, Company, 1, true}, {3, Company, 2, true},
                             {4, Company, 3, false}, {5, Company, 2, false}, {9, 2002, 2, false}};
        for (const D &d : devices) {
            BrowserModel device;
            device.id = d.id;
            device.uid = d.uid;
            device.uuid = QStringLiteral("uuid-%1").arg(d.id);
            device.name = QStringLiteral("Device %1").arg(d.id);
            device.target = d.target;
            device.block = d.block;
            MvTest::store().browser->putRecord(QString::number(d.id), device);
            atServer << Record::toJson(device);
        }
    }

    // The caller says how to reach the id, because some pickers answer wrapped rows with a record
    // inside and others the plain models. The order is kept, since several tests check the order
    // of the answer.
    template<typename T, typename IdOf>
    static QList<qint64> idsOf(const QList<T> &rows, IdOf idOf)
    {
        QList<qint64> out;
        for (const T &r : rows)
            out << idOf(r);
        return out;
    }
    static qint64 deviceId(const Device &d) { return d.record.id; }

    // Counts the logged requests whose path contains the text, since the log began. A short text
    // therefore counts longer paths too, and a test that wants to see new requests takes the count
    // beforehand and compares.
    int asked(const QString &path) const
    {
        int n = 0;
        for (const Standin::LoggedRequest &r : server->requests())
            n += r.path.contains(path) ? 1 : 0;
        return n;
    }

    // Follows the picker's shortcut `index`: the named screen shows over the picker, which stays
    // open; once that screen is closed the list is asked for again exactly when `reloads`.
    template<typename T>
    void follow(PickerSpec<T> spec, const QStringList &texts, int index, const QString &screen, const QString &list,
                bool reloads, bool backArrow = false)
    {
        // An ASSERT that fails in this helper returns from the helper alone; the calling test goes
        // on, and the trace names the screen concerned.
        SCOPED_TRACE(screen.toStdString());
        auto o = open(std::move(spec), 0);
        // Waits for the opening's own request, so that it is part of the count taken before the
        // click and cannot pass for a reload.
        ASSERT_TRUE(waitUntil([&] { return asked(list) > 0; }));
        QStringList shown;
        for (QPushButton *button : view->shortcutButtons())
            shown << button->text();
        EXPECT_EQ(shown, texts);
        const int before = asked(list);
        QTest::mouseClick(view->shortcutButtons().at(index), Qt::LeftButton);
        PlaceholderPage *page = nullptr;
        // The screen is looked for under the window, as it opens in a dialog of its own over the
        // picker.
        ASSERT_TRUE(waitUntil([&] { return (page = window->findChild<PlaceholderPage *>()) != nullptr; }));
        EXPECT_EQ(page->screen(), screen);
        // A screen without a way back of its own shows under a back arrow, which closes it.
        auto *back = PopupDialog::of(page)->findChild<QToolButton *>(QStringLiteral("subScreenBack"));
        EXPECT_EQ(back != nullptr, backArrow);
        if (back)
            QTest::mouseClick(back, Qt::LeftButton);
        else
            PopupDialog::of(page)->closeDialog();
        ASSERT_TRUE(waitUntil([&] { return window->findChild<PlaceholderPage *>() == nullptr; }));
        // A reload can be waited for, but its absence cannot: there the test gives it 300 ms to
        // appear before it compares the counts.
        if (reloads)
            EXPECT_TRUE(waitUntil([&] { return asked(list) > before; }));
        else
            MvTest::spin(std::chrono::milliseconds(300));
        EXPECT_EQ(asked(list) > before, reloads);
        ASSERT_TRUE(PopupDialog::of(view)) << "the picker is still open";
        finish(o, view->cancelButton());
    }
};

// Follows one choice through changing filters: ticks set under one filter must outlast the next
// one and be part of the answer.
TEST_F(SelectorDialogTest, DevicesOfTheOwnerWithFiltersTickAllAndHiddenTicksKept)
{
    putDevices();
    // The arguments are the owner, the pre-selected ids, single mode and a fixed target, with 0
    // for none. The description is kept in a variable because its columns and its query are
    // examined directly further down.
    const PickerSpec<Device> spec = Selectors::browsers({Company, {}, false, 0});
    auto o = open(spec, 5);
    ASSERT_EQ(rowCount(), 5) << "the other company's device is never listed";
    EXPECT_EQ(view->pager()->total(), 5);

    // Filter 0 is the status. Value 1 leaves the blocked devices 2 and 3, and -1 stands for all.
    choose(0, qint64(1), 2); // status: invalid
    ASSERT_EQ(rowCount(), 2);
    EXPECT_EQ(cell(0, 2), QStringLiteral("Device 2"));
    // The model has one column in front of those the description lists, so the model's column 3 is
    // what cell() reads as column 2.
    EXPECT_EQ(view->table()->model()->index(0, 3).data(Qt::ToolTipRole).toString(), S::blockMsg())
        << "an invalid account says so on hover";
    EXPECT_FALSE(view->table()->model()->index(0, 3).data(Qt::DecorationRole).isNull());
    // "Type" shows the platform's mark alone, in the cell's middle, in a column 60 wide.
    EXPECT_EQ(cell(0, 1), QString());
    const CellPicture mark = view->table()->model()->index(0, 2).data(SysTableModel::PictureRole).value<CellPicture>();
    EXPECT_EQ(mark.state, CellPicture::State::Shown);
    EXPECT_FALSE(mark.pixmap.isNull());
    EXPECT_EQ(spec.columns.at(1).width, std::optional<int>(60));
    EXPECT_EQ(view->table()->model()->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter))
        << "the heading stands over the centred mark";
    // Ticks devices 2 and 3, the two rows that the status filter shows.
    tickAll();
    EXPECT_TRUE(ticked(0) && ticked(1));
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(2));
    tickAll();
    EXPECT_FALSE(ticked(0) || ticked(1)) << "a second use unticks every shown row";
    // The third use ticks both rows again, so that the next steps start with devices 2 and 3
    // chosen.
    tickAll();

    choose(0, qint64(-1), 5); // status: all again
    choose(2, qint64(2), 3);  // target: Facebook
    ASSERT_EQ(rowCount(), 3);
    // The rows are now devices 1, 3 and 5. Device 3 is still ticked and device 2 is hidden, so
    // with device 1 the count is three.
    tap(0); // device 1
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(3)) << "ticks that a filter hides still count";
    finish(o, view->submitButton());
    ASSERT_TRUE(o.outcome->has_value() && o.outcome->value());
    // The order is that of ticking: 2 and 3 by tick-all, then 1. Device 2 is answered although the
    // target filter hides it.
    EXPECT_EQ(idsOf(*o.outcome->value(), deviceId), (QList<qint64>{2, 3, 1}));

    // The table holds every device that passes the filters whichever page the pager shows.
    const PageAnswer<Device> second =
        run(spec.query(PickerQuery{2, 3000, {}, {qint64(-1), qint64(-1), qint64(0), qint64(0)}, 0}));
    // The query asked for page 2 at 3000 rows a page. A real second page would be empty, yet all
    // five devices come back.
    EXPECT_EQ(second.rows.size(), 5);
    EXPECT_EQ(second.total, 5);
}

// The platform menu closed without a choice shows every platform again; the status control,
// which is no menu, keeps its choice.
TEST_F(SelectorDialogTest, AMenuClosedWithoutAChoiceShowsAllAgain)
{
    putDevices();
    auto o = open(Selectors::browsers({Company, {}, false, 0}), 5);
    // Opens the menu and closes it again without picking an entry, then lets the event loop run so
    // that the picker can react.
    const auto dismiss = [this](int filter) {
        QComboBox *box = view->filterBoxes().at(filter);
        box->showPopup();
        box->hidePopup();
        MvTest::spin(std::chrono::milliseconds(20));
    };
    // Leaves devices 1, 3 and 5, so that the return to five rows after the menu closes is a
    // visible change.
    choose(2, qint64(2), 3); // target: Facebook
    dismiss(2);
    EXPECT_TRUE(waitUntil([&] { return rowCount() == 5; })) << "all platforms again";
    EXPECT_EQ(view->filterBoxes().at(2)->currentData().toLongLong(), 0);
    choose(0, qint64(1), 2); // status: invalid
    // The same gesture on the status box, which has to keep value 1 and its two rows.
    dismiss(0);
    EXPECT_EQ(rowCount(), 2);
    EXPECT_EQ(view->filterBoxes().at(0)->currentData().toLongLong(), 1);
    finish(o, view->cancelButton());
}

// The target menu offers the creatable platforms the account has open, and shows a fixed
// target even when the account has it closed.
TEST_F(SelectorDialogTest, TargetMenuOffersThePlatformsTheAccountHasOpen)
{
    putDevices();
    // A copy to put back at the end, because the stored user is shared with the tests that follow.
    const LoginModel signedIn = *Settings::user.find();
    LoginModel me = signedIn;
    // Four open platforms, two of which cannot be created. The menu must therefore drop two
    // entries and not simply repeat this list.
    me.open = {2, 3, 10, 13};
    Settings::user.set(me);
    // Looks the menu up at each call, as every opening makes a new view with new filter boxes.
    const auto entries = [this] {
        QStringList out;
        QComboBox *box = view->filterBoxes().at(2);
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    };
    {
        // No fixed target here, so the menu follows the account's open platforms alone.
        auto o = open(Selectors::browsers({Company, {}, false, 0}), 5);
        EXPECT_EQ(entries(), (QStringList{S::selAll(), QStringLiteral("Facebook"), QStringLiteral("Instagram")}))
            << "maps and Douyin are not creatable";
        QComboBox *box = view->filterBoxes().at(2);
        EXPECT_TRUE(box->itemIcon(0).isNull()) << "\"Select all\" has no platform";
        EXPECT_FALSE(box->itemIcon(1).isNull()) << "each platform shows its mark";
        EXPECT_FALSE(box->itemIcon(2).isNull());
        finish(o, view->cancelButton());
    }
    {
        // Target 12 is not among the open platforms, so the menu gains it as a last entry and
        // selects it. No seeded device has this target, hence no rows.
        auto o = open(Selectors::browsers({Company, {}, false, 12}), 0);
        EXPECT_EQ(entries(),
                  (QStringList{S::selAll(), QStringLiteral("Facebook"), QStringLiteral("Instagram"), QStringLiteral("VK")}));
        EXPECT_EQ(view->filterBoxes().at(2)->currentText(), QStringLiteral("VK"));
        EXPECT_FALSE(view->filterBoxes().at(2)->itemIcon(view->filterBoxes().at(2)->currentIndex()).isNull())
            << "the menu's face carries the fixed platform's mark";
        finish(o, view->cancelButton());
    }
    // Puts the user back as it was before the open platforms were replaced.
    Settings::user.set(signedIn);
}

// Covers the two sides of single mode: ticking keeps the choice at one row, and Submit refuses a
// choice that was larger from the start.
TEST_F(SelectorDialogTest, FixedTargetSingleModeAndSubmitGuard)
{
    putDevices();
    {
        // The fixed target 2 leaves devices 1, 3 and 5, as if the menu had been set to it.
        auto o = open(Selectors::browsers({Company, {}, true, 2}), 3);
        EXPECT_EQ(rowCount(), 3);
        EXPECT_FALSE(view->filterBoxes().at(2)->isEnabled()) << "a fixed target cannot be changed";
        // The second tap moves the tick: row 0 loses it as row 2 gains it.
        tap(0);
        tap(2);
        EXPECT_FALSE(ticked(0));
        EXPECT_TRUE(ticked(2));
        // Tick-all goes through the same rule of one, so the count ends at 1 and not at 3.
        tickAll();
        EXPECT_EQ(view->countLabel()->text(), S::selectItem(1)) << "tick-all in single mode leaves the last row";
        EXPECT_TRUE(view->countLabel()->isVisibleTo(view)) << "the head counts the choice in single mode too";
        finish(o, view->submitButton());
        ASSERT_TRUE(o.outcome->has_value() && o.outcome->value());
        EXPECT_EQ(o.outcome->value()->size(), 1);
    }
    // Two preselected in single mode: Submit warns and stays open; Cancel answers nothing.
    auto o = open(Selectors::browsers({Company, {1, 5}, true, 0}), 5);
    QTest::mouseClick(view->submitButton(), Qt::LeftButton);
    // The result of the wait is not used: if the toast fails to come, the comparison after it
    // reports the text found instead.
    waitUntil([&] { return toast() == S::selectOneItem(); });
    EXPECT_EQ(toast(), S::selectOneItem());
    // The outer optional is still empty, so the dialog has not answered.
    EXPECT_FALSE(o.outcome->has_value());
    finish(o, view->cancelButton());
    ASSERT_TRUE(o.outcome->has_value());
    // The outer optional is now set and the inner one is empty, which is how Cancel differs from a
    // submitted choice.
    EXPECT_FALSE(o.outcome->value());
}

// The device lists start again from the pre-selected ids at each load, so ticks made by hand are
// lost at a refresh while the pre-selected device is ticked again.
TEST_F(SelectorDialogTest, RefreshPutsTheChoiceBackToThePreselectedDevices)
{
    putDevices();
    auto o = open(Selectors::browsers({Company, {4}, false, 0}), 5);
    // Device 4 is the fourth row, as the box lists the seeded devices by id before the sync.
    EXPECT_TRUE(ticked(3));
    // Devices 1 and 2 join the pre-selected one, which makes three.
    tap(0);
    tap(1);
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(3));
    QTest::mouseClick(view->pager()->refreshButton(), Qt::LeftButton);
    // The count falls from 3 to 1 when the new load has replaced the choice, which makes it the
    // sign that the refresh took effect.
    ASSERT_TRUE(waitUntil([&] { return view->countLabel()->text() == S::selectItem(1); }));
    settle(5);
    // The sync puts the devices in list order (platform, then name); the ticks follow the ids.
    auto rowOf = [&](const QString &name) {
        for (int row = 0; row < rowCount(); ++row)
            if (cell(row, 2) == name)
                return row;
        return -1;
    };
    EXPECT_TRUE(ticked(rowOf(QStringLiteral("Device 4"))));
    EXPECT_FALSE(ticked(rowOf(QStringLiteral("Device 1"))));
    finish(o, view->submitButton());
    ASSERT_TRUE(o.outcome->has_value() && o.outcome->value());
    // The answer matches the pre-selection exactly; devices 1 and 2 left no trace.
    EXPECT_EQ(idsOf(*o.outcome->value(), deviceId), (QList<qint64>{4}));
}

// A refresh while a filter hides a pre-selected device: the device is still counted and Submit
// answers it, with the rows ticked since; a device of another owner never is, pre-selected or not.
TEST_F(SelectorDialogTest, APreselectedDeviceThatAFilterHidesAtARefreshIsAnswered)
{
    putDevices();
    // Device 4 named twice is one choice.
    auto o = open(Selectors::browsers({Company, {4, 4, 9}, false, 0}), 5);
    // Three rows remain: devices 1, 3 and 5. The pre-selected device 4 is out of sight when the
    // refresh begins.
    choose(2, qint64(2), 3); // target: Facebook; device 4 is not
    afterLoad([&] { QTest::mouseClick(view->pager()->refreshButton(), Qt::LeftButton); });
    settle(3);
    ASSERT_EQ(rowCount(), 3);
    // The ids given were 4, 4 and 9. The repeated 4 counts once and 9 belongs to another owner, so
    // the count is 1.
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(1)) << "device 4 once, not the other owner's";
    // Ticks a row that is listed, so the answer must join a visible device with the hidden one.
    tap(0);
    finish(o, view->submitButton());
    ASSERT_TRUE(o.outcome->has_value() && o.outcome->value());
    const QList<qint64> answered = idsOf(*o.outcome->value(), deviceId);
    // The size is checked along with the contents, so a doubled device 4 would fail here.
    ASSERT_EQ(answered.size(), 2);
    EXPECT_TRUE(answered.contains(4));
    EXPECT_FALSE(answered.contains(9));

    // A pre-selected id without a record is not counted. Submit then answers an empty list, which
    // is a value and not the empty optional of Cancel.
    auto phones = open(Selectors::phones({Company, {4}, false, 0}), 0);
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(0));
    finish(phones, view->submitButton());
    ASSERT_TRUE(phones.outcome->has_value() && phones.outcome->value());
    EXPECT_TRUE(phones.outcome->value()->isEmpty()) << "no such phone in the box";
}

// The template table: the id and the creation time keep their widths, the title and the kind
// share the rest of the family's frame.
TEST_F(SelectorDialogTest, TemplateColumnsHaveTheirWidths)
{
    // The description alone is examined here; no dialog is opened.
    const PickerSpec<Pickable<WsMessageTemplateModel>> spec = Selectors::templates({}, false);
    QStringList headers;
    QList<std::optional<int>> widths;
    for (const auto &column : spec.columns) {
        headers << column.label();
        widths << column.width;
    }
    EXPECT_EQ(headers, (QStringList{QStringLiteral("ID"), S::name(), S::type(), S::createAt()}));
    // An empty optional means no width of its own: such a column takes part of the space the fixed
    // 80 and 210 leave.
    EXPECT_EQ(widths, (QList<std::optional<int>>{80, std::nullopt, std::nullopt, 210}));
    EXPECT_EQ(spec.maxSize, QSize(680, 500));
}

// These rows come from the back-end page by page, so the picker knows a record only once its page
// has been listed. The test follows what this means for pre-selected ids, for the count and for
// the order of the answer.
TEST_F(SelectorDialogTest, TemplatesArePagedAndTicksSurvivePages)
{
    QList<QJsonObject> &rows = server->state().tables[QStringLiteral("message_templates")];
    rows.clear();
    // Gives ids 8001 to 8120, which fill pages of 50, 50 and 20. The first template alone has a
    // message type in its content, so that two different type cells can be compared.
    for (int i = 1; i <= 120; ++i)
        rows << QJsonObject{{QStringLiteral("id"), 8000 + i},
                            {QStringLiteral("uid"), Company},
                            {QStringLiteral("title"), QStringLiteral("Template %1").arg(i)},
                            {QStringLiteral("content"), i == 1 ? QStringLiteral(R"({"mtype":1})") : QStringLiteral("{}")},
                            {QStringLiteral("create_at"), 1767225600 + i}};
    // Template 8060 lies on page 2, so the first page opens with nothing ticked.
    auto o = open(Selectors::templates({8060}, false), 50);
    EXPECT_EQ(view->pager()->pageCount(), 3);
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(0)) << "the preselected template of page 2 not yet";
    // The type is read out of the content: the row with "mtype" 1 shows one name, and the rows
    // with an empty object show the other.
    EXPECT_EQ(cell(0, 2), S::d16());
    EXPECT_EQ(cell(1, 2), QStringLiteral("CONBINE"));
    tap(0); // 8001
    // The number is the count of rows that the next page should hold.
    next(50);
    EXPECT_EQ(cell(0, 0), QStringLiteral("8051"));
    // Page 2 begins at 8051, so 8060 is its tenth row, index 9.
    EXPECT_TRUE(ticked(9)) << "8060 opens ticked on its page";
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(2)) << "8001, and 8060 once its page listed it";
    tap(1); // 8052
    // The last page holds the remaining 20 templates, 8101 to 8120.
    next(20);
    // Goes straight back to page 1 and loads it a second time; the tick on 8001 must be found
    // again by its id.
    QTest::mouseClick(view->pager()->firstButton(), Qt::LeftButton);
    settle(50);
    EXPECT_TRUE(ticked(0)) << "the tick of page 1 is kept";
    finish(o, view->submitButton());
    ASSERT_TRUE(o.outcome->has_value() && o.outcome->value());
    // The order is that in which the records entered the choice: 8001 by hand, 8060 when page 2
    // listed it, and 8052 by the tap after that.
    EXPECT_EQ(idsOf(*o.outcome->value(), [](const auto &r) { return r.record.id; }),
              (QList<qint64>{8001, 8060, 8052}));
}

// Walks through the pickers shown as lists, then cards and documents, each block seeding or
// opening what it needs. The blocks build on the proxies and the group stored first.
TEST_F(SelectorDialogTest, ProxiesByGroupLabelsCardsAndDocuments)
{
    auto &tables = server->state().tables;
    tables[QStringLiteral("proxy_groups")] = {
        QJsonObject{{QStringLiteral("id"), 61}, {QStringLiteral("uid"), Company}, {QStringLiteral("name"), QStringLiteral("Europe")}}};
    // Gives proxies 71 to 74. The odd numbers 71 and 73 belong to group 61, while 72 and 74 belong
    // to none.
    tables[QStringLiteral("proxies")].clear();
    for (int i = 1; i <= 4; ++i)
        tables[QStringLiteral("proxies")] << QJsonObject{{QStringLiteral("id"), 70 + i},
                                                         {QStringLiteral("uid"), Company},
                                                         {QStringLiteral("name"), QStringLiteral("proxy-%1").arg(i)},
                                                         {QStringLiteral("ptype"), 0},
                                                         {QStringLiteral("content"), QStringLiteral("{}")},
                                                         {QStringLiteral("group"), i % 2 ? 61 : 0}};
    // Fetching the groups once puts them into the box, from which the picker's menu takes them.
    // Without this the menu would lack "Europe".
    ASSERT_TRUE(run(LabelApi::proxyGroups.list(1, 1000, 0)).ok); // the groups last fetched, in the box
    {
        // Taken after the fetch above, so an equal count later proves that opening the picker sent
        // no request for the groups.
        const int groupLists = asked(QStringLiteral("/proxy_group/list"));
        auto o = open(Selectors::proxies(false), 4);
        EXPECT_EQ(view->shape(), PickerShape::List);
        EXPECT_EQ(rowCount(), 4);
        QComboBox *groups = view->filterBoxes().at(0);
        ASSERT_EQ(groups->count(), 2);
        EXPECT_EQ(groups->itemText(0), S::selAll());
        EXPECT_EQ(groups->itemText(1), QStringLiteral("Europe"));
        EXPECT_EQ(asked(QStringLiteral("/proxy_group/list")), groupLists) << "the menu lists the box's groups";
        // Leaves proxies 71 and 73, the two of group 61.
        choose(0, qint64(61), 2);
        EXPECT_EQ(rowCount(), 2);
        EXPECT_EQ(cell(0, 3), QStringLiteral("Europe"));
        // Column 1 carries the texts of a list row, each under its own role.
        const QModelIndex first = view->choiceView()->model()->index(0, 1);
        // The subtitle joins the proxy's type and its group's name with a dash; the badge holds
        // the id.
        EXPECT_EQ(first.data(PickerRole::Subtitle).toString(), QStringLiteral("%1 - Europe").arg(ProxyExt::getType(0)));
        EXPECT_EQ(first.data(PickerRole::Badge).toString(), QStringLiteral("71"));
        ASSERT_NE(view->selectAllBox(), nullptr);
        QTest::mouseClick(view->selectAllBox(), Qt::LeftButton);
        EXPECT_TRUE(ticked(0) && ticked(1)) << "select-all ticks every listed proxy";
        QTest::mouseClick(view->selectAllBox(), Qt::LeftButton);
        EXPECT_FALSE(ticked(0) || ticked(1)) << "and unticking it empties the choice";
        // The second listed row under the filter is proxy 73, not 72, as the index counts the
        // shown rows.
        tap(1);
        finish(o, view->submitButton());
        ASSERT_TRUE(o.outcome->has_value() && o.outcome->value());
        ASSERT_EQ(o.outcome->value()->size(), 1);
        EXPECT_EQ(o.outcome->value()->first().id, 73);
    }
    {
        // Single mode: select-all ticks every proxy and Submit answers them all, with no warning.
        auto o = open(Selectors::proxies(true), 4);
        QTest::mouseClick(view->selectAllBox(), Qt::LeftButton);
        finish(o, view->submitButton());
        ASSERT_TRUE(o.outcome->has_value() && o.outcome->value());
        EXPECT_EQ(o.outcome->value()->size(), 4);
    }
    {
        // Submit answers the ticked proxies that the group filter lists, in the list's order.
        auto o = open(Selectors::proxies(false), 4);
        // Ticks from the bottom up, so that an answer in the order of ticking would differ from
        // one in the order of the list.
        tap(3); // 74, no group
        tap(2); // 73
        tap(0); // 71
        choose(0, qint64(61), 2);
        finish(o, view->submitButton());
        ASSERT_TRUE(o.outcome->has_value() && o.outcome->value());
        // This differs from the device picker, whose answer includes hidden ticks. Proxy 74 is
        // ticked but has no group, so it is left out.
        EXPECT_EQ(idsOf(*o.outcome->value(), [](const ProxyModel &p) { return p.id; }), (QList<qint64>{71, 73}))
            << "a tick that the filter hides is not answered";
    }
    {
        // A proxy group's row: its id and name, and a tag in its circle.
        auto o = open(Selectors::proxyGroups(Company), 1);
        const QModelIndex first = view->choiceView()->model()->index(0, 1);
        EXPECT_EQ(first.data(PickerRole::Title).toString(), QStringLiteral("61 - Europe"));
        EXPECT_EQ(first.data(PickerRole::BadgeGlyph).toUInt(), 0xF02Bu);
        finish(o, view->cancelButton());
    }
    {
        // Opened in single mode: the second tap further down takes the tick from the first row.
        auto o = open(Selectors::labels(Selectors::LabelKind::Device, true), 3);
        EXPECT_EQ(cell(0, 1), QStringLiteral("Spring campaign"));
        // Each row's circle holds a tag, in the three label pickers alike.
        EXPECT_EQ(view->choiceView()->model()->index(0, 1).data(PickerRole::BadgeGlyph).toUInt(), 0xF02Bu);
        // For the other two kinds the row's description is enough, so no dialog is opened.
        for (auto kind : {Selectors::LabelKind::AdMaterial, Selectors::LabelKind::FileTag}) {
            const PickerRow<LabelModel> look = Selectors::labels(kind, false).row;
            // Calling an empty std::function throws, so its presence is checked first.
            ASSERT_TRUE(bool(look.badgeGlyph));
            EXPECT_EQ(look.badgeGlyph(LabelModel{}), char32_t(0xF02B));
        }
        tap(0);
        tap(1);
        finish(o, view->submitButton());
        ASSERT_TRUE(o.outcome->has_value() && o.outcome->value());
        // Rows 0 and 1 were tapped one after the other; the second, label 7002, is the one left.
        ASSERT_EQ(o.outcome->value()->size(), 1);
        EXPECT_EQ(o.outcome->value()->first().id, 7002);
    }
    {
        auto o = open(Selectors::cards(), 2);
        EXPECT_EQ(cell(0, 2), QStringLiteral("+15555550123"));
        EXPECT_TRUE(answered(QStringLiteral("/bus/ws_card/list/0/2000"))) << "one list of up to 2000 cards";
        finish(o, view->cancelButton());
    }
    QList<QJsonObject> &files = server->state().store.files;
    // Each entry is an id, an extension and a tag. File 94 has its extension in capitals, to show
    // that the filter ignores case, and file 93 is a pdf, to show that it is left out even though
    // its tag matches.
    const QList<std::tuple<int, QString, int>> seeded{{91, QStringLiteral("png"), 7021}, {92, QStringLiteral("jpg"), 0},
                                                      {93, QStringLiteral("pdf"), 7021}, {94, QStringLiteral("PNG"), 0}};
    for (const auto &[id, ext, tag] : seeded)
        files << QJsonObject{{QStringLiteral("id"), id},       {QStringLiteral("uid"), Company},
                             {QStringLiteral("md5"), QStringLiteral("md5-%1").arg(id)},
                             {QStringLiteral("name"), QStringLiteral("file-%1.%2").arg(id).arg(ext)},
                             {QStringLiteral("ext"), ext},     {QStringLiteral("size"), 2048},
                             {QStringLiteral("tag"), tag},     {QStringLiteral("create_at"), 1767225600},
                             {QStringLiteral("did"), 0},       {QStringLiteral("dtype"), 0},
                             {QStringLiteral("ftype"), 0},     {QStringLiteral("path"), QString()},
                             {QStringLiteral("update_at"), 0}, {QStringLiteral("public"), false}};
    Selectors::DocumentArgs args;
    args.exts = QStringLiteral("png,jpg");
    args.preselected = {qint64(95)}; // a file no page lists
    // Three rows come back: files 91, 92 and 94.
    auto o = open(Selectors::documents(args), 3);
    EXPECT_EQ(rowCount(), 3) << "png, jpg and PNG; not the pdf";
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(0)) << "a pre-selected file counts once a page lists it";
    // Files 91 and 93 carry tag 7021, but the extension filter still applies, so 91 is the one row
    // left.
    choose(0, qint64(7021), 1);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(cell(0, 6), QStringLiteral("Product photos"));
    tap(0);
    finish(o, view->submitButton());
    ASSERT_TRUE(o.outcome->has_value() && o.outcome->value());
    // Submit answers the whole file record, from which the seeded hash is read.
    EXPECT_EQ(o.outcome->value()->first().md5, QStringLiteral("md5-91"));
}

TEST_F(SelectorDialogTest, LabelFilterReadsTheStoredLabelsAndRefreshSynchronisesTheDevices)
{
    putDevices();
    for (qint64 id : {qint64(2), qint64(5)}) {
        BrowserModel device = *MvTest::store().browser->record<BrowserModel>(QString::number(id));
        device.label = 7002;
        MvTest::store().browser->putRecord(QString::number(id), device);
    }
    LabelModel stored;
    stored.id = 7002;
    stored.name = QStringLiteral("Kept here");
    // Replaces all stored labels, so the menu can hold one label beside "Select all".
    MvTest::store().label->replaceAll({{QStringLiteral("7002"), QVariant::fromValue(stored)}});

    auto o = open(Selectors::browsers({Company, {}, false, 0}), 5);
    QComboBox *labels = view->filterBoxes().at(3);
    ASSERT_EQ(labels->count(), 2) << "Select all, then the box's one label; the back-end's list is not asked";
    EXPECT_EQ(labels->itemText(1), QStringLiteral("Kept here"));
    // The filter compares the label held in the box's device records, which finds devices 2 and 5.
    choose(3, qint64(7002), 2);
    EXPECT_EQ(rowCount(), 2);

    // A device added at the back-end shows after the refresh, whose sync brings the box in step.
    QJsonObject added = server->state().tables[QStringLiteral("browsers")].first();
    // The copied record gets an id and a uuid of its own, so the sync takes it for a new device
    // and not for a change of the first.
    added[QStringLiteral("id")] = 6;
    added[QStringLiteral("uuid")] = QStringLiteral("uuid-6");
    added[QStringLiteral("label")] = 7002;
    server->state().tables[QStringLiteral("browsers")] << added;
    QTest::mouseClick(view->pager()->refreshButton(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return rowCount() == 1; }))
        << "the sync answers the devices without the labels set only in the box";
    EXPECT_TRUE(MvTest::store().browser->record<BrowserModel>(QStringLiteral("6")).has_value());
    finish(o, view->cancelButton());
}

// Opens the two screens behind the proxy picker's shortcuts and closes them through their own
// signals, while the picker stays open underneath.
TEST_F(SelectorDialogTest, ProxyShortcutsOpenTheProxyScreensAndTheImportReloads)
{
    auto &proxies = server->state().tables[QStringLiteral("proxies")];
    proxies.clear();
    // A single proxy, so that row 0 is known and the list has one row before and after the reload.
    proxies << QJsonObject{{QStringLiteral("id"), 81},           {QStringLiteral("uid"), Company},
                           {QStringLiteral("name"), QStringLiteral("first")}, {QStringLiteral("ptype"), 0},
                           {QStringLiteral("content"), QStringLiteral("{}")}, {QStringLiteral("group"), 0}};
    auto o = open(Selectors::proxies(false, Company), 1);
    ASSERT_EQ(view->shortcutButtons().size(), 2);
    EXPECT_EQ(view->shortcutButtons().at(0)->text(), S::addProxy());
    EXPECT_EQ(view->shortcutButtons().at(1)->text(), S::importCommon());

    QTest::mouseClick(view->shortcutButtons().at(0), Qt::LeftButton);
    ProxyChangePage *form = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (form = window->findChild<ProxyChangePage *>()) != nullptr; }));
    EXPECT_TRUE(form->state().isNew());
    // Emits the form's closing signal directly, so nothing has to be filled in or sent.
    Q_EMIT form->closed(false);
    // The form has to be gone before the next shortcut is clicked, since that button belongs to
    // the picker below it.
    ASSERT_TRUE(waitUntil([&] { return window->findChild<ProxyChangePage *>() == nullptr; }));

    QTest::mouseClick(view->shortcutButtons().at(1), Qt::LeftButton);
    ProxyImportCommonPage *import = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (import = window->findChild<ProxyImportCommonPage *>()) != nullptr; }));
    // Ticks the proxy while the import screen is open, so that the tick exists before the reload
    // that closing the screen starts.
    tap(0);
    Q_EMIT import->closed();
    ASSERT_TRUE(waitUntil([&] { return window->findChild<ProxyImportCommonPage *>() == nullptr; }));
    // Waits for the list to stand at its one row again before the tick is examined.
    settle(1);
    EXPECT_TRUE(ticked(0)) << "the choice stays through the screens";
    finish(o, view->submitButton());
    ASSERT_TRUE(o.outcome->has_value() && o.outcome->value());
    EXPECT_EQ(o.outcome->value()->size(), 1);
}

// Each picker's shortcuts lead to the screens that create or manage its items.
TEST_F(SelectorDialogTest, ShortcutsOpenTheirScreensOverThePicker)
{
    // The category pickers read the box again once the screen closes: a category stored meanwhile
    // is listed.
    struct CategoryCase
    {
        // The one-category dialog offers a button for adding and one for managing, the other
        // dialog the first alone. The index says which button the case clicks.
        bool single;
        QStringList texts;
        int index;
        const char *screen;
    };
    const CategoryCase categoryCases[] = {
        {true, {S::a97(), S::cateManager()}, 0, "ContactCategoryPostPage"},
        {true, {S::a97(), S::cateManager()}, 1, "ContactCategoryPage"},
        {false, {S::a97()}, 0, "ContactCategoryPostPage"},
    };
    for (const CategoryCase &c : categoryCases) {
        SCOPED_TRACE(c.screen);
        ContactGroupModel first;
        first.id = 61;
        first.name = QStringLiteral("First");
        // Puts the box back to one category for each case, as the case before it left two behind.
        Boxes::contactCategories().replaceAll({{first.id, first}});
        auto o = open(Selectors::contactCategories({}, c.single), 1);
        // The texts are read in the order of the buttons, so a changed order fails as well.
        QStringList shown;
        for (QPushButton *button : view->shortcutButtons())
            shown << button->text();
        EXPECT_EQ(shown, c.texts);
        QTest::mouseClick(view->shortcutButtons().at(c.index), Qt::LeftButton);
        PlaceholderPage *page = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (page = window->findChild<PlaceholderPage *>()) != nullptr; }));
        EXPECT_EQ(page->screen(), QString::fromLatin1(c.screen));
        // Stored while the screen is open, as that screen would do on saving, so the picker's
        // rereading has something new to find.
        ContactGroupModel added;
        added.id = 62;
        added.name = QStringLiteral("Added");
        Boxes::contactCategories().put(added.id, added);
        PopupDialog::of(page)->closeDialog();
        // The second row can come from the box alone, since the test stored the category nowhere
        // else.
        EXPECT_TRUE(waitUntil([&] { return rowCount() == 2; })) << "the box is read again";
        finish(o, view->cancelButton());
    }
    // The two flags at the end mean that closing does not load the list again and that the screen
    // shows under a back arrow.
    follow(Selectors::labels(Selectors::LabelKind::Device, true), {S::addLabel()}, 0, QStringLiteral("LabelChangePage"),
           QStringLiteral("/label/list"), false, true);
    follow(Selectors::labels(Selectors::LabelKind::AdMaterial, true), {S::addLabel()}, 0,
           QStringLiteral("AdvLabelChangePage"), QStringLiteral("/adv_label/list"), false, true);
    follow(Selectors::labels(Selectors::LabelKind::FileTag, true), {S::addCategory()}, 0,
           QStringLiteral("TagChangePage"), QStringLiteral("/ftag/list"), false, true);
    // The proxy group's "Add": under a back arrow; the group picker does not load again.
    follow(Selectors::proxyGroups(Company), {S::add()}, 0, QStringLiteral("ProxyGroupChangePage"),
           QStringLiteral("/proxy_group/list"), false, true);
    // The upload screen is the opposite case: closing it loads the documents again, and it has no
    // back arrow.
    follow(Selectors::documents({}), {S::resourceUpload()}, 0, QStringLiteral("ResourceUploadPage"),
           QStringLiteral("/resource/list_exts3"), true);
}

// The Preview column shows the pictures of the demo library (png, jpg and jpeg spelt so) and the
// name of every other file.
TEST_F(SelectorDialogTest, DocumentPreviewsLoadFromTheLibrary)
{
    server->state().addLibrary(Standin::State::demoData());
    // A copy of the first file under a new id, with its extension in capitals. Its content is no
    // different, so the missing preview can be due to the spelling alone.
    QJsonObject capitals = server->state().store.files.first();
    capitals[QStringLiteral("id")] = 905;
    capitals[QStringLiteral("ext")] = QStringLiteral("PNG");
    capitals[QStringLiteral("name")] = QStringLiteral("SHOUT.PNG");
    server->state().store.files << capitals;
    // The demo library lists four files here, and the copy makes five.
    auto o = open(Selectors::documents({}), 5);
    ASSERT_EQ(rowCount(), 5);
    EXPECT_EQ(view->table()->view()->verticalHeader()->defaultSectionSize(), 60) << "rows with room for the previews";
    const QAbstractItemModel *model = view->table()->model();
    // Gives an empty pixmap as long as the picture has not loaded, and also for a file that has
    // none. Model column 2 is the column that cell() reads as 1.
    const auto picture = [&](int row) { return model->index(row, 2).data(Qt::DecorationRole).value<QPixmap>(); };
    // Rows paint as they are shown, which starts the loads.
    view->table()->view()->viewport()->repaint();
    // Rows 0, 2 and 3 are the pictures. Row 1 is the pdf and row 4 the copy, which are examined
    // after this wait.
    ASSERT_TRUE(waitUntil([&] { return !picture(0).isNull() && !picture(2).isNull() && !picture(3).isNull(); }));
    EXPECT_EQ(picture(0).size(), DocumentPreviews::Fit);
    EXPECT_EQ(cell(0, 1), QString()) << "a picture replaces the name";
    EXPECT_EQ(cell(1, 1), QStringLiteral("price-list.pdf"));
    EXPECT_TRUE(picture(1).isNull());
    EXPECT_EQ(cell(4, 1), QStringLiteral("SHOUT.PNG"));
    EXPECT_TRUE(picture(4).isNull());
    EXPECT_EQ(model->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter))
        << "the heading stands over the centred previews";
    finish(o, view->cancelButton());
}

// The one-file field of the ad material asks the library for files in the cloud (storage 1) and
// opens with the file it holds ticked; its chip's delete says "Delete" in the interface language.
TEST_F(SelectorDialogTest, TheOneFileFieldOpensOnItsFileInItsStorage)
{
    server->state().addLibrary(Standin::State::demoData());
    // The field reaches the selector dialogs through these installed kinds, so they have to be in
    // place before its button is clicked.
    PickerKinds::install(Selectors::kinds());
    // The id is what ties the held file to a row of the library; the dialog ticks the row with id
    // 903.
    FileModel held;
    held.id = 903;
    held.name = QStringLiteral("helmet-red.png");
    held.ext = QStringLiteral("png");
    // Collects what the field reports, so an empty list means that nothing has been chosen yet.
    QList<std::optional<FileModel>> reported;
    PickerField *field = PickerFields::document(
        held, {}, QStringLiteral("Image"), QStringLiteral("png,jpg,jpeg"), 1,
        [&reported](const std::optional<FileModel> &chosen) { reported << chosen; }, window.get());
    field->show();
    ASSERT_EQ(field->deleteButtons().size(), 1);
    EXPECT_EQ(field->deleteButtons().first()->toolTip(), S::delete_());

    QTest::mouseClick(field->addButton(), Qt::LeftButton);
    // The dialog is opened by the field and not by open(), so the test sets the view itself. The
    // helpers that follow read their rows and ticks from it.
    ASSERT_TRUE(waitUntil([&] { return (view = window->findChild<PickerView *>()) != nullptr; }));
    settle(3);
    // The storage stands first in the path after the list's name. The second count shows that the
    // list was not asked for with -1 in that place.
    EXPECT_GT(asked(QStringLiteral("/resource/list_exts3/1/-1/-1/1/50/")), 0);
    EXPECT_EQ(asked(QStringLiteral("/resource/list_exts3/-1/")), 0);
    // Looks the row up by its id, so the test does not depend on where the library sorts the file.
    int at = -1;
    for (int row = 0; row < rowCount(); ++row)
        if (cell(row, 0) == QStringLiteral("903"))
            at = row;
    ASSERT_GE(at, 0);
    EXPECT_TRUE(ticked(at));
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(1));

    QTest::mouseClick(view->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !reported.isEmpty(); }));
    ASSERT_TRUE(reported.first().has_value());
    EXPECT_EQ(reported.first()->id, 903);
    // The installed kinds are shared by the whole process, so they are taken out again at the end.
    PickerKinds::uninstall();
}

// Countries are drawn as chips under a bar of letters. A letter hides chips in the view without
// taking rows out of the model, so the ticks and the count cover hidden chips as well.
TEST_F(SelectorDialogTest, CountriesByLetterAndPhonesOfTheOwner)
{
    {
        auto o = open(Selectors::countries(Selectors::CountryKind::SmsCountry, {2}, false), 3);
        EXPECT_EQ(rowCount(), 3);
        EXPECT_EQ(view->shape(), PickerShape::ChipGrid);
        EXPECT_EQ(view->countLabel()->text(), S::selectItem(1));
        auto *chips = qobject_cast<QListView *>(view->choiceView());
        ASSERT_NE(chips, nullptr);
        // Each button keeps its letter in a property; the one for all chips has an empty letter.
        QStringList letters;
        for (QAbstractButton *button : view->letterBar()->buttons())
            letters << button->property("letter").toString();
        ASSERT_GE(letters.size(), 2);
        EXPECT_EQ(letters.first(), QString()) << "All comes first";
        // Index 0 is the button for all, so the first real letter is at index 1.
        const QString first = letters.at(1);
        chooseLetter(first);
        int shown = 0;
        // Goes through every row of the model. A row must be hidden exactly when its name does not
        // begin with the letter.
        for (int row = 0; row < rowCount(); ++row) {
            const bool under = cell(row, 1).startsWith(first);
            EXPECT_EQ(chips->isRowHidden(row), !under) << cell(row, 1).toStdString();
            shown += under ? 1 : 0;
        }
        EXPECT_GE(shown, 1);
        EXPECT_EQ(view->countLabel()->text(), S::selectItem(1)) << "a tick under another letter still counts";
        // Finds a chip that the letter hides, to be looked at again once all are shown.
        int hidden = 0;
        while (hidden < rowCount() && !chips->isRowHidden(hidden))
            ++hidden;
        chooseLetter(QString());
        EXPECT_FALSE(chips->isRowHidden(hidden)) << "All shows every chip again";
        // Finds a chip without a tick; the pre-selected country would lose its tick if it were
        // tapped.
        int free = 0;
        while (free < rowCount() && ticked(free))
            ++free;
        ASSERT_LT(free, rowCount());
        tap(free);
        EXPECT_TRUE(ticked(free)) << "a click on a chip ticks it";
        // The pre-selected country and the tapped one.
        EXPECT_EQ(view->countLabel()->text(), S::selectItem(2));
        finish(o, view->cancelButton());
    }
    {
        // Submit answers the ticked countries in the list's order, whatever the order of ticking.
        auto o = open(Selectors::countries(Selectors::CountryKind::SmsCountry, {}, false), 3);
        // Read before the taps and in the list's order: rows 0 and 2.
        const QStringList listed{cell(0, 1), cell(2, 1)};
        // Ticked from the bottom up, so an answer in the order of ticking would fail the
        // comparison.
        tap(2);
        tap(0);
        finish(o, view->submitButton());
        ASSERT_TRUE(o.outcome->has_value() && o.outcome->value());
        QStringList answered;
        for (const CountryModel &c : *o.outcome->value())
            answered << c.nameEn;
        EXPECT_EQ(answered, listed);
    }
    MvTest::store().android->clear(); // only the two phones below, not the fleet the sign-in read
    // Phone 21 belongs to the signed-in company and phone 22 to company 2002, so one row is
    // expected.
    for (qint64 id : {21, 22}) {
        AndroidModel phone;
        phone.id = id;
        phone.uid = id == 21 ? Company : 2002;
        phone.uuid = QStringLiteral("p%1").arg(id);
        phone.name = QStringLiteral("Phone %1").arg(id);
        MvTest::store().android->putRecord(QString::number(id), phone);
    }
    auto o = open(Selectors::phones({Company, {}, false, 0}), 1);
    // Gives a second row, if one were wrongly on its way, the time to arrive.
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(cell(0, 2), QStringLiteral("Phone 21"));
    finish(o, view->cancelButton());
}

// The proxy-country and SMS-country dialogs, which ask the back-end at each load, say "Loading..."
// in their head until it answers; the country dialog reads its box and never does.
TEST_F(SelectorDialogTest, ServiceCountryDialogsSayLoadingWhileTheyAsk)
{
    const struct
    {
        Selectors::CountryKind kind;
        const char *route;
    } asking[] = {{Selectors::CountryKind::ProxyCountry, "GET /phone/country/proxy/all"},
                  {Selectors::CountryKind::SmsCountry, "GET /phone/sms/countrys"}};
    for (const auto &c : asking) {
        SCOPED_TRACE(c.route);
        server->setFault(QString::fromLatin1(c.route), Standin::Fault::held());
        auto o = open(Selectors::countries(c.kind, {}, false), 0);
        ASSERT_TRUE(waitUntil([&] { return server->heldAnswers() > 0; }));
        EXPECT_TRUE(view->loadingLabel()->isVisibleTo(view));
        EXPECT_EQ(view->loadingLabel()->text(), S::loading() + QStringLiteral("..."));
        // The fault is lifted before the kept answer is let go, so requests that come afterwards
        // are answered normally.
        server->clearFaults();
        server->releaseHeld();
        ASSERT_TRUE(waitUntil([&] { return rowCount() > 0; }));
        EXPECT_FALSE(view->loadingLabel()->isVisibleTo(view)) << "gone once the list came";
        finish(o, view->cancelButton());
    }
    // This kind reads its box, so the label is hidden although no answer has been waited for.
    auto o = open(Selectors::countries(Selectors::CountryKind::Country, {}, false), 1);
    EXPECT_FALSE(view->loadingLabel()->isVisibleTo(view));
    finish(o, view->cancelButton());
}

// The task kind and country pickers tick their rows independently in single mode too: only
// Submit holds to one, and says so while more are ticked.
TEST_F(SelectorDialogTest, TaskKindsAndCountriesTickFreelyAndSubmitHoldsToOne)
{
    // Ticks two more rows, tries Submit, then keeps the second alone: the answer and that row's
    // first cell.
    const auto tryTwo = [this](auto spec, int rows) -> std::pair<std::optional<qint64>, QString> {
        // The parameter is generic because the two kinds have descriptions of different types.
        auto o = open(std::move(spec), rows);
        // Looks for the first two rows without a tick, stepping over a pre-selected one, since a
        // tap there would remove its tick.
        int first = 0;
        while (first < rowCount() && ticked(first))
            ++first;
        int second = first + 1;
        while (second < rowCount() && ticked(second))
            ++second;
        EXPECT_LT(second, rowCount());
        // The lambda returns a value, so a fatal assertion cannot be used in it. It reports the
        // failure and then leaves by hand, before a missing row is tapped.
        if (second >= rowCount())
            return {};
        const QString kept = cell(second, 0);
        // Counts the ticks there were at the opening: none for the task kinds, one for the
        // countries with a pre-selected one. The expected count is this plus two.
        int before = 0;
        for (int row = 0; row < rowCount(); ++row)
            before += ticked(row) ? 1 : 0;
        tap(first);
        tap(second);
        EXPECT_TRUE(ticked(first) && ticked(second)) << "a second tick leaves the first";
        EXPECT_TRUE(view->countLabel()->isVisibleTo(view));
        EXPECT_EQ(view->countLabel()->text(), S::selectItem(before + 2));
        QTest::mouseClick(view->submitButton(), Qt::LeftButton);
        waitUntil([&] { return toast() == S::selectOneItem(); });
        EXPECT_EQ(toast(), S::selectOneItem());
        EXPECT_FALSE(o.outcome->has_value()) << "the dialog stays open with its ticks";
        EXPECT_TRUE(ticked(first) && ticked(second));
        // Unticks everything but the second row, the pre-selected row included, so Submit finds
        // exactly one.
        for (int row = 0; row < rowCount(); ++row)
            if (row != second && ticked(row))
                tap(row);
        finish(o, view->submitButton());
        EXPECT_TRUE(o.outcome->has_value() && o.outcome->value());
        // Anything but exactly one answered record gives an empty id, on which the caller's
        // assertion fails.
        if (!o.outcome->has_value() || !o.outcome->value() || o.outcome->value()->size() != 1)
            return {std::nullopt, kept};
        return {o.outcome->value()->first().id, kept};
    };
    {
        SCOPED_TRACE("task kinds");
        const auto [chosen, kept] = tryTwo(Selectors::taskKinds(2), 3);
        ASSERT_TRUE(chosen.has_value());
        // The first cell of a row shows the id, so the answered id can be compared with it as
        // text.
        EXPECT_EQ(QString::number(*chosen), kept) << "the second tick is the one kept";
    }
    {
        SCOPED_TRACE("SMS countries, one-country field");
        // Country 2 is ticked from the start, so three rows are ticked when Submit is first tried.
        const auto [chosen, kept] = tryTwo(Selectors::countries(Selectors::CountryKind::SmsCountry, {2}, true), 3);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_NE(*chosen, 2) << "the pre-selected country was unticked";
    }
}

// A kind that lists every record at each load: a pre-selected id that the list does not hold
// names nothing, so it is not counted, and a one-record dialog still takes the one tick it shows.
TEST_F(SelectorDialogTest, APreselectedIdMissingFromAWholeListIsNotCounted)
{
    {
        SCOPED_TRACE("SMS countries, one-country field");
        // No country has this id. If it were counted, the one tick below would make two and Submit
        // would refuse.
        auto o = open(Selectors::countries(Selectors::CountryKind::SmsCountry, {999999}, true), 3);
        EXPECT_EQ(view->countLabel()->text(), S::selectItem(0));
        tap(0);
        EXPECT_EQ(view->countLabel()->text(), S::selectItem(1));
        finish(o, view->submitButton());
        // The warning would show that a second, invisible choice had been counted.
        EXPECT_NE(toast(), S::selectOneItem());
        ASSERT_TRUE(o.outcome->has_value() && o.outcome->value());
        EXPECT_EQ(o.outcome->value()->size(), 1);
    }
    {
        SCOPED_TRACE("products");
        FbSkuModel kept;
        kept.id = 5;
        kept.title = QStringLiteral("Kept");
        // The catalogue holds product 5 alone, so of the pre-selected ids 5 and 404 the second
        // finds no record.
        Settings::fbProducts.set(QVariantList{QVariant::fromValue(kept)});
        auto o = open(Selectors::products({5, 404}, true), 1);
        EXPECT_TRUE(ticked(0));
        EXPECT_EQ(view->countLabel()->text(), S::selectItem(1)) << "the stored product alone";
        finish(o, view->submitButton());
        ASSERT_TRUE(o.outcome->has_value() && o.outcome->value());
        EXPECT_EQ(idsOf(*o.outcome->value(), [](const auto &r) { return r.record.id; }), (QList<qint64>{5}));
    }
}

// The phone picker holds every phone of the owner whichever page is shown, the pager counting the
// pages; its refresh button synchronises the phones before it lists them again.
TEST_F(SelectorDialogTest, PhonesAllOnEveryPageAndRefreshSynchronises)
{
    MvTest::store().android->clear();
    // Gives 120 phones of the company and one of company 2002, which neither the rows nor the
    // total may include.
    for (qint64 id = 1; id <= 121; ++id) {
        AndroidModel phone;
        phone.id = id;
        phone.uid = id == 121 ? 2002 : Company; // the last one is another company's
        phone.uuid = QStringLiteral("p%1").arg(id);
        MvTest::store().android->putRecord(QString::number(id), phone);
    }
    auto o = open(Selectors::phones({Company, {}, false, 0}), 120);
    EXPECT_EQ(rowCount(), 120);
    // The pager divides the 120 phones into three pages for its numbers, while the table holds all
    // of them.
    EXPECT_EQ(view->pager()->pageCount(), 3);
    EXPECT_EQ(view->pager()->total(), 120);
    // Page 2 is expected to show the same 120 rows, not a part of them.
    next(120);
    EXPECT_EQ(view->pager()->page(), 2);
    EXPECT_EQ(rowCount(), 120) << "every phone on every page";

    const QString list = QStringLiteral("/robot_android_op/list/1/10000");
    // An answer kept from an earlier call could serve the refresh without a request, and the count
    // below would then not rise.
    ApiBox::instance().clearCache();
    const int before = asked(list);
    QTest::mouseClick(view->pager()->refreshButton(), Qt::LeftButton);
    // The path is that of the full phone list, so a rise shows that the refresh went to the
    // back-end and did not just read the box again.
    EXPECT_TRUE(waitUntil([&] { return asked(list) > before; }));
    finish(o, view->cancelButton());
}

// Products come from the stored catalogue, every one of them on the one table.
TEST_F(SelectorDialogTest, ProductsAllOnOnePage)
{
    // As many products as the phones of the test above, to set the two pagers apart: the same 120
    // make one page here and three there.
    QVariantList catalogue;
    for (qint64 id = 1; id <= 120; ++id) {
        FbSkuModel p;
        p.id = id;
        p.title = QStringLiteral("P%1").arg(id);
        catalogue << QVariant::fromValue(p);
    }
    Settings::fbProducts.set(catalogue);
    auto o = open(Selectors::products({}, false), 120);
    EXPECT_EQ(rowCount(), 120);
    EXPECT_EQ(view->pager()->pageCount(), 1) << "the stored products are one page";
    EXPECT_EQ(view->pager()->total(), 120);
    finish(o, view->cancelButton());

    // Never fetched: an empty table, still on page 1 of 1.
    Settings::fbProducts.set(QVariantList{});
    auto none = open(Selectors::products({}, false), 0);
    // The page number is printed on failure. With no products the pager still counts one page and
    // not zero.
    EXPECT_TRUE(waitUntil([&] { return view->pager()->pageCount() == 1; })) << view->pager()->pageCount();
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(view->pager()->total(), 0);
    finish(none, view->cancelButton());
}

// In a window of the usual size a table's heading and rows reach its edge and nothing scrolls
// sideways: the product picker, whose narrow price column keeps its own width, and the phone
// picker, as wide as the browser one.
TEST_F(SelectorDialogTest, TablesFillTheirWidthWithoutScrollingSideways)
{
    // The width matters: the columns have to be stretched or held to the space this window gives
    // them.
    window->resize(1100, 700);
    QVariantList catalogue;
    for (qint64 id = 1; id <= 4; ++id) {
        FbSkuModel p;
        p.id = id;
        p.sku = QStringLiteral("SKU-%1").arg(id);
        p.title = QStringLiteral("Product %1").arg(id);
        p.price = 19.5;
        p.createAt = 1767225600;
        catalogue << QVariant::fromValue(p);
    }
    Settings::fbProducts.set(catalogue);
    // Measures the table now open; the name marks which picker a failure belongs to.
    const auto fills = [this](const char *name) {
        SCOPED_TRACE(name);
        QTableView *table = view->table()->view();
        // The columns get their final widths once the resize and layout events have run.
        MvTest::spin(std::chrono::milliseconds(50));
        // The header's length is the sum of the column widths. Equality rules out both a gap at
        // the edge and columns reaching past it.
        EXPECT_EQ(table->horizontalHeader()->length(), table->viewport()->width());
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    };
    auto products = open(Selectors::products({}, false), 4);
    fills("products");
    finish(products, view->cancelButton());
    MvTest::store().android->clear();
    // Long uuids, which would push the table past its edge if a column grew with its text. Both
    // markers take the same number: phone 31 gets 9f3c2a7e-8031-4b1d-8e55-c0ffee008031.
    for (qint64 id : {31, 32}) {
        AndroidModel phone;
        phone.id = id;
        phone.uid = Company;
        phone.uuid = QStringLiteral("9f3c2a7e-80%1-4b1d-8e55-c0ffee0080%1").arg(id);
        phone.name = QStringLiteral("Galaxy A%1").arg(id);
        phone.api = QStringLiteral("33");
        phone.mip = QStringLiteral("10.0.0.%1").arg(id);
        MvTest::store().android->putRecord(QString::number(id), phone);
    }
    auto phones = open(Selectors::phones({Company, {}, false, 0}), 2);
    fills("phones");
    finish(phones, view->cancelButton());
    auto devices = open(Selectors::browsers({Company, {}, false, 0}), 5);
    fills("browsers");
    finish(devices, view->cancelButton());
}

// The category pickers list the categories kept in the box, by ascending id, without asking the
// back-end; the label pickers answer Submit in the list's order, whatever the order of ticking;
// the document picker's tag filter offers the stored tags.
TEST_F(SelectorDialogTest, CategoriesAndTagsFromTheirBoxesLabelsInListOrder)
{
    // Category 52 is stored before 51, so the rows show whether the picker sorts by id or keeps
    // the stored order.
    QList<QPair<qint64, ContactGroupModel>> kept;
    for (const auto &[id, name] : QList<QPair<qint64, QString>>{{52, QStringLiteral("Later")}, {51, QStringLiteral("Kept")}}) {
        ContactGroupModel g;
        g.id = id;
        g.name = name;
        kept.append({id, g});
    }
    Boxes::contactCategories().replaceAll(kept);
    // The count before the opening, to be found unchanged afterwards.
    const int categoryCalls = asked(QStringLiteral("/contact_group/list"));
    {
        auto o = open(Selectors::contactCategories({}, false), 2);
        EXPECT_EQ(rowCount(), 2);
        EXPECT_EQ(cell(0, 1), QStringLiteral("Kept"));
        EXPECT_EQ(cell(1, 1), QStringLiteral("Later"));
        finish(o, view->cancelButton());
    }
    EXPECT_EQ(asked(QStringLiteral("/contact_group/list")), categoryCalls) << "the back-end is not asked";

    {
        auto o = open(Selectors::labels(Selectors::LabelKind::Device, false), 3);
        // Rows 2 and 0 are labels 7003 and 7001; the answer has them the other way round, as the
        // list does.
        tap(2);
        tap(0);
        finish(o, view->submitButton());
        ASSERT_TRUE(o.outcome->has_value() && o.outcome->value());
        EXPECT_EQ(idsOf(*o.outcome->value(), [](const LabelModel &l) { return l.id; }), (QList<qint64>{7001, 7003}));
    }

    FtagModel tag;
    tag.id = 7099;
    tag.name = QStringLiteral("Stored tag");
    // Replaces the stored tags, so the menu can offer one tag beside its heading.
    Boxes::ftags().replaceAll({{tag.id, tag}});
    auto o = open(Selectors::documents({}), 0);
    QComboBox *tags = view->filterBoxes().at(0);
    waitUntil([&] { return tags->count() > 1; }); // the stored tags are read after the opening
    // Reads the entries at each call, because their texts change when the language is switched.
    const auto offered = [tags] {
        QStringList out;
        for (int i = 0; i < tags->count(); ++i)
            out << tags->itemText(i);
        return out;
    };
    // The menu's first entry is the heading's word, the face names it "All"; both follow a switch.
    auto *menu = dynamic_cast<MenuFilterBox *>(tags);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(offered(), (QStringList{S::cate(), QStringLiteral("Stored tag")}));
    EXPECT_EQ(menu->faceText(), S::all());
    // Runs both checks again after a change of language. S::cate() and S::all() are evaluated anew
    // each time, so they give the words of the current language.
    MvTest::afterEachSwitch([&] {
        EXPECT_EQ(offered().value(0), S::cate());
        EXPECT_EQ(menu->faceText(), S::all());
    });
    // With a tag chosen, the face shows the tag's name in place of the word for all.
    tags->setCurrentIndex(1);
    EXPECT_EQ(menu->faceText(), QStringLiteral("Stored tag"));
    finish(o, view->cancelButton());
}

// Which list pickers offer a refresh beside their title: those that load once per opening, or
// list fixed options, have none.
TEST_F(SelectorDialogTest, ListPickersRefreshWhereTheirKindsSay)
{
    using Selectors::LabelKind;
    // Opens one picker of any kind and closes it again. The expected row count of 0 leaves open
    // how many rows the kind lists.
    const auto check = [this](auto spec, const char *kind, bool refresh) {
        SCOPED_TRACE(kind);
        auto o = open(std::move(spec), 0);
        MvTest::spin(std::chrono::milliseconds(50));
        // Asks whether the button would show inside the view, so the answer does not hang on the
        // state of the window around it.
        EXPECT_EQ(view->titleRefreshButton()->isVisibleTo(view), refresh);
        finish(o, view->cancelButton());
    };
    check(Selectors::labels(LabelKind::Device, true), "device labels", false);
    check(Selectors::labels(LabelKind::AdMaterial, true), "ad-material labels", false);
    check(Selectors::labels(LabelKind::FileTag, false), "file tags", false);
    check(Selectors::proxyGroups(Company), "proxy groups", false);
    check(Selectors::contactCategories({}, false), "contact categories", false);
    check(DeviceStatue::spec(QStringLiteral("Online")), "device state", false);
    // The two kinds that do offer the button come last: the proxies and the countries kept in the
    // box.
    check(Selectors::proxies(false, Company), "proxies", true);
    check(Selectors::countries(Selectors::CountryKind::Country, {}, false), "countries", true);
}

// Where each list picker's first shortcut stands: the label, tag and proxy group pickers' lone
// create button at the left end of its row, not in its middle; the proxy picker's first of two at
// the left; the multiple category picker's lone one in the middle.
TEST_F(SelectorDialogTest, ListPickersPutTheirCreateButtonWhereTheirKindsSay)
{
    using Selectors::LabelKind;
    enum class Place { Left, Middle };
    const auto check = [this](auto spec, const char *kind, Place place) {
        SCOPED_TRACE(kind);
        auto o = open(std::move(spec), 0);
        MvTest::spin(std::chrono::milliseconds(50));
        // Guards the first() below, which needs a button to be there. In this lambda a failure
        // ends the check of one kind and the next one still runs.
        ASSERT_FALSE(view->shortcutButtons().isEmpty());
        QWidget *list = view->choiceView();
        QPushButton *create = view->shortcutButtons().first();
        // Both edges are translated into the view's coordinates, as the button and the list may
        // have different parents. The result is how far the button begins to the right of the
        // list.
        const int left = create->mapTo(view, QPoint(0, 0)).x() - list->mapTo(view, QPoint(0, 0)).x();
        // The same distance between the two centres; it is negative when the button's centre lies
        // to the left of the list's.
        const int middle = create->mapTo(view, create->rect().center()).x() - list->mapTo(view, list->rect().center()).x();
        if (place == Place::Left) {
            // Two pixels of tolerance for frames and rounding. A button stretched over the whole
            // row would also begin at the left end, so the centre is checked as well.
            EXPECT_LE(std::abs(left), 2) << "at the left end";
            EXPECT_LT(middle, 0) << "not stretched over the row";
        } else {
            EXPECT_LE(std::abs(middle), 2) << "in the middle";
        }
        finish(o, view->cancelButton());
    };
    check(Selectors::labels(LabelKind::Device, true), "device labels", Place::Left);
    check(Selectors::labels(LabelKind::AdMaterial, true), "ad-material labels", Place::Left);
    check(Selectors::labels(LabelKind::FileTag, false), "file tags", Place::Left);
    check(Selectors::proxyGroups(Company), "proxy groups", Place::Left);
    check(Selectors::proxies(false, Company), "proxies", Place::Left);
    check(Selectors::contactCategories({}, false), "contact categories", Place::Middle);
}

// The category dialogs list compact rows; only the many-category one marks them with a tag in the
// category's colour, indigo for a category without one.
TEST_F(SelectorDialogTest, ContactCategoryRowsCarryTheirColourInTheManyCategoryDialogOnly)
{
    // One category without a colour and one with, so that the default and a stored colour are both
    // seen in the same list.
    ContactGroupModel plain;
    plain.id = 71;
    plain.name = QStringLiteral("Plain");
    ContactGroupModel red;
    red.id = 72;
    red.name = QStringLiteral("Red");
    red.color = QStringLiteral("#FF0000");
    Boxes::contactCategories().replaceAll({{plain.id, plain}, {red.id, red}});
    for (bool single : {true, false}) {
        SCOPED_TRACE(single ? "one category" : "many categories");
        auto o = open(Selectors::contactCategories({}, single), 2);
        // Found by its object name, which gives the list view itself with its row height and its
        // shown column.
        auto *rows = view->findChild<QListView *>(QStringLiteral("PickerList"));
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->sizeHintForRow(0), 30) << "compact rows";
        // The roles are read in the column that the list displays.
        const QVariant first = rows->model()->index(0, rows->modelColumn()).data(PickerRole::BadgeColor);
        const QVariant second = rows->model()->index(1, rows->modelColumn()).data(PickerRole::BadgeColor);
        const uint glyph = rows->model()->index(0, rows->modelColumn()).data(PickerRole::BadgeGlyph).toUInt();
        // Without a mark the roles hold no value: the colours are invalid and the glyph reads as
        // 0.
        if (single) {
            EXPECT_FALSE(first.isValid() || second.isValid()) << "no colour mark";
            EXPECT_EQ(glyph, 0u);
        } else {
            // Both values are ARGB with full opacity: the indigo stands in for the missing colour,
            // and "#FF0000" comes through unchanged.
            EXPECT_EQ(first.value<QColor>().rgba(), 0xFF3F51B5u);
            EXPECT_EQ(second.value<QColor>().rgba(), 0xFFFF0000u);
            EXPECT_EQ(glyph, 0xF02Bu) << "a label icon in the category's colour";
        }
        finish(o, view->cancelButton());
    }
}

// The one-category dialog lists what the box holds while it is open; the tick stays.
TEST_F(SelectorDialogTest, TheOneCategoryDialogFollowsTheBox)
{
    // Builds a category without a colour, which this test does not look at.
    const auto category = [](qint64 id, const char *name) {
        ContactGroupModel g;
        g.id = id;
        g.name = QString::fromLatin1(name);
        return g;
    };
    Boxes::contactCategories().replaceAll({{71, category(71, "Plain")}, {72, category(72, "Red")}});
    auto o = open(Selectors::contactCategories({}, true), 2);
    tap(0);
    EXPECT_TRUE(ticked(0));
    // Written straight into the box, with the dialog open and nothing clicked, so the new row can
    // only come from the dialog following the box.
    Boxes::contactCategories().put(73, category(73, "Added elsewhere"));
    EXPECT_TRUE(waitUntil([&] { return rowCount() == 3; })) << "a category stored meanwhile is listed";
    EXPECT_EQ(cell(2, 1), QStringLiteral("Added elsewhere"));
    // Removes a category other than the ticked one, so that the tick on 71 should outlast the
    // rebuilt list.
    Boxes::contactCategories().remove(72);
    EXPECT_TRUE(waitUntil([&] { return rowCount() == 2; })) << "a category removed meanwhile goes";
    EXPECT_TRUE(ticked(0)) << "the tick stays";
    finish(o, view->submitButton());
    ASSERT_TRUE(o.outcome->has_value() && o.outcome->value());
    ASSERT_EQ(o.outcome->value()->size(), 1);
    // The answered id is still 71 after the list has changed twice.
    EXPECT_EQ(o.outcome->value()->first().id, 71);
}

// Cancel, like Submit without a tick, answers "All": the device lists show every device again.
TEST_F(SelectorDialogTest, DeviceStateFilterCancelClearsTheStoredFilter)
{
    for (bool submit : {false, true}) {
        SCOPED_TRACE(submit ? "Submit with the tick removed" : "Cancel");
        // Each round starts from a filter that is set; starting from "All", the check at the end
        // would pass without anything having happened.
        DeviceStatue::filter.set(QStringLiteral("Disonline"));
        // The coroutine runs at once up to its first wait, so the dialog already exists when the
        // call returns. The task is kept to learn when it has finished.
        QCoro::Task<> running = DeviceStatue::selectDeviceStatue(window.get());
        // This dialog too is opened without open(), so the view is set here for the helpers.
        view = window->findChild<PickerView *>();
        ASSERT_NE(view, nullptr);
        settle(3);
        // The third row is the stored state, shown as the current choice.
        EXPECT_TRUE(ticked(2));
        auto *rows = view->findChild<QListView *>(QStringLiteral("PickerList"));
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->sizeHintForRow(0), 30) << "compact rows";
        // A dot before each state, of the colour its badge has in the device lists.
        const QList<QRgb> dots{Material::Indigo, Material::Green, Material::Red};
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(rows->model()->index(row, rows->modelColumn()).data(PickerRole::BadgeColor).value<QColor>().rgba(),
                      dots.at(row));
        if (submit) {
            tap(2); // unticks "Disonline"
            QTest::mouseClick(view->submitButton(), Qt::LeftButton);
        } else {
            QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
        }
        // The filter is written by the coroutine after the dialog has closed, so the test waits
        // for the task before it reads the value.
        waitUntil([&] { return running.isReady(); }, std::chrono::seconds(2));
        EXPECT_EQ(DeviceStatue::filter.get(), QStringLiteral("All")) << "both answer all devices";
        MvTest::spin(std::chrono::milliseconds(5));
    }
}

} // namespace

namespace {

// What a page's load (a page change, the refresh button) does to each kind's choice, as each
// kind's own description states it: the lists read afresh start again from the pre-selected ids
// (devices, phones, products, task kinds, cards, the proxy and SMS countries); the paged library
// lists, the proxy pool and the box of countries keep every tick by id.
TEST_F(SelectorDialogTest, EachKindStatesWhatAPageLoadDoesToTheChoice)
{
    using Selectors::CountryKind;
    // Goes through the table of kinds that the fields use, so the test also covers how each entry
    // passes its arguments on.
    const PickerKinds &k = Selectors::kinds();
    struct Case
    {
        const char *kind;
        PickerTicks ticks;
    };
    // Reads the rule out of each description without opening a dialog. The effect is seen in other
    // tests, for instance the task kinds for PerLoad and the templates for KeptPreselectedAgain.
    const Case cases[] = {
        {"browsers", k.browsers({Company, {}, false, 0}).ticks},
        {"phones", k.phones({Company, {}, false, 0}).ticks},
        {"proxies", k.proxies(false, Company).ticks},
        {"proxyGroups", k.proxyGroups(Company).ticks},
        {"taskKinds", k.taskKinds(2).ticks},
        {"labels", k.labels(Selectors::LabelKind::Device, false, Company).ticks},
        {"countries", k.countries(CountryKind::Country, {}, false).ticks},
        {"proxyCountries", k.countries(CountryKind::ProxyCountry, {}, false).ticks},
        {"smsCountries", k.countries(CountryKind::SmsCountry, {}, false).ticks},
        {"contactCategories", k.contactCategories({}, false).ticks},
        {"documents", k.documents({}).ticks},
        {"products", k.products({}, false).ticks},
        {"templates", k.templates({}, false).ticks},
        {"cards", k.cards().ticks},
    };
    // PerLoad starts the choice again at a load and Kept leaves it alone. KeptPreselectedAgain
    // also keeps it, and marks the kinds whose pre-selected ids are looked for at later loads too.
    const std::map<std::string, PickerTicks> expected{
        {"browsers", PickerTicks::PerLoad},     {"phones", PickerTicks::PerLoad},
        {"proxies", PickerTicks::Kept},         {"proxyGroups", PickerTicks::Kept},
        {"taskKinds", PickerTicks::PerLoad},    {"labels", PickerTicks::Kept},
        {"countries", PickerTicks::KeptPreselectedAgain}, {"proxyCountries", PickerTicks::PerLoad},
        {"smsCountries", PickerTicks::PerLoad}, {"contactCategories", PickerTicks::Kept},
        {"documents", PickerTicks::KeptPreselectedAgain}, {"products", PickerTicks::PerLoad},
        {"templates", PickerTicks::KeptPreselectedAgain}, {"cards", PickerTicks::PerLoad},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        // A kind without an entry in the map makes at() throw, so a new case cannot pass unnoticed
        // without its expected rule.
        EXPECT_EQ(c.ticks, expected.at(c.kind));
    }
}

// The pickers of the back-end's paged lists load under the loading overlay, which each answer
// removes; the pickers of local boxes and settings show none.
TEST_F(SelectorDialogTest, BackEndListsLoadUnderTheOverlay)
{
    // Opens a picker and tells whether the overlay was used. The overlay may be gone by the time
    // of the check, so the slot is asked whether it was shown and not whether it is showing.
    const auto overlaid = [this](auto spec) {
        // Forgets overlays from earlier loads, which would otherwise answer for this one.
        ToastSlot::instance().resetForTest();
        auto o = open(std::move(spec), 0);
        // A total above zero shows that the answer has arrived. This is why the lists opened here
        // need at least one item.
        EXPECT_TRUE(waitUntil([&] { return view->pager()->total() > 0; }));
        const bool shown = ToastSlot::instance().overlayShown();
        EXPECT_EQ(ToastSlot::instance().current(), nullptr);
        finish(o, view->cancelButton());
        return shown;
    };
    // One document, so that the total of the document picker can rise above zero.
    server->state().store.files << QJsonObject{
        {QStringLiteral("id"), 95},          {QStringLiteral("uid"), Company}, {QStringLiteral("md5"), QStringLiteral("md5-95")},
        {QStringLiteral("name"), QStringLiteral("file-95.pdf")}, {QStringLiteral("ext"), QStringLiteral("pdf")},
        {QStringLiteral("size"), 2048},      {QStringLiteral("tag"), 0},       {QStringLiteral("create_at"), 1767225600},
        {QStringLiteral("did"), 0},          {QStringLiteral("dtype"), 0},     {QStringLiteral("ftype"), 0},
        {QStringLiteral("path"), QString()}, {QStringLiteral("update_at"), 0}, {QStringLiteral("public"), false}};
    EXPECT_TRUE(overlaid(Selectors::templates({}, false))) << "templates";
    EXPECT_TRUE(overlaid(Selectors::documents({}))) << "documents";
    // Gives the device picker its rows for the same reason; it reads them from the box, so no
    // overlay is expected.
    putDevices();
    EXPECT_FALSE(overlaid(Selectors::browsers({Company, {}, false, 0}))) << "browser devices";
}

// The card picker asks for the same one list at every load, under the loading overlay: the table
// holds every card on every page, the pager counts them in pages of 50, and a page change empties
// the choice.
TEST_F(SelectorDialogTest, CardsComeAsOneListWhateverThePage)
{
    QList<QJsonObject> &cards = server->state().tables[QStringLiteral("ws_cards")];
    cards.clear();
    // 130 cards make pages of 50, 50 and 30 for the pager, while all of them arrive in the one
    // list.
    for (int i = 0; i < 130; ++i)
        cards << QJsonObject{{QStringLiteral("id"), 8000 + i},       {QStringLiteral("uid"), Company},
                             {QStringLiteral("org"), QStringLiteral("Org")}, {QStringLiteral("nickname"), QStringLiteral("Card %1").arg(i)},
                             {QStringLiteral("number"), qint64(4915550000) + i}, {QStringLiteral("create_at"), 1767225600}};
    auto o = open(Selectors::cards(), 130);
    EXPECT_EQ(view->table()->view()->verticalHeader()->defaultSectionSize(), 40);
    EXPECT_TRUE(ToastSlot::instance().overlayShown()) << "the load ran under the loading overlay";
    EXPECT_EQ(ToastSlot::instance().current(), nullptr) << "which the answer removed";
    EXPECT_EQ(view->pager()->pageCount(), 3);
    EXPECT_EQ(view->pager()->total(), 130);
    tap(0);
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(1));
    // The count after the opening. The page change has to raise it, which shows that the same list
    // was asked for once more.
    const int lists = asked(QStringLiteral("/bus/ws_card/list/0/2000"));
    QTest::mouseClick(view->pager()->nextButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return asked(QStringLiteral("/bus/ws_card/list/0/2000")) > lists; }));
    // Both the page number and the full table are awaited, since the ticks may be examined only
    // after the new load is in place.
    ASSERT_TRUE(waitUntil([&] { return view->pager()->page() == 2 && rowCount() == 130; }));
    MvTest::spin(std::chrono::milliseconds(20));
    // The shorter text counts requests for any range of cards and the longer one those for the
    // full list. Equal counts mean that no other range was asked for.
    EXPECT_EQ(asked(QStringLiteral("/bus/ws_card/list/")), asked(QStringLiteral("/bus/ws_card/list/0/2000")));
    // The row is the same card as before the page change, so its missing tick comes from the load
    // and not from a different row.
    EXPECT_FALSE(ticked(0));
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(0));
    finish(o, view->cancelButton());
}

// The task kind picker loads under the loading overlay; a kind ticked on page 1 is gone after a
// visit to page 2, and the count reads 0. The state column reads the kind's `available` flag: a disabled kind is listed as such, a
// kind that does not tell counts as available.
TEST_F(SelectorDialogTest, TaskKindTicksGoWithAPageChange)
{
    QList<QJsonObject> &kinds = server->state().tables[QStringLiteral("task_kinds")];
    kinds.clear();
    // Sixty kinds, enough for a second page.
    for (int i = 0; i < 60; ++i) {
        QJsonObject kind{{QStringLiteral("id"), 7000 + i},
                         {QStringLiteral("cmd"), QStringLiteral("CMD_%1").arg(i)},
                         {QStringLiteral("name"), QStringLiteral("Kind %1").arg(i)},
                         {QStringLiteral("target"), 2}};
        // Kind 0 is marked available and kind 1 not; from kind 2 on the flag is absent. The three
        // state cells below follow these three cases.
        if (i < 2)
            kind.insert(QStringLiteral("available"), i == 0);
        kinds << kind;
    }
    // Makes sure that no overlay of an earlier step is remembered, so the check after the opening
    // speaks for this load.
    ASSERT_FALSE(ToastSlot::instance().overlayShown());
    auto o = open(Selectors::taskKinds(2));
    EXPECT_TRUE(ToastSlot::instance().overlayShown()) << "the load ran under the loading overlay";
    EXPECT_EQ(ToastSlot::instance().current(), nullptr) << "which the answer removed";
    ASSERT_GE(view->pager()->pageCount(), 2);
    EXPECT_EQ(cell(0, 3), S::available());
    EXPECT_EQ(cell(1, 3), S::disabled());
    EXPECT_EQ(cell(2, 3), S::available());
    tap(0);
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(1));
    // Goes to page 2 and back, waiting for the pager at each step, so that the second click does
    // not overtake the first load.
    QTest::mouseClick(view->pager()->nextButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return view->pager()->page() == 2; }));
    QTest::mouseClick(view->pager()->previousButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return view->pager()->page() == 1 && rowCount() > 0; }));
    MvTest::spin(std::chrono::milliseconds(20));
    // Back on page 1 the row shows the same kind as before, now without its tick, as nothing was
    // pre-selected to be ticked again.
    EXPECT_FALSE(ticked(0));
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(0));
    finish(o, view->cancelButton());
}

} // namespace
