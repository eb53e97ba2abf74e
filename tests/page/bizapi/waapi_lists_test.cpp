// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "paint_count.h"
#include "generated/l10n.h"
#include "kit/pick/contact_category_select.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/sys_tip.h"
#include "kit/widgets/simple_search.h"
#include "model/topic.h"
#include "page/bizapi/wa_accounts.h"
#include "page/bizapi/waapi_columns.h"
#include "page/bizapi/waapi_lists.h"
#include "page/bizapi/waapi_store.h"
#include "language_switch.h"
#include "painted_rows.h"
#include "picker_rows.h"
#include "util/store/boxes.h"
#include "util/text/tools_text.h"
#include "wa_contacts_fixture.h"
#include "websocket/wa_chats.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

using namespace ApiTest;
using namespace WaapiInbox;

namespace {

class WaapiListsTest : public WaContactsFixture
{
protected:
    void SetUp() override
    {
        WaContactsFixture::SetUp();
        ASSERT_TRUE(Boxes::contactCategories().contains(7031));
    }

    static QList<qint64> idsOf(const QList<WaContact> &contacts)
    {
        QList<qint64> out;
        for (const WaContact &c : contacts)
            out << c.id;
        return out;
    }
    static QList<qint64> chatsOf(qint64 number) { return idList(Topic::hostWaChatContact(number)); }
};

// The count holds every number whose digits hold the typed text; the rows follow the stored search
// and leave out a number whose account is not stored; the chosen number needs its account too.
TEST_F(WaapiListsTest, NumbersAreCountedFilteredAndChosen)
{
    QVariantList all = Settings::waBusinessApiAllNumber.get();
    WaNumber stray;
    stray.id = 13;
    stray.waId = 99; // no such account
    stray.from = 15555550179;
    all << QVariant::fromValue(stray);
    Settings::waBusinessApiAllNumber.set(all);

    const struct
    {
        const char *typed;
        int count;
    } counts[] = {{"", 3}, {"017", 3}, {"0171", 1}, {"+1555", 0}, {"Shop", 0}};
    for (const auto &c : counts) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(WaapiNumberList::count(QString::fromLatin1(c.typed)), c.count);
    }
    const auto rowIds = [] {
        QList<qint64> out;
        for (const WaapiNumberList::Row &row : WaapiNumberList::rows())
            out << row.number.id;
        return out;
    };
    EXPECT_EQ(rowIds(), (QList<qint64>{11, 12}));
    EXPECT_EQ(WaapiNumberList::rows().value(1).account.name, QStringLiteral("Morvane Bikes"));
    searchHost.set(QStringLiteral("0171"));
    EXPECT_EQ(rowIds(), QList<qint64>{12});
    searchHost.set(QStringLiteral("Bikes"));
    EXPECT_TRUE(rowIds().isEmpty()) << "the account's name is not searched";

    EXPECT_FALSE(WaapiNumberList::chosen());
    WaapiNumberList::choose(12);
    ASSERT_TRUE(WaapiNumberList::chosen());
    EXPECT_EQ(WaapiNumberList::chosen()->account.id, 2);
    WaapiNumberList::choose(13);
    EXPECT_EQ(WaapiNumberList::chosenId(), 13);
    EXPECT_FALSE(WaapiNumberList::chosen()) << "its account is not stored";

    for (const auto &[stored, shown] : {std::pair{0, 0}, {1, 1}, {7, 1}}) {
        hostHomeTab.set(stored);
        EXPECT_EQ(WaapiNumberList::tab(), shown) << stored;
    }
}

// No number to list, for want of accounts or under a search that matches none: the empty state
// offers to read the accounts again.
TEST_F(WaapiListsTest, NoNumberShowsTheOfferToReadTheAccountsAgain)
{
    WaapiHostBox numbers;
    numbers.resize(280, 600);
    numbers.show();
    EXPECT_EQ(numbers.shownNumbers(), (QList<qint64>{11, 12}));
    EXPECT_FALSE(numbers.emptyState()->isVisibleTo(&numbers));
    searchHost.set(QStringLiteral("999"));
    EXPECT_TRUE(waitUntil([&] { return numbers.shownNumbers().isEmpty(); }));
    EXPECT_TRUE(numbers.emptyState()->isVisibleTo(&numbers)) << "numbers exist, none matches";
    searchHost.set(QString());
    ASSERT_TRUE(waitUntil([&] { return !numbers.shownNumbers().isEmpty(); }));
    Settings::waBusinessApiAllNumber.set({});
    Settings::waBusinessApi.set({});
    EXPECT_TRUE(waitUntil([&] { return numbers.shownNumbers().isEmpty(); }));
    EXPECT_TRUE(numbers.emptyState()->isVisibleTo(&numbers));
    QPushButton *retry = nullptr;
    for (QPushButton *b : numbers.emptyState()->findChildren<QPushButton *>())
        if (b->accessibleName() == QStringLiteral("WaapiNumbersRetry"))
            retry = b;
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->text(), QString::fromUcs4(&Icons::Fa::ArrowsRotate, 1) + QStringLiteral("  ") + S::c40())
        << "a refresh mark before \"Currently no account available :)\"";
}

// The contacts under the shared category filter and the list's own search (letter case counting,
// the number's digits too); a started chat opens on the chats tab and is listed once, first.
TEST_F(WaapiListsTest, ContactsAreFilteredAndAChatStartsOnce)
{
    const WaapiContactList list(11, 1);
    EXPECT_EQ(idsOf(list.contacts()), (QList<qint64>{62, 61})) << "the latest change first";
    const struct
    {
        qint64 category;
        const char *search;
        QList<qint64> shown;
    } cases[] = {{7031, "", {61}}, {0, "Eli", {62}}, {0, "eli", {}}, {0, "0180", {61}}, {7031, "Eli", {}}, {555, "", {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.search);
        WaapiLists::setFilter(c.category);
        searchContact.set(QString::fromLatin1(c.search));
        EXPECT_EQ(idsOf(list.contacts()), c.shown);
        EXPECT_EQ(bool(WaapiLists::filterCategory()), c.category == 7031) << "a category no longer stored names none";
    }
    WaapiLists::setFilter(0);
    searchContact.set(QString());

    list.startChat(61);
    EXPECT_EQ(currentChat.get(), 61);
    EXPECT_EQ(hostHomeTab.get(), 1);
    list.startChat(62);
    list.startChat(61);
    EXPECT_EQ(chatsOf(11), (QList<qint64>{62, 61})) << "a listed chat keeps its place";
    EXPECT_EQ(currentChat.get(), 61);
}

// A click opens a chat while nothing is selected and selects it otherwise; the batch bar acts on
// the selection and empties it; a refused category move changes no contact.
TEST_F(WaapiListsTest, ChatsAreSelectedAndActedOnTogether)
{
    WaChats::pushWaPersonChats(11, 62);
    WaChats::pushWaPersonChats(11, 61);
    const WaapiChatList list(11);
    EXPECT_EQ(idsOf(list.chats()), (QList<qint64>{61, 62}));

    list.click(61);
    EXPECT_EQ(list.openChat(), 61);
    list.toggle(62);
    list.click(61);
    EXPECT_EQ(list.selection(), (QList<qint64>{62, 61}));
    EXPECT_EQ(list.openChat(), 61);
    list.click(62);
    EXPECT_EQ(list.selection(), QList<qint64>{61});

    list.toggleMute();
    EXPECT_TRUE(chatMute.get().contains(QStringLiteral("61")));
    EXPECT_TRUE(list.selection().isEmpty());
    list.toggle(61);
    list.removeChats();
    EXPECT_EQ(chatsOf(11), QList<qint64>{62});
    EXPECT_EQ(list.openChat(), 61) << "the open chat stays open";
    EXPECT_TRUE(list.selection().isEmpty());
    EXPECT_TRUE(Boxes::waContacts().contains(61)) << "only the chat leaves";

    const ApiResult refused = run(WaapiChatList::moveTo({62}, 999));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("no such category"));
    EXPECT_EQ(Boxes::waContacts().find(62)->groupId, 0);
    ASSERT_TRUE(run(WaapiChatList::moveTo({62}, 7031)).ok);
    EXPECT_EQ(Boxes::waContacts().find(62)->groupId, 7031);
}

// The chosen number's column: none without a stored number, else the two tabs, opened on the
// stored tab (above 1 counts as the chats), following that key and storing a clicked tab; another
// number gets new lists on the same tab.
TEST_F(WaapiListsTest, TheChosenNumbersTabsFollowTheStoredTab)
{
    hostHomeTab.set(7);
    WaapiHomeBoxPage home;
    home.resize(280, 600);
    home.show();
    EXPECT_EQ(home.tabs(), nullptr);
    EXPECT_EQ(home.width(), 0);
    WaapiNumberList::choose(11);
    ASSERT_TRUE(waitUntil([&] { return home.tabs() != nullptr; }));
    QTabBar *tabs = home.tabs();
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(home.width(), 280);
    EXPECT_EQ(tabs->tabToolTip(0), S::contact());
    EXPECT_FALSE(tabs->tabIcon(0).isNull()) << "an address book";
    EXPECT_EQ(tabs->tabText(1), S::chats());
    EXPECT_TRUE(tabs->font().bold());
    EXPECT_EQ(tabs->height(), 30);
    const QLabel *logo = home.findChild<QLabel *>(QStringLiteral("WaapiBusinessLogo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->pixmap().isNull()) << "the WhatsApp Business mark, drawn from its picture";
    EXPECT_EQ(logo->pixmap().toImage().pixelColor(logo->pixmap().width() / 2, 2), QColor(0x25, 0xD3, 0x66));

    hostHomeTab.set(0);
    EXPECT_TRUE(waitUntil([&] { return tabs->currentIndex() == 0; })) << "written elsewhere, followed";
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(hostHomeTab.get(), 1);
    EXPECT_EQ(home.chats()->isVisibleTo(&home), true);

    const QPointer<WaapiContactBoxPage> before = home.contacts();
    WaapiNumberList::choose(12);
    ASSERT_TRUE(waitUntil([&] { return home.shownNumber() == 12 && home.tabs(); }));
    EXPECT_TRUE(waitUntil([&] { return before.isNull(); })) << "the old number's lists close";
    EXPECT_EQ(home.tabs()->currentIndex(), 1) << "the chats tab stays";
    WaapiNumberList::choose(13); // no such number
    EXPECT_TRUE(waitUntil([&] { return home.tabs() == nullptr; }));
    EXPECT_EQ(home.width(), 0);
}

// Both lists show the shared category filter as a chip naming the category; closing either chip
// lists everything again; a category no longer stored shows no chip but still filters.
TEST_F(WaapiListsTest, TheCategoryChipNamesTheFilterAndClearsIt)
{
    WaChats::pushWaPersonChats(11, 62);
    WaChats::pushWaPersonChats(11, 61);
    QWidget view;
    auto *row = new QHBoxLayout(&view);
    auto *contacts = new WaapiContactBoxPage(11, 1, &view);
    auto *chats = new WaChatsBoxPage(11, &view);
    row->addWidget(contacts);
    row->addWidget(chats);
    view.resize(560, 600);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return chats->shownChats() == QList<qint64>{61, 62}; }));
    EXPECT_FALSE(contacts->chip()->isVisibleTo(&view));
    EXPECT_FALSE(chats->chip()->isVisibleTo(&view));

    WaapiLists::setFilter(7031);
    const QString name = Boxes::contactCategories().find(7031)->name;
    ASSERT_TRUE(waitUntil([&] { return contacts->shownContacts() == QList<qint64>{61} && chats->shownChats() == QList<qint64>{61}; }));
    for (WaapiFilterChip *chip : {contacts->chip(), chats->chip()}) {
        EXPECT_TRUE(chip->isVisibleTo(&view));
        EXPECT_EQ(chip->name(), name);
    }
    QTest::mouseClick(chats->chip()->closeButton(), Qt::LeftButton);
    EXPECT_EQ(labelFilter.get(), 0);
    ASSERT_TRUE(waitUntil([&] { return contacts->shownContacts() == QList<qint64>{62, 61}; }));
    EXPECT_FALSE(contacts->chip()->isVisibleTo(&view));
    EXPECT_FALSE(chats->chip()->isVisibleTo(&view));

    WaapiLists::setFilter(555);
    ASSERT_TRUE(waitUntil([&] { return contacts->shownContacts().isEmpty() && chats->shownChats().isEmpty(); }));
    EXPECT_FALSE(contacts->chip()->isVisibleTo(&view));
    EXPECT_FALSE(chats->chip()->isVisibleTo(&view));
}

// The line under a chat without messages is a text of the interface: a language switch paints the
// rows again in the new language.
TEST_F(WaapiListsTest, ChatRowsFollowALanguageSwitch)
{
    WaChats::pushWaPersonChats(11, 62);
    WaChatsBoxPage chats(11);
    chats.resize(280, 600);
    chats.show();
    ASSERT_TRUE(PaintedRows::exposed(chats));
    ASSERT_TRUE(waitUntil([&] { return chats.shownChats() == QList<qint64>{62}; }));
    QListView *view = chats.list()->view();
    QCoreApplication::processEvents();
    const MvTest::PaintCount paints(view->viewport());
    S::load(S::localeForLang(QStringLiteral("zh")));
    const bool painted = waitUntil([&] { return paints.seen() > 0; }, std::chrono::seconds(2));
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_TRUE(painted) << "the rows are painted again";
    EXPECT_EQ(WaContactExt::lastMsgDesc(*Boxes::waContacts().find(62)), S::lastNoMsg());
}

// The search fields of the three lists take the new language's hint while they are open, and keep
// what was typed in them.
TEST_F(WaapiListsTest, SearchHintsFollowALanguageSwitch)
{
    struct English
    {
        ~English() { S::load(S::localeForLang(QStringLiteral("en"))); }
    } english;
    WaapiHostBox numbers;
    WaChatsBoxPage chats(11);
    WaapiContactBoxPage contacts(11, 1);
    const QList<SimpleSearch *> fields{numbers.searchField(), chats.searchField(), contacts.searchField()};
    fields.first()->setText(QStringLiteral("0170"));
    for (SimpleSearch *field : fields)
        EXPECT_EQ(field->placeholderText(), S::searchFilter());
    const QString inEnglish = S::searchFilter();
    S::load(S::localeForLang(QStringLiteral("zh")));
    ASSERT_NE(S::searchFilter(), inEnglish);
    for (SimpleSearch *field : fields)
        EXPECT_EQ(field->placeholderText(), S::searchFilter()) << field->objectName().toStdString();
    EXPECT_EQ(fields.first()->text(), QStringLiteral("0170"));
}

// The accounts of the area's column are painted: the highlighted account's card is shown chosen,
// none for an id no account has; a name cut short tells itself whole in the tip.
TEST_F(WaapiListsTest, AccountCardsShowTheChosenAccount)
{
    QVariantList stored = Settings::waBusinessApi.get();
    WaAccount shop = stored.value(0).value<WaAccount>();
    ASSERT_EQ(shop.id, 1);
    shop.name = QStringLiteral("Morvane Shop International Trading Company Limited");
    stored[0] = QVariant::fromValue(shop);
    Settings::waBusinessApi.set(stored);
    Settings::waBusApiSel.set(0);
    WaBoxPage frame(nullptr);
    frame.resize(260, 600);
    frame.show();
    ASSERT_TRUE(PaintedRows::exposed(frame));
    QListView *view = frame.list()->view();
    ASSERT_TRUE(waitUntil([&] { return frame.shownAccounts() == QList<qint64>{1, 2}; }));
    const QRect first = PaintedRows::rectOf(view, QStringLiteral("1"));
    const QRect second = PaintedRows::rectOf(view, QStringLiteral("2"));
    ASSERT_FALSE(first.isEmpty());
    const auto ground = [&](const QRect &row) {
        return view->viewport()->grab().toImage().pixelColor(row.left() + 3, row.top() + 3);
    };
    EXPECT_EQ(ground(first), Theme::Surface);
    EXPECT_EQ(ground(second), Theme::Surface);
    Settings::waBusApiSel.set(2);
    EXPECT_TRUE(waitUntil([&] { return ground(second) == Theme::Row; }));
    EXPECT_EQ(ground(first), Theme::Surface);
    Settings::waBusApiSel.set(99);
    EXPECT_TRUE(waitUntil([&] { return ground(second) == Theme::Surface; })) << "no account of that id";
    EXPECT_EQ(ground(first), Theme::Surface);
    EXPECT_EQ(PaintedRows::tipAt(view, WaAccountCard::placesOf(first).name.center()), shop.name);
}

// The head bar's refresh and registration buttons tell what they do in the shared tip, in the
// language of the moment; the information button has none.
TEST_F(WaapiListsTest, AccountHeadButtonsTipInTheSharedTip)
{
    WaBoxPage frame(nullptr);
    frame.resize(260, 600);
    frame.show();
    ASSERT_TRUE(PaintedRows::exposed(frame));
    const auto tipOf = [&](const char *button) -> SysTip * {
        auto *b = frame.findChild<QPushButton *>(QString::fromLatin1(button));
        return b ? qobject_cast<SysTip *>(b->parentWidget()) : nullptr;
    };
    const auto shownTip = [&](SysTip *tip) {
        QEvent enter(QEvent::HoverEnter);
        QApplication::sendEvent(tip, &enter);
        EXPECT_TRUE(waitUntil([&] { return tip->tip() != nullptr; }));
        const QString text = tip->tip() ? tip->tip()->findChild<QLabel *>()->text() : QString();
        QEvent leave(QEvent::HoverLeave);
        QApplication::sendEvent(tip, &leave);
        return text;
    };
    SysTip *refresh = tipOf("WaAccountsRefresh");
    SysTip *add = tipOf("WaAccountRegister");
    ASSERT_TRUE(refresh && add);
    EXPECT_EQ(tipOf("WaAccountInfo"), nullptr);
    EXPECT_TRUE(frame.findChild<QPushButton *>(QStringLiteral("WaAccountsRefresh"))->toolTip().isEmpty()) << "no second tip";
    EXPECT_EQ(shownTip(refresh), S::settingFresh());
    MvTest::afterEachSwitch([&] {
        EXPECT_EQ(shownTip(refresh), S::settingFresh());
        EXPECT_EQ(shownTip(add), S::WaOriginReg());
        // The buttons are named by their tips, as a plain tool tip would name them.
        EXPECT_EQ(frame.findChild<QPushButton *>(QStringLiteral("WaAccountRegister"))->accessibleName(), S::WaOriginReg());
    });
}

// The lists' label button opens the category picker on the category they are filtered by; its
// answer becomes the filter, none ticked clearing it.
TEST_F(WaapiListsTest, TheLabelButtonOpensThePickerOnTheFilter)
{
    WaapiLists::setFilter(7031);
    WaChatsBoxPage chats(11);
    chats.resize(280, 600);
    chats.show();
    QPushButton *label = chats.findChild<QPushButton *>(QStringLiteral("WaapiLabelFilter"));
    ASSERT_NE(label, nullptr);
    QTest::mouseClick(label, Qt::LeftButton);
    PickerView *picker = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (PickerView *view : chats.window()->findChildren<PickerView *>())
            if (view->isVisible())
                picker = view;
        return picker != nullptr && MvTest::pickerRows(picker) > 0;
    }));
    int ticked = -1;
    for (int row = 0; row < MvTest::pickerRows(picker); ++row)
        if (MvTest::pickerTicked(picker, row))
            ticked = row;
    ASSERT_GE(ticked, 0) << "opened on the filter";
    EXPECT_EQ(MvTest::pickerCell(picker, ticked), QStringLiteral("7031"));
    MvTest::tapPickerRow(picker, ticked);
    QTest::mouseClick(picker->submitButton(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([] { return labelFilter.get() == 0; })) << "none ticked: no filter";
}

// The batch bar and the search change places growing in (not on opening): the bar coming in is
// drawn growing over its place, and that drawing goes once it is full size.
TEST_F(WaapiListsTest, TheBatchBarAndTheSearchGrowIntoTheirPlace)
{
    WaChats::pushWaPersonChats(11, 61);
    WaChatsBoxPage chats(11);
    chats.resize(280, 600);
    chats.show();
    ASSERT_TRUE(PaintedRows::exposed(chats));
    ASSERT_TRUE(waitUntil([&] { return chats.shownChats() == QList<qint64>{61}; }));
    EXPECT_EQ(chats.barTransition(), nullptr);

    chats.toggle(61);
    ASSERT_TRUE(waitUntil([&] { return chats.batchBar()->isVisibleTo(&chats); }));
    ASSERT_NE(chats.barTransition(), nullptr);
    EXPECT_EQ(chats.barTransition()->geometry(), chats.batchBar()->geometry());
    EXPECT_TRUE(chats.barTransition()->testAttribute(Qt::WA_TransparentForMouseEvents)) << "the bar takes the clicks";
    EXPECT_TRUE(waitUntil([&] { return chats.barTransition() == nullptr; })) << "grown, the drawing goes";

    chats.toggle(61);
    ASSERT_TRUE(waitUntil([&] { return !chats.batchBar()->isVisibleTo(&chats); }));
    ASSERT_NE(chats.barTransition(), nullptr);
    EXPECT_EQ(chats.barTransition()->geometry(), chats.searchField()->parentWidget()->geometry());
    EXPECT_TRUE(waitUntil([&] { return chats.barTransition() == nullptr; }));
}

// The number rows are painted: a click chooses the number and highlights its row, the line under
// the number tips the account's whole name.
TEST_F(WaapiListsTest, NumberRowsChooseTheNumberAndHighlightIt)
{
    WaapiHostBox numbers;
    numbers.resize(280, 600);
    numbers.show();
    ASSERT_TRUE(PaintedRows::exposed(numbers));
    QListView *view = numbers.list()->view();
    const QRect first = PaintedRows::rectOf(view, QStringLiteral("11"));
    const QRect second = PaintedRows::rectOf(view, QStringLiteral("12"));
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(PaintedRows::tipAt(view, WaapiHostCard::placesOf(second).account.center()), QStringLiteral("Morvane Bikes"));

    const auto ground = [&](const QRect &row) { return view->viewport()->grab().toImage().pixelColor(row.left() + 3, row.top() + 3); };
    EXPECT_EQ(ground(second), Theme::Surface);
    PaintedRows::click(view, QPoint(second.left() + 40, second.center().y()));
    EXPECT_EQ(numberSel.get(), 12);
    EXPECT_EQ(ground(second), Theme::Row) << "the chosen number's row is highlighted";
    EXPECT_EQ(ground(first), Theme::Surface);
    numberSel.set(11);
    EXPECT_EQ(ground(first), Theme::Row) << "a number chosen elsewhere is highlighted too";
    EXPECT_EQ(ground(second), Theme::Surface);
    EXPECT_EQ(numbers.shownNumbers(), (QList<qint64>{11, 12})) << "choosing redraws, the list stays";
}

// The chat rows are painted: the category's label and the muted mark after the name, their tips;
// a click opens a chat and marks it, a held press selects one, and a click while chats are
// selected selects instead of opening.
TEST_F(WaapiListsTest, ChatRowsOpenSelectAndShowTheirMarks)
{
    WaChats::pushWaPersonChats(11, 62);
    WaChats::pushWaPersonChats(11, 61);
    chatMute.set({QStringLiteral("61")});
    WaChatsBoxPage chats(11);
    chats.resize(280, 600);
    chats.show();
    ASSERT_TRUE(PaintedRows::exposed(chats));
    QListView *view = chats.list()->view();
    ASSERT_TRUE(waitUntil([&] { return chats.shownChats() == QList<qint64>{61, 62}; }));
    const QRect dana = PaintedRows::rectOf(view, QStringLiteral("61"));
    const QRect eli = PaintedRows::rectOf(view, QStringLiteral("62"));
    ASSERT_FALSE(dana.isEmpty());
    const WaContact danaRecord = *Boxes::waContacts().find(61);
    const WaapiChatCard::Places places = WaapiChatCard::placesOf(dana, danaRecord, false);
    ASSERT_FALSE(places.mark.isEmpty()) << "Dana has a category";
    ASSERT_FALSE(places.mute.isEmpty()) << "and is muted";
    const WaapiChatCard::Places plain = WaapiChatCard::placesOf(eli, *Boxes::waContacts().find(62), false);
    EXPECT_TRUE(plain.mark.isEmpty() && plain.mute.isEmpty());
    EXPECT_EQ(PaintedRows::tipAt(view, places.name.center()), plusNumber(danaRecord.number));
    EXPECT_EQ(PaintedRows::tipAt(view, places.mark.center()), Boxes::contactCategories().find(7031)->name);
    EXPECT_EQ(PaintedRows::tipAt(view, QPoint(places.under.right() - 5, places.under.center().y())),
              WaContactExt::lastMsgDesc(danaRecord));

    const auto pixel = [&](const QPoint &at) { return view->viewport()->grab().toImage().pixelColor(at); };
    const auto edge = [](const QRect &row) { return QPoint(row.right() - 1, row.center().y()); };
    EXPECT_NE(pixel(edge(dana)), Theme::Primary);
    PaintedRows::click(view, dana.center());
    EXPECT_EQ(currentChat.get(), 61);
    EXPECT_TRUE(waitUntil([&] { return pixel(edge(dana)) == Theme::Primary; })) << "the open chat's bar";
    EXPECT_NE(pixel(edge(eli)), Theme::Primary);
    EXPECT_FALSE(chats.batchBar()->isVisibleTo(&chats));

    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, eli.center());
    EXPECT_TRUE(waitUntil([&] { return chats.selection() == QList<qint64>{62}; })) << "a held press selects";
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, eli.center());
    EXPECT_EQ(chats.selection(), QList<qint64>{62}) << "and is no click";
    EXPECT_TRUE(waitUntil([&] { return chats.batchBar()->isVisibleTo(&chats); }));
    PaintedRows::click(view, dana.center());
    EXPECT_EQ(chats.selection(), (QList<qint64>{62, 61}));
    EXPECT_EQ(currentChat.get(), 61);
    const WaapiChatCard::Places ticked = WaapiChatCard::placesOf(dana, danaRecord, true);
    EXPECT_FALSE(ticked.tick.isEmpty());
    EXPECT_EQ(PaintedRows::tipAt(view, ticked.name.center()), plusNumber(danaRecord.number)) << "the name moved past the tick";
    EXPECT_EQ(chats.shownChats(), (QList<qint64>{61, 62}));
}

// A contact's category stands after its name as a label 18 high in the category's colour, in
// the chat list and in the contact list alike.
TEST_F(WaapiListsTest, TheCategoryMarkStandsEighteenHighInBothLists)
{
    WaChats::pushWaPersonChats(11, 61);
    const QColor colour = QColor::fromRgba(Tools::hexStringToHexInt(Boxes::contactCategories().find(7031)->color));
    // How high the colour stands in a part of a picture (in logical pixels).
    const auto heightIn = [&](const QImage &shown, const QRect &part) {
        const qreal ratio = shown.devicePixelRatio();
        int top = -1;
        int bottom = -1;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                if (shown.pixelColor(QPoint(x, y) * ratio) == colour) {
                    top = top < 0 ? y : top;
                    bottom = y;
                }
        return top < 0 ? 0 : bottom - top + 1;
    };
    // On a row's first line, left of a trailing button.
    const auto markHeight = [&](QListView *view) {
        const QRect row = PaintedRows::rectOf(view, QStringLiteral("61"));
        return heightIn(view->viewport()->grab().toImage(), QRect(row.left(), row.top(), row.width() - 50, 30));
    };
    const int eighteen = heightIn(Icons::faIcon(Icons::Fa::Tag, 18, colour).pixmap(18, 18).toImage(), QRect(0, 0, 18, 18));
    ASSERT_GT(eighteen, 0);
    WaChatsBoxPage chats(11);
    chats.resize(280, 600);
    chats.show();
    ASSERT_TRUE(PaintedRows::exposed(chats));
    ASSERT_TRUE(waitUntil([&] { return chats.shownChats() == QList<qint64>{61}; }));
    EXPECT_EQ(markHeight(chats.list()->view()), eighteen) << "chat list";

    WaapiContactBoxPage contacts(11, 1);
    contacts.resize(280, 600);
    contacts.show();
    ASSERT_TRUE(PaintedRows::exposed(contacts));
    ASSERT_TRUE(waitUntil([&] { return contacts.shownContacts().contains(61); }));
    auto *cards = contacts.findChild<CardList<WaContact> *>(QStringLiteral("WaapiContacts"));
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(markHeight(cards->view()), eighteen) << "contact list";
}

} // namespace
