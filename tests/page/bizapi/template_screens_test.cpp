// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_box.h"
#include "bizapi_screens.h"
#include "confirm_answer.h"
#include "generated/l10n.h"
#include "kit/list/sys_data_table.h"
#include "kit/list/sys_page.h"
#include "kit/list/sys_table_model.h"
#include "page/bizapi/template_builder_page.h"
#include "page/bizapi/template_list_page.h"
#include "page/bizapi/template_preview.h"
#include "page/bizapi/wa_accounts.h"
#include "page/bizapi/wa_home_page.h"
#include "page/bizapi/waapi_manage_looks.h"
#include "page/routes/navigation.h"
#include "toast_log.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Parses any JSON value, not just an object or array: the text is wrapped in brackets and the
// first element is taken, so "7" becomes [7] and gives 7. Text that does not parse gives an
// undefined value, which equals no parsed object, so a comparison with it fails.
QJsonValue screenJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().first();
}

class TemplateScreens : public BizApiScreens
{
protected:
    // Returned by reference, so an appended row lands in the table itself and not in a copy.
    QList<QJsonObject> &templates() { return table("wa_templates"); }

    // The row belongs to account 1, the one openAccount() opens. The components are JSON text held
    // in a string, not a nested array, so a test can also store a definition that does not make
    // sense. The id must be unique, because the time and the tid come from it: id 7 gives
    // 1767225607 and "tpl-7".
    void addTemplate(qint64 id, const QString &name, const QString &status, const QString &components = QStringLiteral("[]"))
    {
        templates().append(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("uid"), 1001}, {QStringLiteral("wa_id"), 1},
                                       {QStringLiteral("name"), name}, {QStringLiteral("lang"), QStringLiteral("en")},
                                       {QStringLiteral("status"), status}, {QStringLiteral("category"), QStringLiteral("MARKETING")},
                                       {QStringLiteral("components"), components}, {QStringLiteral("at"), 1767225600 + id},
                                       {QStringLiteral("tid"), QStringLiteral("tpl-%1").arg(id)}});
    }

    // Matches a part of the path, so a prefix such as ".../template/del/" finds a deletion
    // whatever its id. The status is not looked at, so refused submissions count too. The order of
    // the log is kept: first() is the oldest and last() the newest.
    QList<Standin::LoggedRequest> posts(const QString &path) const
    {
        QList<Standin::LoggedRequest> out;
        for (const Standin::LoggedRequest &r : server.requests())
            if (r.method == QLatin1String("POST") && r.path.contains(path))
                out << r;
        return out;
    }
    // Counts the readings whose path ends as given. Requests with status 0 are left out, so a
    // count that has grown means a reply was logged and not merely that a request was started.
    int gets(const QString &path) const
    {
        int n = 0;
        for (const Standin::LoggedRequest &r : server.requests())
            n += r.method == QLatin1String("GET") && r.path.endsWith(path) && r.status != 0;
        return n;
    }

    // The first descendant whose object name or accessible name matches, or nullptr. The default
    // type covers push buttons and tool buttons alike. Hidden widgets are found too, which is why
    // callers ask isVisibleTo() on the result when they want to know that a button has gone.
    template<typename T = QAbstractButton>
    T *named(QWidget *in, const QString &name)
    {
        for (T *w : in->findChildren<T *>())
            if (w->objectName() == name || w->accessibleName() == name)
                return w;
        return nullptr;
    }

    // The account screen of the first account, through the router, with its lists loaded.
    WaHomePage *openAccount()
    {
        signIn();
        Navigation::go(QStringLiteral("/wa/account/1"));
        WaHomePage *home = nullptr;
        // The page is looked up again at each poll, since it need not exist right after the route
        // is opened. EXPECT is used because ASSERT returns void and cannot stand in a function
        // with a result; callers therefore check the pointer themselves.
        EXPECT_TRUE(waitUntil([&] { return (home = shown<WaHomePage>()) && !home->numbers().isEmpty(); }))
            << "the account's screen and its sender numbers";
        return home;
    }

    // Clicks the account screen's own button instead of using the route. The wait wants at least
    // one row, so the account must have a template; the one seeded by the base fixture is enough.
    WaTemplateListPage *openList(WaHomePage *home)
    {
        QToolButton *action = named<QToolButton>(home, QStringLiteral("WaHomeTemplates"));
        EXPECT_NE(action, nullptr);
        // EXPECT_NE records the failure but goes on, so the null pointer has to be stopped here
        // before the click.
        if (!action)
            return nullptr;
        // Counted before the click: the account screen may have read the same list already, and
        // that older reading must not end the wait below.
        const int before = gets(QStringLiteral("/bus/wa_api/template/list/1"));
        action->click();
        WaTemplateListPage *list = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            return (list = shown<WaTemplateListPage>()) && gets(QStringLiteral("/bus/wa_api/template/list/1")) > before
                   && !list->state().items.isEmpty();
        }));
        return list;
    }

    // Presses the cell in column 2, which toggles the tick, so a second call for the same row
    // takes it off again. The row number is also the index into state().items.
    static void tick(WaTemplateListPage *list, int row)
    {
        list->table()->pressCell(list->model()->index(row, 2));
    }
};

// The list shows every template of the account whatever its state, counts pages of 50 and
// deletes exactly one ticked template, which the back-end then syncs.
TEST_F(TemplateScreens, ListSyncsAndDeletesOne)
{
    // The five states go round by i % 5, so each is given to 24 of the 120 rows; offer_7, for
    // instance, is REJECTED because 7 % 5 is 2.
    const char *states[] = {"PENDING", "APPROVED", "REJECTED", "DISABLED", "PAUSED"};
    for (int i = 0; i < 120; ++i)
        addTemplate(100 + i, QStringLiteral("offer_%1").arg(i), QString::fromLatin1(states[i % 5]));
    WaHomePage *home = openAccount();
    ASSERT_NE(home, nullptr);
    WaTemplateListPage *list = openList(home);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->state().items.size(), 121) << "the seeded one and the 120, in one table";
    EXPECT_EQ(list->model()->rowCount(), 121);
    // 121 rows at 50 a page are two full pages and one of 21, hence 3. The page count is only a
    // figure here: the model still holds the 121 rows together.
    EXPECT_EQ(list->state().pageCount, 3);
    EXPECT_EQ(list->state().total, 121);
    EXPECT_TRUE(list->pager()->refreshButton()->isHidden()) << "Refresh stands in the tool bar only";
    const QList<std::pair<QString, QColor>> colours = {
        {QStringLiteral("PENDING"), QColor(0x19, 0x76, 0xD2)}, {QStringLiteral("APPROVED"), QColor(0x38, 0x8E, 0x3C)},
        {QStringLiteral("REJECTED"), QColor(0xD3, 0x2F, 0x2F)}, {QStringLiteral("DISABLED"), QColor(0x9E, 0x9E, 0x9E)},
        {QStringLiteral("PAUSED"), QColor(Qt::black)}};
    for (const auto &[status, colour] : colours)
        EXPECT_EQ(WaTemplateExt::getStatueColor(status), colour) << status.toStdString();

    // Delete wants exactly one ticked row.
    QToolButton *remove = list->actionButtons().value(4);
    // The tool bar's buttons are taken by position: 0 syncs, 1 opens the marketing builder, 3
    // reads the list again and 4 deletes. value() gives nullptr for a position that does not
    // exist, so this stops the test before the click. Adding or moving a button means changing
    // these numbers.
    ASSERT_NE(remove, nullptr);
    remove->click();
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("please select one")));
    // Two ticks at once must be refused with another message than none at all, and still without a
    // request.
    tick(list, 1);
    tick(list, 2);
    remove->click();
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("Batch operations are not supported, please select one!")));
    EXPECT_TRUE(posts(QStringLiteral("/bus/wa_api/template/del/")).isEmpty());
    // The second press on row 2 takes its tick off and leaves row 1 alone, the row whose id is
    // read next.
    tick(list, 2);
    // Kept before the deletion, because the reload replaces the rows and index 1 then names
    // another template.
    const qint64 gone = list->state().items.at(1).templ.id;
    // It asks first; cancelled, nothing goes.
    MvTest::answerNextQuestion(list, false);
    // The answer has been set up beforehand, as the click is what raises the question.
    remove->click();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(list) == nullptr; }));
    // Gives a request sent in spite of the refusal time to reach the log; without the pause the
    // check below could pass too early.
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_TRUE(posts(QStringLiteral("/bus/wa_api/template/del/")).isEmpty());
    MvTest::answerNextQuestion(list, true);
    remove->click();
    // The row count drops from 121 to 120 only once the list has been read again, so the deletion
    // is already in the log when it is counted below.
    ASSERT_TRUE(waitUntil([&] { return list->state().items.size() == 120; })) << "read again without it";
    ASSERT_EQ(posts(QStringLiteral("/bus/wa_api/template/del/")).size(), 1);
    // The slash before the id matters: without it, id 19 would also match a path ending in 119.
    EXPECT_TRUE(posts(QStringLiteral("/bus/wa_api/template/del/")).first().path.endsWith(QStringLiteral("/%1").arg(gone)));
    EXPECT_EQ(posts(QStringLiteral("/bus/wa_api/template/sync/1")).size(), 1) << "the deletion is synced";
    for (const WaTemplateRow &r : list->state().items)
        EXPECT_FALSE(r.selected) << "a reload drops the ticks";

    // Sync: pending templates come back approved.
    list->actionButtons().value(0)->click();
    ASSERT_TRUE(waitUntil([&] {
        return std::none_of(list->state().items.cbegin(), list->state().items.cend(),
                            [](const WaTemplateRow &r) { return r.templ.status == QLatin1String("PENDING"); });
    }));
    EXPECT_TRUE(waitUntil([&] { return toasts.texts.contains(QStringLiteral("Success")); }));

    // A failed reading keeps the rows and says why.
    server.setFault(QStringLiteral("GET /bus/wa_api/template/list/<account>"), Standin::Fault::envelope(500, QStringLiteral("list down")));
    list->actionButtons().value(3)->click();
    // The wait is on the toast because a failed reading leaves the rows as they were, so the list
    // offers nothing else to wait for.
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(QStringLiteral("list down")); }));
    EXPECT_EQ(list->state().items.size(), 120);
}

// The builder through the list: every section filled by its controls, the preview drawn from the
// samples, and the submission posting the provider's JSON before the list is read again.
TEST_F(TemplateScreens, BuilderSubmitsWhatItShows)
{
    WaHomePage *home = openAccount();
    ASSERT_NE(home, nullptr);
    WaTemplateListPage *list = openList(home);
    ASSERT_NE(list, nullptr);
    WaTemplateMarktingAdd *builder = nullptr;
    // Connected before the click, and checked right after it without waiting, so the signal has to
    // be emitted within the click itself. A widget of another class leaves the pointer null.
    QObject::connect(list, &WaTemplateListPage::builderOpened, list,
            [&](QWidget *b) { builder = qobject_cast<WaTemplateMarktingAdd *>(b); });
    list->actionButtons().value(1)->click(); // "Marketing Template"
    ASSERT_NE(builder, nullptr);
    ASSERT_TRUE(waitUntil([&] { return builder->isVisible(); }));
    // Finds a field among the visible ones, by name and position, since the samples of the body
    // share one name. A position past the end gives nullptr, which the test uses to show that a
    // field is absent. It looks the field up anew at each call, so rows added or removed in
    // between are taken into account.
    const auto edit = [&](const QString &name, int index = 0) {
        QCoreApplication::processEvents(); // rows added to a shown form show once their event is handled
        QList<QLineEdit *> found;
        // isVisibleTo() asks whether the field would show with the builder, so the fields of
        // sections and button kinds not chosen at the moment are skipped.
        for (QLineEdit *e : builder->findChildren<QLineEdit *>(name))
            if (e->isVisibleTo(builder))
                found << e;
        return found.value(index);
    };

    // Nothing sent without a name and a body; the name rule under the field is a hint only.
    named(builder, QStringLiteral("WaTplSubmit"))->click();
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("Please enter complete information!")));
    QTest::keyClicks(edit(QStringLiteral("WaTplName")), QStringLiteral("Spring Sale"));
    // Both attempts give the same message, so the first toast has to go before the second one can
    // prove anything. "Spring Sale" also breaks the name rule, and the check after the next click
    // shows that this is not what holds the submission back.
    toasts.texts.clear();
    named(builder, QStringLiteral("WaTplSubmit"))->click();
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("Please enter complete information!"))) << "a name without a body";
    EXPECT_FALSE(toasts.texts.contains(QStringLiteral("Only numbers, lowercase letters, and underscores are supported!")));
    EXPECT_TRUE(posts(QStringLiteral("/bus/wa_api/template/add/")).isEmpty());
    QTest::keyClicks(builder->findChild<QPlainTextEdit *>(QStringLiteral("WaTplBody")), QStringLiteral("Hi "));
    // keyClicks() adds to what the field holds, so the first name is cleared before the second is
    // typed.
    edit(QStringLiteral("WaTplName"))->clear();
    QTest::keyClicks(edit(QStringLiteral("WaTplName")), QStringLiteral("spring_sale_2"));

    // Language: the menu's row of German.
    builder->languageMenu()->actions().at(22)->trigger();

    // A text header: a "{" typed without the variable goes; the variable comes by its button.
    named(builder, QStringLiteral("WaTplHead_font"))->click();
    QLineEdit *headerText = edit(QStringLiteral("WaTplHeaderText"));
    ASSERT_NE(headerText, nullptr);
    QTest::keyClicks(headerText, QStringLiteral("Hello {"));
    EXPECT_EQ(headerText->text(), QStringLiteral("Hello "));
    // edit() skips hidden fields, so nullptr covers both a sample field that was not made and one
    // that is merely hidden.
    EXPECT_EQ(edit(QStringLiteral("WaTplHeaderExample")), nullptr) << "no sample field without the variable";
    named(builder, QStringLiteral("WaTplHeaderAddVar"))->click();
    // The variable is put after "Hello ", and the button then hides, so the header can take one
    // variable from it and no second.
    EXPECT_EQ(headerText->text(), QStringLiteral("Hello {{1}}"));
    EXPECT_FALSE(named(builder, QStringLiteral("WaTplHeaderAddVar"))->isVisibleTo(builder));
    QTest::keyClicks(edit(QStringLiteral("WaTplHeaderExample")), QStringLiteral("Dana"));

    // The body: two variables, then the middle one of three erased by its last brace.
    auto *body = builder->findChild<QPlainTextEdit *>(QStringLiteral("WaTplBody"));
    // Typing "Hi " left the cursor at the end, so the three variables follow one another there and
    // are numbered as they come.
    for (int i = 0; i < 3; ++i)
        named(builder, QStringLiteral("WaTplBodyAddVar"))->click();
    EXPECT_EQ(body->toPlainText(), QStringLiteral("Hi {{1}}{{2}}{{3}}"));
    QTest::keyClicks(edit(QStringLiteral("WaTplBodyExample"), 0), QStringLiteral("Dana"));
    // A value of its own for the middle variable, so that it shows which sample goes when {{2}} is
    // erased.
    QTest::keyClicks(edit(QStringLiteral("WaTplBodyExample"), 1), QStringLiteral("x"));
    QTest::keyClicks(edit(QStringLiteral("WaTplBodyExample"), 2), QStringLiteral("20%"));
    // textCursor() returns a copy, so the moved cursor has to be set back on the editor. Position
    // 13 is 3 for "Hi " and 5 for each of two variables, right behind the last brace of {{2}}.
    QTextCursor cursor = body->textCursor();
    cursor.setPosition(int(QStringLiteral("Hi {{1}}{{2}}").size()));
    body->setTextCursor(cursor);
    QTest::keyClick(body, Qt::Key_Backspace);
    EXPECT_EQ(body->toPlainText(), QStringLiteral("Hi {{1}}{{2}}")) << "the rest of it goes, the third becomes {{2}}";
    // The samples were Dana, x and 20%. Erasing the second variable drops x, and 20% moves to
    // index 1 together with its variable, now numbered {{2}}.
    EXPECT_EQ(edit(QStringLiteral("WaTplBodyExample"), 1)->text(), QStringLiteral("20%")) << "with its sample";
    EXPECT_EQ(edit(QStringLiteral("WaTplBodyExample"), 2), nullptr);
    // The erasing left the cursor in the middle of the text, so it is moved to the end before "
    // off" is typed.
    body->moveCursor(QTextCursor::End);
    QTest::keyClicks(body, QStringLiteral(" off"));

    // One character more than the field takes: of the 61 typed, 60 stay.
    QTest::keyClicks(edit(QStringLiteral("WaTplFooter")), QString(61, QLatin1Char('f')));
    EXPECT_EQ(edit(QStringLiteral("WaTplFooter"))->text().size(), 60);
    edit(QStringLiteral("WaTplFooter"))->setText(QStringLiteral("Morvane Shop"));

    // Call to action: one row of each kind, no add button; the website's variable by its button.
    named(builder, QStringLiteral("WaTplButtons_ACTION"))->click();
    EXPECT_FALSE(named(builder, QStringLiteral("WaTplAddPhone"))->isVisibleTo(builder));
    QTest::keyClicks(edit(QStringLiteral("WaTplUrlText")), QStringLiteral("Shop"));
    QTest::keyClicks(edit(QStringLiteral("WaTplUrlSite")), QStringLiteral("https://shop.example/o/"));
    builder->findChild<QToolButton *>(QStringLiteral("WaTplUrlAddVar"))->click();
    EXPECT_EQ(edit(QStringLiteral("WaTplUrlSite"))->text(), QStringLiteral("https://shop.example/o/{{1}}"));
    QTest::keyClicks(edit(QStringLiteral("WaTplPhoneText")), QStringLiteral("Call us"));
    QTest::keyClicks(edit(QStringLiteral("WaTplPhoneNumber")), QStringLiteral("+15555550100"));
    // Quick-reply rows keep their texts while another kind is shown.
    named(builder, QStringLiteral("WaTplButtons_QUICK_REPLY"))->click();
    QTest::keyClicks(edit(QStringLiteral("WaTplQuickText")), QStringLiteral("Yes"));
    // One row is there from the start, so two clicks make three, and the button for adding goes.
    for (int i = 0; i < 2; ++i)
        named(builder, QStringLiteral("WaTplAddQuick"))->click();
    EXPECT_FALSE(named(builder, QStringLiteral("WaTplAddQuick"))->isVisibleTo(builder)) << "three rows at most";
    // Back to the call to action, since the kind shown last is the one drawn and posted: "Yes"
    // appears neither in the preview below nor in the submitted JSON.
    named(builder, QStringLiteral("WaTplButtons_ACTION"))->click();

    const WaTemplatePreview *preview = builder->preview();
    EXPECT_EQ(preview->headerText(), QStringLiteral("Hello Dana"));
    // The body is now "Hi {{1}}{{2}} off" with the samples Dana and 20%. There is no space between
    // the two variables, so none appears between their values.
    EXPECT_EQ(preview->bodyText(), QStringLiteral("Hi Dana20% off"));
    EXPECT_EQ(preview->footerText(), QStringLiteral("Morvane Shop"));
    EXPECT_EQ(preview->buttonTexts(), (QStringList{QStringLiteral("Call us"), QStringLiteral("Shop")})) << "calls first";

    // A refused submission keeps the form; the next one goes, is synced and closes the builder.
    Standin::Fault taken = Standin::Fault::envelope(400, QStringLiteral("name taken"));
    // Refuses one request only, so the second submission gets through without the fault being
    // taken away.
    taken.times = 1;
    server.setFault(QStringLiteral("POST /bus/wa_api/template/add/<account>"), taken);
    // Started directly instead of by the button, so that the task can be waited for and the
    // refusal has been dealt with before the checks.
    MvTest::waitTask(builder->submit());
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("name taken")));
    EXPECT_EQ(body->toPlainText(), QStringLiteral("Hi {{1}}{{2}} off"));
    // Becomes null when the builder is destroyed, which a plain pointer would not show. Once the
    // wait below has ended, builder, body, headerText and preview point to widgets that are gone
    // and must not be used.
    const QPointer<WaTemplateMarktingAdd> open(builder);
    const int listed = gets(QStringLiteral("/bus/wa_api/template/list/1"));
    named(builder, QStringLiteral("WaTplSubmit"))->click();
    ASSERT_TRUE(waitUntil([&] { return !open; })) << "closed after the submission";
    const QList<Standin::LoggedRequest> added = posts(QStringLiteral("/bus/wa_api/template/add/1"));
    // The refused attempt and the accepted one; last() is the accepted one.
    ASSERT_EQ(added.size(), 2);
    const char *const addedText =
        R"({"name":"spring_sale_2","language":"de","category":"MARKETING","components":[)"
        R"({"type":"HEADER","format":"text","text":"Hello {{1}}","example":{"header_handle":null,"header_text":["Dana"],"header_url":null}},)"
        R"({"type":"BODY","text":"Hi {{1}}{{2}} off","example":{"body_text":[["Dana","20%"]]}},)"
        R"({"type":"FOOTER","text":"Morvane Shop"},)"
        R"({"type":"BUTTONS","buttons":[)"
        R"({"type":"PHONE_NUMBER","text":"Call us","url":null,"phone_number":"+15555550100","example":null},)"
        R"({"type":"URL","text":"Shop","url":"https://shop.example/o/{{1}}","phone_number":null,"example":null}]}]})";
    // Compared first as parsed objects, where the order of the keys does not count. A failure here
    // means wrong content; a failure of the byte comparison alone means a wrong order or spacing.
    EXPECT_EQ(QJsonValue(QJsonDocument::fromJson(added.last().body).object()), screenJson(addedText));
    // Every key in its record's order, the components' own keys too.
    EXPECT_EQ(added.last().body, QByteArray(addedText));
    // One sync for two submissions: the refused one did not start any.
    EXPECT_EQ(posts(QStringLiteral("/bus/wa_api/template/sync/1")).size(), 1);
    ASSERT_TRUE(waitUntil([&] { return gets(QStringLiteral("/bus/wa_api/template/list/1")) > listed; })) << "the list is read again";
    ASSERT_TRUE(waitUntil([&] {
        return std::any_of(list->state().items.cbegin(), list->state().items.cend(),
                           [](const WaTemplateRow &r) { return r.templ.name == QLatin1String("spring_sale_2"); });
    }));
}

// A template with four variables: one in the header, two in the body and one in the button's
// address. Numbering starts at {{1}} in each component, and the footer has none. The examples are
// what the preview shows until something else is filled in.
const char *const Promo =
    R"([{"type":"HEADER","format":"TEXT","text":"Hi {{1}}","example":{"header_text":["Ana"]}},)"
    R"({"type":"BODY","text":"Helmets {{1}} off until {{2}}","example":{"body_text":[["20%","Sunday"]]}},)"
    R"({"type":"FOOTER","text":"Morvane Shop"},)"
    R"({"type":"BUTTONS","buttons":[{"type":"URL","text":"Open","url":"https://shop.example/{{1}}"}]}])";

// The account screen sends an approved template from a chosen number: the values as typed, each
// recipient once, the lines that are no number named and kept in the editor; the window stays free
// while the batch is under way, and the same batch cannot go twice at once.
// A header's medium is drawn from its own picture; another format, or one not written in lower
// case, has none.
TEST(TemplateMediaPictures, EachMediumHasAPictureOfItsOwn)
{
    QList<QImage> drawn;
    for (const char *format : {"image", "video", "document", "location"}) {
        SCOPED_TRACE(format);
        const QImage image = WaapiManage::mediaPicture(QLatin1String(format), 60, 2).toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(120, 120)) << "drawn at the screen's ratio";
        // Counts the pixels that are not fully transparent. More than an eighth of them must be
        // drawn, 1800 of 14400 here, so a blank picture of the right size does not pass.
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_GT(inked, image.width() * image.height() / 8);
        // Compared with the pictures already drawn, so the four formats are checked pair by pair.
        for (const QImage &other : drawn)
            EXPECT_NE(image, other);
        drawn << image;
    }
    for (const char *format : {"text", "IMAGE", "", "audio"})
        EXPECT_TRUE(WaapiManage::mediaPicture(QLatin1String(format), 60, 1).isNull()) << format;
}

// One continuous run in which the steps build on each other: the number, the template, the values
// and the recipients set early on are still used by the later batches, so moving a step changes
// what the ones after it test.
TEST_F(TemplateScreens, SendsTheTemplateToTheRecipients)
{
    addTemplate(7, QStringLiteral("promo"), QStringLiteral("APPROVED"), QString::fromUtf8(Promo));
    addTemplate(8, QStringLiteral("draft"), QStringLiteral("PENDING"));
    // A body component without a text: valid JSON, and approved, so it is offered in the menu, but
    // it cannot be read as a template.
    addTemplate(9, QStringLiteral("broken"), QStringLiteral("APPROVED"), QStringLiteral(R"([{"type":"BODY"}])"));
    WaHomePage *home = openAccount();
    ASSERT_NE(home, nullptr);
    // promo, broken and the approved one seeded by the base fixture; draft is pending and stays
    // out.
    ASSERT_TRUE(waitUntil([&] { return home->templates().size() == 3; })) << "the approved ones";
    EXPECT_EQ(home->recipients()->toPlainText() + home->recipients()->placeholderText(), QString())
        << "the recipient editor starts empty, with no sample numbers in it";

    // Triggers the action before hiding the menu, and this order matters: a menu that closes
    // without a choice clears the selection, as the end of this test shows. The short spin lets
    // the events that follow the hiding run.
    const auto choose = [&](QPushButton *button, QMenu *menu, const QString &text) {
        button->click();
        for (QAction *a : menu->actions())
            if (a->text() == text)
                a->trigger();
        menu->hide();
        MvTest::spin(std::chrono::milliseconds(20));
    };
    choose(home->numberButton(), home->numberMenu(), QStringLiteral("+15555550170"));
    ASSERT_TRUE(home->chosenNumber());
    EXPECT_EQ(home->numberButton()->text(), QStringLiteral("+15555550170"));

    // A definition that cannot be read is refused and chosen not.
    choose(home->templateButton(), home->templateMenu(), QStringLiteral("broken / en"));
    EXPECT_FALSE(home->chosenTemplate());
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("The content of this template cannot be read")));

    choose(home->templateButton(), home->templateMenu(), QStringLiteral("promo / en"));
    ASSERT_TRUE(home->chosenTemplate());
    EXPECT_EQ(home->preview()->headerText(), QStringLiteral("Hi Ana")) << "the preview shows the samples";
    EXPECT_EQ(home->preview()->bodyText(), QStringLiteral("Helmets 20% off until Sunday"));
    // In the order of the components: header, the two body variables, button. The template has to
    // stay chosen while these pointers are in use, since clearing the choice empties the list of
    // fields.
    const QList<QLineEdit *> fields = home->valueFields();
    QStringList names;
    for (QLineEdit *f : fields)
        names << f->objectName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("WaHomeHeader"), QStringLiteral("WaHomeBody"), QStringLiteral("WaHomeBody"),
                                  QStringLiteral("WaHomeButton")}));
    QTest::keyClicks(fields.at(0), QStringLiteral("Dana"));
    QTest::keyClicks(fields.at(1), QStringLiteral("30%"));

    // Six lines: the first and the third are one number once the plus is dropped, two are blank,
    // "1555 abc" is no number, and the last one counts after trimming. That leaves 15555550180 and
    // 15555550181 to send to.
    home->recipients()->setPlainText(QStringLiteral("+15555550180\n\n15555550180\r\n   \n1555 abc\n 15555550181 "));
    // An empty variable is named; nothing goes.
    home->sendButton()->click();
    // The header and the first body field are filled, so the first gap is the second body
    // variable, named by its placeholder.
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("Fill in the variables first: {{2}}")));
    EXPECT_TRUE(posts(QStringLiteral("/bus/wa_api/send/1")).isEmpty());
    QTest::keyClicks(fields.at(2), QStringLiteral("Monday"));
    QTest::keyClicks(fields.at(3), QStringLiteral("o/42"));

    home->sendButton()->click();
    // Checked straight after the click, with no wait between, so no reply has been handled and the
    // batch still counts as one under way. The second click below relies on the same thing to meet
    // the first batch.
    EXPECT_EQ(home->sending(), 1) << "the batch is under way";
    EXPECT_TRUE(home->findChild<QWidget *>(QStringLiteral("WaHomeSending"))->isVisibleTo(home));
    EXPECT_TRUE(home->recipients()->isEnabled() && home->sendButton()->isEnabled()) << "nothing is blocked";
    home->sendButton()->click();
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("This template is already being sent to these numbers")));
    ASSERT_TRUE(waitUntil([&] { return home->sending() == 0; }));
    const QList<Standin::LoggedRequest> sent = posts(QStringLiteral("/bus/wa_api/send/1"));
    // A single request: neither the click with an empty variable nor the repeated one sent
    // anything.
    ASSERT_EQ(sent.size(), 1);
    // The sender goes without its plus, and the recipients are the two numbers left after trimming
    // and removing the repeat. The footer is absent because it has no variable, and kinds of
    // content that are not used are written as null instead of being left out.
    const char *const sentText =
        R"({"from":"15555550170","to":["15555550180","15555550181"],"body":{"type":"template","template":)"
        R"({"name":"promo","language":"en","components":[)"
        R"({"type":"header","parameters":[{"type":"text","text":"Dana","image":null,"video":null,"document":null}]},)"
        R"({"type":"body","parameters":[{"type":"text","text":"30%","image":null,"video":null,"document":null},)"
        R"({"type":"text","text":"Monday","image":null,"video":null,"document":null}]},)"
        R"({"type":"button","parameters":[{"type":"text","text":"o/42","image":null,"video":null,"document":null}]}]},)"
        R"("text":null,"image":null,"video":null,"document":null,"audio":null,"sticker":null}})";
    EXPECT_EQ(QJsonValue(QJsonDocument::fromJson(sent.first().body).object()), screenJson(sentText))
        << sent.first().body.toStdString();
    // From, to and body, in that order, and every key of the body in its record's order.
    EXPECT_EQ(sent.first().body, QByteArray(sentText));
    EXPECT_EQ(home->recipients()->toPlainText(), QStringLiteral("1555 abc")) << "only what was not sent stays";
    EXPECT_TRUE(waitUntil([&] {
        return toasts.texts.contains(QStringLiteral("The message batch sending task is created successfully, and the system will "
                                                    "automatically push messages later\nNot a phone number, not sent: 1555 abc"));
    })) << toasts.texts.join(QLatin1Char('|')).toStdString();
    // This holds only if the editor is emptied by an edit that can be undone;
    // QPlainTextEdit::setPlainText() would throw the undo history away. It also brings back the
    // recipients that the refused batch below needs.
    home->recipients()->undo();
    EXPECT_TRUE(home->recipients()->toPlainText().contains(QStringLiteral("15555550181"))) << "the emptying can be undone";

    // A refused batch keeps everything; only lines that are no number give nothing to send.
    server.setFault(QStringLiteral("POST /bus/wa_api/send/<account>"), Standin::Fault::envelope(402, QStringLiteral("balance too low")));
    // The same template to the same numbers is accepted for sending again, because the first batch
    // has ended; only a batch still under way blocks its twin.
    MvTest::waitTask(home->send());
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("balance too low")));
    EXPECT_TRUE(home->recipients()->toPlainText().contains(QStringLiteral("15555550181")));
    home->recipients()->setPlainText(QStringLiteral("call me\n \n"));
    MvTest::waitTask(home->send());
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("Not a phone number, not sent: call me")));
    // Blank lines alone name no wrong entry, so the general message comes instead of the one
    // listing what is no number.
    home->recipients()->setPlainText(QStringLiteral(" \n"));
    MvTest::waitTask(home->send());
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("Please enter complete information!")));

    // A menu closed without a choice clears it, and the preview and the values with it.
    home->templateButton()->click();
    home->templateMenu()->hide();
    // The clearing does not have to be finished when hide() returns, so it is waited for.
    ASSERT_TRUE(waitUntil([&] { return !home->chosenTemplate(); }));
    EXPECT_TRUE(home->valueFields().isEmpty());
    EXPECT_EQ(home->preview()->bodyText(), QString());
    // Without a template the phone shows the empty body: a bubble with nothing in it.
    EXPECT_TRUE(home->preview()->findChild<QWidget *>(QStringLiteral("WaPreviewBubble"))->isVisibleTo(home->preview()));
    // Three empty strings compared in one go, so a failure prints the three texts side by side.
    EXPECT_EQ((QStringList{home->preview()->headerText(), home->preview()->mediaKind(), home->preview()->footerText()}),
              QStringList(3));
    EXPECT_TRUE(home->preview()->buttonTexts().isEmpty());
    for (QLabel *label : home->preview()->findChildren<QLabel *>())
        EXPECT_TRUE(!label->isVisibleTo(home->preview()) || label->text().isEmpty()) << label->text().toStdString();
}

// The header field has its label alone; the caption has the word "Text" in front; the body and
// button fields have both the word and the hint.
TEST_F(TemplateScreens, ValueFieldsCarryTheirOwnPrefixAndHint)
{
    addTemplate(7, QStringLiteral("promo"), QStringLiteral("APPROVED"), QString::fromUtf8(Promo));
    // A header with a picture has no variable and still needs values: the link of the picture and
    // a caption, which come before the field of the body.
    addTemplate(10, QStringLiteral("photo"), QStringLiteral("APPROVED"),
                QStringLiteral(R"([{"type":"HEADER","format":"IMAGE","example":{"header_handle":["https://shop.example/a.png"]}},)"
                               R"({"type":"BODY","text":"New in: {{1}}","example":{"body_text":[["boots"]]}}])"));
    WaHomePage *home = openAccount();
    ASSERT_NE(home, nullptr);
    // Waits for the template by its name, so the test does not depend on how many others the
    // account has.
    ASSERT_TRUE(waitUntil([&] {
        return std::any_of(home->templates().cbegin(), home->templates().cend(),
                           [](const WaTemplate &t) { return t.name == QLatin1String("photo"); });
    }));
    const auto choose = [&](const QString &text) {
        home->templateButton()->click();
        for (QAction *a : home->templateMenu()->actions())
            if (a->text() == text)
                a->trigger();
        home->templateMenu()->hide();
        MvTest::spin(std::chrono::milliseconds(20));
    };
    // Each field as "name|label|prefix|hint", the prefix being the texts in front of the field.
    const auto dressed = [&] {
        QStringList out;
        for (QLineEdit *field : home->valueFields()) {
            QStringList labels;
            for (QLabel *l : field->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
                labels << l->text();
            out << QStringList{field->objectName(), labels.value(0), labels.mid(1).join(QLatin1Char(',')), field->placeholderText()}
                       .join(QLatin1Char('|'));
        }
        return out;
    };
    // Taken from the loaded texts and not written out, so the expected values follow the wording
    // of the language in use.
    const QString text = S::font(), hint = S::inputContent();
    const struct
    {
        const char *templ;
        QStringList fields;
    } cases[] = {
        {"promo / en",
         {QStringLiteral("WaHomeHeader|") + S::waymwzbl() + QStringLiteral("||"),
          QStringLiteral("WaHomeBody|%1 {{1}}|%2|%3").arg(S::wabodyval(), text, hint),
          QStringLiteral("WaHomeBody|%1 {{2}}|%2|%3").arg(S::wabodyval(), text, hint),
          QStringLiteral("WaHomeButton|%1|%2|%3").arg(S::btnval(), text, hint)}},
        {"photo / en",
         {QStringLiteral("WaHomeHeader|") + S::waymwjlj() + QStringLiteral("||"),
          QStringLiteral("WaHomeCaption|Caption|%1|").arg(text),
          QStringLiteral("WaHomeBody|%1 {{1}}|%2|%3").arg(S::wabodyval(), text, hint)}},
    };
    for (const auto &c : cases) {
        choose(QLatin1String(c.templ));
        ASSERT_TRUE(home->chosenTemplate()) << c.templ;
        // Joined into one text, so a field that is missing, added or out of order fails as well,
        // and the message shows the whole set.
        EXPECT_EQ(dressed().join(QLatin1Char('\n')).toStdString(), c.fields.join(QLatin1Char('\n')).toStdString()) << c.templ;
    }
}

// Deleting the account goes back to the information page; the settings page is pushed over the screen.
// The sending screen and the builder follow a change of the interface language while open.
TEST_F(TemplateScreens, TextsFollowTheLanguage)
{
    // The loaded language is shared by the whole process. Putting it back in a destructor also
    // works when an ASSERT leaves the test early, so the tests that follow do not run in Chinese.
    struct English
    {
        ~English() { S::load(S::localeForLang(QStringLiteral("en"))); }
    } english;
    addTemplate(7, QStringLiteral("promo"), QStringLiteral("APPROVED"), QString::fromUtf8(Promo));
    WaHomePage *home = openAccount();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !home->templates().isEmpty(); }));
    home->templateButton()->click();
    for (QAction *a : home->templateMenu()->actions())
        if (a->text().startsWith(QStringLiteral("promo")))
            a->trigger();
    home->templateMenu()->hide();
    MvTest::spin(std::chrono::milliseconds(20));
    // The texts compared below include the hint of a body field, which exists only while a
    // template with a body variable is chosen.
    ASSERT_FALSE(home->valueFields().isEmpty());
    WaTemplateListPage *list = openList(home);
    ASSERT_NE(list, nullptr);
    WaTemplateMarktingAdd *builder = nullptr;
    QObject::connect(list, &WaTemplateListPage::builderOpened, list,
                     [&](QWidget *b) { builder = qobject_cast<WaTemplateMarktingAdd *>(b); });
    list->actionButtons().value(1)->click();
    ASSERT_NE(builder, nullptr);
    // These three pointers are kept across the change of language, so the builder has to put new
    // texts on the widgets it has and not make new ones.
    QPushButton *submit = named<QPushButton>(builder, QStringLiteral("WaTplSubmit"));
    QPushButton *addVariable = named<QPushButton>(builder, QStringLiteral("WaTplBodyAddVar"));
    QLineEdit *name = builder->findChild<QLineEdit *>(QStringLiteral("WaTplName"));
    ASSERT_TRUE(submit && addVariable && name);
    // Reads the widgets anew at each call, from the sending screen and the builder together; the
    // sending screen stays alive beneath the list.
    const auto texts = [&] {
        return QStringList{home->numberButton()->text(), home->findChild<QLineEdit *>(QStringLiteral("WaHomeBody"))->placeholderText(),
                           named<QToolButton>(home, QStringLiteral("WaHomeTemplates"))->text(),
                           submit->text(), addVariable->text(), name->placeholderText()};
    };
    const QStringList inEnglish{S::selSendPhone(), S::inputContent(), S::templateManager(), S::submit(), S::addVar(), S::name()};
    EXPECT_EQ(texts(), inEnglish);

    S::load(S::localeForLang(QStringLiteral("zh")));
    const QStringList inChinese{S::selSendPhone(), S::inputContent(), S::templateManager(), S::submit(), S::addVar(), S::name()};
    // Makes the last comparison mean something: if a text were the same in both languages, a
    // widget that had not changed would pass unnoticed.
    for (int i = 0; i < inEnglish.size(); ++i)
        EXPECT_NE(inChinese.at(i), inEnglish.at(i)) << i;
    EXPECT_EQ(texts(), inChinese);
}

TEST_F(TemplateScreens, AccountSettingsAndDeletion)
{
    WaHomePage *home = openAccount();
    ASSERT_NE(home, nullptr);
    QWidget *pushed = nullptr;
    // Connected before the click, so the page handed over by the signal is caught; the cast below
    // gives null if nothing came or it is another kind of form.
    QObject::connect(home, &WaHomePage::pushed, home, [&](QWidget *w) { pushed = w; });
    named<QToolButton>(home, QStringLiteral("WaHomeSetting"))->click();
    auto *form = qobject_cast<WaAccountForm *>(pushed);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), QStringLiteral("WaAccountMod"));
    EXPECT_NE(qobject_cast<WaAccountMod *>(pushed), nullptr) << "the settings form that masks the credentials";
    ASSERT_TRUE(waitUntil([&] { return form->isVisible(); }));

    // The account screen is destroyed after the deletion, so its end is watched through a
    // QPointer, and home must not be used after the wait.
    const QPointer<WaHomePage> still(home);
    MvTest::answerNextQuestion(home, true);
    named<QToolButton>(home, QStringLiteral("WaHomeDelete"))->click();
    // Both conditions are needed: the old screen is gone and the information page stands in the
    // view.
    ASSERT_TRUE(waitUntil([&] { return !still && view->findChild<WaInfo *>(); })) << "the information page";
    EXPECT_EQ(posts(QStringLiteral("/bus/wa_api/account/del/1")).size(), 1);
}

} // namespace
