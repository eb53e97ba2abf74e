// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_demo_rows.h"
#include "adv_fixture.h"

#include "generated/l10n.h"
#include "kit/list/sys_data_table.h"
#include "page/adv/adv_kinds.h"
#include "page/adv/adv_media_open.h"
#include "temp_folder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <QCoro/QCoroTask>

namespace {

class AdvMaterialLists : public AdvPages
{
protected:
    void SetUp() override
    {
        AdvPages::SetUp();
        AdvDemo::seed(server->state());
    }
    template<typename T>
    AdvMaterialList<T> *openList(AdvKind<T> kind, qint64 sub = 0)
    {
        auto *list = show(new AdvMaterialList<T>(std::move(kind), sub));
        EXPECT_TRUE(waitUntil([&] { return list->list()->model()->rowCount() > 0 && list->labelLoads() > 0; }));
        return list;
    }
    static QString cell(QAbstractItemModel *model, int row, int column) { return model->index(row, column).data().toString(); }
};

TEST_F(AdvMaterialLists, OwnTextsNameTheirLabelsAndAddChangeDelete)
{
    auto *texts = openList(AdvKinds::text());
    QAbstractItemModel *model = texts->list()->model();
    ASSERT_EQ(model->rowCount(), 3); // the sub-account's text is not among them
    // Columns after the tick: ID, Name, Label, Title, Content, Time.
    EXPECT_EQ(cell(model, 0, 3), "Bikes");
    EXPECT_EQ(cell(model, 2, 3), ""); // label 0
    EXPECT_EQ(cell(model, 2, 6), "--");

    texts->change(false);
    EXPECT_TRUE(toasted(S::selectOneItem()));
    texts->list()->state().items[0].selected = true;
    texts->list()->state().items[1].selected = true;
    texts->change(false);
    EXPECT_TRUE(toasted(S::c53()));

    AdvMaterialEditor *editor = texts->openEditor(std::nullopt, true, false);
    EXPECT_EQ(editor->titleText(), S::advText());
    auto *name = editor->findChild<QLineEdit *>(QStringLiteral("name"));
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, QStringLiteral("New copy"));
    editor->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/adv_text/add").size() == 1; }));
    EXPECT_EQ(requestsTo("/adv_text/add")[0]->body,
              QByteArray(R"({"id":0,"name":"New copy","create_at":0,"uid":1001,"label":0,"title":"","content":""})"));
    EXPECT_TRUE(toasted(QStringLiteral("success")));
    // The added record's editor goes back to the list: no second Submit can store it twice.
    ASSERT_TRUE(waitUntil([&] { return texts->stack()->depth() == 0; }));
    EXPECT_EQ(requestsTo("/adv_text/add").size(), 1);

    // Delete: the ticked rows go at once, without a question or a reload; the total stays.
    texts->remove();
    ASSERT_TRUE(waitUntil([&] { return model->rowCount() == 1; }));
    EXPECT_EQ(bodyOf(lastRequest()), QJsonObject({{"ids", QJsonArray{1, 2}}}));
    EXPECT_EQ(texts->list()->state().total, 3);
    EXPECT_EQ(texts->list()->state().items[0].name, "Newsletter");
}

TEST_F(AdvMaterialLists, EditorKeepsTheRecordsLabelAndSendsItsChange)
{
    auto *texts = openList(AdvKinds::text());
    texts->list()->state().items[0].selected = true;
    texts->change(false);
    auto *editor = dynamic_cast<AdvMaterialEditor *>(texts->stack()->top());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->titleText(), S::setting());
    ASSERT_TRUE(waitUntil([&] { return editor->lookupsDone() == 1; }));
    ASSERT_TRUE(editor->currentLabel());
    EXPECT_EQ(editor->currentLabel()->name, "Bikes");
    // What is typed stays in the editor's copy until it is sent.
    auto *title = editor->findChild<QLineEdit *>(QStringLiteral("title"));
    title->selectAll();
    QTest::keyClicks(title, QStringLiteral("New title"));
    EXPECT_EQ(texts->list()->state().items[0].title, "Ride into spring");
    editor->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("/adv_text/mod").isEmpty(); }));
    const QJsonObject sent = bodyOf(*requestsTo("/adv_text/mod")[0]).toObject();
    EXPECT_EQ(sent.value("id").toInteger(), 1);
    EXPECT_EQ(sent.value("label").toInteger(), 7011);
    EXPECT_EQ(sent.value("title").toString(), "New title");
    EXPECT_EQ(table("adv_texts")[0].value("title").toString(), "New title");
}

TEST_F(AdvMaterialLists, ASubAccountsMaterialIsReadOnly)
{
    auto *texts = openList(AdvKinds::text(), 1002);
    EXPECT_EQ(texts->list()->model()->rowCount(), 1);
    EXPECT_FALSE(requestsTo("/adv_text/list/1002/1/1000").isEmpty());
    EXPECT_FALSE(requestsTo("/adv_label/list/1002/1/1000").isEmpty());
    ASSERT_EQ(texts->list()->actionButtons().size(), 2); // View, Refresh
    texts->list()->state().items[0].selected = true;
    texts->change(true);
    auto *editor = dynamic_cast<AdvMaterialEditor *>(texts->stack()->top());
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->submitButton()->isVisible());
    editor->submit();
    EXPECT_TRUE(requestsTo("/adv_text/mod").isEmpty());

    // Another company's material is refused by the back-end.
    auto *other = show(new AdvTextListPage(AdvKinds::text(), 12));
    EXPECT_TRUE(waitUntil([&] { return !toasts.texts.isEmpty(); }));
    EXPECT_EQ(other->list()->model()->rowCount(), 0);
}

TEST_F(AdvMaterialLists, MediaEditorSwitchesKindAndKeepsTheFile)
{
    auto *media = openList(AdvKinds::media());
    EXPECT_EQ(cell(media->list()->model(), 0, 4), S::image());
    EXPECT_EQ(cell(media->list()->model(), 1, 4), S::video());
    EXPECT_EQ(cell(media->list()->model(), 1, 5), S::open());
    AdvMaterialEditor *editor = media->openEditor(media->list()->state().items[1], false, false);
    EXPECT_FALSE(editor->image());
    EXPECT_EQ(editor->fileTypes(), "mp4,avi,mov");
    editor->form().state->setValue(QStringLiteral("is_png"), true);
    EXPECT_EQ(editor->fileTypes(), "png,jpg,jpeg");
    editor->form().state->setValue(QStringLiteral("md5"), QStringLiteral("abc"));
    editor->form().state->setValue(QStringLiteral("is_png"), false);
    EXPECT_EQ(editor->record().value("md5").toString(), "abc"); // switching the kind keeps the file
    EXPECT_FALSE(editor->record().value("is_png").toBool());
}

TEST_F(AdvMaterialLists, AudiencesWhatsAppMaterialAndLabelsAreRowsOfThePattern)
{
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
    EXPECT_TRUE(editor->image());
    editor->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("/adv_ws/add").isEmpty(); }));
    EXPECT_EQ(requestsTo("/adv_ws/add")[0]->body,
              QByteArray(R"({"id":0,"name":"","create_at":0,"uid":1001,"label":0,"is_png":true,"md5":"","link":"","numbers":"","text":""})"));

    // Labels: the four-key form, and the editor's own title.
    auto *labels = show(new AdvLabelListPage(AdvKinds::label()));
    ASSERT_TRUE(waitUntil([&] { return labels->list()->model()->rowCount() == 2; }));
    AdvMaterialEditor *labelEditor = labels->openEditor(std::nullopt, true, false);
    EXPECT_EQ(labelEditor->titleText(), S::addLabel());
    QTest::keyClicks(labelEditor->findChild<QLineEdit *>(QStringLiteral("name")), QStringLiteral("Tyres"));
    labelEditor->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("/adv_label/add").isEmpty(); }));
    EXPECT_EQ(requestsTo("/adv_label/add")[0]->body, QByteArray(R"({"id":0,"name":"Tyres","create_at":0,"uid":1001})"));
}

class AdvOpenFlows : public AdvPages
{
protected:
    MvTest::TempFolder folder;
};

TEST_F(AdvOpenFlows, LocalMissingAndCloudFiles)
{
    QWidget &screenWidget = *show(new QWidget);
    // A local copy on this computer: its folder is shown, nothing is fetched.
    const QString here = folder.file("here.png");
    QFile f(here);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("png");
    f.close();
    FileModel local;
    local.local = true;
    local.save = here;
    EXPECT_EQ(run(AdvMediaOpen::download(&screenWidget, local, folder.path())), AdvMediaOpen::Outcome::ShownLocal);
    EXPECT_EQ(shown, QStringList{here});

    // A local file of another computer: its path goes to the clipboard with the notice.
    local.save = QStringLiteral("/elsewhere/missing.png");
    EXPECT_EQ(run(AdvMediaOpen::download(&screenWidget, local, folder.path())), AdvMediaOpen::Outcome::LocalMissing);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "/elsewhere/missing.png");
    EXPECT_TRUE(toasted(S::localnofound()));

    // A cloud file whose stored name climbs out of the folder is saved inside it, under its own name.
    const QString md5 = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
    server->state().store.files << QJsonObject{
        {"id", 990},         {"uid", 1001}, {"md5", md5},   {"name", "../../evil.png"}, {"path", "1001/" + md5 + "/evil.png"},
        {"local", false},    {"create_at", 0}, {"did", 0}, {"dtype", 0},               {"ext", "png"},
        {"ftype", 0},        {"size", 7},   {"update_at", 0}, {"public", false}};
    server->state().store.objects.insert("1001/" + md5 + "/evil.png", QByteArrayLiteral("PNGDATA"));
    const QString downloads = folder.file("cache");
    EXPECT_EQ(run(AdvMediaOpen::open(&screenWidget, md5, downloads)), AdvMediaOpen::Outcome::Downloaded);
    const QString target = QDir(downloads).filePath("evil.png");
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "PNGDATA");
    EXPECT_EQ(shown.last(), target);
    EXPECT_FALSE(QFileInfo::exists(folder.file("evil.png")));

    // No file of that digest: nothing is downloaded.
    EXPECT_EQ(run(AdvMediaOpen::open(&screenWidget, QStringLiteral("0000"), downloads)), AdvMediaOpen::Outcome::NoFile);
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

} // namespace
