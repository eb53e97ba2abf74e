// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_fixture.h"
#include "ai_service.h"
#include "ai_service_fixture.h"
#include "api/ai_service.h"
#include "api/api_keys.h"
#include "api/bus_api_company.h"
#include "kit/toast/sys_tip.h"
#include "page/tools/ai/ai_text_results.h"
#include "page/tools/ai/ai_text_pages.h"
#include "page/tools/ai/ai_text_prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Each case spells out the whole prompt instead of rebuilding it from parts, so a changed comma,
// line break or number fails. In the second case the empty function and persona take no number:
// advantages become 2 and the solved problem 3. The closing instruction stands unnumbered when it
// is alone and takes the next number after a requirement, as in "1.English", "2.请直接给出结果。".
TEST(AiTextPrompts, ExactTexts)
{
    using AiTextPrompts::ProductSheet;
    const struct
    {
        const char *name;
        QString prompt;
        QString expected;
    } cases[] = {
        {"introduction, name and one content only",
         AiTextPrompts::productDesc(ProductSheet{"Lamp", "", "", "", "", {"简介"}, "", ""}),
         "麻烦您根据以下产品各项说明以及编写要求编写出包含产品 简介 相关内容的产品介绍。\n\n产品各项说明:\n1.产品名称:Lamp"
         "\n\n编写要求如下:\n请直接给出结果。"},
        {"introduction, numbering skips empty fields, two kinds of commas",
         AiTextPrompts::productDesc(ProductSheet{"Lamp", "", "bright\r\nwarm\nsafe", "", "a\nb", {"功能", "优势"}, "200",
                                                 "English"}),
         "麻烦您根据以下产品各项说明以及编写要求编写出200字以内,包含产品 功能，优势 相关内容的产品介绍。\n\n产品各项说明:"
         "\n1.产品名称:Lamp\n2.产品优势:bright，warm，safe\n3.产品解决的问题:a，b"
         "\n\n编写要求如下:\n1.English\n2.请直接给出结果。"},
        {"introduction, the function joins with an ASCII comma",
         AiTextPrompts::productDesc(ProductSheet{"L", "x\r\ny", "", "p", "", {"简介"}, "", ""}),
         "麻烦您根据以下产品各项说明以及编写要求编写出包含产品 简介 相关内容的产品介绍。\n\n产品各项说明:\n1.产品名称:L"
         "\n2.产品功能:x,y\n3.客户画像:p\n\n编写要求如下:\n请直接给出结果。"},
        {"selling points", AiTextPrompts::productSale("good\nlight", "50", ""),
         "您好，麻烦您根据以下产品介绍和要求创作出50字以内的商品卖点文案\n产品介绍如下:\ngood，light\n要求如下:\n请直接给出结果。"},
        {"selling points with a requirement", AiTextPrompts::productSale("x", "", "short"),
         "您好，麻烦您根据以下产品介绍和要求创作出商品卖点文案\n产品介绍如下:\nx\n要求如下:\n1.short\n2.请直接给出结果。"},
        {"rewrite keeps line breaks", AiTextPrompts::textChange(0, "a\nb", "正常", "", ""),
         "您好，麻烦您根据以下内容和要求改写出正常风格的文案\n内容如下:\na\nb\n要求如下:\n请直接给出结果。"},
        {"create", AiTextPrompts::textChange(1, "c", "幽默", "80", "emoji"),
         "您好，麻烦您根据以下内容和要求创作出80字以内,幽默风格的文案\n内容如下:\nc\n要求如下:\n1.emoji\n2.请直接给出结果。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.prompt, c.expected);
    }
    // Blank, non-numeric and fractional text falls back to one request, while a whole number
    // passes through unclamped. A caller can therefore receive -2 and has to cope with counts
    // below one.
    EXPECT_EQ(AiTextPrompts::requestCount(""), 1);
    EXPECT_EQ(AiTextPrompts::requestCount("abc"), 1);
    EXPECT_EQ(AiTextPrompts::requestCount("2.5"), 1);
    EXPECT_EQ(AiTextPrompts::requestCount("3"), 3);
    EXPECT_EQ(AiTextPrompts::requestCount("-2"), -2);
    // Compared byte for byte: compact JSON with its keys in alphabetical order, so a changed
    // model, token limit or temperature shows up here.
    EXPECT_EQ(AiService::completionBody("sys", "p"),
              QByteArray(R"({"messages":[{"role":"system","content":"sys"},{"role":"user","content":"p"}],)"
                         R"("max_tokens":1000,"model":"gpt-4-turbo","stream":false,"temperature":1})"));
}

class AiTextToolsTest : public WithAiService<AiToolsFixture>
{
protected:
    // This overload hides the base template of the same name, so the call inside must name the
    // base class. Tests then need not repeat the page type.
    AiTextToolPage *openTool(const QString &location, AiTextToolPage::Kind kind)
    {
        return WithAiService::openTool<AiTextToolPage>(location, kind);
    }
};

TEST_F(AiTextToolsTest, RewriteRunsTheCountInSequenceWithTheCredentialKeptOutOfTheSettings)
{
    auto *page = openTool(QStringLiteral("/ai/ai_text/textchange"), AiTextToolPage::Kind::TextChange);
    ASSERT_TRUE(page);
    EXPECT_EQ(Settings::aiTabSel.get(), "textchange");
    EXPECT_EQ(Settings::exportAudio.get(), "ai_text");
    // openTool has already fetched the credential, so an empty field here shows that the stored
    // company record leaves it out, not that it never arrived.
    EXPECT_TRUE(ApiKeys::company.find()->gpt.isEmpty()) << "the credential is not stored";

    page->field("aiContent")->setPlainText(QStringLiteral("Spring sale\non all lamps"));
    page->countField()->setText(QStringLiteral("3"));
    // The header box is cleared before any result exists, which sets up the check below that new
    // results do not take its state.
    page->output()->tickAll(false);
    // The click only starts the run, hence the wait for three results; where a test uses
    // run(page->genWord()), the run is finished on return.
    page->startButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->output()->results().size() == 3; }));
    ASSERT_EQ(service.requests().size(), 3);
    // The untouched form stands for mode 0 and the style 正常. With no length and no requirement,
    // the closing instruction carries no number, and the line break in the content survives.
    const QByteArray expected = AiService::completionBody(
        QStringLiteral("你是一个文案改写助手"),
        QStringLiteral("您好，麻烦您根据以下内容和要求改写出正常风格的文案\n内容如下:\nSpring sale\non all lamps\n要求如下:\n请直接给出结果。"));
    // A count of 3 repeats one identical request three times; the number itself never enters the
    // prompt.
    for (const auto &request : service.requests()) {
        EXPECT_EQ(request.path, "/gpt/completions");
        EXPECT_EQ(request.body, expected);
        EXPECT_EQ(request.authorization, service.credential.toUtf8());
    }
    // New results enter ticked whatever the header box says; Copy joins the ticked ones.
    page->output()->setTicked(1, false);
    page->output()->copyButton()->click();
    const QString first = page->output()->results().at(0).value;
    const QString third = page->output()->results().at(2).value;
    EXPECT_EQ(QApplication::clipboard()->text(), first + "\n==sep==\n" + third);
    // Each card's text wears the shared tip "Copy", shown by that text once the pointer rests on it.
    AiTextResultList *list = page->output()->resultList();
    ASSERT_EQ(list->rows().size(), 3);
    QWidget *viewport = list->view()->viewport();
    // The card's rectangles are in viewport coordinates, so the mouse events go to the viewport
    // and positions are mapped to global from there.
    const AiTextCardLayout second = list->cardAt(1);
    ASSERT_FALSE(second.text.isEmpty());
    const QPoint onText = second.text.center();
    QMouseEvent move(QEvent::MouseMove, onText, viewport->mapToGlobal(onText), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    ASSERT_TRUE(waitUntil([&] { return list->tip()->tip() != nullptr; }));
    QWidget *shown = list->tip()->tip();
    EXPECT_EQ(shown->findChild<QLabel *>()->text(), S::copy());
    // The tip is compared in global coordinates, so the text's rectangle is mapped to them first.
    const QRect text(viewport->mapToGlobal(second.text.topLeft()), second.text.size());
    EXPECT_TRUE(shown->geometry().top() > text.bottom() || shown->geometry().bottom() < text.top())
        << "the tip stands by the text, not over it";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(viewport, &leave);
    // No wait here: the tip has to be gone as soon as the leave event is handled.
    EXPECT_EQ(list->tip()->tip(), nullptr);

    // A click on a text copies it alone; a click on a tick turns that result's tick.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, list->cardAt(2).text.center());
    EXPECT_EQ(QApplication::clipboard()->text(), third);
    EXPECT_EQ(toastText(), S::copySuccess());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, list->cardAt(0).tick.center());
    // The ticks were on, off, on, and the click turns the first off. Both the output's results and
    // the list's rows are checked, because the two must agree.
    EXPECT_FALSE(page->output()->results().at(0).ticked);
    EXPECT_FALSE(list->rows().at(0).ticked);
    EXPECT_FALSE(list->rows().at(1).ticked);
    EXPECT_TRUE(list->rows().at(2).ticked);
    page->output()->copyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), third) << "one ticked result, no separator";

    // A failure at the second of three: one card stays, the third is never sent.
    service.failNext(500, 1, 1);
    page->setMode(1);
    page->setStyle(QStringLiteral("幽默"));
    page->startButton()->click();
    // Three requests came from the first run; this one adds a success and the failure, making
    // five.
    ASSERT_TRUE(waitUntil([&] { return service.requests().size() == 5 && !toastText().isEmpty(); }));
    settle();
    // One card, not four: a new run drops the results of the run before it.
    EXPECT_EQ(page->output()->results().size(), 1);
    EXPECT_TRUE(toastText().contains("500")) << toastText().toStdString();
    // Index 3 is the first request of this run. Mode 1 changes the system text as well as the
    // prompt's wording.
    EXPECT_TRUE(service.requests().at(3).body.contains("你是一个文案创作助手"));
    EXPECT_TRUE(QString::fromUtf8(service.requests().at(3).body).contains("幽默风格"));

    // A count of 0 sends nothing and leaves the output empty.
    page->countField()->setText(QStringLiteral("0"));
    run(page->genWord());
    // Still five, which also confirms that the failed run sent nothing after its error.
    EXPECT_EQ(service.requests().size(), 5);
    // The card left by the failed run is gone too, so the output is cleared even when nothing is
    // sent.
    EXPECT_TRUE(page->output()->results().isEmpty());
}

TEST_F(AiTextToolsTest, IntroductionNeedsNameAndContents)
{
    auto *page = openTool(QStringLiteral("/ai/ai_text/prointro"), AiTextToolPage::Kind::ProductDesc);
    ASSERT_TRUE(page);
    EXPECT_EQ(Settings::aiTabSel.get(), "prointro");
    page->nameField()->setText(QStringLiteral("Desk lamp"));
    run(page->genWord());
    // A name without any chosen content stops the run with a toast before a request goes out.
    EXPECT_EQ(toastText(), S::pifm());
    EXPECT_TRUE(service.requests().isEmpty());
    page->setContents({QStringLiteral("优势"), QStringLiteral("简介")});
    page->field("productGoodAt")->setPlainText(QStringLiteral("bright\nwarm"));
    run(page->genWord());
    ASSERT_EQ(service.requests().size(), 1);
    // Index 1 is the user message, after the system one. The exact wording is pinned by the prompt
    // test, so this checks that each form field reaches its place in the sheet and that the
    // contents keep their given order.
    EXPECT_EQ(service.requests().at(0).json.value("messages").toArray().at(1).toObject().value("content").toString(),
              AiTextPrompts::productDesc({"Desk lamp", "", "bright\nwarm", "", "", {"优势", "简介"}, "", ""}));
    EXPECT_EQ(page->output()->results().size(), 1);

    // A refused credential fails the run with the client's text.
    service.credential = QStringLiteral("another");
    run(page->genWord());
    EXPECT_TRUE(toastText().contains("401")) << toastText().toStdString();
    EXPECT_TRUE(page->output()->results().isEmpty());
}

} // namespace
