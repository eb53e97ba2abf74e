// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_service.h"
#include "ai_service_fixture.h"
#include "api/ai_service.h"
#include "api/bus_api_company.h"
#include "api_fixture.h"
#include "page/tools/ai/ai_text_prompts.h"
#include "page/tools/ai/ai_text_work.h"
#include "util/config/deployment.h"

#include <generated/l10n.h>

#include <QSignalSpy>

using namespace ApiTest;

namespace {

using TextKind = AiTextWork::Kind;
using TextFields = AiTextWork::Fields;

// Signed in with the company's AI credential and the AI service's stand-in; no window.
class AiTextState : public WithAiService<ApiFixture>
{
protected:
    void SetUp() override
    {
        WithAiService::SetUp();
        signIn();
        ASSERT_TRUE(fetchCredential());
    }

    static QStringList texts(const AiTextWork &work)
    {
        QStringList found;
        for (const AiTextWork::Result &result : work.results())
            found.append(result.value);
        return found;
    }
};

// An introduction needs the product's name and a content; the others go with any form. What is
// sent is the kind's system text and the prompt of the form and the work's choices.
TEST_F(AiTextState, EachKindSendsItsPromptAndAnIntroductionNeedsNameAndContents)
{
    const TextFields sheet{QStringLiteral("Desk lamp"),
                       {{QStringLiteral("productGoodAt"), QStringLiteral("bright\nwarm")},
                        {QStringLiteral("productIntroGood"), QStringLiteral("light")},
                        {QStringLiteral("aiContent"), QStringLiteral("Spring sale")}},
                       QStringLiteral("80"),
                       QStringLiteral("1"),
                       QStringLiteral("short")};
    TextFields nameless = sheet;
    nameless.name.clear();
    const struct
    {
        const char *name;
        TextKind kind;
        TextFields fields;
        QStringList contents;
        bool refused;
        QString system;
        QString prompt;
    } cases[] = {
        {"introduction without contents", TextKind::ProductDesc, sheet, {}, true, {}, {}},
        {"introduction without a name", TextKind::ProductDesc, nameless, {QStringLiteral("优势")}, true, {}, {}},
        {"introduction", TextKind::ProductDesc, sheet, {QStringLiteral("优势"), QStringLiteral("简介")}, false,
         AiTextPrompts::productDescSystem(),
         AiTextPrompts::productDesc({"Desk lamp", "", "bright\nwarm", "", "", {"优势", "简介"}, "80", "short"})},
        {"selling points need no name", TextKind::ProductSale, nameless, {}, false, AiTextPrompts::productSaleSystem(),
         AiTextPrompts::productSale("light", "80", "short")},
        {"rewrite", TextKind::TextChange, nameless, {}, false, AiTextPrompts::textChangeSystem(0),
         AiTextPrompts::textChange(0, "Spring sale", AiTextPrompts::styles().first(), "80", "short")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AiTextWork work(c.kind);
        work.setContents(c.contents);
        const qsizetype before = service.requests().size();
        const std::optional<ToolNotice> said = run(work.run(c.fields));
        if (c.refused) {
            EXPECT_EQ(said, (ToolNotice{ToolNotice::Warn, S::pifm()}));
            EXPECT_EQ(service.requests().size(), before);
            EXPECT_FALSE(work.running());
            continue;
        }
        EXPECT_FALSE(said);
        ASSERT_EQ(service.requests().size(), before + 1);
        EXPECT_EQ(service.requests().last().body, AiService::completionBody(c.system, c.prompt));
        EXPECT_EQ(work.results().size(), 1);
    }

    // A new text in another style: the mode changes the system text and the prompt.
    AiTextWork change(TextKind::TextChange);
    change.setMode(1);
    change.setStyle(QStringLiteral("幽默"));
    EXPECT_FALSE(run(change.run(nameless)));
    EXPECT_EQ(service.requests().last().body,
              AiService::completionBody(AiTextPrompts::textChangeSystem(1),
                                        AiTextPrompts::textChange(1, "Spring sale", "幽默", "80", "short")));
}

// A run sends one request after the other, each answer entering ticked; a failure ends it with
// the answers before it kept; the ticked texts join with the separator; a second run while one
// goes on sends nothing; a work deleted meanwhile does nothing more.
TEST_F(AiTextState, ARunSendsTheCountInSequenceAndEndsAtAFailure)
{
    auto work = std::make_unique<AiTextWork>(TextKind::ProductSale);
    TextFields fields;
    fields.texts.insert(QStringLiteral("productIntroGood"), QStringLiteral("light"));
    fields.count = QStringLiteral("3");
    QSignalSpy changed(work.get(), &AiTextWork::resultsChanged);
    EXPECT_FALSE(run(work->run(fields)));
    EXPECT_EQ(service.requests().size(), 3);
    ASSERT_EQ(work->results().size(), 3);
    EXPECT_EQ(changed.size(), 4) << "cleared, then one answer each";
    for (const AiTextWork::Result &result : work->results())
        EXPECT_TRUE(result.ticked);

    const QStringList three = texts(*work);
    work->setTicked(1, false);
    work->setTicked(7, false);
    EXPECT_EQ(work->tickedText(), three.at(0) + "\n==sep==\n" + three.at(2));
    work->tickAll(false);
    EXPECT_TRUE(work->tickedText().isEmpty());

    service.failNext(500, 1, 1);
    const std::optional<ToolNotice> failed = run(work->run(fields));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->look, ToolNotice::Fail);
    EXPECT_TRUE(failed->text.contains("500")) << failed->text.toStdString();
    EXPECT_EQ(work->results().size(), 1) << "the answer before the failure stays";
    EXPECT_EQ(service.requests().size(), 5) << "the third is never sent";
    EXPECT_FALSE(work->running());

    fields.count = QStringLiteral("2");
    auto first = work->run(fields);
    EXPECT_TRUE(work->running());
    EXPECT_FALSE(run(work->run(fields)));
    EXPECT_FALSE(run(std::move(first)));
    EXPECT_EQ(service.requests().size(), 7) << "the second press sent nothing";
    EXPECT_EQ(work->results().size(), 2);

    auto pending = work->run(fields);
    work.reset();
    EXPECT_FALSE(run(std::move(pending)));
    EXPECT_EQ(service.requests().size(), 8);
}

} // namespace
