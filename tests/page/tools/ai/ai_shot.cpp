// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the tool box in the application's window against the stand-ins and saves
// pictures of its home (ai_home.png, its ToolBox list ai_home_tools.png), the assistant in a conversation (ai_assistant.png), a text
// tool with results (ai_text.png), an image tool's form (ai_image.png), a workflow's results (ai_workflow.png) and an AI web page
// showing the AI service stand-in's chat (ai_web.png) into the folder in
// MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the language.
#include "ai_fixture.h"
#include "ai_service.h"
#include "api/bus_api_company.h"
#include "comfy_server.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "model/topic.h"
#include "page/tools/ai/ai_chat.h"
#include "page/tools/ai/ai_image_results.h"
#include "page/tools/ai/ai_img_pages.h"
#include "page/tools/ai/ai_text_pages.h"
#include "page/tools/ai/ai_web_page.h"
#include "page/tools/ai/comfyui_results.h"
#include "page/tools/ai/comfyui_work_page.h"
#include "shot_support.h"
#include "util/store/settings_records.h"
#include "websocket/model_sync.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class AiShot : public AiToolsFixture
{
};

TEST_F(AiShot, Save)
{
    MvShot::applyLook();
    const QDir dir = MvShot::folder();
    Standin::AiServiceServer service;
    service.listen();
    Standin::ComfyServer comfy;
    comfy.listen();
    Deployment deployment = Deployment::current();
    deployment.aiServiceHost = service.baseUrl();
    deployment.aiWebHost = service.baseUrl();
    Deployment::setCurrent(deployment);
    Settings::comfyuiApi.set(comfy.baseUrl());
    view->resize(1440, 860);

    CutBoxPage *home = openToolBox();
    ASSERT_TRUE(home);
    const auto webPageLoaded = [&] {
        for (AiWebPage *page : view->findChildren<AiWebPage *>())
            if (page->isVisible() && page->progress() == 1.0)
                return true;
        return false;
    };
    waitUntil(webPageLoaded, std::chrono::seconds(30));
    MvTest::spin(std::chrono::milliseconds(1500));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("ai_home.png"))));
    home->setSection(CutBoxPage::Section::Comfyui);
    MvTest::spin(std::chrono::milliseconds(200));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("ai_home_workflows.png"))));
    home->setSection(CutBoxPage::Section::Tool);
    MvTest::spin(std::chrono::milliseconds(200));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("ai_home_tools.png"))));

    // The assistant: the models listed, one chosen, a short conversation with a tool call.
    home->setSection(CutBoxPage::Section::Ai);
    AiBoxPage *assistant = openAssistant(home);
    ASSERT_TRUE(assistant);
    run(Sync::syncModels());
    Settings::aiModelSel.set(QStringLiteral("qwen2.5:7b"));
    auto *work = view->findChild<AiWorkBox *>();
    models.scriptChat({QJsonObject{{"role", "assistant"},
                                   {"content", QStringLiteral("Hello! I can help you create collection tasks, batch tasks, or "
                                                              "check why a device is offline. What would you like to do?")}}});
    // The answer's translation, as the chat's language cache holds it.
    Settings::box().put(QString::fromLatin1(AiMessageBox::LanguageKey), QStringLiteral("zh"));
    Settings::box().put(Topic::msgTrId(QStringLiteral("Hello! I can help you create collection tasks, batch tasks, or "
                                                      "check why a device is offline. What would you like to do?"),
                                       QStringLiteral("zh")),
                        QString::fromUtf8("你好！我可以帮你创建采集任务、群控任务，或检查设备为何离线。你想做什么？"));
    run(AiChat::send(work, QStringLiteral("Hi, what can you do?")));
    run(AiChat::send(work, QStringLiteral("Set browser 12 to proxy 3")));
    Settings::aiDonwload.set(QStringLiteral("deepseek-r1:7b"));
    work->input()->field()->setPlainText(QStringLiteral("Which devices are offline?"));
    MvTest::spin(std::chrono::milliseconds(400));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("ai_assistant.png"))));
    Settings::aiDonwload.set(QString());
    // A question on its way: the waiting dots under the list.
    Settings::aiProcess.set(true);
    MvTest::spin(std::chrono::milliseconds(200));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("ai_assistant_waiting.png"))));
    Settings::aiProcess.set(false);
    router->pop();
    MvTest::spin(std::chrono::milliseconds(200));

    // A text tool with two results.
    server->state().company(1001)->insert(QStringLiteral("gpt"), service.credential);
    run(BusApi::apiCompanyInfo(0));
    router->go(QStringLiteral("/ai/ai_text/productSale"));
    AiTextToolPage *text = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (text = view->findChild<AiTextToolPage *>(QStringLiteral("AiProductSalePage"))) != nullptr; }));
    text->nameField()->setText(QStringLiteral("Trail helmet"));
    text->field(QStringLiteral("productIntroGood"))->setPlainText(QStringLiteral("Light, vented, certified for mountain bikes"));
    text->countField()->setText(QStringLiteral("2"));
    run(text->genWord());
    MvTest::spin(std::chrono::milliseconds(300));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("ai_text.png"))));

    // An image tool's form: the two picture cards, the description, the size and the count.
    router->go(QStringLiteral("/ai/ai_img/img2img"));
    ASSERT_TRUE(waitUntil([&] {
        auto *image = view->findChild<AiImageToolPage *>();
        return image && image->isVisible();
    }));
    MvTest::spin(std::chrono::milliseconds(300));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("ai_image.png"))));

    // A made image's results: three painted cards, their pictures in, one unticked.
    router->go(QStringLiteral("/ai/ai_img/font2img"));
    AiImageToolPage *made = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        made = view->findChild<AiImageToolPage *>(QStringLiteral("AiFont2ImgPage"));
        return made && made->isVisible();
    }));
    made->descriptionField()->setPlainText(QStringLiteral("A red trail helmet on a rock"));
    made->countField()->setText(QStringLiteral("3"));
    run(made->genWord());
    made->setSelected(1, false);
    ASSERT_TRUE(waitUntil([&] {
        for (const AiImageToolPage::Result &result : made->results())
            if (made->resultGrid()->previews()->loading(result.value))
                return false;
        return true;
    }));
    MvTest::spin(std::chrono::milliseconds(300));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("ai_image_results.png"))));

    // A workflow submitted and finished.
    router->go(QStringLiteral("/ai/comfyui/12"));
    ComfyuiWorkPage *runner = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (runner = view->findChild<ComfyuiWorkPage *>()) != nullptr && runner->loaded(); }));
    run(runner->submitTask());
    ASSERT_TRUE(waitUntil([&] { return runner->history().has_value(); }));
    // Its outputs painted, their pictures in, the second ticked.
    runner->tick(runner->outputs().at(1), true);
    ASSERT_TRUE(waitUntil([&] {
        for (const QString &address : runner->outputs())
            if (runner->resultGrid()->previews()->loading(address))
                return false;
        return true;
    }));
    MvTest::spin(std::chrono::milliseconds(800));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("ai_workflow.png"))));

    // Its results downloaded: a success toast per file (ai_workflow_saved.png); then "Download
    // selected" with nothing ticked, whose overlay stands for its hold (ai_workflow_overlay.png).
    QTemporaryDir saveTo;
    runner->askFolder = [&saveTo](QWidget *) -> QCoro::Task<std::optional<QString>> { co_return saveTo.path(); };
    run(runner->downloadAll());
    MvTest::spin(std::chrono::milliseconds(400));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("ai_workflow_saved.png"))));
    MvTest::spin(std::chrono::milliseconds(3200));
    run(runner->downloadSelected());
    MvTest::spin(std::chrono::milliseconds(600));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("ai_workflow_overlay.png"))));
    MvTest::spin(std::chrono::milliseconds(3200));

    // An AI web page: the AI Chat section, Kimi's page showing the stand-in's chat.
    home->setSection(CutBoxPage::Section::Ai);
    router->go(QStringLiteral("/ai/Kimi"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<AiWebPage *>(QStringLiteral("KimiPage")) != nullptr; }));
    waitUntil(webPageLoaded, std::chrono::seconds(30));
    MvTest::spin(std::chrono::milliseconds(1500));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("ai_web.png"))));
}

} // namespace
