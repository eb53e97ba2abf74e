// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_fixture.h"
#include "api/api_keys.h"
#include "kit/chat/seed_avatar.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/inbox/transcript.h"
#include "kit/widgets/spinners.h"
#include "model/topic.h"
#include "page/task/task_common_config.h"
#include "page/tools/ai/ai_chat.h"
#include "page/tools/ai/ai_from_page.h"
#include "page/tools/ai/ai_model_list.h"
#include "page/tools/ai/ai_widgets.h"
#include "util/log/logger.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "websocket/ws_chat.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <temp_folder.h>

namespace {

using Msg = AiHistoryModel;

QList<QPair<QString, QString>> rolesAndTexts(const QList<AiHistoryModel> &history)
{
    QList<QPair<QString, QString>> out;
    for (const AiHistoryModel &m : history)
        out.append({m.role, m.content});
    return out;
}

TEST(AiFunc, DefinitionsKeepTheirOrderAndTheSchemaChecksArguments)
{
    const QByteArray text = AiFunc::getToolText();
    // The names and the properties in the order they are sent.
    QList<qsizetype> at;
    for (const char *piece : {"\"fetch_post_comment\"", "\"platform\"", "\"host\"", "\"timerTaskName\"", "\"text\"",
                              "\"devices\"", "\"set_browser_proxy\"", "\"browserId\"", "\"proxyId\""})
        at.append(text.indexOf(piece));
    EXPECT_TRUE(std::is_sorted(at.cbegin(), at.cend()) && at.first() >= 0) << text.toStdString();
    EXPECT_TRUE(text.contains(R"({"type":null})"));
    const QJsonArray tools = AiFunc::getTool();
    ASSERT_EQ(tools.size(), 2);
    const QJsonObject proxy = tools.at(1).toObject().value("function").toObject().value("parameters").toObject();

    const struct
    {
        const char *args;
        bool ok;
    } cases[] = {
        {R"({"browserId":12,"proxyId":3})", true},
        {R"({"browserId":12,"proxyId":3,"extra":"dropped"})", true},
        {R"({"browserId":12})", false},                 // required missing
        {R"({"browserId":"12","proxyId":3})", false},   // wrong type
        {R"({"browserId":null,"proxyId":3})", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args);
        const AiFunc::Checked checked = AiFunc::checkArguments(proxy, QJsonDocument::fromJson(c.args).object());
        EXPECT_EQ(checked.error.isEmpty(), c.ok) << checked.error.toStdString();
        if (c.ok) {
            EXPECT_FALSE(checked.arguments.contains("extra"));
        }
    }
    const QJsonObject comment = tools.at(0).toObject().value("function").toObject().value("parameters").toObject();
    const struct
    {
        const char *args;
        bool ok;
    } commentCases[] = {
        {R"({"platform":"TK","host":null,"devices":[1,2]})", true},
        {R"({"platform":"FaceBook","host":"https://x","text":"hi","devices":null})", true},
        {R"({"platform":"Twitter"})", false},           // outside the enum
        {R"({"platform":"TK","devices":["a"]})", false}, // element type
        {R"({"platform":"TK","host":5})", false},        // neither alternative
        {R"({"host":"x"})", false},
    };
    for (const auto &c : commentCases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(AiFunc::checkArguments(comment, QJsonDocument::fromJson(c.args).object()).error.isEmpty(), c.ok);
    }
}

TEST(AiChatRecords, HistoryShownOldestFirstWithOneAvatarPerRun)
{
    const QList<Msg> newestFirst = {{"assistant", "c"}, {"assistant", "b"}, {"assistant", "a"},
                                    {"user", "q"},      {"tool", "t"},      {"system", "s"}};
    const QList<Msg> shown = AiChat::shown(newestFirst);
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown.at(0).content, "t");
    EXPECT_EQ(shown.at(4).content, "c");
    QList<bool> flags;
    for (const Msg &m : shown)
        flags.append(m.show);
    EXPECT_EQ(flags, (QList<bool>{true, true, false, false, true}));
    EXPECT_TRUE(AiChat::shown({{"system", "only"}}).isEmpty());
    EXPECT_EQ(AiChat::toMessage({"tool", "r"}).value("role").toString(), "tool");
    EXPECT_EQ(AiChat::toMessage({"odd", "r"}).value("role").toString(), "tool");
    EXPECT_EQ(AiChat::toMessage({"system", "r"}).value("role").toString(), "system");
}

class AiAssistantTest : public AiToolsFixture
{
};

TEST_F(AiAssistantTest, ToolBoxOpensFromTheMenuAtDeepSeekAndPushesTheAssistant)
{
    CutBoxPage *home = openToolBox();
    ASSERT_TRUE(home);
    EXPECT_EQ(router->location(), "/ai/deepseek");
    EXPECT_EQ(Settings::exportAudio.get(), "deepseek");
    QStringList current;
    for (AiWidgets::EntryCard *card : home->entries())
        if (card->isCurrent())
            current << card->title();
    EXPECT_EQ(current, QStringList{"DeepSeek"});

    AiBoxPage *assistant = openAssistant(home);
    ASSERT_TRUE(assistant);
    EXPECT_EQ(Settings::aiTabSel.get(), "ai_chat");
    EXPECT_TRUE(view->findChild<AiWorkBox *>());
}

TEST_F(AiAssistantTest, InstallUpdateAndUninstallAModel)
{
    AiBoxPage *page = openAssistant();
    ASSERT_TRUE(page);
    // Opening lists nothing; the refresh button does.
    EXPECT_TRUE(requestsTo("/api/tags").isEmpty());
    page->refreshButton()->click();
    ASSERT_TRUE(waitUntil([] { return Settings::aiModels.get().size() == 3; }));

    // Install: the name asked, the flag set while the pull runs, the list refreshed after.
    QString flagDuringPull;
    page->askModelName = [&](QWidget *) -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral(" phi3 "); };
    Settings::aiDonwload.listen(page, [&] {
        if (flagDuringPull.isEmpty())
            flagDuringPull = Settings::aiDonwload.get();
    });
    page->installButton()->click();
    ASSERT_TRUE(waitUntil([] { return Settings::aiModels.get().size() == 4; }));
    EXPECT_EQ(flagDuringPull, "phi3");
    EXPECT_TRUE(Settings::aiDonwload.get().isEmpty());
    const auto pulls = requestsTo("/api/pull");
    ASSERT_EQ(pulls.size(), 1);
    EXPECT_EQ(pulls.at(0).body, (QJsonObject{{"model", "phi3"}, {"insecure", false}, {"stream", false}}));
    EXPECT_EQ(pulls.at(0).raw.toStdString(), R"({"model":"phi3","insecure":false,"stream":false})");
    EXPECT_EQ(Settings::aiModels.get().first().name, "phi3:latest");

    // An install while another runs is refused with the warning.
    Settings::aiDonwload.set(QStringLiteral("big:70b"));
    run(page->installModel());
    EXPECT_EQ(toastText(), S::wattingAiDonwloadOvwe());
    EXPECT_EQ(requestsTo("/api/pull").size(), 1);
    // The download bar names the model in words of the interface language, through a switch.
    auto *downloading = page->findChild<QLabel *>("downloadText");
    ASSERT_TRUE(downloading);
    ASSERT_TRUE(waitUntil([&] { return downloading->text() == "Downloading for big:70b"; })) << downloading->text().toStdString();
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_EQ(downloading->text(), QStringLiteral("正在下载 big:70b"));
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_EQ(downloading->text(), "Downloading for big:70b");
    Settings::aiDonwload.set(QString());

    // Update: the row's button pulls that model again.
    AiModelList *models = page->modelList();
    QWidget *rows = models->view()->viewport();
    const QRect update = models->rowOf(QStringLiteral("llama3.2:3b")).update;
    ASSERT_FALSE(update.isEmpty());
    QHelpEvent overUpdate(QEvent::ToolTip, update.center(), rows->mapToGlobal(update.center()));
    QApplication::sendEvent(rows, &overUpdate);
    EXPECT_EQ(QToolTip::text(), S::pullnewmodel());
    QTest::mouseClick(rows, Qt::LeftButton, {}, update.center());
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/api/pull").size() == 2 && requestsTo("/api/tags").size() >= 3; }));
    EXPECT_EQ(requestsTo("/api/pull").at(1).body.value("model").toString(), "llama3.2:3b");

    // Uninstall: none chosen says so; the chosen one is removed and the choice cleared.
    page->uninstallButton()->click();
    EXPECT_TRUE(waitUntil([&] { return toastText() == S::pleaseSelModel(); })) << toastText().toStdString();
    const QRect row = models->rowOf(QStringLiteral("phi3:latest")).name;
    ASSERT_FALSE(row.isEmpty());
    QTest::mouseClick(rows, Qt::LeftButton, {}, row.center());
    EXPECT_EQ(Settings::aiModelSel.get(), "phi3:latest");
    ASSERT_TRUE(waitUntil([&] { return models->rows().at(models->model()->rowOf("phi3:latest")).chosen; }));
    // The chosen one goes only after a yes: Cancel keeps it and asks the server nothing.
    page->uninstallButton()->click();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(page) != nullptr; }));
    EXPECT_TRUE(ConfirmDialog::current(page)->text().startsWith(QStringLiteral("phi3:latest\n")));
    ConfirmDialog::current(page)->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(page) == nullptr; }));
    MvTest::spin(std::chrono::milliseconds(20));
    EXPECT_TRUE(requestsTo("/api/delete").isEmpty());
    EXPECT_EQ(Settings::aiModelSel.get(), "phi3:latest");
    page->uninstallButton()->click();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(page) != nullptr; }));
    ConfirmDialog::current(page)->yesButton()->click();
    ASSERT_TRUE(waitUntil([] { return Settings::aiModelSel.get().isEmpty(); }));
    EXPECT_EQ(requestsTo("/api/delete").at(0).body, (QJsonObject{{"model", "phi3:latest"}}));
    EXPECT_EQ(Settings::aiModels.get().size(), 3);
    // The title follows the cleared choice through its listener.
    EXPECT_TRUE(waitUntil([&] { return view->findChild<AiWorkBox *>()->title()->text().isEmpty(); }));
}

TEST_F(AiAssistantTest, ChatKeepsHistoryOrderAndRunsOnlyTheTableTools)
{
    AiBoxPage *page = openAssistant();
    ASSERT_TRUE(page);
    auto *work = view->findChild<AiWorkBox *>();
    ASSERT_TRUE(work);

    // No model chosen: the text stays.
    work->input()->field()->setPlainText(QStringLiteral("hello"));
    work->input()->sendButton()->click();
    settle();
    EXPECT_EQ(toastText(), S::pSelMode());
    EXPECT_EQ(work->input()->field()->toPlainText(), "hello");
    EXPECT_TRUE(requestsTo("/api/chat").isEmpty());

    // The first send: system then user, stored newest first; the answer appended.
    Settings::aiModelSel.set(QStringLiteral("qwen2.5:7b"));
    work->input()->sendButton()->click();
    ASSERT_TRUE(waitUntil([] { return Settings::aiAssient.get().size() == 3; }));
    EXPECT_TRUE(work->input()->field()->toPlainText().isEmpty());
    EXPECT_EQ(WsChat::input.get(), "hello");
    const auto first = requestsTo("/api/chat");
    ASSERT_EQ(first.size(), 1);
    const QJsonArray sent = first.at(0).body.value("messages").toArray();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.at(0).toObject().value("role").toString(), "system");
    EXPECT_EQ(sent.at(1).toObject(), (QJsonObject{{"role", "user"}, {"content", "hello"}}));
    EXPECT_EQ(first.at(0).body.value("model").toString(), "qwen2.5:7b");
    EXPECT_EQ(first.at(0).body.value("keep_alive").toInt(), 5);
    EXPECT_EQ(first.at(0).body.value("stream"), QJsonValue(false));
    EXPECT_TRUE(first.at(0).raw.contains(AiFunc::getToolText())) << "the definitions as sent, in order";
    EXPECT_EQ(rolesAndTexts(Settings::aiAssient.get()),
              (QList<QPair<QString, QString>>{{"assistant", "You said: hello"}, {"user", "hello"}, {"system", AiChat::systemText()}}));

    // Two calls in one answer: the table's tool runs and says it could not act; a tool outside
    // the table is refused. Each result is stored, the second newest, and no request follows.
    models.scriptChat({Standin::ModelServer::toolCalls(
        {{"set_browser_proxy", QJsonObject{{"browserId", 12}, {"proxyId", 3}}},
         {"delete_all_devices", QJsonObject{{"confirm", true}}}})});
    work->input()->field()->setPlainText(QStringLiteral("  set browser 12 to proxy 3  "));
    QTest::keyClick(work->input()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([] { return Settings::aiAssient.get().size() == 6; }));
    const QList<AiHistoryModel> history = Settings::aiAssient.get();
    EXPECT_EQ(history.at(2), (AiHistoryModel{"user", "set browser 12 to proxy 3"}));
    EXPECT_EQ(history.at(1), (AiHistoryModel{"tool", AiFunc::proxyNotChanged(12, 3)}));
    EXPECT_EQ(history.at(0).role, "tool");
    EXPECT_TRUE(history.at(0).content.startsWith("Refused:")) << history.at(0).content.toStdString();
    EXPECT_TRUE(history.at(0).content.contains("delete_all_devices"));
    EXPECT_EQ(requestsTo("/api/chat").size(), 2);
    EXPECT_FALSE(Settings::aiProcess.get());
    // The whole conversation goes with the next message, tool results included as "tool".
    const QJsonArray second = requestsTo("/api/chat").at(1).body.value("messages").toArray();
    EXPECT_EQ(second.size(), 4);

    // Arguments that do not match the definition are refused, and the comment tool shows its form.
    models.scriptChat({Standin::ModelServer::toolCalls({{"set_browser_proxy", QJsonObject{{"browserId", "twelve"}}},
                                                        {"fetch_post_comment", QJsonObject{{"platform", "TK"}}}})});
    run(AiChat::send(work, QStringLiteral("again")));
    const QList<AiHistoryModel> after = Settings::aiAssient.get();
    EXPECT_TRUE(after.at(1).content.startsWith("Refused:"));
    EXPECT_EQ(after.at(0).content, AiFunc::commentFormShown());
    EXPECT_EQ(formsShown, 1);
    const QJsonArray third = requestsTo("/api/chat").at(2).body.value("messages").toArray();
    EXPECT_EQ(third.at(4).toObject().value("role").toString(), "tool");

    // Shown oldest first without the system message; an empty answer adds nothing.
    settle();
    const TranscriptModel *rows = work->messages()->transcript()->transcript();
    EXPECT_EQ(rows->rowCount(), int(after.size()) - 1);
    EXPECT_EQ(rows->at(0).text, "hello");
    // The operator's messages carry the picture drawn from the signed-in user's phone number.
    const std::optional<LoginModel> user = Settings::user.find();
    ASSERT_TRUE(user);
    const int size = TranscriptDelegate::PictureSize;
    const QImage face = SeedAvatar::draw(QString::number(user->phone), size, qApp->devicePixelRatio()).toImage();
    ASSERT_NE(face, SeedAvatar::draw(QString::number(user->phone + 1), size, qApp->devicePixelRatio()).toImage());
    EXPECT_EQ(work->messages()->transcript()->bubbles()->look().ownFace.toImage(), face);
    models.scriptChat({QJsonObject{{"role", "assistant"}, {"content", ""}}});
    run(AiChat::send(work, QStringLiteral("quiet")));
    EXPECT_EQ(Settings::aiAssient.get().first(), (AiHistoryModel{"user", "quiet"}));

    // A failed request keeps the user's message, clears the busy flag and says why.
    models.failNext(500, QStringLiteral("model crashed"));
    work->input()->field()->setPlainText(QStringLiteral("boom"));
    work->input()->sendButton()->click();
    ASSERT_TRUE(waitUntil([] { return toastText() == QStringLiteral("model crashed"); }));
    EXPECT_FALSE(Settings::aiProcess.get());
    EXPECT_EQ(Settings::aiAssient.get().first(), (AiHistoryModel{"user", "boom"}));

    // A send while an earlier one waits is held back; spaces are neither sent nor cleared.
    Settings::aiProcess.set(true);
    EXPECT_EQ(run(AiChat::send(work, QStringLiteral("overlap"))).outcome, AiChat::SendOutcome::Busy);
    Settings::aiProcess.set(false);
    work->input()->field()->setPlainText(QStringLiteral("   "));
    work->input()->sendButton()->click();
    settle();
    EXPECT_EQ(work->input()->field()->toPlainText(), "   ");

    // Clearing empties the conversation.
    work->clearButton()->click();
    settle();
    EXPECT_TRUE(Settings::aiAssient.get().isEmpty());
    EXPECT_EQ(work->messages()->transcript()->transcript()->rowCount(), 0);
}

// The painted conversation: one picture per run of a role, beside its newest message and on its
// side; under a text its translation (an answer) or its untranslated form (the operator's), both
// following their keys; a click on a bubble copies its text.
TEST_F(AiAssistantTest, MessageListMarksRunsTranslatesAndCopies)
{
    Settings::box().put(QString::fromLatin1(AiMessageBox::LanguageKey), QStringLiteral("fr"));
    Settings::box().put(Topic::msgTrId(QStringLiteral("c"), QStringLiteral("fr")), QStringLiteral("c en français"));
    Settings::box().put(Topic::sendTrOrigin(QStringLiteral("q")), QStringLiteral("q as typed"));
    // Newest first, as stored.
    Settings::aiAssient.set({{"assistant", "c"}, {"assistant", "b"}, {"assistant", "<b>a</b>"}, {"tool", "t"},
                             {"user", "q"}, {"system", "s"}});
    AiMessageBox box;
    box.resize(700, 600);
    box.show();
    TranscriptView *list = box.transcript();
    const TranscriptModel *rows = list->transcript();
    ASSERT_TRUE(waitUntil([&] { return rows->rowCount() == 5 && list->visualRect(rows->index(4)).isValid(); }));

    const struct
    {
        const char *text;
        bool left;
        bool picture;
        const char *second;
    } cases[] = {
        {"q", false, true, "q as typed"}, // the tool's result after it is another role's run
        {"t", false, true, ""},
        {"<b>a</b>", true, false, ""},
        {"b", true, false, ""},
        {"c", true, true, "c en français"}, // one robot, beside the newest of the three
    };
    const QRect area = list->viewport()->rect();
    for (int row = 0; row < 5; ++row) {
        const auto &c = cases[row];
        SCOPED_TRACE(c.text);
        const QModelIndex index = rows->index(row);
        EXPECT_EQ(rows->at(row).text, QString::fromUtf8(c.text));
        EXPECT_EQ(rows->secondLine(row), QString::fromUtf8(c.second));
        const QRect rect = list->visualRect(index);
        const QRect bubble = list->bubbles()->bubbleRect(rect, index, list->font());
        const QRect picture = list->bubbles()->pictureRect(rect, index, list->font());
        EXPECT_EQ(bubble.center().x() < area.center().x(), c.left);
        EXPECT_EQ(!picture.isEmpty(), c.picture);
        if (!picture.isEmpty()) {
            EXPECT_EQ(picture.center().x() < bubble.center().x(), c.left) << "on the sender's side";
            // Its foot level with the bubble's (a bubble shorter than the picture: their tops).
            EXPECT_EQ(picture.bottom(), std::max(bubble.bottom(), bubble.top() + picture.height() - 1));
            EXPECT_FALSE(picture.intersects(bubble));
        }
    }

    // A translation that arrives later shows under its answer; another language drops it.
    Settings::box().put(Topic::msgTrId(QStringLiteral("b"), QStringLiteral("fr")), QStringLiteral("b en français"));
    EXPECT_EQ(rows->secondLine(3), QStringLiteral("b en français"));
    Settings::box().put(QString::fromLatin1(AiMessageBox::LanguageKey), QStringLiteral("de"));
    EXPECT_EQ(rows->secondLine(4), QString());
    EXPECT_EQ(rows->secondLine(0), QStringLiteral("q as typed"));

    // A click on a bubble copies the text as stored, markup and all.
    const QModelIndex third = rows->index(2);
    const QRect bubble = list->bubbles()->bubbleRect(list->visualRect(third), third, list->font());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bubble.center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("<b>a</b>"));
    EXPECT_TRUE(waitUntil([] { return toastText() == S::copySuccess(); }));

    // The dots move under the list while a question waits for its answer.
    EXPECT_FALSE(box.waiting()->isVisible());
    Settings::aiProcess.set(true);
    EXPECT_TRUE(waitUntil([&] { return box.waiting()->isVisible(); }));
    EXPECT_TRUE(box.waiting()->findChild<DotsTriangleSpinner *>());
    Settings::aiProcess.set(false);
    EXPECT_TRUE(waitUntil([&] { return !box.waiting()->isVisible(); }));

    // A new answer of the same role moves the robot to it.
    QList<AiHistoryModel> more = Settings::aiAssient.get();
    more.prepend({"assistant", "d"});
    Settings::aiAssient.set(more);
    ASSERT_TRUE(waitUntil([&] { return rows->rowCount() == 6 && list->visualRect(rows->index(5)).isValid(); }));
    EXPECT_TRUE(list->bubbles()->pictureRect(list->visualRect(rows->index(4)), rows->index(4), list->font()).isEmpty());
    EXPECT_FALSE(list->bubbles()->pictureRect(list->visualRect(rows->index(5)), rows->index(5), list->font()).isEmpty());
}

// An answer that repeats the comment tool a thousand times opens the form once and acts on a few
// calls; the conversation's text never reaches the log.
TEST_F(AiAssistantTest, OneAnswerOpensTheFormOnceAndTheLogKeepsNoConversation)
{
    AiBoxPage *page = openAssistant();
    ASSERT_TRUE(page);
    auto *work = view->findChild<AiWorkBox *>();
    ASSERT_TRUE(work);
    Settings::aiModelSel.set(QStringLiteral("qwen2.5:7b"));
    MvTest::TempFolder folder;
    logger().open(folder.file(QStringLiteral("log.txt")));
    QList<QPair<QString, QJsonObject>> calls;
    for (int i = 0; i < 1000; ++i)
        calls.append({i % 2 ? QStringLiteral("set_browser_proxy") : QStringLiteral("fetch_post_comment"),
                      i % 2 ? QJsonObject{{"browserId", 12}, {"proxyId", 3}} : QJsonObject{{"platform", "TK"}}});
    models.scriptChat({Standin::ModelServer::toolCalls(calls)});
    run(AiChat::send(work, QStringLiteral("my secret plan for the sale")));
    EXPECT_EQ(formsShown, 1);
    const QList<AiHistoryModel> history = Settings::aiAssient.get();
    EXPECT_LE(history.size(), 12) << "a few results, not a thousand";
    logger().flush();
    QFile log(logger().path());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_FALSE(text.contains("secret plan"));
    EXPECT_FALSE(text.contains(AiChat::systemText().left(10).toUtf8()));
}

// The comment tool's form: one task settings form per step, only the current one shown.
TEST_F(AiAssistantTest, CommentFormShowsOneTaskFormPerStep)
{
    const auto field = [](const char *json) { return Record::fromJson<TaskForm>(QJsonDocument::fromJson(json).object()); };
    const QList<QList<TaskForm>> steps = {
        {field(R"({"name":"text","ui_type":"input","def":"","show":true,"label":"Text"})")},
        {field(R"({"name":"count","ui_type":"input","def":1,"show":true,"label":"Count"})")}};
    Settings::aiAssient.set({{"user", "kept until cleared"}});
    AiFromPage page(steps);
    page.resize(900, 480);
    page.show();
    EXPECT_EQ(page.findChild<QLabel *>("formTitle")->text(), "modelName");
    ASSERT_EQ(page.stepForms().size(), 2);
    for (QWidget *form : page.stepForms())
        EXPECT_TRUE(qobject_cast<TaskCommonConfig *>(form)) << "the task settings form, installed by the start-up";
    EXPECT_LE(page.findChild<QScrollArea *>("stepForms")->maximumWidth(), 400);
    EXPECT_TRUE(page.stepForms().at(0)->isVisible());
    EXPECT_FALSE(page.stepForms().at(1)->isVisible());
    ASSERT_EQ(page.steps()->steps().size(), 2);
    QTest::mouseClick(page.steps()->steps().at(1), Qt::LeftButton);
    EXPECT_EQ(page.currentStep(), 1);
    EXPECT_FALSE(page.stepForms().at(0)->isVisible());
    EXPECT_TRUE(page.stepForms().at(1)->isVisible());
    page.findChild<QToolButton *>("cleanTalk")->click();
    EXPECT_TRUE(Settings::aiAssient.get().isEmpty());

    // As the comment tool opens it: no steps, nothing to show.
    AiFromPage empty({});
    EXPECT_TRUE(empty.stepForms().isEmpty());
    EXPECT_TRUE(empty.steps()->steps().isEmpty());
}

TEST_F(AiAssistantTest, ServerAddressRule)
{
    const struct
    {
        const char *typed;
        const char *stored; // nullptr: refused
    } cases[] = {
        {"192.168.1.5:8188", "http://192.168.1.5:8188"},
        {"https://gpu.example.com", "https://gpu.example.com"},
        {"http://127.0.0.1:8000/", "http://127.0.0.1:8000/"},
        {"", nullptr},
        // Any text that begins with "http" is kept as typed; the calls to it report what is wrong.
        {"http//broken", "http//broken"},
        {"httpserver:8188", "httpserver:8188"},
        {" 10.0.0.3", "http:// 10.0.0.3"},
        {"   ", "http://   "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const auto address = CutBoxPage::serverAddress(QString::fromLatin1(c.typed));
        EXPECT_EQ(address.has_value(), c.stored != nullptr);
        if (address && c.stored) {
            EXPECT_EQ(*address, QString::fromLatin1(c.stored));
        }
    }
    CutBoxPage *home = openToolBox();
    ASSERT_TRUE(home);
    home->setSection(CutBoxPage::Section::Comfyui);
    home->askAddress = [](QWidget *, QString initial) -> QCoro::Task<std::optional<QString>> {
        EXPECT_EQ(initial, "http://127.0.0.1:8000");
        co_return QStringLiteral("10.0.0.2:8188");
    };
    run(home->editServer());
    EXPECT_EQ(Settings::comfyuiApi.get(), "http://10.0.0.2:8188");
    settle();
    EXPECT_EQ(home->serverButton()->text(), "10.0.0.2:8188");
    // An empty answer and a cancelled dialog keep the stored address.
    for (const std::optional<QString> &answer : {std::optional<QString>(QString()), std::optional<QString>()}) {
        home->askAddress = [answer](QWidget *, QString) -> QCoro::Task<std::optional<QString>> { co_return answer; };
        run(home->editServer());
        EXPECT_EQ(Settings::comfyuiApi.get(), "http://10.0.0.2:8188");
    }
}

// Names from the back-end and the model server, and the answers of the AI services, are text:
// markup in them is shown as typed, never drawn.
TEST_F(AiAssistantTest, OutsideNamesAndAnswersShowAsTyped)
{
    const QString name = QStringLiteral("<b>Cats</b> & <i>dogs</i>");
    CutBoxPage *home = openToolBox();
    ASSERT_TRUE(home);
    ApiKeys::setComfyui({ComfyuiItemModel{.id = 4, .name = name, .desc = QStringLiteral("<h1>big</h1>")}});
    Settings::aiModels.set({AiModel{.name = QStringLiteral("m:1"), .fullName = name, .size = QStringLiteral("<u>1 GB</u>")}});
    Settings::aiModelSel.set(name);
    home->setSection(CutBoxPage::Section::Comfyui);
    auto *card = home->findChild<AiWidgets::EntryCard *>(QStringLiteral("workflow_4"));
    ASSERT_TRUE(card);
    const auto plainLabels = [](QWidget *inside, const QString &text) {
        int found = 0;
        for (QLabel *label : inside->findChildren<QLabel *>())
            if (label->text() == text) {
                ++found;
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
            }
        return found;
    };
    EXPECT_EQ(plainLabels(card, name), 1);
    EXPECT_EQ(plainLabels(card, QStringLiteral("<h1>big</h1>")), 1);

    home->setSection(CutBoxPage::Section::Ai);
    AiBoxPage *assistant = openAssistant(home);
    ASSERT_TRUE(assistant);
    EXPECT_EQ(plainLabels(assistant, name), 1) << "the chat's title";
    // The model's row is painted: its name and size are drawn as the server wrote them.
    ASSERT_EQ(assistant->modelList()->rows().size(), 1);
    EXPECT_EQ(assistant->modelList()->rows().at(0).model.fullName, name);
    EXPECT_EQ(assistant->modelList()->rows().at(0).model.size, QStringLiteral("<u>1 GB</u>"));

    // An answer's card and a chat bubble, and the heading and labels of a workflow's runner.
    QWidget holder;
    const AiWidgets::CopyLabel answer(QStringLiteral("<img src=\"x.png\"> done"), &holder);
    EXPECT_EQ(answer.textFormat(), Qt::PlainText);
    EXPECT_EQ(answer.text(), QStringLiteral("<img src=\"x.png\"> done"));
    AiWidgets::headingBar(name, &holder);
    AiWidgets::fieldLabel(name, &holder);
    EXPECT_EQ(plainLabels(&holder, name), 2);
}

// What the tools answer reads in the interface language, as the chat shows it.
TEST(AiFuncTexts, ToolResultsFollowTheInterfaceLanguage)
{
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_EQ(AiFunc::commentFormShown(), QString::fromUtf8("已向操作员显示评论表单；未创建评论任务。"));
    EXPECT_TRUE(AiFunc::proxyNotChanged(12, 3).startsWith(QString::fromUtf8("不支持"))) << AiFunc::proxyNotChanged(12, 3).toStdString();
    EXPECT_TRUE(AiFunc::proxyNotChanged(12, 3).contains(QStringLiteral("12")));
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_EQ(AiFunc::proxyNotChanged(12, 3),
              QStringLiteral("Not supported: this assistant cannot set a browser's proxy; browser 12 keeps its proxy "
                             "(proxy 3 was not assigned)."));
}

// The model's numbers name a browser or a proxy only where they are whole 64-bit numbers.
TEST(AiFuncTexts, TheProxyToolReadsIdsOnlyFromWholeNumbers)
{
    S::load(S::localeForLang(QStringLiteral("en")));
    const std::pair<QJsonValue, qint64> cases[] = {{12, 12}, {12.0, 12}, {2.5, 0}, {1e300, 0}, {-1e300, 0}};
    for (const auto &[sent, id] : cases) {
        SCOPED_TRACE(sent.toDouble());
        const QJsonObject arguments{{QStringLiteral("browserId"), sent}, {QStringLiteral("proxyId"), 3}};
        EXPECT_EQ(MvTest::waitTask(AiFunc::call(nullptr, QStringLiteral("set_browser_proxy"), arguments)),
                  AiFunc::proxyNotChanged(id, 3));
    }
}

} // namespace
