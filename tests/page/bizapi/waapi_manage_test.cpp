// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_box.h"
#include "bizapi_screens.h"
#include "confirm_answer.h"
#include "generated/l10n.h"
#include "kit/inbox/inbox_shell.h"
#include "model/topic.h"
#include "kit/list/card_list.h"
#include "language_switch.h"
#include "page/bizapi/waapi_columns.h"
#include "page/bizapi/waapi_contacts.h"
#include "page/bizapi/waapi_inbox.h"
#include "page/bizapi/template_builder_page.h"
#include "page/bizapi/template_list_page.h"
#include "page/bizapi/wa_accounts.h"
#include "page/bizapi/wa_home_page.h"
#include "page/bizapi/waapi_numbers.h"
#include "page/routes/navigation.h"
#include "painted_rows.h"
#include "picker_answers.h"
#include "toast_log.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

TEST(WaapiPhone, DigitsOnly)
{
    const struct
    {
        const char *typed;
        qint64 number; // 0: refused
    } cases[] = {
        {"15555550172", 15555550172}, {" +15555550172 ", 15555550172}, {"+8613912345678", 8613912345678},
        {"", 0}, {"+", 0}, {"1555abc", 0}, {"abc", 0}, {"1 555 0172", 0}, {"1-555-0172", 0}, {"-15555550172", 0},
        {"++1555", 0}, {"000", 0}, {"1234567890123456", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(WaapiPhone::digits(QString::fromLatin1(c.typed)).value_or(0), c.number);
    }
}

class WaapiManageScreens : public BizApiScreens
{
protected:
    // The paths asked of the back-end under a prefix, without the API base.
    QStringList pathsTo(const QString &prefix) const
    {
        QStringList out;
        for (const Standin::LoggedRequest &r : server.requestsTo(QStringLiteral("/b") + prefix))
            out << r.path.mid(2);
        return out;
    }
    QJsonValue lastBody(const QString &prefix) const
    {
        const QList<Standin::LoggedRequest> sent = server.requestsTo(QStringLiteral("/b") + prefix);
        if (sent.isEmpty())
            return {};
        const QJsonDocument doc = QJsonDocument::fromJson(sent.last().body);
        return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    }
    int posts() const
    {
        int n = 0;
        for (const Standin::LoggedRequest &r : server.requests())
            n += r.method == QLatin1String("POST");
        return n;
    }

    // Replaces the field's text as typing does.
    static void type(QLineEdit *field, const QString &text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    template<typename T>
    static void tick(ListPage<T> *list, int row)
    {
        SysTableModel *model = list->model();
        model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }

    void addNumbers(qint64 account, int count, qint64 firstId)
    {
        for (int i = 0; i < count; ++i)
            table("wa_numbers").append(QJsonObject{{QStringLiteral("id"), firstId + i}, {QStringLiteral("uid"), 1001},
                                                   {QStringLiteral("wa_id"), account},
                                                   {QStringLiteral("number"), qint64(15555560000) + i},
                                                   {QStringLiteral("at"), qint64(1767225600)}});
    }

    // Contacts of sender number 11 that the sign-in never read (so box `waContact` lacks them).
    void addContacts(int count, qint64 firstId, qint64 category = 0)
    {
        for (int i = 0; i < count; ++i)
            table("wa_contacts").append(QJsonObject{
                {QStringLiteral("id"), firstId + i}, {QStringLiteral("uid"), 1001}, {QStringLiteral("wa_id"), 1},
                {QStringLiteral("wa_phone_id"), 11}, {QStringLiteral("group_id"), category},
                {QStringLiteral("name"), QStringLiteral("c%1").arg(firstId + i)},
                {QStringLiteral("number"), qint64(15555570000) + firstId + i}, {QStringLiteral("avatar"), false},
                {QStringLiteral("update_at"), qint64(1767225600)}, {QStringLiteral("create_at"), qint64(1767225600)}});
    }
};

// The sender numbers through the area's router: every number on every page, the one-row actions'
// warnings, registration by digits only, and a deletion that leaves the stored numbers too.
TEST_F(WaapiManageScreens, SenderNumbersListRegisterAndDelete)
{
    addNumbers(1, 119, 500);
    signIn();
    Navigation::go(QStringLiteral("/wa/account/1/phone_manager"));
    WaNumberListPage *page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = shown<WaNumberListPage>()) && page->list()->state().items.size() == 120; }));
    EXPECT_EQ(page->accountId(), 1);
    EXPECT_EQ(pathsTo(QStringLiteral("/bus/wa_api/number/list/")).last(), QStringLiteral("/bus/wa_api/number/list/1"));
    EXPECT_EQ(page->list()->pager()->pageCount(), 3);
    EXPECT_EQ(page->list()->pager()->total(), 120);
    const QAbstractItemModel *model = page->list()->model();
    EXPECT_EQ(model->data(model->index(0, 2)).toString(), QStringLiteral("+15555550170"));
    page->list()->pager()->nextButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().page == 2 && page->list()->pager()->page() == 2; }));
    EXPECT_EQ(page->list()->state().items.size(), 120) << "the list is not paged";

    // One row, not none and not two: nothing is sent otherwise.
    const int before = posts();
    page->removeTicked();
    page->openContacts();
    EXPECT_EQ(toasts.texts.count(S::selectOneItem()), 2);
    tick(page->list(), 0);
    tick(page->list(), 1);
    page->removeTicked();
    EXPECT_TRUE(toasts.texts.contains(S::c53()));
    EXPECT_EQ(posts(), before);

    // A registration posts the digits; letters, blanks inside and signs are refused.
    page->add();
    auto *form = qobject_cast<WaNumberAdd *>(page->top());
    ASSERT_NE(form, nullptr);
    for (const char *typed : {"1555abc", "1 555 0172", "-15555550172", ""}) {
        SCOPED_TRACE(typed);
        toasts.texts.clear();
        type(form->numberField(), QString::fromLatin1(typed));
        MvTest::waitTask(form->submit());
        EXPECT_TRUE(toasts.texts.contains(S::phoneFormat()));
    }
    EXPECT_EQ(posts(), before);
    type(form->numberField(), QStringLiteral(" +15555550172"));
    ApiBox::instance().clearCache();
    form->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->top() == nullptr; })) << "a registration closes the form";
    EXPECT_EQ(lastBody(QStringLiteral("/bus/wa_api/number/add")),
              QJsonValue(QJsonObject{{QStringLiteral("id"), 0}, {QStringLiteral("uid"), Settings::userId()},
                                     {QStringLiteral("wa_id"), 1}, {QStringLiteral("number"), qint64(15555550172)},
                                     {QStringLiteral("at"), 0}}));
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 121; })) << "the list loads again";
    const auto storedNumbers = [] {
        QList<qint64> out;
        for (const WaNumber &n : WaapiInbox::numbers())
            out << n.from;
        return out;
    };
    ASSERT_TRUE(waitUntil([&] { return storedNumbers().contains(15555550172); }, std::chrono::seconds(30))) << "the inbox's numbers follow";

    // The number's contacts open over the list.
    const int last = int(page->list()->state().items.size()) - 1;
    ASSERT_EQ(page->list()->state().items.at(0).id, 11);
    tick(page->list(), 0);
    page->openContacts();
    auto *contacts = qobject_cast<WaContactListPage *>(page->top());
    ASSERT_NE(contacts, nullptr);
    EXPECT_EQ(contacts->numberId(), 11);
    EXPECT_EQ(contacts->accountId(), 1);
    page->pop();

    // A deletion asks first: cancelled, nothing goes; confirmed, the stored numbers lose the number as well.
    ASSERT_TRUE(waitUntil([&] { return !page->list()->state().items.isEmpty(); }));
    for (WaNumber &n : page->list()->state().items)
        n.selected = false;
    tick(page->list(), last);
    const qint64 gone = page->list()->state().items.at(last).id;
    MvTest::answerNextQuestion(page, false);
    MvTest::waitTask(page->removeTicked());
    EXPECT_TRUE(pathsTo(QStringLiteral("/bus/wa_api/number/del/")).isEmpty());
    MvTest::answerNextQuestion(page, true);
    MvTest::waitTask(page->removeTicked());
    EXPECT_EQ(pathsTo(QStringLiteral("/bus/wa_api/number/del/")).last(), QStringLiteral("/bus/wa_api/number/del/%1").arg(gone));
    EXPECT_EQ(page->list()->state().items.size(), 120);
    ASSERT_TRUE(waitUntil([&] { return !storedNumbers().contains(15555550172); }, std::chrono::seconds(30)));

    // A failed load keeps the rows and says why.
    server.setFault(QStringLiteral("GET /bus/wa_api/number/list/<account>"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    MvTest::waitTask(page->load());
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("busy")));
    EXPECT_EQ(page->list()->state().items.size(), 120);
}

// The contact manager, 50 a page as the back-end pages it, by the category filter (a new filter
// starts at page 1), with category change and deletion of the ticked rows.
TEST_F(WaapiManageScreens, ContactsPageFilterAndActOnTicks)
{
    addContacts(108, 1000);
    addContacts(10, 2000, 7032);
    MvTest::PickerAnswers<ContactGroupModel> categories;
    signIn();
    Navigation::go(QStringLiteral("/wa/account/1/phone_manager/contact_manager/11"));
    WaContactListPage *page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = shown<WaContactListPage>()) && page->list()->state().items.size() == 50; }));
    EXPECT_EQ(pathsTo(QStringLiteral("/bus/wa_contact/list/")).last(), QStringLiteral("/bus/wa_contact/list/11/-1/1/50"));
    EXPECT_EQ(page->list()->pager()->pageCount(), 3);
    EXPECT_EQ(page->list()->pager()->total(), 120);
    EXPECT_EQ(page->categoryButton()->text(), S::anyCategory());
    const QAbstractItemModel *model = page->list()->model();
    // Dana first (category "Customers"), then Eli, whose category 0 names none.
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), QStringLiteral("Dana"));
    EXPECT_EQ(model->data(model->index(0, 2)).toString(), QStringLiteral("+15555550180"));
    EXPECT_EQ(model->data(model->index(0, 3)).toString(), QStringLiteral("Customers"));
    EXPECT_EQ(model->data(model->index(1, 3)).toString(), QString());
    page->list()->pager()->lastButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 20; })) << "50, 50 and 20";

    // On page 3 a filter with ten contacts asks for its first page.
    ContactGroupModel suppliers;
    suppliers.id = 7032;
    suppliers.name = QStringLiteral("Suppliers");
    categories.next = QList<ContactGroupModel>{suppliers};
    page->categoryButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() == 10; }));
    EXPECT_EQ(pathsTo(QStringLiteral("/bus/wa_contact/list/")).last(), QStringLiteral("/bus/wa_contact/list/11/7032/1/50"));
    EXPECT_EQ(page->list()->pager()->page(), 1);
    EXPECT_EQ(page->list()->pager()->pageCount(), 1);
    EXPECT_EQ(page->categoryButton()->text(), QStringLiteral("Suppliers"));
    ASSERT_EQ(categories.specs.size(), 1);
    categories.next = std::nullopt;
    MvTest::waitTask(page->chooseCategoryFilter());
    EXPECT_EQ(page->categoryFilter(), -1) << "a dialog closed without a category shows every category";
    EXPECT_EQ(page->categoryButton()->text(), S::anyCategory());
    EXPECT_EQ(page->list()->state().total, 120);

    // Nothing ticked: a warning and no call, not even the dialog.
    const int before = posts();
    page->changeCategory();
    page->removeTicked();
    EXPECT_EQ(toasts.texts.count(S::operateSel()), 2);
    EXPECT_EQ(posts(), before);
    EXPECT_EQ(categories.specs.size(), 2);

    // Two ticked move into the chosen category, in list order, and the page loads again.
    tick(page->list(), 0);
    tick(page->list(), 1);
    categories.next = QList<ContactGroupModel>{suppliers};
    MvTest::waitTask(page->changeCategory());
    EXPECT_EQ(pathsTo(QStringLiteral("/bus/wa_contact/group/")).last(), QStringLiteral("/bus/wa_contact/group/7032"));
    EXPECT_EQ(lastBody(QStringLiteral("/bus/wa_contact/group/")), QJsonValue(QJsonArray{61, 62}));
    ASSERT_TRUE(waitUntil([&] {
        return model->rowCount() > 1 && model->data(model->index(1, 3)).toString() == QStringLiteral("Suppliers");
    }));
    EXPECT_FALSE(page->list()->state().items.at(0).selected) << "ticks do not survive a load";

    // A category change the back-end refuses says so.
    tick(page->list(), 0);
    server.setFault(QStringLiteral("POST /bus/wa_contact/group/<category>"), Standin::Fault::envelope(500, QStringLiteral("no way")));
    MvTest::waitTask(page->changeCategory());
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("no way")));
    server.clearFaults();

    // Deletion of the ticked rows, once confirmed.
    tick(page->list(), 1);
    QCoro::Task<> removal = page->removeTicked();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(page) != nullptr; })) << "it asks first";
    ConfirmDialog::current(page)->yesButton()->click();
    MvTest::waitTask(std::move(removal));
    EXPECT_EQ(lastBody(QStringLiteral("/bus/wa_contact/del")), QJsonValue(QJsonObject{{QStringLiteral("ids"), QJsonArray{61, 62}}}));
    EXPECT_EQ(page->list()->state().total, 118);
    ASSERT_TRUE(waitUntil([] {
        const QVariantList listed = Settings::box().get(Topic::waBusinessApiContacts(11)).toList();
        return listed.size() == 118 && !listed.contains(61) && !listed.contains(62);
    })) << "the inbox's contacts of the number follow";
}

// The editor: Setting holds the list's own record even when box `waContact` lacks it (no duplicate
// is added); an added contact is changed by the next Submit; refused inputs send nothing; a failed
// change still reads the number's contacts again.
TEST_F(WaapiManageScreens, ContactEditorChangesAddsAndRefuses)
{
    signIn();
    addContacts(1, 3000);
    Navigation::go(QStringLiteral("/wa/account/1/phone_manager/contact_manager/11"));
    WaContactListPage *page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = shown<WaContactListPage>()) && page->list()->state().items.size() == 3; }));
    ASSERT_FALSE(Boxes::waContacts().contains(3000)) << "the sign-in read the contacts before it was added";

    tick(page->list(), 0);
    tick(page->list(), 2);
    page->change();
    EXPECT_TRUE(toasts.texts.contains(S::c53()));
    EXPECT_EQ(page->top(), nullptr);
    for (WaContact &c : page->list()->state().items)
        c.selected = false;
    ASSERT_EQ(page->list()->state().items.at(2).id, 3000);
    tick(page->list(), 2);
    page->change();
    auto *editor = qobject_cast<WaContactChangePage *>(page->top());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("c3000"));
    EXPECT_EQ(editor->numberField()->text(), QStringLiteral("15555573000"));

    const struct
    {
        const char *name;
        const char *number;
    } refused[] = {{"", "15555573000"}, {"c3000", "abc"}, {"c3000", ""}, {"c3000", "+1 555"}};
    const int before = posts();
    for (const auto &c : refused) {
        SCOPED_TRACE(c.number);
        toasts.texts.clear();
        type(editor->nameField(), QString::fromLatin1(c.name));
        type(editor->numberField(), QString::fromLatin1(c.number));
        MvTest::waitTask(editor->submit());
        EXPECT_TRUE(toasts.texts.contains(S::pifm()));
    }
    EXPECT_EQ(posts(), before);

    type(editor->nameField(), QStringLiteral(" Carla "));
    type(editor->numberField(), QStringLiteral("+15555573001"));
    toasts.texts.clear();
    MvTest::waitTask(editor->submit());
    EXPECT_TRUE(pathsTo(QStringLiteral("/bus/wa_contact/add")).isEmpty()) << "the listed contact is changed, not added again";
    const QJsonObject changed = lastBody(QStringLiteral("/bus/wa_contact/change")).toObject();
    EXPECT_EQ(changed.value(QStringLiteral("id")).toInteger(), 3000);
    EXPECT_EQ(changed.value(QStringLiteral("name")).toString(), QStringLiteral(" Carla ")) << "sent as typed";
    EXPECT_EQ(changed.value(QStringLiteral("number")).toInteger(), 15555573001);
    EXPECT_EQ(pathsTo(QStringLiteral("/bus/wa_contact/list/")).last(), QStringLiteral("/bus/wa_contact/list/11/-1/2/500"))
        << "the number's contacts are read again, to the empty page";
    ASSERT_TRUE(Boxes::waContacts().contains(3000));
    EXPECT_EQ(Boxes::waContacts().find(3000)->name, QStringLiteral(" Carla "));
    EXPECT_NE(page->top(), nullptr) << "the editor stays open";

    // A failed change is told, and the contacts are still read again.
    server.setFault(QStringLiteral("POST /bus/wa_contact/change"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    const int reads = int(pathsTo(QStringLiteral("/bus/wa_contact/list/11/-1/")).size());
    MvTest::waitTask(editor->submit());
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("busy")));
    EXPECT_GT(pathsTo(QStringLiteral("/bus/wa_contact/list/11/-1/")).size(), reads);
    server.clearFaults();

    // Closing the editor loads the list again.
    page->pop();
    ASSERT_TRUE(waitUntil([&] {
        return page->list()->state().items.size() == 3 && page->list()->state().items.at(2).name == QStringLiteral(" Carla ");
    }));

    // Add: a new contact of the number; the next Submit changes it.
    page->add();
    editor = qobject_cast<WaContactChangePage *>(page->top());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->nameField()->text().isEmpty());
    type(editor->nameField(), QStringLiteral("Gus"));
    type(editor->numberField(), QStringLiteral("15555550190"));
    MvTest::waitTask(editor->submit());
    const QJsonObject added = lastBody(QStringLiteral("/bus/wa_contact/add")).toObject();
    EXPECT_EQ(added, QJsonObject({{QStringLiteral("id"), 0}, {QStringLiteral("uid"), Settings::userId()},
                                  {QStringLiteral("wa_id"), 1}, {QStringLiteral("wa_phone_id"), 11},
                                  {QStringLiteral("group_id"), 0}, {QStringLiteral("name"), QStringLiteral("Gus")},
                                  {QStringLiteral("number"), qint64(15555550190)}, {QStringLiteral("avatar"), false},
                                  {QStringLiteral("update_at"), 0}, {QStringLiteral("create_at"), 0}}));
    ASSERT_TRUE(editor->contact().has_value()) << "the page now holds the added contact";
    const qint64 gus = editor->contact()->id;
    EXPECT_TRUE(Boxes::waContacts().contains(gus));
    type(editor->nameField(), QStringLiteral("Gus B."));
    MvTest::waitTask(editor->submit());
    EXPECT_EQ(pathsTo(QStringLiteral("/bus/wa_contact/add")).size(), 1) << "no second contact";
    EXPECT_EQ(lastBody(QStringLiteral("/bus/wa_contact/change")).toObject().value(QStringLiteral("id")).toInteger(), gus);
}

// The conversation header's names open the contact's editor in place of the conversation, and the
// contacts tab's manager button opens the number's contact manager, both through the router.
TEST_F(WaapiManageScreens, InboxOpensTheEditorAndTheManager)
{
    signIn();
    Settings::imPlatform.set(WaapiInbox::Platform);
    WaapiInbox::numberSel.set(11);
    WaapiInbox::currentChat.set(61);
    Navigation::go(QStringLiteral("/workspace"));
    QWidget *tile = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        auto *pane = shown<InboxShell>();
        tile = pane && pane->header() ? pane->header()->findChild<QWidget *>(QStringLiteral("InboxPartnerTile")) : nullptr;
        return tile && tile->isVisibleTo(view.get());
    }));
    QTest::mouseClick(tile, Qt::LeftButton);
    WaContactChangePage *editor = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (editor = shown<WaContactChangePage>()) != nullptr; }));
    EXPECT_EQ(Navigation::router()->location(), QStringLiteral("/workspace/wa_contact/11/1/61/change"));
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("Dana"));
    type(editor->nameField(), QStringLiteral("Dana K."));
    MvTest::waitTask(editor->submit());
    EXPECT_EQ(lastBody(QStringLiteral("/bus/wa_contact/change")).toObject().value(QStringLiteral("id")).toInteger(), 61);
    EXPECT_EQ(Boxes::waContacts().find(61)->name, QStringLiteral("Dana K."));

    // The back arrow, or choosing another chat, shows the conversation again.
    ASSERT_NE(editor->backButton(), nullptr);
    editor->backButton()->click();
    ASSERT_TRUE(waitUntil([] { return Navigation::router()->location() == QStringLiteral("/workspace"); }));
    WaapiContacts::openEditor(61);
    ASSERT_TRUE(waitUntil([] { return Navigation::router()->location() == QStringLiteral("/workspace/wa_contact/11/1/61/change"); }));
    WaapiInbox::currentChat.set(62);
    ASSERT_TRUE(waitUntil([] { return Navigation::router()->location() == QStringLiteral("/workspace"); }));

    QPushButton *manager = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QPushButton *b : view->findChildren<QPushButton *>(QStringLiteral("WaapiContactManager")))
            if (b->isVisibleTo(view.get()))
                manager = b;
        return manager != nullptr;
    }));
    manager->click();
    WaContactListPage *list = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (list = shown<WaContactListPage>()) && !list->list()->state().items.isEmpty(); }));
    EXPECT_EQ(list->numberId(), 11);
    EXPECT_EQ(list->accountId(), 1);
}

// The contacts tab paints its rows: a click on a row opens the contact's editor, a click on its
// WhatsApp button starts the chat on the chats tab.
// A number row's tune button opens its account's screen and chooses no number.
TEST_F(WaapiManageScreens, TheTuneButtonOfANumberOpensItsAccount)
{
    signIn();
    Settings::imPlatform.set(WaapiInbox::Platform);
    Navigation::go(QStringLiteral("/workspace"));
    WaapiHostBox *numbers = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (numbers = shown<WaapiHostBox>()) && numbers->shownNumbers() == QList<qint64>{11, 12}; }));
    QListView *cards = numbers->list()->view();
    ASSERT_TRUE(waitUntil([&] { return cards->isVisibleTo(view.get()); }));
    const QRect bikes = PaintedRows::rectOf(cards, QStringLiteral("12"));
    ASSERT_FALSE(bikes.isEmpty());
    PaintedRows::click(cards, WaapiHostCard::placesOf(bikes).tune.center());
    ASSERT_TRUE(waitUntil([] { return Navigation::router()->location() == QStringLiteral("/wa/account/2"); }));
    EXPECT_EQ(WaapiInbox::numberSel.get(), 0);
}

TEST_F(WaapiManageScreens, ContactRowsOpenTheEditorOrStartAChat)
{
    signIn();
    Settings::imPlatform.set(WaapiInbox::Platform);
    WaapiInbox::hostHomeTab.set(0);
    WaapiInbox::numberSel.set(11);
    Navigation::go(QStringLiteral("/workspace"));
    WaapiContactBoxPage *contacts = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        contacts = shown<WaapiContactBoxPage>();
        return contacts && contacts->shownContacts() == QList<qint64>{62, 61};
    }));
    auto *cards = contacts->findChild<QListView *>();
    ASSERT_NE(cards, nullptr);
    ASSERT_TRUE(waitUntil([&] { return cards->isVisibleTo(view.get()) && cards->model()->rowCount() == 2; }));
    EXPECT_TRUE(contacts->findChildren<QLabel *>(QStringLiteral("WaapiCategoryMark")).isEmpty()) << "no widget per row";
    const QModelIndex dana = cards->model()->index(1, 0);
    EXPECT_EQ(dana.data(CardListModelBase::KeyRole).toString(), QStringLiteral("61"));
    const QRect row = cards->visualRect(dana);
    ASSERT_FALSE(row.isEmpty());

    QTest::mouseClick(cards->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 40, row.center().y()));
    ASSERT_TRUE(waitUntil([] { return Navigation::router()->location() == QStringLiteral("/workspace/wa_contact/11/1/61/change"); }));
    Navigation::go(QStringLiteral("/workspace"));
    ASSERT_TRUE(waitUntil([&] {
        contacts = shown<WaapiContactBoxPage>();
        cards = contacts ? contacts->findChild<QListView *>() : nullptr;
        return cards && cards->isVisibleTo(view.get()) && cards->model()->rowCount() == 2;
    }));
    const QRect again = cards->visualRect(cards->model()->index(1, 0));
    QTest::mouseClick(cards->viewport(), Qt::LeftButton, {}, QPoint(again.right() - 27, again.center().y()));
    EXPECT_TRUE(waitUntil([] { return WaapiInbox::currentChat.get() == 61 && WaapiInbox::hostHomeTab.get() == 1; }))
        << "the button opened the chat on the chats tab";
    EXPECT_TRUE(waitUntil([] {
        return Settings::Key<QList<qint64>>{Topic::hostWaChatContact(11), QList<qint64>()}.get().contains(61);
    })) << "and listed it";
}

// Every management screen of an account, open while the language switches to Chinese and back,
// comes to show what one opened in that language shows, with what was typed into it kept.
TEST_F(WaapiManageScreens, EveryManagementScreenFollowsALanguageSwitch)
{
    signIn();
    ASSERT_TRUE(waitUntil([] { return !WaapiInbox::accounts().isEmpty(); })) << "the accounts were read";
    const WaAccount account = WaapiInbox::accounts().first();
    const MvTest::NamedScreen screens[] = {
        {"information", [] { return new WaInfo; }},
        {"registration", [] { return new WaAccountForm; }},
        {"account settings", [account] { return new WaAccountMod(account); }},
        {"sender numbers", [account] { return new WaNumberListPage(account.id); }},
        {"number registration", [account] { return new WaNumberAdd(account.id); }},
        {"contacts", [account] { return new WaContactListPage(11, account.id); }},
        {"contact editor", [account] { return new WaContactChangePage(account.id, 11, 0); }},
        {"sending", [account] { return new WaHomePage(account.id); }},
        {"templates", [account] { return new WaTemplateListPage(account); }},
        {"template builder", [account] { return new WaTemplateMarktingAdd(account, QStringLiteral("UTILITY")); }},
    };
    MvTest::expectEachFollowsASwitchAndKeepsTyping(screens);
}

} // namespace
