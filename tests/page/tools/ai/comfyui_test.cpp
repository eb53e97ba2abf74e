// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_fixture.h"
#include "api/api_keys.h"
#include "api/comfyui_api.h"
#include "comfy_server.h"
#include "kit/list/card_list.h"
#include "kit/widgets/line_number_edit.h"
#include "kit/widgets/platform_widgets.h"
#include "language_switch.h"
#include "model/topic.h"
#include "kit/toast/overlay_barrier.h"
#include "kit/toast/toast_pill.h"
#include "kit/toast/toast_slot.h"
#include "page/tools/ai/comfyui_results.h"
#include "page/tools/ai/comfyui_work.h"
#include "page/tools/ai/comfyui_work_page.h"
#include "util/store/settings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QListView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QUrlQuery>
#include <temp_folder.h>

namespace {

QJsonObject object(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

TEST(ComfyuiRecords, ReadersFollowTheirTypes)
{
    const auto image = ImageInfo::fromJson(object(R"({"name":"a.png","subfolder":"","type":"output"})"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->filename, "a.png");
    EXPECT_FALSE(ImageInfo::fromJson(object(R"({"subfolder":"","type":"output"})")));
    const auto bare = OutputEntry::fromJson(object(R"({})"));
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->images);
    EXPECT_TRUE(QueueItem::fromJson(QJsonDocument::fromJson("[12,\"p\"]").array()));
    EXPECT_FALSE(QueueItem::fromJson(QJsonDocument::fromJson("[1.5,\"p\"]").array()));
    EXPECT_FALSE(QueueItem::fromJson(QJsonDocument::fromJson("[\"12\",\"p\"]").array()));
    const auto queue = QueueResponse::fromJson(object(R"({"queue_running":[[3,"x",{},{}]],"queue_pending":[]})"));
    ASSERT_TRUE(queue);
    EXPECT_EQ(queue->toJson(), object(R"({"queue_running":[{"number":3,"prompt":"x"}],"queue_pending":[]})"));
    EXPECT_FALSE(QueueResponse::fromJson(object(R"({"queue_running":[]})")));
    EXPECT_FALSE(QueuePromptResponse::fromJson(object(R"({"prompt_id":"p","number":1})")));
    const auto config = ComfyuiConfigModel::fromJson(
        object(R"({"name":"n","node":"6.inputs.text","type":"input","value":20,"desc":"","index":2.0,"inputLine":3})"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->index, 2);

    QJsonObject prompt = object(R"({"3":{"inputs":{"seed":0}},"5":"text"})");
    EXPECT_TRUE(ComfyuiWork::writeAt(prompt, "3.inputs.seed", 42));
    EXPECT_EQ(prompt.value("3").toObject().value("inputs").toObject().value("seed").toInt(), 42);
    EXPECT_FALSE(ComfyuiWork::writeAt(prompt, "5.inputs.seed", 1)) << "not an object on the way";
    EXPECT_FALSE(ComfyuiWork::writeAt(prompt, "", 1));
}

class ComfyuiTest : public AiToolsFixture
{
protected:
    void SetUp() override
    {
        AiToolsFixture::SetUp();
        comfy.listen();
        Settings::comfyuiApi.set(comfy.baseUrl());
    }
    void TearDown() override
    {
        ComfyuiApi::setTimeoutsForTest(std::chrono::seconds(10), std::chrono::seconds(30));
        AiToolsFixture::TearDown();
    }

    ComfyuiWorkPage *openRunner(qint64 id)
    {
        CutBoxPage *home = openToolBox();
        if (!home)
            return nullptr;
        home->setSection(CutBoxPage::Section::Comfyui);
        for (AiWidgets::EntryCard *card : home->entries())
            if (card->objectName() == QStringLiteral("workflow_%1").arg(id))
                QTest::mouseClick(card, Qt::LeftButton);
        ComfyuiWorkPage *page = nullptr;
        waitUntil([&] { return (page = view->findChild<ComfyuiWorkPage *>()) != nullptr && page->loaded(); });
        if (page) {
            page->askFolder = [this](QWidget *) -> QCoro::Task<std::optional<QString>> { co_return folder.path(); };
            page->askFile = [this](QWidget *, QString) -> QCoro::Task<std::optional<QString>> { co_return nextFile; };
        }
        return page;
    }

    int count(const QString &prefix) const
    {
        int n = 0;
        for (const auto &r : comfy.requests())
            n += r.path.startsWith(prefix) ? 1 : 0;
        return n;
    }

    Standin::ComfyServer comfy;
    MvTest::TempFolder folder;
    std::optional<QString> nextFile;
};

// Until the operator names a server, the runner speaks to the deployment's (a demo that moved the
// stand-in's port); a server the operator set wins.
TEST_F(ComfyuiTest, TheServerAddressStartsAtTheDeployments)
{
    const Deployment before = Deployment::current();
    Deployment moved = before;
    moved.comfyuiHost = comfy.baseUrl();
    Deployment::setCurrent(moved);
    Settings::comfyuiApi.remove();
    EXPECT_EQ(Settings::comfyuiApi.get(), comfy.baseUrl());
    EXPECT_TRUE(run(ComfyuiApi::apiComfUiQueue()).ok);
    Settings::comfyuiApi.set(QStringLiteral("http://127.0.0.1:1"));
    EXPECT_EQ(Settings::comfyuiApi.get(), QStringLiteral("http://127.0.0.1:1"));
    moved.comfyuiHost.clear();
    Deployment::setCurrent(moved);
    Settings::comfyuiApi.remove();
    EXPECT_EQ(Settings::comfyuiApi.get(), QStringLiteral("http://127.0.0.1:8000"));
    Deployment::setCurrent(before);
}

// A server that takes the connection and never answers: every call ends with an error once its
// limit has passed, instead of waiting for good.
TEST_F(ComfyuiTest, AServerThatNeverAnswersTimesOut)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket *> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *socket = silent.nextPendingConnection())
            held.append(socket);
    });
    Settings::comfyuiApi.set(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    ComfyuiApi::setTimeoutsForTest(std::chrono::seconds(5), std::chrono::milliseconds(300));
    const auto queue = run(ComfyuiApi::apiComfUiQueue());
    EXPECT_FALSE(queue.ok);
    EXPECT_FALSE(queue.msg.isEmpty());
    const auto history = run(ComfyuiApi::apiComfUiHistory(QStringLiteral("p1")));
    EXPECT_FALSE(history.ok);
    EXPECT_FALSE(held.isEmpty()) << "the requests reached the server";
}

TEST_F(ComfyuiTest, ClientOperations)
{
    EXPECT_EQ(run(ComfyuiApi::apiComfUiEmbeddings()).value, comfy.embeddings);
    EXPECT_EQ(run(ComfyuiApi::apiComfUiExtensions()).value, comfy.extensions);
    EXPECT_EQ(run(ComfyuiApi::apiComfUiModels("checkpoints")).value, comfy.models.value("checkpoints"));
    const auto empty = run(ComfyuiApi::apiComfUiModels("loras"));
    EXPECT_TRUE(empty.ok && empty.value.isEmpty());
    // A folder or prompt id from outside is one segment of the path: its "#", "?" or "/" asks for
    // no other address.
    comfy.models["sd#xl"] = QStringList{"a.safetensors"};
    EXPECT_EQ(run(ComfyuiApi::apiComfUiModels("sd#xl")).value, QStringList{"a.safetensors"});
    const qsizetype asked = comfy.requests().size();
    run(ComfyuiApi::apiComfUiHistory(QStringLiteral("p#1/x")));
    ASSERT_EQ(comfy.requests().size(), asked + 1);
    EXPECT_EQ(comfy.requests().last().path, "/history/p#1/x") << "the whole id";

    // The upload's form: subfolder, overwrite, then the file by its base name.
    const QString file = folder.file("cat & dog.png");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("PNGBYTES");
    out.close();
    const auto uploaded = run(ComfyuiApi::apiComfUiUploadImage(file));
    ASSERT_TRUE(uploaded.ok) << uploaded.msg.toStdString();
    ASSERT_EQ(comfy.uploads().size(), 1);
    const auto &form = comfy.uploads().at(0);
    EXPECT_EQ(form.fieldOrder, (QStringList{"subfolder", "overwrite", "image"}));
    EXPECT_EQ(form.fields.value("subfolder"), "");
    EXPECT_EQ(form.fields.value("overwrite"), "true");
    EXPECT_EQ(form.fileName, "cat & dog.png");
    EXPECT_EQ(form.contentType, "application/octet-stream");
    EXPECT_EQ(form.bytes, "PNGBYTES");
    EXPECT_EQ(uploaded.value->filename, "cat & dog.png");
    const auto missing = run(ComfyuiApi::apiComfUiUploadImage(folder.file("none.png")));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(comfy.uploads().size(), 1) << "nothing sent for an unreadable file";

    // Queue, history, deletion.
    const auto queued = run(ComfyuiApi::apiComfUiQueuePrompt("1001", object(R"({"3":{"inputs":{"seed":1}}})")));
    ASSERT_TRUE(queued.ok && queued.value);
    EXPECT_EQ(comfy.prompts().at(0).clientId, "1001");
    EXPECT_EQ(QJsonDocument::fromJson(comfy.requests().last().body).object().keys(), (QStringList{"client_id", "prompt"}));
    const auto entry = run(ComfyuiApi::apiComfUiHistory(queued.value->promptId));
    ASSERT_TRUE(entry.ok && entry.value);
    EXPECT_TRUE(entry.value->status.completed);
    EXPECT_EQ(entry.value->outputs.at(0).second.images->size(), 2);
    // Output nodes in the order the server wrote them, not sorted by id.
    comfy.outputNodes = {"9", "10", "3"};
    const auto ordered = run(ComfyuiApi::apiComfUiHistory(queued.value->promptId));
    ASSERT_TRUE(ordered.ok && ordered.value);
    QStringList nodes;
    for (const auto &[node, output] : ordered.value->outputs)
        nodes << node;
    EXPECT_EQ(nodes, (QStringList{"9", "10", "3"}));
    comfy.outputNodes = {"9"};
    const auto none = run(ComfyuiApi::apiComfUiHistory("unknown"));
    EXPECT_TRUE(none.ok && !none.value);
    EXPECT_TRUE(run(ComfyuiApi::apiComfUiQueue()).ok);
    ASSERT_TRUE(run(ComfyuiApi::apiComfUiHistoryDelete({"a", "b"})).ok);
    EXPECT_EQ(QJsonDocument::fromJson(comfy.requests().last().body).object(), object(R"({"delete":["a","b"]})"));

    // The view address, values encoded.
    EXPECT_EQ(ComfyuiApi::apiComfUiImageView({"a b&c.png", "sub", "output"}, true),
              comfy.baseUrl() + "/view?filename=a%20b%26c.png&type=output&subfolder=sub&preview=true");

    // A 500 and a server that is down fail.
    comfy.failStatus = 500;
    EXPECT_FALSE(run(ComfyuiApi::apiComfUiQueue()).ok);
    comfy.failStatus = 0;
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    Settings::comfyuiApi.set(QStringLiteral("http://127.0.0.1:%1").arg(port));
    const auto down = run(ComfyuiApi::apiComfUiExtensions());
    EXPECT_FALSE(down.ok);
    EXPECT_FALSE(down.msg.isEmpty());
}

TEST_F(ComfyuiTest, SubmitPollAndDownloadResults)
{
    ComfyuiWorkPage *page = openRunner(12);
    ASSERT_TRUE(page);
    EXPECT_EQ(Settings::comfyuiSel.get(), 12);
    EXPECT_EQ(Settings::exportAudio.get(), "");

    // An integer input keeps integers; letters give 0.
    settle();
    QPlainTextEdit *steps = page->editor(1);
    ASSERT_TRUE(steps && steps->isVisible());
    // A one-line input is a plain field on a card 70 high; the four-line one has line numbers and
    // fold markers on a card 4 x 30 + 20 high.
    const auto *poster = dynamic_cast<LineNumberEdit *>(page->editor(0));
    const auto *plain = dynamic_cast<LineNumberEdit *>(steps);
    ASSERT_TRUE(poster && plain);
    EXPECT_TRUE(poster->lineNumbers());
    EXPECT_TRUE(poster->foldMarkers());
    EXPECT_EQ(poster->parentWidget()->height(), 140);
    EXPECT_FALSE(plain->lineNumbers());
    EXPECT_FALSE(plain->foldMarkers());
    EXPECT_EQ(plain->parentWidget()->height(), 70);
    EXPECT_EQ(steps->toPlainText(), "25");
    steps->setPlainText("letters");
    EXPECT_EQ(page->getConfigVal("3.inputs.steps")->toLongLong(), 0);
    steps->setPlainText("35");
    EXPECT_EQ(page->getConfigVal("3.inputs.steps")->typeId(), QMetaType::LongLong);
    page->editor(0)->setPlainText("Helmets 40% off");

    // Submitted: the values and two fresh seeds written, the task listed and selected, polled.
    page->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->history().has_value(); }));
    ASSERT_EQ(comfy.prompts().size(), 1);
    const QJsonObject sent = comfy.prompts().at(0).prompt;
    const QJsonObject sampler = sent.value("3").toObject().value("inputs").toObject();
    EXPECT_EQ(sampler.value("steps").toInteger(), 35);
    EXPECT_EQ(sent.value("6").toObject().value("inputs").toObject().value("text").toString(), "Helmets 40% off");
    for (const char *seed : {"seed", "noise_seed"}) {
        const qint64 value = sampler.value(seed).toInteger();
        EXPECT_GE(value, 995'705'032'703LL);
        EXPECT_LE(value, 999'999'999'998LL);
    }
    EXPECT_FALSE(sent.contains("")) << "no member with an empty name";
    EXPECT_EQ(comfy.prompts().at(0).clientId, QString::number(Settings::user.find()->id));
    const QString entry = comfy.prompts().at(0).id + "|1";
    EXPECT_EQ(page->tasks(), QStringList{entry});
    EXPECT_EQ(page->selection(), entry);
    EXPECT_TRUE(waitUntil([&] { return toastText() == S::genTaskPushSucc(); }));

    // Two outputs in a grid; "Download all" saves them under the server's names.
    ASSERT_EQ(page->outputs().size(), 2);
    page->tick(page->outputs().at(1), true);
    run(page->downloadAll());
    QStringList saved = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    saved.sort();
    EXPECT_EQ(saved, QStringList({"ComfyUI_1_1.png", "ComfyUI_1_2.png"}));

    // Polls never overlap.
    const int before = count("/history/");
    page->updateQueueStatue();
    page->updateQueueStatue();
    ASSERT_TRUE(waitUntil([&] { return count("/history/") == before + 1; }));
    settle();
    EXPECT_EQ(count("/history/"), before + 1);

    // A second task never completes and keeps its place; once the server forgets it, it leaves.
    comfy.neverComplete = true;
    run(page->submitTask());
    ASSERT_EQ(page->tasks().size(), 2);
    EXPECT_FALSE(page->history());
    const QString waiting = page->selection();
    run(page->updateQueueStatue());
    EXPECT_EQ(page->tasks().size(), 2);
    comfy.forget(waiting.section('|', 0, 0));
    run(page->updateQueueStatue());
    EXPECT_EQ(page->tasks(), QStringList{entry});
    EXPECT_TRUE(page->selection().isEmpty());

    // Delete and clear ask the server to drop the histories.
    comfy.neverComplete = false;
    run(page->chooseTask(entry));
    run(page->deleteSelected());
    EXPECT_TRUE(page->tasks().isEmpty());
    EXPECT_TRUE(comfy.deleted().contains(entry.section('|', 0, 0)));
    // No task: the leaf in the chips' place.
    EXPECT_TRUE(page->taskList()->rows().isEmpty());
    EXPECT_TRUE(page->taskList()->isShowingEmptyState());
    const QLabel *leaf = page->taskList()->findChild<QLabel *>(QStringLiteral("noTasks"));
    ASSERT_TRUE(leaf);
    const QPixmap asset = QPixmap(QStringLiteral(":/assets/img/leaf.png"));
    ASSERT_FALSE(asset.isNull());
    EXPECT_EQ(leaf->pixmap().toImage(),
              asset.scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage())
        << "the application's leaf picture, 40 by 40";
}

// The selected task's card: its prompt id, and its queue number on a badge (0 for one that is no
// whole number); no card for a selection that is not an id and a number around one "|".
TEST_F(ComfyuiTest, TaskCardShowsTheQueueNumberOnABadge)
{
    ComfyuiWorkPage *page = openRunner(12);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->loaded(); }));
    const struct
    {
        const char *entry;
        const char *number; // none: no card
    } cases[] = {
        {"aa11-bb22|7", "7"},
        {"aa11-bb22|x", "0"},
        {"aa11-bb22|7|8", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        const QString entry = QString::fromLatin1(c.entry);
        Settings::box().put(Topic::prompt(12), QStringList{entry});
        Settings::box().put(Topic::promptSel(12), entry);
        // The card follows the stored selection once the box has told the page.
        QWidget *card = nullptr;
        QLabel *title = nullptr;
        PlatformWidgets::Chip *badge = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            card = page->findChild<QWidget *>(QStringLiteral("taskCard"));
            if (!card)
                return false;
            if (!c.number)
                return !card->isVisibleTo(page);
            title = card->findChild<QLabel *>(QStringLiteral("taskTitle"));
            badge = card->findChild<PlatformWidgets::Chip *>(QStringLiteral("taskNumber"));
            return card->isVisibleTo(page) && title && badge && badge->text() == QString::fromLatin1(c.number);
        }));
        EXPECT_EQ(card->isVisibleTo(page), c.number != nullptr);
        if (!c.number)
            continue;
        EXPECT_EQ(title->text(), QStringLiteral("aa11-bb22"));
        EXPECT_EQ(badge->text(), QString::fromLatin1(c.number));
    }
}

// The operator taps a finished task while the check of another waits: each answer is applied to
// the task it asked about, so the tapped task stays and shows its outputs, and the task the
// server no longer knows leaves.
TEST_F(ComfyuiTest, ATapWhileACheckWaitsChecksTheTappedTaskAfterIt)
{
    ComfyuiWorkPage *page = openRunner(12);
    ASSERT_TRUE(page);
    settle();
    run(page->submitTask());
    run(page->submitTask());
    ASSERT_EQ(page->tasks().size(), 2);
    const QString gone = page->tasks().at(1);
    const QString finished = page->tasks().at(0);
    run(page->chooseTask(gone));
    comfy.forget(gone.section('|', 0, 0));

    comfy.holdHistory = true;
    page->updateQueueStatue();
    ASSERT_TRUE(waitUntil([&] { return comfy.heldHistory() == 1; }));
    // The chips, newest first, the selected one marked; a tap on the finished one's chooses it.
    CardList<ComfyuiWorkPage::TaskChip> *chips = page->taskList();
    EXPECT_EQ(chips->rows(), (QList<ComfyuiWorkPage::TaskChip>{{finished, false}, {gone, true}}));
    const QModelIndex first = chips->model()->index(chips->model()->rowOf(finished), 0);
    QTest::mouseClick(chips->view()->viewport(), Qt::LeftButton, {}, chips->view()->visualRect(first).center());
    EXPECT_EQ(page->selection(), finished);
    EXPECT_EQ(chips->rows(), (QList<ComfyuiWorkPage::TaskChip>{{finished, true}, {gone, false}}));
    comfy.releaseHistory();

    ASSERT_TRUE(waitUntil([&] { return page->tasks() == QStringList{finished}; }));
    EXPECT_EQ(page->selection(), finished);
    // The chips are set again once the list has told the page.
    EXPECT_TRUE(waitUntil([&] { return chips->rows() == QList<ComfyuiWorkPage::TaskChip>{{finished, true}}; }));
    ASSERT_TRUE(waitUntil([&] { return page->history().has_value(); }));
    EXPECT_EQ(page->outputs().size(), 2);
}

TEST(ComfyuiResults, PreviewsFollowTheTypeAsWritten)
{
    const struct
    {
        const char *name;
        ComfyuiResultGrid::Preview preview;
    } cases[] = {
        {"clip.mp4", ComfyuiResultGrid::Preview::Video},     {"clip.flv", ComfyuiResultGrid::Preview::Video},
        {"voice.mp3", ComfyuiResultGrid::Preview::Sound},    {"CLIP.MP4", ComfyuiResultGrid::Preview::Picture},
        {"a.b.png", ComfyuiResultGrid::Preview::Picture},    {"mp4", ComfyuiResultGrid::Preview::Video},
        {"clip.mp4.png", ComfyuiResultGrid::Preview::Picture},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString address =
            QStringLiteral("http://127.0.0.1:8000/view?filename=%1&type=output&subfolder=&preview=true").arg(c.name);
        EXPECT_EQ(ComfyuiResultGrid::previewOf(address), c.preview);
    }
}

// The outputs are painted tiles: two columns for two outputs, one for one; a click on a tick
// turns it, on the download mark saves that output, on the preview opens its address.
TEST_F(ComfyuiTest, ResultTilesAnswerClicksInOneOrTwoColumns)
{
    ComfyuiWorkPage *page = openRunner(12);
    ASSERT_TRUE(page);
    page->window()->resize(1400, 900);
    settle();
    run(page->submitTask());
    ASSERT_TRUE(waitUntil([&] { return page->history().has_value(); }));
    ComfyuiResultGrid *grid = page->resultGrid();
    ASSERT_EQ(page->outputArea()->currentWidget(), grid);
    ASSERT_EQ(grid->rows().size(), 2);
    EXPECT_EQ(grid->rows().at(0).address, page->outputs().at(0));
    ASSERT_TRUE(waitUntil([&] { return !grid->tileAt(1).tile.isEmpty(); }));
    const ComfyuiTileLayout first = grid->tileAt(0);
    const ComfyuiTileLayout second = grid->tileAt(1);
    EXPECT_EQ(first.tile.top(), second.tile.top())
        << "two columns in " << grid->view()->viewport()->width() << ": " << first.tile.left() << "+"
        << first.tile.width() << ", " << second.tile.left();
    EXPECT_GE(second.tile.left() - first.tile.right() - 1, ComfyuiTileLayout::Gap);
    EXPECT_LE(second.tile.right(), grid->view()->viewport()->width());

    QWidget *viewport = grid->view()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, second.tick.center());
    EXPECT_EQ(page->work().ticked(), QStringList{page->outputs().at(1)});
    EXPECT_TRUE(grid->rows().at(1).ticked);
    EXPECT_FALSE(grid->rows().at(0).ticked);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, second.tick.center());
    EXPECT_TRUE(page->work().ticked().isEmpty());

    QTest::mouseClick(viewport, Qt::LeftButton, {}, first.save.center());
    ASSERT_TRUE(waitUntil([&] { return QDir(folder.path()).entryList(QDir::Files).size() == 1; }));

    links->opened.clear();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, first.preview.center());
    EXPECT_EQ(links->opened, QStringList{page->outputs().at(0)});

    // One output: one column, the tile as wide as the area allows.
    comfy.outputsPerPrompt = 1;
    run(page->submitTask());
    ASSERT_TRUE(waitUntil([&] { return page->history().has_value() && page->outputs().size() == 1; }));
    ASSERT_EQ(grid->rows().size(), 1);
    ASSERT_TRUE(waitUntil([&] { return !grid->tileAt(0).tile.isEmpty(); }));
    EXPECT_GT(grid->tileAt(0).tile.width(), second.tile.width());

    // No task selected: the ask to choose one, under its 80 by 80 picture, in the results' place.
    run(page->clearTasks());
    QWidget *none = page->outputArea()->currentWidget();
    EXPECT_EQ(none->findChild<QLabel *>(QStringLiteral("pleaseSelTask"))->text(), S::pleaseSelTask());
    EXPECT_EQ(none->findChild<QLabel *>(QStringLiteral("noTaskPicture"))->pixmap().deviceIndependentSize(),
              QSizeF(80, 80));
}

TEST_F(ComfyuiTest, FileInputsUploadOnlyWhatTheOperatorPicked)
{
    ComfyuiWorkPage *page = openRunner(11);
    ASSERT_TRUE(page);
    // The workflow's own default names no file the operator chose: nothing is uploaded or queued.
    run(page->submitTask());
    EXPECT_TRUE(comfy.uploads().isEmpty());
    EXPECT_TRUE(comfy.prompts().isEmpty());
    EXPECT_FALSE(toastText().isEmpty());

    // A missing model stops the check with its name.
    comfy.models["checkpoints"] = QStringList{};
    run(page->submitTask());
    EXPECT_EQ(toastText(), S::needModel("sd_xl_base_1.0.safetensors"));
    comfy.models["checkpoints"] = QStringList{"sd_xl_base_1.0.safetensors"};

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    nextFile = folder.file("helmet.png");
    picture.save(*nextFile);
    auto *add = page->findChild<QPushButton *>("add_10.inputs.image");
    ASSERT_TRUE(add);
    add->click();
    ASSERT_TRUE(waitUntil([&] { return page->getConfigVal("10.inputs.image").has_value(); }));
    // The picture is read off the window's thread, not during the click; its card shows it once
    // it came, fitted into the card's 280 by 160.
    const auto shown = [&] {
        const QList<QLabel *> labels = page->findChildren<QLabel *>(QStringLiteral("picture_10.inputs.image"));
        return labels.isEmpty() ? QPixmap() : labels.last()->pixmap();
    };
    EXPECT_TRUE(shown().isNull());
    ASSERT_TRUE(waitUntil([&] { return !shown().isNull(); }));
    EXPECT_EQ(shown().size(), QSize(160, 160));
    run(page->submitTask());
    ASSERT_EQ(comfy.uploads().size(), 1);
    EXPECT_EQ(comfy.uploads().at(0).fileName, "helmet.png");
    ASSERT_EQ(comfy.prompts().size(), 1);
    EXPECT_EQ(comfy.prompts().at(0).prompt.value("10").toObject().value("inputs").toObject().value("image").toString(), "helmet.png");

    // The server down: the check says so and nothing is sent.
    comfy.failStatus = 500;
    run(page->submitTask());
    EXPECT_EQ(toastText(), S::serverDisonline());
    EXPECT_EQ(comfy.uploads().size(), 1);
}

// A load that fails keeps the loading look with the reason: the client's own sentence follows a
// language switch while it is shown, the back-end's words stay as they came.
TEST_F(ComfyuiTest, ALoadFailureFollowsALanguageSwitch)
{
    signIn();
    struct Case
    {
        const char *name;
        Standin::Fault fault;
        Tr::Make reason;
    };
    const Case cases[] = {
        {"an answer without an envelope", Standin::Fault::plain(500, "down"), &S::serverErr},
        {"the back-end's own words", Standin::Fault::envelope(404, "no such workflow"),
         [] { return QStringLiteral("no such workflow"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server->setFault(QStringLiteral("GET /bus/workflow/<id>"), c.fault);
        ComfyuiWorkPage page(12);
        page.show();
        auto *shown = page.findChild<QLabel *>(QStringLiteral("loadError"));
        ASSERT_TRUE(shown);
        ASSERT_TRUE(waitUntil([&] { return shown->isVisibleTo(&page); }));
        EXPECT_EQ(shown->text(), c.reason());
        MvTest::afterEachSwitch([&] { EXPECT_EQ(shown->text(), c.reason()); });
        EXPECT_FALSE(page.loaded());
        server->clearFaults();
    }
}

// The guide is the back-end's Markdown: its raw HTML shows as written, never read as markup.
TEST_F(ComfyuiTest, TheGuideShowsRawHtmlAsWritten)
{
    for (QJsonObject &workflow : server->state().workflows)
        if (workflow.value("id").toInteger() == 12)
            workflow.insert("guid", "# Poster\n\nPress <b>Submit</b> when **ready**.");
    ComfyuiWorkPage *page = openRunner(12);
    ASSERT_TRUE(page);
    const QString shown = page->guide()->toPlainText();
    EXPECT_TRUE(shown.contains("Press <b>Submit</b> when ready.")) << shown.toStdString();
}

// Every toast pill shown while it lives, by its text.
class ShownToasts : public QObject
{
public:
    ShownToasts() { qApp->installEventFilter(this); }
    ~ShownToasts() override { qApp->removeEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *pill = qobject_cast<ToastPill *>(watched))
                texts << pill->text();
        return false;
    }
};

// A download tells each file's outcome as its transfer ends, and its overlay goes only when the
// hold after the last transfer has passed (the test runs the hold itself).
TEST_F(ComfyuiTest, ADownloadToastsEachFileAndHoldsItsOverlayAfterTheLast)
{
    QList<std::chrono::milliseconds> holds;
    std::function<void()> dismiss;
    ComfyuiWorkPage::setLaterForTest([&](std::chrono::milliseconds delay, std::function<void()> then) {
        holds << delay;
        dismiss = std::move(then);
    });
    struct Reset
    {
        ~Reset() { ComfyuiWorkPage::setLaterForTest(nullptr); }
    } reset;
    const auto overlayShown = [] { return qobject_cast<OverlayBarrier *>(ToastSlot::instance().current()) != nullptr; };

    ComfyuiWorkPage *page = openRunner(12);
    ASSERT_TRUE(page);
    settle();
    run(page->submitTask());
    ASSERT_TRUE(waitUntil([&] { return page->history().has_value(); }));
    ASSERT_EQ(page->outputs().size(), 2);

    // Nothing ticked: a folder is asked, the overlay stands for the hold, nothing is saved.
    run(page->downloadSelected());
    EXPECT_TRUE(overlayShown());
    ASSERT_EQ(holds, QList<std::chrono::milliseconds>{std::chrono::seconds(3)});
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    dismiss();
    EXPECT_FALSE(overlayShown());

    // Two files and one the server does not have: a toast for each, in order, and the hold
    // starts once the last transfer has ended.
    ShownToasts toasts;
    const QString missing = comfy.baseUrl() + "/missing?filename=gone.png";
    run(page->download({page->outputs().at(0), missing, page->outputs().at(1)}));
    ASSERT_EQ(toasts.texts.size(), 3);
    EXPECT_EQ(toasts.texts.at(0), S::success());
    EXPECT_NE(toasts.texts.at(1), S::success());
    EXPECT_EQ(toasts.texts.at(2), S::success());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
    ASSERT_EQ(holds.size(), 2);
    EXPECT_EQ(holds.last(), ComfyuiWorkPage::OverlayHold);

    // A hold that ends after a newer run began leaves the newer run's overlay.
    const std::function<void()> first = dismiss;
    run(page->downloadSelected());
    first();
    EXPECT_TRUE(overlayShown());
    dismiss();
    EXPECT_FALSE(overlayShown());
}

// The runner's state without a window: loaded from the catalogue, typed values kept by the
// inputs' kinds, queued with the values and seeds written into the prompt, checked, saved; and
// deleted while a call waits, it does nothing more when the answer comes.
TEST_F(ComfyuiTest, TheWorkRunsWithoutAWindow)
{
    signIn();
    auto work = std::make_unique<ComfyuiWork>(12);
    EXPECT_FALSE(run(work->load(600)).has_value());
    ASSERT_TRUE(work->workflow());
    EXPECT_FALSE(work->inputs().isEmpty());

    work->setTypedText("3.inputs.steps", "letters");
    EXPECT_EQ(work->configVal("3.inputs.steps")->toLongLong(), 0);
    work->setTypedText("3.inputs.steps", "30");
    EXPECT_EQ(work->configVal("3.inputs.steps")->typeId(), QMetaType::LongLong);
    work->setTypedText("6.inputs.text", "Helmets");
    EXPECT_EQ(work->configVal("6.inputs.text")->toString(), "Helmets");

    EXPECT_TRUE(run(work->envCheck()).ok);
    const ApiResult queued = run(work->queue());
    ASSERT_TRUE(queued.ok) << queued.msg.toStdString();
    EXPECT_EQ(queued.msg, S::genTaskPushSucc());
    ASSERT_EQ(comfy.prompts().size(), 1);
    const QJsonObject sampler = comfy.prompts().at(0).prompt.value("3").toObject().value("inputs").toObject();
    EXPECT_EQ(sampler.value("steps").toInteger(), 30);
    EXPECT_GE(sampler.value("seed").toInteger(), 995'705'032'703LL);
    const QString entry = comfy.prompts().at(0).id + "|1";
    EXPECT_EQ(work->tasks(), QStringList{entry});
    EXPECT_EQ(work->selection(), entry);

    run(work->checkSelected());
    ASSERT_TRUE(work->history());
    ASSERT_EQ(work->outputs().size(), 2);
    const ComfyuiWork::Saved saved = run(work->save({work->outputs().at(1)}, folder.path()));
    EXPECT_EQ(saved.count, 1);
    EXPECT_FALSE(saved.error);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"ComfyUI_1_2.png"});

    // Forgotten values fall back to the workflow's own at the next load.
    work->forgetValues();
    EXPECT_FALSE(work->configVal("3.inputs.steps"));

    // Deleted while its prompt is on the way: the server queues it, and the task is listed all
    // the same for the next opening of the workflow.
    auto submitting = work->queue();
    work.reset();
    run(std::move(submitting));
    ASSERT_EQ(comfy.prompts().size(), 2);
    const QString later = comfy.prompts().at(1).id + "|2";
    EXPECT_EQ(Settings::box().get(Topic::prompt(12)).toStringList(), QStringList({later, entry}));
    EXPECT_EQ(Settings::box().get(Topic::promptSel(12)).toString(), later);
    work = std::make_unique<ComfyuiWork>(12);
    ASSERT_FALSE(run(work->load(600)).has_value());

    // Deleted while its check waits for the server.
    comfy.neverComplete = true;
    auto pending = work->checkSelected();
    work.reset();
    run(std::move(pending));
    settle();
}

} // namespace
