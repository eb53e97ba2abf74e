// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The batch screen built straight from its row against the stand-in, without the start-up: what
// the one screen does for every row (Submit's roll-back, the attachment picker, the ticks a
// screen keeps to itself).
#include "batch_frame_fixture.h"
#include "kit/pick/picker_field.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/line_number_edit.h"
#include "model/browser_model.h"
#include "model/platform_code.h"
#include "page/batch/batch_leads.h"
#include "page/batch/batch_submit.h"
#include "picker_answers.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class BatchFrames : public BatchTest::FrameFixture
{
protected:
    void SetUp() override
    {
        BatchTest::FrameFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(signIn());
        // Two Facebook accounts, one of them a public homepage.
        storeFacebookPair();
        watchToasts();
    }

    // The likes screen with 250 links under the job's name, whose second chunk of 200 the
    // stand-in refuses with "queue is full".
    BatchFrame *openTwoChunks(const QString &name)
    {
        BatchFrame *frame = open("BrowserBetchHostPage", QStringLiteral("DEZE_FACEBOOK_THUMB"));
        if (!frame)
            return nullptr;
        QStringList links;
        for (int i = 0; i < 250; ++i)
            links << QStringLiteral("https://fb.example/p/%1").arg(i);
        fill(frame, links.join(QLatin1Char('\n')), name);
        server->setFault(QStringLiteral("POST /common/betch_task"),
                        Standin::Fault::envelope(500, QStringLiteral("queue is full")).afterRequests(1));
        return frame;
    }
};

// Two screens open at once keep their own ticks: the selection belongs to the screen, never to the
// shared device records, and a second screen in the same process is built as the first.
TEST_F(BatchFrames, TwoScreensKeepTheirOwnTicks)
{
    BatchFrame *likes = open("BrowserBetchHostPage", QStringLiteral("DEZE_FACEBOOK_THUMB"));
    BatchFrame *messages = open("BrowserBetchMessageSinglePage", QStringLiteral("DEZE_FACEBOOK_MESSENGER"));
    ASSERT_NE(likes, nullptr);
    ASSERT_NE(messages, nullptr);
    EXPECT_EQ(likes->ticked(), QSet<qint64>{301}) << "public homepages start unticked";
    EXPECT_TRUE(messages->ticked().isEmpty()) << "nothing ticked at opening";
    messages->setTicked(301, true);
    likes->setTicked(301, false);
    EXPECT_EQ(messages->ticked(), QSet<qint64>{301});
    EXPECT_TRUE(likes->ticked().isEmpty());
    EXPECT_EQ(likes->listedIds(), (QList<qint64>{301, 305}));
    EXPECT_EQ(messages->listedIds(), QList<qint64>{301}) << "the message screen offers no public homepage";
}

// A post that fails part-way (the second chunk of 200) deletes the batch job, and with it the
// tasks of the first chunk; the operator hears the failure.
TEST_F(BatchFrames, FailurePartWayRollsTheJobBack)
{
    BatchFrame *frame = openTwoChunks(QStringLiteral("Too many at once"));
    ASSERT_NE(frame, nullptr);
    server->clearRequests();

    const BatchSubmit::Result result = MvTest::waitTask(frame->submit());
    EXPECT_EQ(result.outcome, BatchSubmit::Outcome::RolledBack);
    EXPECT_EQ(server->requestsTo(QStringLiteral("/b/common/betch_task")).size(), 2);
    EXPECT_EQ(server->requestsTo(QStringLiteral("/b/task/time_task/del/%1").arg(result.jobId)).size(), 1);
    EXPECT_EQ(jobsNamed(QStringLiteral("Too many at once")), 0);
    const QList<QJsonObject> &queued = server->state().tables[QStringLiteral("queue_tasks")];
    EXPECT_TRUE(std::none_of(queued.cbegin(), queued.cend(), [&](const QJsonObject &t) {
        return t.value(QStringLiteral("time_id")).toInteger() == result.jobId;
    })) << "the first chunk's tasks went with the job";
    EXPECT_EQ(toasts.texts.last(), QStringLiteral("queue is full"));
}

// The same failure where the job cannot be deleted either: the tasks of the first chunk stay queued
// and will run, which the operator hears, with their number, instead of a roll-back.
TEST_F(BatchFrames, AFailedRollBackSaysWhatStaysQueued)
{
    BatchFrame *frame = openTwoChunks(QStringLiteral("Half queued"));
    ASSERT_NE(frame, nullptr);
    server->setFault(QStringLiteral("POST /task/time_task/del/<job>"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    server->clearRequests();

    const BatchSubmit::Result result = MvTest::waitTask(frame->submit());
    EXPECT_EQ(result.outcome, BatchSubmit::Outcome::Kept);
    EXPECT_EQ(server->requestsTo(QStringLiteral("/b/task/time_task/del/%1").arg(result.jobId)).size(), 1);
    EXPECT_EQ(jobsNamed(QStringLiteral("Half queued")), 1);
    EXPECT_EQ(toasts.texts.last(), S::singleBetchNotRolledBack(QStringLiteral("queue is full"), 200));
    EXPECT_EQ(result.message, toasts.texts.last());
}

// Every way a Submit rolls its job back checks the deletion's answer: deleted, the operator hears
// the reason and no job is left; not deleted, the toast says that the job stays and how many of
// its tasks are queued, and the job is still listed.
TEST_F(BatchFrames, EveryRollBackSaysWhatStays)
{
    const Batch::Spec *likes = nullptr;
    for (const Batch::Spec *row : Batch::allSpecs())
        if (std::string(row->screen) == "BrowserBetchHostPage")
            likes = row;
    ASSERT_NE(likes, nullptr);
    struct Case
    {
        const char *path;
        std::function<void(Batch::Spec &, BatchSubmit::Input &)> setUp;
        QString reason;
    };
    const QList<Case> cases{
        {"the second kind cannot be read",
         [](Batch::Spec &spec, BatchSubmit::Input &) { spec.submit.secondKind = QStringLiteral("DEZE_NO_SUCH_KIND"); },
         QStringLiteral("no such task")},
        {"the targets cannot be fetched",
         [](Batch::Spec &, BatchSubmit::Input &input) {
             input.leadCount = 2;
             input.fetchTargets = []() -> QCoro::Task<BatchLeads::Fetched> {
                 co_return BatchLeads::Fetched{false, QStringLiteral("page 2 failed"), {}};
             };
         },
         QStringLiteral("page 2 failed")},
        {"the expansion makes no task",
         [](Batch::Spec &spec, BatchSubmit::Input &) {
             spec.submit.expand = [](const Batch::Job &, const BetchEnv &) { return TBetchExpand::Expansion{}; };
         },
         S::pifm()},
        {"the first post is refused",
         [this](Batch::Spec &, BatchSubmit::Input &) {
             server->setFault(QStringLiteral("POST /common/betch_task"), Standin::Fault::envelope(500, QStringLiteral("queue is full")));
         },
         QStringLiteral("queue is full")},
    };
    int n = 0;
    for (const Case &c : cases) {
        for (const bool deletes : {true, false}) {
            SCOPED_TRACE(std::string(c.path) + (deletes ? ", deleted" : ", not deleted"));
            server->clearFaults();
            server->clearRequests(); // a deleted job's id may come again
            Batch::Spec spec = *likes;
            spec.submit.checks.clear();
            spec.submit.emptyJob = [](qsizetype, qsizetype, const QJsonObject &) { return false; };
            BatchSubmit::Input input;
            input.command = QStringLiteral("DEZE_FACEBOOK_THUMB");
            input.jobName = QStringLiteral("Roll back %1").arg(++n);
            input.targets = {QStringLiteral("https://fb.example/p/1"), QStringLiteral("https://fb.example/p/2")};
            input.fields = {QStringLiteral("600"), QStringLiteral("1800"), QStringLiteral("30"), 32400, 82800, QString()};
            input.browsers = {Boxes::browsers().find(301).value()};
            c.setUp(spec, input);
            if (!deletes)
                server->setFault(QStringLiteral("POST /task/time_task/del/<job>"),
                                 Standin::Fault::envelope(500, QStringLiteral("busy")));
            toasts.texts.clear();
            const BatchSubmit::Result result = MvTest::waitTask(BatchSubmit::run(spec, input, QPointer<QWidget>()));
            ASSERT_NE(result.jobId, 0) << result.message.toStdString();
            EXPECT_EQ(server->requestsTo(QStringLiteral("/b/task/time_task/del/%1").arg(result.jobId)).size(), 1);
            if (deletes) {
                EXPECT_EQ(result.outcome, BatchSubmit::Outcome::RolledBack);
                EXPECT_EQ(result.message, c.reason);
                EXPECT_EQ(jobsNamed(input.jobName), 0);
            } else {
                EXPECT_EQ(result.outcome, BatchSubmit::Outcome::Kept);
                EXPECT_EQ(result.message, S::singleBetchKeptEmpty(c.reason)) << "the job stays, nothing queued";
                EXPECT_EQ(jobsNamed(input.jobName), 1);
            }
        }
    }
    server->clearFaults();
}

// Files picked in the attachment picker go into the records: with no text at all the job is
// accepted, and the tasks take the picked files' digests in turn.
TEST_F(BatchFrames, AttachmentsAreSentWithoutText)
{
    MvTest::PickerAnswers<FileModel> answers;
    BatchFrame *frame = open("BrowserBetchMessageSinglePage", QStringLiteral("DEZE_FACEBOOK_MESSENGER"));
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->spec().screen, std::string("BrowserBetchMessageSinglePage"));
    // The field has no meta-object of its own: found as a widget by its name.
    auto *picker = static_cast<PickerField *>(frame->findChild<QWidget *>(QStringLiteral("attachments")));
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(frame->attachment().has_value());
    EXPECT_EQ(frame->attachment()->exts, QStringLiteral("all"));

    const FileModel first = libraryFile(71, QStringLiteral("spring.png"), QStringLiteral("aa11"));
    const FileModel second = libraryFile(72, QStringLiteral("price.pdf"), QStringLiteral("bb22"));
    answers.next = QList<FileModel>{first, second};
    picker->addButton()->click();
    ASSERT_TRUE(waitUntil([&] { return picker->chips().size() == 2; }));
    EXPECT_EQ(picker->chips().first(), QStringLiteral("71-spring.png"));
    answers.next = QList<FileModel>{first};
    picker->addButton()->click();
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_EQ(picker->chips().size(), 2) << "a file already chosen is not added again";

    fill(frame, QStringLiteral("https://fb.example/u/1\nhttps://fb.example/u/2\nhttps://fb.example/u/3\n"
                               "https://fb.example/u/4"),
         QStringLiteral("Files only"));
    frame->setTicked(301, true);
    server->clearRequests();
    const BatchSubmit::Result result = MvTest::waitTask(frame->submit());
    ASSERT_EQ(result.outcome, BatchSubmit::Outcome::Done) << result.message.toStdString();
    QStringList urls;
    for (const QJsonObject &task : postedTasks()) {
        const QJsonObject config = configOf(task);
        EXPECT_EQ(config.value(QStringLiteral("text")).toString(), QString());
        urls << config.value(QStringLiteral("url")).toString();
    }
    ASSERT_EQ(urls.size(), 4);
    EXPECT_EQ(QSet<QString>(urls.cbegin(), urls.cend()), (QSet<QString>{QStringLiteral("aa11"), QStringLiteral("bb22")}))
        << "both files are sent, in turn";

    // Deleting the chips leaves neither text nor file: refused before any job exists.
    while (!picker->chips().isEmpty()) {
        ASSERT_FALSE(picker->deleteRect(0).isEmpty());
        QTest::mouseClick(picker->chipView()->viewport(), Qt::LeftButton, {}, picker->deleteRect(0).center());
    }
    server->clearRequests();
    EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused);
    EXPECT_TRUE(server->requestsTo(QStringLiteral("/b/task/time_task/add")).isEmpty());
}

// The title names the task kind as the back-end wrote it, never read as markup.
TEST_F(BatchFrames, TitleShowsTheKindNameAsPlainText)
{
    const QString name = QStringLiteral("<b>Messages</b> & <i>more</i>");
    bool renamed = false;
    for (const char *table : {"task_kinds", "batch_kinds"})
        for (QJsonObject &kind : server->state().tables[QLatin1String(table)])
            if (kind.value(QStringLiteral("cmd")).toString() == QLatin1String("DEZE_FACEBOOK_MESSENGER")) {
                kind.insert(QStringLiteral("name"), name);
                renamed = true;
            }
    ASSERT_TRUE(renamed);
    BatchFrame *frame = open("BrowserBetchMessageSinglePage", QStringLiteral("DEZE_FACEBOOK_MESSENGER"));
    ASSERT_NE(frame, nullptr);
    const auto *title = frame->findChild<QLabel *>(QStringLiteral("PageTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(title->text(), name + QStringLiteral(" - ") + S::genBetchTask());
}

// "Batch task management" goes with the stack of layers, "Submit" with the check.
TEST_F(BatchFrames, TitleBarActionsCarryTheirMarks)
{
    BatchFrame *frame = open("BrowserBetchMessageSinglePage", QStringLiteral("DEZE_FACEBOOK_MESSENGER"));
    ASSERT_NE(frame, nullptr);
    const auto mark = [frame](const char *name) {
        const auto *button = frame->findChild<QToolButton *>(QLatin1String(name));
        return button ? button->icon().pixmap(QSize(14, 14), 1.0).toImage() : QImage();
    };
    const auto glyph = [](char32_t g) { return Icons::faIcon(g, 14, Theme::Primary).pixmap(QSize(14, 14), 1.0).toImage(); };
    EXPECT_EQ(mark("jobsButton"), glyph(Icons::Fa::LayerGroup));
    EXPECT_EQ(mark("submitButton"), glyph(Icons::Fa::Check));
}

} // namespace

// The content editor of the batch screens, browser and phone alike, numbers its lines and is 90
// high; what is typed into it is the form's content.
TEST_F(BatchFrames, ContentEditorNumbersItsLines)
{
    const struct
    {
        const char *screen;
        const char *command;
    } screens[] = {
        {"BrowserBetchMessageSinglePage", "DEZE_FACEBOOK_MESSENGER"},
        {"BrowserBetchCommentSimpleSinglePage", "DEZE_FACEBOOK_POST_COMMENT"},
        {"AndroidBetchCommentPage", "DEZE_INSTAGRAM_COMMENT"},
    };
    for (const auto &row : screens) {
        SCOPED_TRACE(row.screen);
        BatchFrame *frame = open(row.screen, QString::fromLatin1(row.command));
        ASSERT_NE(frame, nullptr);
        auto *content = dynamic_cast<LineNumberEdit *>(
            frame->form().widget->findChild<QPlainTextEdit *>(QStringLiteral("content")));
        ASSERT_NE(content, nullptr) << "the code editor with line numbers";
        EXPECT_EQ(content->height(), 90);
        EXPECT_GT(content->marginWidth(), 0);
        EXPECT_EQ(content->placeholderText(), S::contentMut());

        content->setFocus();
        QTest::keyClicks(content, QStringLiteral("Hi"));
        QTest::keyClick(content, Qt::Key_Return);
        QTest::keyClicks(content, QStringLiteral("there"));
        EXPECT_EQ(frame->form().value().value(QStringLiteral("content")).toString(), QStringLiteral("Hi\nthere"));
        frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Great==sep==Lovely"));
        Q_EMIT frame->form().state->reloaded();
        EXPECT_EQ(content->toPlainText(), QStringLiteral("Great==sep==Lovely")) << "a set content is shown";
    }
}

