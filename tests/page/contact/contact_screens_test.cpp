// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/android_api.h"
#include "api_fixture.h"
#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/sys_table_model.h"
#include "kit/pick/picker_field.h"
#include "model/android_model.h"
#include "model/browser_model.h"
#include "page/contact/contact_browser_page.h"
#include "page/contact/contact_category_page.h"
#include "page/contact/contact_import_page.h"
#include "page/contact/contact_list_page.h"
#include "page/contact/contact_texts.h"
#include "page/contact/file_tags.h"
#include "picker_answers.h"
#include "shown_texts.h"
#include "signed_in_fixture.h"
#include "util/store/boxes.h"
#include "util/tables/xlsx_stream.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QJsonArray>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <functional>
#include <memory>

using namespace ApiTest;

namespace {

// Opens the contact pages as real widgets against the fixture's server and checks what they show,
// send and keep. A typical test shows a page, waits for its list, ticks rows by setting their
// selected flag, calls the page's own action and then looks at the logged requests, the server's
// tables or the toasts. Loads and box updates finish later, so results are waited for before they
// are read. The category picker is replaced by an answer the test sets beforehand. Tests that
// switch the language put English back.
class ContactScreens : public SignedIn<ApiFixture>
{
protected:

    // Hands out the server's live table, not a copy, so a read after a call shows what that call
    // changed.
    QList<QJsonObject> &table(const char *name) { return server->state().tables[QString::fromLatin1(name)]; }
    // Copies the rows of one phone in table order, so last() on the result is the contact added
    // most recently.
    QList<QJsonObject> phoneContacts(qint64 phone)
    {
        QList<QJsonObject> out;
        for (const QJsonObject &row : table("phone_contacts"))
            if (row.value(QStringLiteral("android_id")).toInteger() == phone)
                out << row;
        return out;
    }
    // Lists the logged paths under a prefix in the order they came, without the two characters in
    // front that apiPath() adds; last() is therefore the latest request.
    QStringList pathsTo(const QString &prefix) const
    {
        QStringList out;
        for (const Standin::LoggedRequest &r : server->requestsTo(apiPath(prefix)))
            out << r.path.mid(2);
        return out;
    }

    // A test puts the picker's next answer into its member next before the page asks: a list for a
    // choice, nullopt for a cancelled picker.
    MvTest::PickerAnswers<ContactGroupModel> categories;
};

// The titles show and name the phone or browser device as its box holds it (as plain text), also
// when the box is filled or the device renamed after the list opened.
TEST_F(ContactScreens, ListTitlesFollowTheDeviceBoxes)
{
    constexpr qint64 Phone = 4711;
    // The box has no device 4711 yet, so the title starts with the fallback "#4711". The page is
    // opened first on purpose: the name has to reach a title that already stands.
    ContactListPage page(Phone);
    const QLabel *title = page.list()->title();
    EXPECT_EQ(title->text(), QStringLiteral("#4711 ") + S::contact());
    AndroidModel phone;
    phone.id = Phone;
    phone.name = QStringLiteral("Desk phone");
    Boxes::phones().put(Phone, phone);
    // The title follows the box a little later, not within put(), hence the wait.
    EXPECT_TRUE(waitUntil([&] { return title->text() == QStringLiteral("Desk phone ") + S::contact(); }))
        << title->text().toStdString();
    phone.name = QStringLiteral("Front desk");
    Boxes::phones().put(Phone, phone);
    EXPECT_TRUE(waitUntil([&] { return title->text() == QStringLiteral("Front desk ") + S::contact(); }))
        << title->text().toStdString();
    EXPECT_TRUE(title->isVisibleTo(&page));
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    // Boxes are reached through static calls and outlive this page, so the entry is taken out
    // again and is not left behind for others.
    Boxes::phones().remove(Phone);

    // The same for a browser device's contacts.
    ContactBrowserListPage browserPage(Phone);
    const QLabel *browserTitle = browserPage.list()->title();
    EXPECT_EQ(browserTitle->text(), QStringLiteral("#4711 ") + S::contact());
    BrowserModel device;
    device.id = Phone;
    device.name = QStringLiteral("Sales browser");
    Boxes::browsers().put(Phone, device);
    EXPECT_TRUE(waitUntil([&] { return browserTitle->text() == QStringLiteral("Sales browser ") + S::contact(); }))
        << browserTitle->text().toStdString();
    EXPECT_TRUE(browserTitle->isVisibleTo(&browserPage));
    EXPECT_EQ(browserTitle->textFormat(), Qt::PlainText);
    Boxes::browsers().remove(Phone);
}

TEST_F(ContactScreens, PhoneListFiltersWarnsAndDeletesWithoutReloading)
{
    ContactListPage page(401);
    // The size is fixed because the check on the title's width below depends on the room left
    // beside the actions.
    page.resize(1200, 700);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 3; }));
    EXPECT_EQ(page.list()->state().total, 3);
    EXPECT_EQ(pathsTo(QStringLiteral("/robot_android_op/contact/list/")).last(),
              QStringLiteral("/robot_android_op/contact/list/401/-1/-1/-1/-1/1/30"));

    // The title is drawn whole beside the eight actions, in English and Chinese: the filters sit
    // on their own bar under it; a change of language keeps the phone's name in it.
    for (const char *lang : {"en", "zh"}) {
        SCOPED_TRACE(lang);
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        // Lets the language change reach the widgets and the layout settle before texts and widths
        // are measured.
        QApplication::processEvents();
        const QLabel *title = page.list()->title();
        EXPECT_TRUE(title->text().endsWith(QLatin1Char(' ') + S::contact()));
        EXPECT_NE(title->text(), S::contact()) << "the phone's name stays before it";
        // The label's inner width must be at least what its font needs for the whole text, or the
        // title would be drawn cut off.
        EXPECT_GE(title->contentsRect().width(), title->fontMetrics().horizontalAdvance(title->text()));
        // Both points are mapped into the page to be comparable. The box may begin right at the
        // title's lower edge, but no higher.
        EXPECT_GT(page.stateBox()->mapTo(&page, QPoint()).y(), title->mapTo(&page, QPoint(0, title->height())).y() - 1);
    }
    S::load(S::localeForLang(QStringLiteral("en")));

    // "pending deleted" is the fourth entry of the state menu; "any state" sets -1 again.
    page.stateBox()->setCurrentIndex(3);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so the
    // signal is sent by hand. An entry's value is its index less one: entry 3 puts state 2 into
    // the address.
    Q_EMIT page.stateBox()->activated(3);
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 1; }));
    EXPECT_EQ(pathsTo(QStringLiteral("/robot_android_op/contact/list/")).last(),
              QStringLiteral("/robot_android_op/contact/list/401/2/-1/-1/-1/1/30"));
    // The box itself still stands at entry 3 here, so three rows coming back shows that the page
    // goes by the index the signal carries.
    Q_EMIT page.stateBox()->activated(0);
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 3; }));

    // A category picked filters; a cancelled picker clears the filter.
    ContactGroupModel customers;
    customers.id = 7031;
    customers.name = QStringLiteral("Customers");
    categories.next = QList<ContactGroupModel>{customers};
    page.chooseCategoryFilter();
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 1; }));
    EXPECT_EQ(page.categoryFilter(), 7031);
    categories.next = std::nullopt;
    page.chooseCategoryFilter();
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 3; }));
    EXPECT_EQ(page.categoryFilter(), -1);
    EXPECT_EQ(page.categoryButton()->text(), S::anyCategory());

    // With no row ticked the page only warns; the unchanged request count shows that no delete
    // with an empty list of ids was sent.
    const int before = requestCount();
    page.removeTicked();
    EXPECT_TRUE(toasts.texts.contains(S::operateSel()));
    EXPECT_EQ(requestCount(), before);

    // The first and the third row are ticked, so the body must hold 4101 and 4103 and leave out
    // the row between them.
    page.list()->state().items[0].selected = true;
    page.list()->state().items[2].selected = true;
    page.removeTicked();
    ASSERT_TRUE(waitUntil([&] { return answered(QStringLiteral("/robot_android_op/contact/del")); }));
    EXPECT_EQ(bodyOf(lastRequest()), QJsonValue(QJsonObject{{QStringLiteral("ids"), QJsonArray{4101, 4103}}}));
    // A reload that must not happen cannot be waited for, so the event loop runs for a moment to
    // give one the chance to show itself.
    MvTest::spin(std::chrono::milliseconds(100));
    EXPECT_EQ(page.list()->state().items.size(), 3) << "the rows stay until the next load";
}

// A category named with an "&" shows it as typed on the filter button: no keyboard shortcut is
// made of the name.
TEST_F(ContactScreens, CategoryNamesShowAsTypedOnTheFilter)
{
    ContactGroupModel research;
    research.id = 7099;
    research.name = QStringLiteral("R&D");
    Boxes::contactCategories().put(research.id, research);
    ContactBrowserListPage page(302);
    page.show();
    // The filter stands on its own bar under the title bar, at its right end.
    const QLabel *title = page.list()->title();
    const QWidget *filter = page.categoryButton();
    EXPECT_GE(filter->mapTo(&page, QPoint()).y(), title->mapTo(&page, QPoint(0, title->height())).y());
    // Compares the right edges of the filter and the bar in the page's coordinates, allowing one
    // pixel of difference.
    EXPECT_GE(filter->mapTo(&page, QPoint(filter->width(), 0)).x(), page.list()->bar()->mapTo(&page, QPoint(page.list()->bar()->width(), 0)).x() - 1);
    categories.next = QList<ContactGroupModel>{research};
    page.chooseCategoryFilter();
    ASSERT_TRUE(waitUntil([&] { return page.categoryFilter() == research.id; }));
    // In a Qt button text a single "&" makes the next character a shortcut and "&&" draws one "&".
    // So "R&D" has to be held as "R&&D", which has no shortcut and turns back into the name once
    // the pairs are undone.
    const QString text = page.categoryButton()->text();
    EXPECT_TRUE(QKeySequence::mnemonic(text).isEmpty());
    EXPECT_EQ(QString(text).replace(QStringLiteral("&&"), QStringLiteral("&")), research.name);
}

// The phone cell: the country's flag before "+<number>", the WhatsApp mark right behind it.
TEST(ContactTexts, TheWhatsAppMarkFollowsTheNumber)
{
    // The column is asked directly for each role's value, so this needs neither a page nor a
    // server.
    const Column<ContactModel> phone = ContactTexts::phoneColumn(150);
    ContactModel c;
    c.number = 15555550180;
    c.wsReg = true;
    EXPECT_EQ(Columns::cell(phone, c, Qt::DisplayRole, SysTableModel::RawRole).toString(), QStringLiteral("+15555550180"));
    EXPECT_FALSE(phone.look(c, SysTableModel::MarkRole).value<QPixmap>().isNull());
    // Taken while the mark is on, to compare with the picture after it is off. Were the mark
    // painted into the decoration, the two would differ in size.
    const QPixmap before = phone.look(c, Qt::DecorationRole).value<QPixmap>();
    c.wsReg = false;
    // Without WhatsApp the role gives an invalid QVariant, not an empty picture.
    EXPECT_FALSE(phone.look(c, SysTableModel::MarkRole).isValid());
    EXPECT_EQ(phone.look(c, Qt::DecorationRole).value<QPixmap>().size(), before.size())
        << "the mark is not part of what stands before the number";
}

TEST_F(ContactScreens, EditorChecksItsInputAndChangesTheCallersRowOnlyOnSuccess)
{
    ContactListPage page(401);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 3; }));
    // change() opens the editor for the ticked row, so the tick has to be set first.
    page.list()->state().items[0].selected = true; // Ana, synced
    page.change();
    // The editor opens inside the page, which is why it is found among the page's children.
    auto *editor = qobject_cast<ContactChangePage *>(page.findChild<ContactChangePage *>());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->numberField()->text(), QStringLiteral("34612345678"));

    // Each entry breaks one rule: an empty name, a blank between digits, letters, and a number
    // that is zero.
    const struct
    {
        const char *name;
        const char *number;
    } refused[] = {{"", "34612345678"}, {"Ana", "34 612"}, {"Ana", "abc"}, {"Ana", "0"}};
    for (const auto &c : refused) {
        SCOPED_TRACE(c.number);
        // Cleared in each round, or the warning of the round before would satisfy the check even
        // if this one gave none.
        toasts.texts.clear();
        const int before = requestCount();
        editor->nameField()->setText(QString::fromLatin1(c.name));
        editor->numberField()->setText(QString::fromLatin1(c.number));
        MvTest::waitTask(editor->submit());
        EXPECT_TRUE(toasts.texts.contains(S::pifm()));
        EXPECT_EQ(requestCount(), before);
    }

    // A failed change leaves the row as it was.
    server->setFault(QStringLiteral("POST /robot_android_op/contact/change"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    // Valid input this time, so the refusal comes from the server: its message is shown and the
    // row in the list keeps the old name.
    editor->nameField()->setText(QStringLiteral("Ana L."));
    editor->numberField()->setText(QStringLiteral("+34612345679"));
    MvTest::waitTask(editor->submit());
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("busy")));
    EXPECT_EQ(page.list()->state().items[0].name, QStringLiteral("Ana Lopez"));

    server->clearFaults();
    // The same editor is submitted again with its fields untouched: a failed save leaves it open,
    // filled in and ready for another try.
    MvTest::waitTask(editor->submit());
    const QJsonObject sent = bodyOf(lastRequest()).toObject();
    EXPECT_EQ(sent.value(QStringLiteral("statue")).toInteger(), 1) << "a synced contact goes out pending upgrade";
    EXPECT_EQ(sent.value(QStringLiteral("number")).toInteger(), 34612345679);
    EXPECT_EQ(sent.value(QStringLiteral("android_id")).toInteger(), 401);
    EXPECT_EQ(page.list()->state().items[0].name, QStringLiteral("Ana L."));
    // Checks the server's table as well as the list, so a row changed only on the screen would not
    // pass.
    EXPECT_EQ(phoneContacts(401).first().value(QStringLiteral("name")).toString(), QStringLiteral("Ana L."));
}

TEST_F(ContactScreens, ImportSpreadsTheRowsAndNamesWhatFailed)
{
    const QString path = documents.file(QStringLiteral("contacts.xlsx"));
    {
        XlsxStream book;
        ASSERT_TRUE(book.open(path, {S::name(), S::phone()}));
        // The texts run from "+1 555 010 1000" to "+1 555 010 1009" and clean to the numbers
        // 15550101000 to 15550101009.
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(book.addRow({QStringLiteral("c%1").arg(i), QStringLiteral("+1 555 010 %1").arg(1000 + i)}));
        // The same number as c0 once that one is cleaned, written without plus and blanks; it must
        // be skipped as a duplicate and not sent.
        ASSERT_TRUE(book.addRow({QStringLiteral("again"), QStringLiteral("15550101000")}));
        ASSERT_TRUE(book.close());
    }
    ContactImportPage page(ContactImport::Kind::Phone, {});
    page.show();
    // Phone 401 already has contacts, so the import is measured against this count and not against
    // zero.
    const int before401 = int(phoneContacts(401).size());
    page.setPath(path);

    // No device: the rows are read first, then the warning; nothing is sent.
    MvTest::waitTask(page.submit());
    EXPECT_TRUE(toasts.texts.contains(S::pifm()));
    EXPECT_TRUE(pathsTo(QStringLiteral("/robot_android_op/contact/adds")).isEmpty());

    // The second device's add fails: the others are counted, the failed one named.
    Standin::Fault busy = Standin::Fault::envelope(500, QStringLiteral("busy")).afterRequests(1);
    // Together with afterRequests(1) this lets the first add pass, refuses the second and lets the
    // third pass again.
    busy.times = 1;
    server->setFault(QStringLiteral("POST /robot_android_op/contact/adds"), busy);
    ContactGroupModel customers;
    customers.id = 7031;
    customers.name = QStringLiteral("Customers");
    page.setCategory(customers);
    page.setDevices({401, 402, 403}, {QStringLiteral("Phone one"), QStringLiteral("Phone two"), QStringLiteral("Seat three")});
    toasts.texts.clear();
    MvTest::waitTask(page.submit());
    EXPECT_TRUE(page.idle());
    // Ten rows over three devices make shares of 4, 4 and 2. The middle one is refused, which
    // leaves 4 + 2 = 6.
    EXPECT_EQ(page.count(), 6);
    EXPECT_EQ(phoneContacts(401).size(), before401 + 4);
    EXPECT_EQ(phoneContacts(403).size(), 2);
    EXPECT_EQ(phoneContacts(401).last().value(QStringLiteral("group_id")).toInteger(), 7031);
    EXPECT_EQ(phoneContacts(401).last().value(QStringLiteral("statue")).toInteger(), 1);
    ASSERT_FALSE(toasts.texts.isEmpty());
    // One message has to carry the whole outcome: the count, the device that failed with its
    // reason, and the number of rows skipped.
    const QString told = toasts.texts.last();
    EXPECT_TRUE(told.contains(S::b9(6))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Phone two (busy)"))) << told.toStdString();
    EXPECT_TRUE(told.contains(S::batchSkipped(1))) << "the repeated number is reported";
    // Each phone whose add succeeded is asked to read its address book again.
    ASSERT_TRUE(waitUntil([&] { return pathsTo(QStringLiteral("/robot_android_op/fresh_contact_list/")).size() == 2; }));
}

// The picker offers only what the reader reads; the phone template's save dialog gives a name
// without an extension ".xlsx" itself, so that it asks before replacing the file then written.
// The running count of an import follows a language switch made while the import runs, with the
// count it had reached.
TEST_F(ContactScreens, ImportProgressFollowsALanguageSwitch)
{
    const QString path = documents.file(QStringLiteral("progress.xlsx"));
    {
        XlsxStream book;
        ASSERT_TRUE(book.open(path, {S::name(), S::phone()}));
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(book.addRow({QStringLiteral("p%1").arg(i), QStringLiteral("4915550100%1").arg(i)}));
        ASSERT_TRUE(book.close());
    }
    // A scope guard brings English back even when an ASSERT leaves the test early, so the tests
    // after it do not run in Chinese.
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    ContactImportPage page(ContactImport::Kind::Browser, {});
    page.show();
    page.setPath(path);
    page.setDevices({302, 303}, {QStringLiteral("one"), QStringLiteral("two")});
    // The first device's share is counted at once, the second's arrives late.
    server->setFault(QStringLiteral("POST /robot_browser_op/contact/adds"),
                     Standin::Fault::delayed(std::chrono::milliseconds(1500)).afterRequests(1));
    // Started but not waited for, so that the page can be looked at halfway. The task is kept,
    // because the page must not go out of scope while the import runs.
    QCoro::Task<> running = page.submit();
    const auto *progress = page.findChild<QLabel *>(QStringLiteral("importProgress"));
    ASSERT_TRUE(progress);
    // Four rows over two devices are two each, so a count of 2 means that the first share is in
    // and the delayed second one still under way.
    ASSERT_TRUE(waitUntil([&] { return page.count() == 2; }));
    EXPECT_FALSE(page.idle());
    EXPECT_EQ(progress->text(), S::b11(2));
    S::load(S::localeForLang(QStringLiteral("zh")));
    QCoreApplication::processEvents();
    // S::b11(2) is worked out anew in the language now loaded, so this is another text than two
    // checks above; the check after it makes sure that not both stayed English.
    EXPECT_EQ(progress->text(), S::b11(2));
    EXPECT_NE(progress->text(), QStringLiteral("2 records are currently imported"));
    MvTest::waitTask(std::move(running));
    EXPECT_EQ(page.count(), 4);
}

// The chosen file's path is shown as it is named, markup-like characters included.
TEST_F(ContactScreens, ImportShowsTheChosenPathAsTyped)
{
    ContactImportPage page(ContactImport::Kind::Phone, {});
    page.show();
    // A QLabel left to guess would take "<b>" for markup, hide the tags and draw the name bold;
    // hence the check of the text format below.
    const QString path = documents.file(QStringLiteral("<b>leads</b>.xlsx"));
    page.setPath(path);
    const auto *shown = page.findChild<QLabel *>(QStringLiteral("chosenPath"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text(), path);
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);
}

// The category field of both imports: "Contact Category", and "select a group" while none is chosen.
TEST_F(ContactScreens, ImportCategoryFieldShowsItsDefaultTexts)
{
    for (const ContactImport::Kind kind : {ContactImport::Kind::Phone, ContactImport::Kind::Browser}) {
        ContactImportPage page(kind, {});
        const auto *field = page.findChild<PickerField *>(QStringLiteral("categoryField"));
        ASSERT_TRUE(field);
        EXPECT_EQ(field->hintLabel()->text(), S::a99());
    }
}

TEST_F(ContactScreens, TheFileDialogsOfferWhatIsReadAndNameWhatIsWritten)
{
    // Waits until one of the page's file dialogs is visible and returns it, or null if none shows
    // up in time. Hidden dialogs are passed over, since one closed earlier may still be a child of
    // the page.
    const auto visibleDialog = [](QWidget &page) {
        QFileDialog *dialog = nullptr;
        MvTest::waitUntil([&] {
            // Reset at each poll, so that a dialog seen in an earlier round is not returned once
            // it is hidden.
            dialog = nullptr;
            for (QFileDialog *one : page.findChildren<QFileDialog *>())
                if (one->isVisible())
                    dialog = one;
            return dialog != nullptr;
        });
        return dialog;
    };
    ContactImportPage phone(ContactImport::Kind::Phone, {});
    phone.show();
    // The task stays suspended while the dialog is open. It is held in a variable and, after the
    // reject, waited for, so that it has ended before the next dialog is asked for.
    QCoro::Task<> choosing = phone.chooseFile();
    QFileDialog *dialog = visibleDialog(phone);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Excel (*.xlsx *.xls)")});
    dialog->reject();
    MvTest::waitTask(std::move(choosing));

    QTemporaryDir folder;
    QCoro::Task<> writing = phone.writeTemplate();
    dialog = visibleDialog(phone);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("xlsx"));
    dialog->setDirectory(folder.path());
    dialog->selectFile(folder.filePath(QStringLiteral("leads")));
    // The dialog adds its default suffix to the typed "leads", so its question about replacing a
    // file concerns leads.xlsx, the file that would be written.
    EXPECT_EQ(dialog->selectedFiles(), QStringList{folder.filePath(QStringLiteral("leads.xlsx"))})
        << "the name the dialog checks is the one written";
    dialog->reject();
    MvTest::waitTask(std::move(writing));

    ContactImportPage browser(ContactImport::Kind::Browser, {});
    browser.show();
    QCoro::Task<> browserWriting = browser.writeTemplate();
    dialog = visibleDialog(browser);
    ASSERT_TRUE(dialog);
    // A suffix added here would make the dialog ask about another file than the one written, since
    // a browser template's name is used unchanged.
    EXPECT_TRUE(dialog->defaultSuffix().isEmpty()) << "the browser template is written as named";
    dialog->reject();
    MvTest::waitTask(std::move(browserWriting));
}

TEST_F(ContactScreens, CategoriesLoadDeleteAndAddKeepingTheColour)
{
    ContactCategoryPage list;
    list.show();
    ASSERT_TRUE(waitUntil([&] { return list.categories().size() == 3; }));
    MvTest::waitTask(list.remove(7032));
    ASSERT_TRUE(waitUntil([&] { return list.categories().size() == 2; }));
    EXPECT_EQ(bodyOf(server->requestsTo(apiPath(QStringLiteral("/robot_android_op/contact_group/del"))).last()),
              QJsonValue(QJsonObject{{QStringLiteral("ids"), QJsonArray{7032}}}));

    ContactCategoryPostPage form;
    form.show();
    const int before = requestCount();
    // The name field is still empty at this point, so the submit ends without a request.
    MvTest::waitTask(form.submit());
    EXPECT_EQ(requestCount(), before) << "an empty name sends nothing";
    form.setColourText(QStringLiteral("FFE91E63"));
    // Only an empty name is refused; two blanks count as a name. This submit therefore goes
    // through, after which the name field is cleared while the colour stays for the next category.
    form.nameField()->setText(QStringLiteral("  "));
    MvTest::waitTask(form.submit());
    EXPECT_TRUE(form.nameField()->text().isEmpty());
    EXPECT_EQ(form.colourText(), QStringLiteral("FFE91E63"));
    const QJsonObject added = table("contact_groups").last();
    EXPECT_EQ(added.value(QStringLiteral("name")).toString(), QStringLiteral("  ")) << "blanks are sent unchanged";
    EXPECT_EQ(added.value(QStringLiteral("color")).toString(), QStringLiteral("FFE91E63"));
}

// The chips are painted rows of one view, wrapped into rows, however many categories there are;
// a click on a chip's close mark deletes its category, a click beside it nothing; the mark tells
// what it does and the name shows whole, as written.
TEST_F(ContactScreens, CategoryChipsArePaintedAndTheirCloseMarkDeletes)
{
    ContactCategoryPage list;
    // Wide enough for the chips to stand in one row, which the comparison of the first two below
    // relies on.
    list.resize(1200, 600);
    list.show();
    ASSERT_TRUE(waitUntil([&] { return list.categories().size() == 3; }));
    QListView *chips = list.chips();
    ASSERT_TRUE(waitUntil([&] { return chips->isVisible(); }));
    EXPECT_EQ(chips->model()->rowCount(), 3);
    EXPECT_TRUE(list.findChildren<QToolButton *>(QStringLiteral("deleteCategory")).isEmpty()) << "no widget per chip";
    // These rectangles are in the viewport's coordinates, which is why the clicks and tooltip
    // events below go to the viewport and not to the view.
    const QRect first = chips->visualRect(chips->model()->index(0, 0));
    const QRect second = chips->visualRect(chips->model()->index(1, 0));
    EXPECT_EQ(first.top(), second.top()) << "chips stand side by side";
    EXPECT_LT(first.right(), second.left());

    // Sends the event that hovering would cause and reads the tooltip shown, empty if there is
    // none. The tooltip is hidden again at once, so a later call cannot pick up an old text.
    const auto tipAt = [&](const QPoint &at) {
        QHelpEvent help(QEvent::ToolTip, at, chips->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(chips->viewport(), &help);
        const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return tip;
    };
    EXPECT_EQ(tipAt(ContactCategoryPage::closeArea(second).center()), S::delete_());
    // Id and name are noted before the click, because afterwards another category, or none, stands
    // at this index.
    const qint64 secondId = list.categories().at(1).id;
    const QString secondName = list.categories().at(1).name;
    EXPECT_EQ(tipAt(QPoint(second.left() + 50, second.center().y())), secondName);

    const int before = int(server->requestsTo(apiPath(QStringLiteral("/robot_android_op/contact_group/del"))).size());
    // Fifty pixels from the chip's left edge lies on the name, away from the close mark.
    QTest::mouseClick(chips->viewport(), Qt::LeftButton, {}, QPoint(second.left() + 50, second.center().y()));
    QCoreApplication::processEvents();
    EXPECT_EQ(server->requestsTo(apiPath(QStringLiteral("/robot_android_op/contact_group/del"))).size(), before)
        << "a click on the name deletes nothing";
    QTest::mouseClick(chips->viewport(), Qt::LeftButton, {}, ContactCategoryPage::closeArea(second).center());
    ASSERT_TRUE(waitUntil([&] { return list.categories().size() == 2; }));
    EXPECT_EQ(bodyOf(server->requestsTo(apiPath(QStringLiteral("/robot_android_op/contact_group/del"))).last()),
              QJsonValue(QJsonObject{{QStringLiteral("ids"), QJsonArray{secondId}}}));
    EXPECT_EQ(chips->model()->rowCount(), 2);
}

TEST_F(ContactScreens, TagDeleteTakesTheRowsOffAndKeepsTheTotal)
{
    // The general name list becomes the list of file tags through the kind passed in; the form
    // further down gets the same kind.
    NameListPage page(FileTags::kind());
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 2; }));
    EXPECT_TRUE(answered(QStringLiteral("/ftag/list/1/1000")));
    page.list()->state().items[0].selected = true;
    page.list()->state().items[1].selected = true;
    // Asked first, as every name list: Cancel sends nothing.
    page.remove();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(&page) != nullptr; }));
    ConfirmDialog::current(&page)->cancelButton()->click();
    // The first dialog has to be gone before remove() is called again, or the next wait could find
    // the old one and click in it.
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(&page) == nullptr; }));
    EXPECT_EQ(table("ftags").size(), 2);
    page.remove();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(&page) != nullptr; }));
    ConfirmDialog::current(&page)->yesButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.isEmpty(); }));
    // The rows leave the list without a new read, so the total still shows the 2 of the last load
    // although the server's table is empty.
    EXPECT_EQ(page.list()->state().total, 2);
    EXPECT_TRUE(table("ftags").isEmpty());
}

// A tag added from the list leaves its form open: a second Submit adds a second tag, the box
// follows each save, and the list is not read again until Refresh.
TEST_F(ContactScreens, TagFormStaysOpenAfterAnAdd)
{
    NameListPage page(FileTags::kind());
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 2; }));
    // The number of list reads so far, the page's own included; only what comes on top of it is
    // judged at the end.
    const int lists = int(pathsTo(QStringLiteral("/ftag/list/")).size());
    page.add();
    auto *form = page.findChild<NameFormPage *>();
    ASSERT_TRUE(form);
    const QList<QLabel *> labels = form->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel *l) { return l->text() == S::cate(); }));
    form->field()->setText(QStringLiteral("Banners"));
    MvTest::waitTask(form->submit());
    // Submitted twice in a row without reopening the form: the two tags the server had become
    // four.
    MvTest::waitTask(form->submit());
    EXPECT_EQ(page.findChild<NameFormPage *>(), form) << "the form stays open";
    EXPECT_EQ(table("ftags").size(), 4);
    // The box catches up through a read of its own after a save, so its size is waited for. This
    // also gets both refreshes done before the reads are counted.
    ASSERT_TRUE(waitUntil([&] { return Boxes::ftags().all().size() == 4; }));
    page.pop();
    QApplication::processEvents();
    EXPECT_EQ(page.list()->state().items.size(), 2) << "returning does not read the list again";
    // The two additional reads belong to the two saves; had the list read again on the return to
    // it, there would be three.
    EXPECT_EQ(pathsTo(QStringLiteral("/ftag/list/")).size(), lists + 2) << "one box refresh a save";
}

TEST_F(ContactScreens, BrowserEditorAddsAWhatsAppContactToItsDevice)
{
    ContactBrowserListPage page(302);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 2; }));
    EXPECT_TRUE(answered(QStringLiteral("/robot_browser_op/contact/list/302/-1/1/30")));
    page.add();
    auto *editor = page.findChild<ContactBrowserChangePage *>();
    ASSERT_NE(editor, nullptr);
    editor->nameField()->setText(QStringLiteral("Mia"));
    editor->numberField()->setText(QStringLiteral("+44 7700"));
    const int before = requestCount();
    MvTest::waitTask(editor->submit());
    EXPECT_TRUE(toasts.texts.contains(S::pifm())) << "a blank inside the number does not parse";
    EXPECT_EQ(requestCount(), before);
    editor->numberField()->setText(QStringLiteral(" +447700900123 "));
    MvTest::waitTask(editor->submit());
    const QJsonObject sent = bodyOf(lastRequest()).toObject();
    // A browser's contact goes to the path phones use as well, so the body has to name the device:
    // browser_id 302 and android_id 0.
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/robot_android_op/contact/add")));
    EXPECT_EQ(sent.value(QStringLiteral("number")).toInteger(), 447700900123);
    EXPECT_EQ(sent.value(QStringLiteral("browser_id")).toInteger(), 302);
    EXPECT_EQ(sent.value(QStringLiteral("android_id")).toInteger(), 0);
    EXPECT_EQ(sent.value(QStringLiteral("statue")).toInteger(), 0);
    EXPECT_TRUE(sent.value(QStringLiteral("ws_reg")).toBool());
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("Mia")) << "the editor keeps its input";
    // Closing the editor with true is followed by a read of the list, in which the two rows have
    // become three.
    page.close(editor, true);
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 3; }));
}

// Unlike the phone's address book, a browser device's list is read again after a move and after a
// delete, the deleted rows gone at once.
TEST_F(ContactScreens, BrowserListReadsAgainAfterAMoveAndADelete)
{
    ContactBrowserListPage page(302);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.list()->state().items.size() == 2; }));
    const QString lists = QStringLiteral("/robot_browser_op/contact/list/");
    // Counted after the first load, so each step below can be held to exactly one more read.
    const qsizetype read = pathsTo(lists).size();

    ContactGroupModel suppliers;
    suppliers.id = 7032;
    suppliers.name = QStringLiteral("Suppliers");
    categories.next = QList<ContactGroupModel>{suppliers};
    const qint64 moved = page.list()->state().items[0].id;
    page.list()->state().items[0].selected = true;
    MvTest::waitTask(page.changeCategory());
    ASSERT_TRUE(answered(QStringLiteral("/robot_android_op/contact/group/7032")));
    // The body of a move is the bare array of contact ids; the category stands in the address,
    // here 7032.
    EXPECT_EQ(bodyOf(server->requestsTo(apiPath(QStringLiteral("/robot_android_op/contact/group/7032"))).last()),
              QJsonValue(QJsonArray{moved}));
    // Checked without a wait: the read is part of the task just waited for.
    EXPECT_EQ(pathsTo(lists).size(), read + 1);

    // The read after the move brought new rows, so the tick on the first one is gone. Only this
    // row is deleted, and one of the two is left.
    page.list()->state().items[1].selected = true;
    MvTest::waitTask(page.removeTicked());
    EXPECT_TRUE(answered(QStringLiteral("/robot_browser_op/contact/del")));
    EXPECT_EQ(pathsTo(lists).size(), read + 2);
    EXPECT_EQ(page.list()->state().items.size(), 1);
}

TEST_F(ContactScreens, TagEditorWorksOnACopyAndRefreshesTheTagBox)
{
    LabelModel tag;
    tag.id = 7021;
    tag.name = QStringLiteral("Product photos");
    tag.uid = 1001;
    // The form edits a general name row made from the tag. Typing into it changes that row at
    // most, which the check on tag.name confirms before anything is sent.
    NameFormPage editor(FileTags::kind(), NameRows::of(tag), 1001);
    editor.nameField()->setText(QStringLiteral("Photos "));
    EXPECT_EQ(tag.name, QStringLiteral("Product photos"));
    MvTest::waitTask(editor.submit());
    // Read right after the submit, before the wait for the tag list: once the box's refresh has
    // asked for that list, lastRequest() may name it instead.
    EXPECT_EQ(bodyOf(lastRequest()).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Photos "))
        << "sent exactly as typed";
    ASSERT_TRUE(waitUntil([&] { return answered(QStringLiteral("/ftag/list/1/1000")); }));
    ASSERT_TRUE(waitUntil([&] {
        // find() gives an optional, empty while the box does not hold the tag, so it is tested
        // before the name is read.
        const std::optional<FtagModel> stored = Boxes::ftags().find(7021);
        return stored && stored->name == QStringLiteral("Photos ");
    }));
}

// The contact screens follow a language switch while open, as built afresh in that language,
// and keep what was typed and chosen.
TEST_F(ContactScreens, TheScreensFollowALanguageSwitch)
{
    struct Screen
    {
        const char *name;
        // Makes a new, parentless screen at each call; the caller owns it and puts it into a
        // unique_ptr.
        std::function<QWidget *()> make;
    };
    const QList<Screen> screens{
        {"phone contacts", [] { return new ContactListPage(401); }},
        {"browser contacts", [] { return new ContactBrowserListPage(302); }},
        {"phone import", [] { return new ContactImportPage(ContactImport::Kind::Phone, {}); }},
        {"browser import", [] { return new ContactImportPage(ContactImport::Kind::Browser, {}); }},
        {"categories", [] { return new ContactCategoryPage; }},
        {"category form", [] { return new ContactCategoryPostPage; }},
        {"phone contact form", [] { return new ContactChangePage(401, std::nullopt); }},
        {"browser contact form", [] { return new ContactBrowserChangePage(302); }},
    };
    for (const Screen &screen : screens) {
        SCOPED_TRACE(screen.name);
        // Each screen starts in English, so the switch to Chinese is a real change for it whatever
        // ran before.
        S::load(S::localeForLang(QStringLiteral("en")));
        std::unique_ptr<QWidget> open(screen.make());
        // The screen under test and the one it is compared with get the same size, so a difference
        // in texts cannot come from different layouts.
        open->resize(1400, 700);
        open->show();
        // Null on a screen without an input line; the checks on the typed text are then left out.
        QLineEdit *typed = open->findChild<QLineEdit *>();
        if (typed)
            typed->setText(QStringLiteral("typed"));
        // Chinese first, then English again, so texts that can change away from their first
        // language but not back to it are noticed too.
        for (const char *lang : {"zh", "en"}) {
            SCOPED_TRACE(lang);
            S::load(S::localeForLang(QString::fromLatin1(lang)));
            QCoreApplication::processEvents();
            // Built after the switch, this screen is the yardstick: it takes its texts from the
            // new language from the start.
            std::unique_ptr<QWidget> fresh(screen.make());
            fresh->resize(1400, 700);
            fresh->show();
            // The open screen still holds the typed text, so the fresh one gets the same, or the
            // two could never agree.
            if (QLineEdit *freshTyped = fresh->findChild<QLineEdit *>())
                freshTyped->setText(QStringLiteral("typed"));
            // Both lists load a moment after opening: the texts are compared once they agree, or
            // shown side by side when they never do.
            if (!waitUntil([&] { return MvTest::shownTexts(open.get()) == MvTest::shownTexts(fresh.get()); }))
                EXPECT_EQ(MvTest::shownTexts(open.get()), MvTest::shownTexts(fresh.get()));
            if (typed)
                EXPECT_EQ(typed->text(), QStringLiteral("typed"));
        }
    }
    S::load(S::localeForLang(QStringLiteral("en")));
}

} // namespace
