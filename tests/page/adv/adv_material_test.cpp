// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_demo_rows.h"
#include "adv_fixture.h"
#include "generated/l10n.h"
#include "kit/chat/media_fetch.h"
#include "kit/form/name_form.h"
#include "kit/list/sys_data_table.h"
#include "kit/list/sys_page.h"
#include "kit/pick/picker_field.h"
#include "kit/toast/overlay_barrier.h"
#include "kit/toast/toast_slot.h"
#include "main/wiring.h"
#include "page/adv/adv_cells.h"
#include "page/adv/adv_files.h"
#include "page/adv/adv_kinds.h"
#include "page/adv/adv_media_open.h"
#include "page/adv/adv_pages.h"
#include "page/adv/adv_segments.h"
#include "page/routes/screen_registry.h"
#include "routes/png_bytes.h"
#include "temp_folder.h"
#include "util/config/tools_paths.h"

#include <QClipboard>
#include <QCoro/QCoroTask>
#include <QCryptographicHash>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

namespace {

class AdvMaterialLists : public AdvPages
{
protected:
    // The base empties adv_chart in its own SetUp, so seeding first would lose the statistics.
    void SetUp() override
    {
        AdvPages::SetUp();
        AdvDemo::seed(server->state());
    }
    // Waits for the rows and for the labels, because the Label column needs both. An empty table
    // would never satisfy the wait, so tests without rows show the page themselves.
    template<typename T>
    AdvMaterialList<T> *openList(AdvKind<T> kind, qint64 sub = 0)
    {
        auto *list = show(new AdvMaterialList<T>(std::move(kind), sub));
        EXPECT_TRUE(waitUntil([&] { return list->list()->model()->rowCount() > 0 && list->labelLoads() > 0; }));
        return list;
    }
    static QString cell(QAbstractItemModel *model, int row, int column) { return model->index(row, column).data().toString(); }
    // An image of the library's store; answers its digest.
    QString storeFile(const QByteArray &png, int id, const QString &name)
    {
        const QString md5 = QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Md5).toHex());
        const QString path = QStringLiteral("1001/%1/%2").arg(md5, name);
        // The bytes and the record are both needed: the record is found by its digest and leads to
        // the bytes by its path.
        server->state().store.objects.insert(path, png);
        server->state().store.files << QJsonObject{{"id", id}, {"uid", 1001}, {"md5", md5}, {"name", name},
                                                   {"path", path}, {"local", false}, {"create_at", 0}, {"did", 0},
                                                   {"dtype", 0}, {"ext", "png"}, {"ftype", 0}, {"size", png.size()},
                                                   {"update_at", 0}, {"public", false}};
        return md5;
    }
    // For bytes that are not stored yet, so that a row can name a picture the library still lacks.
    static QString digest(const QByteArray &bytes)
    {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
    }
};

// One list goes through a refused change, an add and a delete. The steps build on each other: the
// two rows ticked for the refused change are the ones deleted at the end.
TEST_F(AdvMaterialLists, OwnTextsNameTheirLabelsAndAddChangeDelete)
{
    auto *texts = openList(AdvKinds::text());
    QAbstractItemModel *model = texts->list()->model();
    ASSERT_EQ(model->rowCount(), 3); // the sub-account's text is not among them
    // Columns after the tick: ID, Name, Label, Title, Content, Time.
    EXPECT_EQ(cell(model, 0, 3), "Bikes");
    EXPECT_EQ(cell(model, 2, 3), ""); // label 0
    EXPECT_EQ(cell(model, 2, 6), "--");
    EXPECT_EQ(model->index(0, 5).data(AdvCells::LinesRole).toInt(), 2) << "Content takes at most two lines";

    // Change works on exactly one ticked row; none and two are both refused, each with its own
    // toast.
    texts->change(false);
    EXPECT_TRUE(toasted(S::selectOneItem()));
    texts->list()->state().items[0].selected = true;
    texts->list()->state().items[1].selected = true;
    texts->change(false);
    EXPECT_TRUE(toasted(S::c53()));

    // With no record given the editor starts from an empty one, which is why the body below has id
    // 0.
    AdvMaterialEditor *editor = texts->openEditor(std::nullopt, true, false);
    EXPECT_EQ(editor->titleText(), S::advText());
    auto *name = editor->findChild<QLineEdit *>(QStringLiteral("name"));
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, QStringLiteral("New copy"));
    editor->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/adv_text/add").size() == 1; }));
    // Compared byte for byte, so the order of the keys counts, and so do the fields nobody filled
    // in. The uid is that of the signed-in agent.
    EXPECT_EQ(requestsTo("/adv_text/add")[0]->body,
              QByteArray(R"({"id":0,"name":"New copy","create_at":0,"uid":1001,"label":0,"title":"","content":""})"));
    EXPECT_TRUE(toasted(QStringLiteral("success")));
    // The added record's editor goes back to the list: no second Submit can store it twice.
    ASSERT_TRUE(waitUntil([&] { return texts->stack()->depth() == 0; }));
    EXPECT_EQ(requestsTo("/adv_text/add").size(), 1);

    // Delete: the ticked rows go at once, without a question or a reload; the total stays.
    texts->remove();
    // Three rows less the two ticked leave one. The text added above is not among them, as the
    // list has not been loaded again.
    ASSERT_TRUE(waitUntil([&] { return model->rowCount() == 1; }));
    // A reload after the delete would have become the last request in the log.
    EXPECT_EQ(bodyOf(lastRequest()), QJsonObject({{"ids", QJsonArray{1, 2}}}));
    EXPECT_EQ(texts->list()->state().total, 3);
    EXPECT_EQ(texts->list()->state().items[0].name, "Newsletter");
}

TEST_F(AdvMaterialLists, LoadsUnderTheOverlayAndItsPagerHasNoRefresh)
{
    // Holds the answer back long enough for the overlay to be seen; a quick answer could clear it
    // between two looks.
    server->setFault(QStringLiteral("GET /adv_media/list/<page>/<num>"), Standin::Fault::delayed(300ms));
    // Shown directly, because openList() returns only after the rows have come, when the overlay
    // is gone.
    auto *media = show(new AdvMediaListPage(AdvKinds::media()));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<OverlayBarrier *>(ToastSlot::instance().current()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return media->list()->model()->rowCount() == 2; }));
    EXPECT_EQ(ToastSlot::instance().current(), nullptr);
    // isHidden() asks about the button itself; a test on visibility would also pass if only the
    // pager around it were hidden.
    EXPECT_TRUE(media->list()->pager()->refreshButton()->isHidden());
    EXPECT_TRUE(media->list()->pager()->deleteButton()->isHidden());
}

TEST_F(AdvMaterialLists, EditorKeepsTheRecordsLabelAndSendsItsChange)
{
    auto *texts = openList(AdvKinds::text());
    texts->list()->state().items[0].selected = true;
    texts->change(false);
    // change() does not hand the editor back, so it is taken from the top of the page's stack.
    auto *editor = dynamic_cast<AdvMaterialEditor *>(texts->stack()->top());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->titleText(), S::setting());
    // The record holds only the label's id, 7011; its name is known once the editor's lookup has
    // finished.
    ASSERT_TRUE(waitUntil([&] { return editor->lookupsDone() == 1; }));
    ASSERT_TRUE(editor->currentLabel());
    EXPECT_EQ(editor->currentLabel()->name, "Bikes");
    // What is typed stays in the editor's copy until it is sent.
    auto *title = editor->findChild<QLineEdit *>(QStringLiteral("title"));
    // Selected first, so that the typing replaces the old title and is not added to it.
    title->selectAll();
    QTest::keyClicks(title, QStringLiteral("New title"));
    EXPECT_EQ(texts->list()->state().items[0].title, "Ride into spring");
    editor->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("/adv_text/mod").isEmpty(); }));
    const QJsonObject sent = bodyOf(*requestsTo("/adv_text/mod")[0]).toObject();
    EXPECT_EQ(sent.value("id").toInteger(), 1);
    // The label was never touched in the editor, yet it has to go out as 7011; a 0 here would
    // strip the text of its label on a mere change of title.
    EXPECT_EQ(sent.value("label").toInteger(), 7011);
    EXPECT_EQ(sent.value("title").toString(), "New title");
    EXPECT_EQ(table("adv_texts")[0].value("title").toString(), "New title");
}

TEST_F(AdvMaterialLists, ASubAccountsMaterialIsReadOnly)
{
    // The sub-account's id goes into the paths of both loads, the texts and the labels, in place
    // of the agent's own.
    auto *texts = openList(AdvKinds::text(), 1002);
    EXPECT_EQ(texts->list()->model()->rowCount(), 1);
    EXPECT_FALSE(requestsTo("/adv_text/list/1002/1/1000").isEmpty());
    EXPECT_FALSE(requestsTo("/adv_label/list/1002/1/1000").isEmpty());
    ASSERT_EQ(texts->list()->actionButtons().size(), 2); // View, Refresh
    texts->list()->state().items[0].selected = true;
    // The same call as for a change, but with true it opens the editor for viewing only.
    texts->change(true);
    auto *editor = dynamic_cast<AdvMaterialEditor *>(texts->stack()->top());
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->submitButton()->isVisible());
    // Hiding the button is not enough: submit() called directly must send nothing either.
    editor->submit();
    EXPECT_TRUE(requestsTo("/adv_text/mod").isEmpty());

    // Another company's material is refused by the back-end.
    auto *other = show(new AdvTextListPage(AdvKinds::text(), 12));
    // openList() would insist on rows, and here none may come; a toast is the sign that the answer
    // has arrived.
    EXPECT_TRUE(waitUntil([&] { return !toasts.texts.isEmpty(); }));
    EXPECT_EQ(other->list()->model()->rowCount(), 0);
}

TEST_F(AdvMaterialLists, MediaEditorSwitchesKindAndKeepsTheFile)
{
    auto *media = openList(AdvKinds::media());
    EXPECT_EQ(cell(media->list()->model(), 0, 4), S::image());
    EXPECT_EQ(cell(media->list()->model(), 1, 4), S::video());
    EXPECT_EQ(cell(media->list()->model(), 1, 5), S::open());
    // The second demo row, a video, so the editor has to start on the other kind than a new record
    // does.
    AdvMaterialEditor *editor = media->openEditor(media->list()->state().items[1], false, false);
    EXPECT_FALSE(editor->image());
    EXPECT_EQ(editor->fileTypes(), "mp4,avi,mov");
    // The kind is a row of two segments, "image" first.
    auto *kind = editor->findChild<AdvSegments *>(QStringLiteral("segments"));
    ASSERT_NE(kind, nullptr);
    // Segment "0" stands for is_png true and "1" for false, the reverse of what the digits
    // suggest.
    EXPECT_EQ(kind->button("0")->text(), S::image());
    EXPECT_TRUE(kind->button("1")->isChecked());
    // It is an input as the others are: at the captions' edge under the name, 400 wide, its two
    // segments sharing the width.
    QWidget *form = editor->form().widget;
    auto *name = editor->findChild<QLineEdit *>(QStringLiteral("name"));
    ASSERT_NE(name, nullptr);
    // Positions mean nothing before the form is laid out, so the name field must first have moved
    // off the left edge.
    ASSERT_TRUE(waitUntil([&] { return editor->isVisible() && name->mapTo(form, QPoint()).x() > 0; }));
    EXPECT_EQ(kind->mapTo(form, QPoint()).x(), name->mapTo(form, QPoint()).x());
    EXPECT_EQ(kind->width(), 400);
    // One pixel is allowed for rounding between the halves, and up to 4 of the 400 may go to what
    // is not segment.
    EXPECT_NEAR(kind->button("0")->width(), kind->button("1")->width(), 1);
    EXPECT_GE(kind->button("0")->width() + kind->button("1")->width(), 396);
    kind->button("0")->click();
    EXPECT_TRUE(editor->image());
    EXPECT_EQ(editor->fileTypes(), "png,jpg,jpeg");
    // Written into the form's state, the same values that record() reads back below.
    editor->form().state->setValue(QStringLiteral("md5"), QStringLiteral("abc"));
    kind->button("1")->click();
    EXPECT_EQ(editor->record().value("md5").toString(), "abc"); // switching the kind keeps the file
    EXPECT_FALSE(editor->record().value("is_png").toBool());
}

// The file field of an open editor names the kind chosen in it in the language switched to; the
// choice stays.
TEST_F(AdvMaterialLists, MediaEditorsFileFieldFollowsALanguageSwitch)
{
    // The language belongs to the whole process. The guard sets it back even when an ASSERT leaves
    // the test early, so the tests after this one still start in English.
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    auto *media = openList(AdvKinds::media());
    AdvMaterialEditor *editor = media->openEditor(media->list()->state().items[1], false, false);
    auto *kind = editor->findChild<AdvSegments *>(QStringLiteral("segments"));
    ASSERT_NE(kind, nullptr);
    // The record is a video; choosing image replaces the file field, and the language switch below
    // must not bring the record's own kind back.
    kind->button("0")->click();
    // Until the old field is gone two children have the same name, and findChild() could answer
    // either.
    ASSERT_TRUE(waitUntil([&] { return editor->findChildren<PickerField *>(QStringLiteral("fileField")).size() == 1; }))
        << "the field of the earlier kind is gone";
    for (const char *lang : {"zh", "en"}) {
        SCOPED_TRACE(lang);
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        // Lets the events queued by the switch run before the tooltip is read. The field is looked
        // up again in each pass, since it may have been built anew.
        QCoreApplication::processEvents();
        auto *field = editor->findChild<PickerField *>(QStringLiteral("fileField"));
        ASSERT_NE(field, nullptr);
        // S::image() gives the word in the language just loaded, so one line checks both
        // languages.
        EXPECT_EQ(field->addButton()->toolTip(), S::image());
        EXPECT_TRUE(editor->image());
    }
}

TEST_F(AdvMaterialLists, FileControlShowsTheRecordsFileAsIdAndName)
{
    const QString md5 = QStringLiteral("0cc175b9c0f1b6a831c399e269772661");
    // A file record alone, with no bytes under its path: the control shows the id and the name and
    // needs no content.
    server->state().store.files << QJsonObject{
        {"id", 991},      {"uid", 1001},     {"md5", md5},  {"name", "banner.png"}, {"path", "1001/" + md5 + "/banner.png"},
        {"local", false}, {"create_at", 0}, {"did", 0},    {"dtype", 0},           {"ext", "png"},
        {"ftype", 0},     {"size", 7},       {"update_at", 0}, {"public", false}};
    // Set before the list opens, as the editor works on the row the list has loaded.
    table("adv_media")[0]["md5"] = md5;
    auto *media = openList(AdvKinds::media());
    AdvMaterialEditor *editor = media->openEditor(media->list()->state().items[0], false, false);
    ASSERT_TRUE(waitUntil([&] { return editor->currentFile().has_value(); }));
    // The field may follow later than the file itself, hence a wait of its own. Its chip joins the
    // id and the name with a hyphen.
    ASSERT_TRUE(waitUntil([&] {
        auto *field = editor->findChild<PickerField *>(QStringLiteral("fileField"));
        return field && field->chips() == QStringList{"991-banner.png"};
    }));
}

TEST_F(AdvMaterialLists, AudienceEditorReadsTheAgesAsTypedAndTheGenderFromItsSegments)
{
    // No audiences are needed, only the editor, so the page is shown directly and just the labels
    // are awaited.
    table("adv_targets") = {};
    auto *targets = show(new AdvTargetListPage(AdvKinds::target()));
    ASSERT_TRUE(waitUntil([&] { return targets->labelLoads() > 0; }));
    // Typing over the selection replaces the old value. An empty text types nothing and would
    // leave it there, so Backspace removes it.
    const auto typeInto = [](QLineEdit *field, const QString &text) {
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    };
    // A null leaves the field as it opened, while "" clears it. Untouched ages go out as 18 and
    // 50. "2x" and "20.5" are no whole numbers and become 0, not 2 or 20, whereas " 44 " is read
    // as 44 despite its spaces. 60 and 30 go out in that order: the editor does not swap them.
    const struct
    {
        const char *low;
        const char *high;
        int sexSegment; // -1: untouched
        const char *sent;
    } cases[] = {
        {nullptr, nullptr, -1, R"("sex":0,"age_min":18,"age_max":50)"},
        {"60", "30", 2, R"("sex":2,"age_min":60,"age_max":30)"},
        {"2x", "", 1, R"("sex":1,"age_min":0,"age_max":0)"},
        {"20.5", " 44 ", -1, R"("sex":0,"age_min":0,"age_max":44)"},
    };
    // The log keeps the requests of earlier passes. Pass 0 waits for one request and reads index
    // 0, pass 1 waits for two and reads index 1.
    int sent = 0;
    for (const auto &c : cases) {
        AdvMaterialEditor *editor = targets->openEditor(std::nullopt, true, false);
        auto *low = editor->findChild<QLineEdit *>(QStringLiteral("age_min_input"));
        auto *high = editor->findChild<QLineEdit *>(QStringLiteral("age_max_input"));
        ASSERT_TRUE(low && high);
        // Checked in each pass, so that ages typed into an earlier editor cannot linger in a new
        // one.
        EXPECT_EQ(low->text(), "18");
        EXPECT_EQ(high->text(), "50");
        // The mask leaves only the horizontal part, so the vertical alignment may be anything.
        EXPECT_EQ(low->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_EQ(low->y(), high->y()) << "side by side";
        if (c.low)
            typeInto(low, QString::fromUtf8(c.low));
        if (c.high)
            typeInto(high, QString::fromUtf8(c.high));
        if (c.sexSegment >= 0)
            editor->findChild<AdvSegments *>(QStringLiteral("segments"))->button(QString::number(c.sexSegment))->click();
        editor->submitButton()->click();
        ASSERT_TRUE(waitUntil([&] { return int(requestsTo("/adv_target/add").size()) == sent + 1; }));
        EXPECT_TRUE(requestsTo("/adv_target/add")[sent]->body.contains(c.sent))
            << c.sent << " in " << requestsTo("/adv_target/add")[sent]->body.constData();
        ++sent;
        // The stored record's editor leaves the stack; the next pass then opens its own on an
        // empty one.
        ASSERT_TRUE(waitUntil([&] { return targets->stack()->depth() == 0; }));
    }
}

// Every input of an editor starts at the captions' edge and keeps its 400, in a language whose
// captions are short as in one whose longest caption is wide, and after a switch between them.
TEST_F(AdvMaterialLists, EditorInputsStandInOneColumnInEveryLanguage)
{
    table("adv_targets") = {};
    auto *targets = show(new AdvTargetListPage(AdvKinds::target()));
    ASSERT_TRUE(waitUntil([&] { return targets->labelLoads() > 0; }));
    AdvMaterialEditor *editor = targets->openEditor(std::nullopt, true, false);
    QWidget *form = editor->form().widget;
    const QStringList texts = {QStringLiteral("name"), QStringLiteral("country"), QStringLiteral("nolike"),
                               QStringLiteral("person_count")};
    // An ASSERT in here returns from the lambda only, so the checks for the other languages still
    // run.
    const auto check = [&](const char *lang) {
        auto *segments = editor->findChild<AdvSegments *>(QStringLiteral("segments"));
        auto *low = editor->findChild<QLineEdit *>(QStringLiteral("age_min_input"));
        ASSERT_TRUE(segments && low);
        auto *caption = editor->findChild<QLabel *>(QStringLiteral("nolike_caption"));
        ASSERT_NE(caption, nullptr);
        // Laid out: the inputs stand right of the widest caption.
        ASSERT_TRUE(waitUntil([&] {
            // After a switch the old layout stays for a while. The caption having reached the
            // width its new text asks for shows that the measuring below is done on the new one.
            return editor->isVisible() && caption->width() == caption->sizeHint().width()
                && segments->mapTo(form, QPoint()).x() > caption->mapTo(form, QPoint()).x() + caption->width();
        })) << lang;
        // The segments' left edge is the measure for all the others, as the column's place differs
        // between languages.
        const int edge = segments->mapTo(form, QPoint()).x();
        EXPECT_EQ(low->mapTo(form, QPoint()).x(), edge) << lang;
        for (const QString &id : texts) {
            auto *input = editor->findChild<QLineEdit *>(id);
            ASSERT_NE(input, nullptr) << qPrintable(id);
            EXPECT_EQ(input->mapTo(form, QPoint()).x(), edge) << lang << " " << qPrintable(id);
            EXPECT_EQ(input->width(), 400) << lang << " " << qPrintable(id);
        }
    };
    check("en");
    S::load(S::localeForLang(QStringLiteral("zh_CN")));
    check("zh_CN");
    // Going back checks that the column also moves the other way, and leaves the process in
    // English for the tests that follow.
    S::load(S::localeForLang(QStringLiteral("en")));
    check("en again");
}

TEST_F(AdvMaterialLists, AudiencesWhatsAppMaterialAndLabelsAreRowsOfThePattern)
{
    // One row with the values the cells have to put into words: label 7012 as its name, sex 2 as
    // the word for a woman, and the two ages joined in a single cell.
    table("adv_targets") = {{{"id", 1}, {"uid", 1001}, {"name", "Riders"}, {"label", 7012}, {"sex", 2}, {"age_min", 20}, {"age_max", 40}}};
    auto *targets = openList(AdvKinds::target());
    QAbstractItemModel *model = targets->list()->model();
    EXPECT_EQ(cell(model, 0, 3), "Helmets");
    EXPECT_EQ(cell(model, 0, 7), S::woman());
    EXPECT_EQ(cell(model, 0, 8), "20 - 40");

    // A record without is_png is an image; phone numbers keep their line breaks.
    table("adv_ws") = {{{"id", 1}, {"uid", 1001}, {"name", "Blast"}, {"numbers", "1\n2"}}};
    auto *ws = openList(AdvKinds::ws());
    EXPECT_EQ(cell(ws->list()->model(), 0, 4), S::image());
    AdvMaterialEditor *editor = ws->openEditor(std::nullopt, true, false);
    // A new record starts as an image too, and the body below spells it out as is_png true
    // although nobody chose it.
    EXPECT_TRUE(editor->image());
    editor->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("/adv_ws/add").isEmpty(); }));
    EXPECT_EQ(requestsTo("/adv_ws/add")[0]->body,
              QByteArray(R"({"id":0,"name":"","create_at":0,"uid":1001,"label":0,"is_png":true,"md5":"","link":"","numbers":"","text":""})"));

}

TEST_F(AdvMaterialLists, LabelsAreEditedInTheLabelEditorOfThePicker)
{
    // Done before the first editor opens, since the label editor is a screen of its own and not an
    // AdvMaterialEditor.
    Wiring::registerScreens(ScreenRegistry::instance());
    auto *labels = show(new AdvLabelListPage(AdvKinds::label()));
    ASSERT_TRUE(waitUntil([&] { return labels->list()->model()->rowCount() == 2; }));
    // Null is the expected answer, not a failure: the editor opened is a NameForm, which this
    // return type cannot carry, so it is taken from the stack.
    EXPECT_EQ(labels->openEditor(std::nullopt, true, false), nullptr);
    auto *editor = dynamic_cast<NameForm *>(labels->stack()->top());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), "AdvLabelChangePage");
    // The name with its tag mark in front and "Label" after it.
    EXPECT_EQ(editor->nameField()->width(), 400);
    EXPECT_FALSE(editor->nameField()->actions().isEmpty());
    EXPECT_EQ(editor->findChild<QLabel *>(QStringLiteral("NameKind"))->text(), S::label());
    // An empty name is refused with a warning and nothing goes out.
    editor->submitButton()->click();
    EXPECT_TRUE(toasted(S::b54()));
    EXPECT_TRUE(requestsTo("/adv_label/add").isEmpty());
    // The refused form stays open with its field, so the same editor can be filled in and
    // submitted again.
    QTest::keyClicks(editor->nameField(), QStringLiteral("Tyres"));
    editor->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("/adv_label/add").isEmpty(); }));
    EXPECT_EQ(requestsTo("/adv_label/add")[0]->body, QByteArray(R"({"id":0,"name":"Tyres","create_at":0,"uid":1001})"));

    // Change: the ticked label, sent with its id.
    labels->stack()->pop();
    // The first editor has been popped, so the top of the stack below is the one that change()
    // opens.
    labels->list()->state().items[1].selected = true;
    labels->change(false);
    auto *change = dynamic_cast<NameForm *>(labels->stack()->top());
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->nameField()->text(), labels->list()->state().items[1].name);
    change->nameField()->setText(QStringLiteral("Renamed"));
    change->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("/adv_label/mod").isEmpty(); }));
    const QJsonObject mod = bodyOf(*requestsTo("/adv_label/mod")[0]).toObject();
    EXPECT_EQ(mod.value("id").toInteger(), labels->list()->state().items[1].id);
    EXPECT_EQ(mod.value("name").toString(), "Renamed");
}

TEST_F(AdvMaterialLists, ACaseCellOpensOnATapBesideItsPicture)
{
    const QByteArray png = Standin::rgbPng(160, 100, [](int x, int y) { return Standin::Rgb{230, quint8(x + y), 90}; });
    const QString md5 = storeFile(png, 980, QStringLiteral("case1.png"));
    // A picture the library does not hold yet: its cell offers the download button.
    const QByteArray late = Standin::rgbPng(90, 60, [](int x, int y) { return Standin::Rgb{20, quint8(x), quint8(y)}; });
    const QString lateMd5 = digest(late);
    // One row for each case of the cell: a picture the library has, no digest at all, and a digest
    // the library does not know.
    table("adv_ins") = {{{"id", 1}, {"md5", md5}, {"create_at", 1767225600}, {"uid", 1001}},
                        {{"id", 2}, {"md5", ""}, {"create_at", 0}, {"uid", 1001}},
                        {{"id", 3}, {"md5", lateMd5}, {"create_at", 0}, {"uid", 1001}}};
    auto *cases = show(new AdvInsListPage(AdvKinds::ins()));
    ASSERT_TRUE(waitUntil([&] { return cases->list()->model()->rowCount() == 3; }));
    QTableView *view = cases->list()->table()->view();
    const int fileColumn = 2; // after the tick and "ID"
    const auto cellAt = [&](int row) { return view->model()->index(row, fileColumn); };
    const auto shownAt = [&](int row) { return cellAt(row).data(SysTableModel::PictureRole); };
    // A cell without a picture would give a default CellPicture here and look like a state of its
    // own, so row 1 is checked with isValid() and not with this.
    const auto stateAt = [&](int row) { return shownAt(row).value<CellPicture>().state; };
    // visualRect() answers in the viewport's coordinates, so the click has to go to the viewport
    // and not to the table.
    const auto tap = [&](QPoint at) { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at); };
    ASSERT_TRUE(shownAt(0).canConvert<CellPicture>());
    EXPECT_FALSE(shownAt(1).isValid()) << "no picture: the cell's Open alone";
    EXPECT_EQ(cellAt(1).data().toString(), S::open());
    ASSERT_TRUE(waitUntil([&] { return stateAt(0) == CellPicture::State::Shown; }));
    // The source is 160 by 100, too tall for the row, so it must have been scaled down; at 72 high
    // it would be about 115 wide.
    const CellPicture picture = shownAt(0).value<CellPicture>();
    EXPECT_LE(picture.pixmap.width(), 180);
    EXPECT_LE(picture.pixmap.height(), 72) << "the whole picture fits the 80-high row";

    // On the picture: its cached copy opens with the system; nothing is saved elsewhere.
    const QRect cell = view->visualRect(cellAt(0));
    tap(cell.center());
    ASSERT_EQ(opened.size(), 1);
    // The picture was already fetched for the cell, so a tap on it needs no second download and no
    // saved copy.
    EXPECT_EQ(opened[0], ChatMedia::cached(QStringLiteral("static"), md5));
    EXPECT_TRUE(shown.isEmpty());

    // Beside the picture: the file is fetched into the cache's wlog folder and shown there.
    tap(QPoint(cell.left() + 4, cell.center().y()));
    // Saved under the name the library has for the file, not under its digest.
    const QString target = QDir(Tools::cachePath()).filePath(QStringLiteral("wlog/case1.png"));
    ASSERT_TRUE(waitUntil([&] { return shown.contains(target); }));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The whole file as stored, not the scaled picture the cell shows.
    EXPECT_EQ(saved.readAll(), png);
    EXPECT_FALSE(cases->list()->state().items[0].selected) << "the tap opens, it does not tick";

    // The download button fetches a picture again once the library has it; the tap ticks nothing.
    ASSERT_TRUE(waitUntil([&] { return stateAt(2) == CellPicture::State::Failed; }));
    // Stored only after the cell has failed: a picture found at the first load would never offer
    // the button.
    storeFile(late, 981, QStringLiteral("case3.png"));
    tap(view->visualRect(cellAt(2)).center());
    ASSERT_TRUE(waitUntil([&] { return stateAt(2) == CellPicture::State::Shown; }));
    EXPECT_FALSE(cases->list()->state().items[2].selected);
    // Still the one file from the first tap, so the download button is not taken for a tap on the
    // picture.
    EXPECT_EQ(opened.size(), 1);
}

// The case wall: two tiles a row, each the picture at the tile's width; a tap on a picture opens
// its cached copy, the download button of one the library lacked fetches it once it is there.
TEST_F(AdvMaterialLists, TheCaseWallPaintsTwoPicturesARow)
{
    // Three sizes for three cases: 900 wide is more than a tile, 60 is less, and the third picture
    // is not in the library when the wall loads.
    const QByteArray wide = Standin::rgbPng(900, 300, [](int x, int y) { return Standin::Rgb{quint8(x), quint8(y), 90}; });
    const QByteArray small = Standin::rgbPng(60, 40, [](int x, int) { return Standin::Rgb{10, quint8(x), 200}; });
    const QByteArray late = Standin::rgbPng(80, 80, [](int, int y) { return Standin::Rgb{200, 20, quint8(y)}; });
    const QString wideMd5 = storeFile(wide, 990, QStringLiteral("wide.png"));
    const QString smallMd5 = storeFile(small, 991, QStringLiteral("small.png"));
    // The wall has a list of its own in the state, apart from the adv_ins table, and its entries
    // need no more than a digest.
    server->state().advins = {QJsonObject{{"md5", wideMd5}}, QJsonObject{{"md5", smallMd5}},
                              QJsonObject{{"md5", digest(late)}}};
    auto *cases = show(new AdvInsPage);
    // A fixed size to start from, so that the narrower one at the end is sure to shrink the tiles.
    cases->resize(1000, 700);
    ASSERT_TRUE(waitUntil([&] { return cases->keys().size() == 3; }));
    QListView *wall = cases->wall();
    const auto stateOf = [&](int row) { return cases->pictures()->picture(cases->keys().at(row)).state; };
    ASSERT_TRUE(waitUntil([&] {
        return stateOf(0) == CellPicture::State::Shown && stateOf(1) == CellPicture::State::Shown
               && stateOf(2) == CellPicture::State::Failed;
    }));
    // Read from the page and not written as a number, since the viewport's width depends on the
    // style and its scroll bar.
    const int tile = cases->pictures()->fit().width();
    EXPECT_LE(tile, wall->viewport()->width() / 2 - 4);
    EXPECT_EQ(cases->pictures()->picture(wideMd5).pixmap.width(), tile) << "a wide picture takes the tile's width";
    EXPECT_EQ(cases->pictures()->picture(smallMd5).pixmap.width(), 60) << "a small one keeps its own";
    ASSERT_TRUE(waitUntil([&] {
        const QRect first = wall->visualRect(wall->model()->index(0, 0));
        const QRect second = wall->visualRect(wall->model()->index(1, 0));
        const QRect third = wall->visualRect(wall->model()->index(2, 0));
        // QRect::right() is the last pixel inside, hence the extra 1: a tile from 0 that is 480
        // wide ends at 479, and with the next at 484 the gap is 484 - 479 - 1 = 4.
        return first.top() == second.top() && second.left() - first.right() - 1 == 4 && third.top() > first.bottom()
               && third.left() == first.left();
    })) << "two a row, 4 apart";

    // The small picture opens; a tap beside it in its tile does nothing.
    const QRect smallTile = wall->visualRect(wall->model()->index(1, 0));
    // The picture sits at its tile's top left and is 60 by 40, so (10, 10) hits it while (100, 10)
    // is in the tile but beside the picture.
    QTest::mouseClick(wall->viewport(), Qt::LeftButton, {}, smallTile.topLeft() + QPoint(10, 10));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], ChatMedia::cached(QStringLiteral("static"), smallMd5));
    QTest::mouseClick(wall->viewport(), Qt::LeftButton, {}, smallTile.topLeft() + QPoint(100, 10));
    EXPECT_EQ(opened.size(), 1);

    // Stored after the tile has failed, so that only the tap can bring the picture in.
    storeFile(late, 992, QStringLiteral("late.png"));
    const QRect lateTile = wall->visualRect(wall->model()->index(2, 0));
    const CellPicture missing = cases->pictures()->picture(digest(late));
    // A failed picture has no pixmap, so its box gives the area it takes up, and the button is hit
    // at the centre of that.
    QTest::mouseClick(wall->viewport(), Qt::LeftButton, {}, QRect(lateTile.topLeft(), missing.box).center());
    ASSERT_TRUE(waitUntil([&] { return stateOf(2) == CellPicture::State::Shown; }));

    // A narrower screen, once resized, fits the pictures to its narrower tiles.
    cases->resize(700, 700);
    // Both have to follow the resize, the width to fit and the wide picture scaled to it; the
    // small picture only has to stay shown.
    ASSERT_TRUE(waitUntil([&] {
        const int narrower = cases->pictures()->fit().width();
        return narrower < tile && cases->pictures()->picture(wideMd5).pixmap.width() == narrower;
    }));
    EXPECT_EQ(stateOf(1), CellPicture::State::Shown);
}

class AdvOpenFlows : public AdvPages
{
protected:
    // Holds both the local file and the downloads, so nothing is written to the application's own
    // cache.
    MvTest::TempFolder folder;
};

TEST_F(AdvOpenFlows, LocalMissingAndCloudFiles)
{
    QWidget &screenWidget = *show(new QWidget);
    // A local copy on this computer: its folder is shown, nothing is fetched.
    const QString here = folder.file("here.png");
    // Written and closed first, because the outcome depends on the file being there.
    QFile f(here);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("png");
    f.close();
    // `local` marks a file kept on a computer and not in the library, and `save` is its path
    // there.
    FileModel local;
    local.local = true;
    local.save = here;
    EXPECT_EQ(run(AdvMediaOpen::download(&screenWidget, local, folder.path())), AdvMediaOpen::Outcome::ShownLocal);
    // The exact list, so the file is shown once and nothing beside it.
    EXPECT_EQ(shown, QStringList{here});

    // A local file of another computer: its path goes to the clipboard with the notice.
    local.save = QStringLiteral("/elsewhere/missing.png");
    // The same record with only the path changed: whether the file exists there decides between
    // the two outcomes.
    EXPECT_EQ(run(AdvMediaOpen::download(&screenWidget, local, folder.path())), AdvMediaOpen::Outcome::LocalMissing);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "/elsewhere/missing.png");
    EXPECT_TRUE(toasted(S::localnofound()));

    // A cloud file whose stored name climbs out of the folder is saved inside it, under its own name.
    const QString md5 = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
    server->state().store.files << QJsonObject{
        {"id", 990},         {"uid", 1001}, {"md5", md5},   {"name", "../../evil.png"}, {"path", "1001/" + md5 + "/evil.png"},
        {"local", false},    {"create_at", 0}, {"did", 0}, {"dtype", 0},               {"ext", "png"},
        {"ftype", 0},        {"size", 7},   {"update_at", 0}, {"public", false}};
    // The bytes are found under the record's path, while its name is what decides where the copy
    // is saved; here the two differ on purpose of the check.
    server->state().store.objects.insert("1001/" + md5 + "/evil.png", QByteArrayLiteral("PNGDATA"));
    const QString downloads = folder.file("cache");
    // open() starts from a digest and finds the record itself, unlike download(), which is given
    // one.
    EXPECT_EQ(run(AdvMediaOpen::open(&screenWidget, md5, downloads)), AdvMediaOpen::Outcome::Downloaded);
    const QString target = QDir(downloads).filePath("evil.png");
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "PNGDATA");
    // The list still holds the local file from the first step, so the newest entry is the one to
    // look at.
    EXPECT_EQ(shown.last(), target);
    // Nothing may appear one level above the download folder.
    EXPECT_FALSE(QFileInfo::exists(folder.file("evil.png")));

    // No file of that digest: nothing is downloaded.
    EXPECT_EQ(run(AdvMediaOpen::open(&screenWidget, QStringLiteral("0000"), downloads)), AdvMediaOpen::Outcome::NoFile);
}

TEST(AdvCellLines, LongTextsEndInAnEllipsisOnTheirLastLine)
{
    const QFont font;
    const QFontMetrics metrics(font);
    // Measured in the font at hand, so the texts break in much the same way whatever font the
    // machine has.
    const int width = metrics.horizontalAdvance(QStringLiteral("a fairly long line")); // about three words
    const QString longText = QStringLiteral("one two three four five six seven eight nine ten eleven twelve");
    // shownLines is looked at only where the text is cut, so it is 0 in the other rows. The fourth
    // text shows that its own breaks count: two lines are allowed, so the third goes and the
    // ellipsis ends the second.
    const struct
    {
        QString text;
        int lines;
        int shownLines;
        bool cut;
    } cases[] = {
        {QStringLiteral("short"), 2, 0, false},
        {longText, 2, 2, true},
        {longText, 1, 1, true},
        {QStringLiteral("first\nsecond\nthird line that goes on and on and on"), 2, 2, true},
        {QStringLiteral("first\nsecond"), 2, 0, false},
    };
    for (const auto &c : cases) {
        const QString shown = AdvCells::fitLines(c.text, font, width, c.lines);
        EXPECT_EQ(shown.endsWith(QChar(0x2026)), c.cut) << qPrintable(shown);
        if (!c.cut) {
            EXPECT_EQ(shown, c.text); // what fits is shown as it is
            continue;
        }
        // A cut text comes back with Unicode line separators between its lines, not with the
        // newlines it came with.
        const QStringList lines = shown.split(QChar::LineSeparator);
        EXPECT_EQ(lines.size(), c.shownLines) << qPrintable(shown);
        // The ellipsis counts as part of its line, so room for it has to be made within the width.
        for (const QString &line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), width) << qPrintable(line);
    }
}

TEST(AdvDownloadNames, StayInsideTheFolder)
{
    const struct
    {
        const char *stored;
        const char *expected; // "" : refused
    } cases[] = {
        {"photo.png", "/f/photo.png"}, {"../up.png", "/f/up.png"}, {"a/b/../c.png", "/f/c.png"},
        {"..\\..\\win.png", "/f/win.png"}, {"..", ""}, {"", ""}, {"/", ""}, {"name.", "/f/name"}, {"we<i>rd.png", "/f/we_i_rd.png"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AdvMediaOpen::targetIn(QStringLiteral("/f"), QString::fromUtf8(c.stored)), QString::fromUtf8(c.expected))
            << c.stored;
}

// "Open" shows the downloaded file selected in its folder: the call the desktop's file manager
// answers names the file by its absolute file address.
TEST(AdvDownloadNames, TheFileManagerIsAskedToSelectTheFile)
{
    // Only builds the message and sends nothing, so no file manager or session bus has to be
    // running.
    const QDBusMessage call = AdvFiles::showItemsCall(QStringLiteral("/tmp/ad cases/../wlog/a b#1.png"));
    EXPECT_EQ(call.service(), "org.freedesktop.FileManager1");
    EXPECT_EQ(call.path(), "/org/freedesktop/FileManager1");
    EXPECT_EQ(call.interface(), "org.freedesktop.FileManager1");
    EXPECT_EQ(call.member(), "ShowItems");
    // ShowItems takes a list of addresses and a startup id, so a single file still goes in as a
    // list of one.
    ASSERT_EQ(call.arguments().size(), 2);
    // The path is tidied before it is encoded: "ad cases/.." cancels out, which leaves /tmp/wlog.
    // The space becomes %20 and the # becomes %23, as a bare # would start a fragment and cut the
    // name short.
    EXPECT_EQ(call.arguments().at(0).toStringList(), QStringList{"file:///tmp/wlog/a%20b%231.png"});
    EXPECT_EQ(call.arguments().at(1).toString(), QString());
}

} // namespace
