// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "page/bizapi/wa_home_state.h"

#include <generated/l10n.h>

#include <QSignalSpy>

using namespace ApiTest;

namespace {

// Checks how WaHomeState lets a batch go: check() turns the number, template, fill and typed lines
// into a Refusal or a Batch, and a Batch is what send() takes. The state remembers a batch under
// way, so check() answers differently until that send has ended, well or badly. Numbers and
// templates are loaded before each test, which then picks the first of each.
class WaHomeStateTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        // The answers of both loads are not looked at; a failed one shows in the checks for
        // emptiness, which also keep the tests from calling first() on an empty list.
        run(state.loadNumbers(0));
        run(state.loadTemplates(0));
        ASSERT_FALSE(state.numbers().isEmpty());
        ASSERT_FALSE(state.templates().isEmpty());
    }

    // Made together with the fixture object, so before signIn(); the loading therefore has to wait
    // for SetUp().
    WaHomeState state{1};
};

// A batch goes only with a sender number, a template, at least one number among the lines and
// every body variable filled; what was no number is named.
TEST_F(WaHomeStateTest, ABatchIsCheckedBeforeItGoes)
{
    const std::optional<WaNumber> number = state.numbers().first();
    const std::optional<WaTemplate> templ = state.templates().first();
    // A copy with two body variables, because the stored template itself goes with an empty fill
    // in the last case.
    WaTemplate withVariables = *templ;
    withVariables.components = QStringLiteral(R"([{"type":"BODY","text":"{{1}} {{2}}","example":{"body_text":[["a","b"]]}}])");
    WaTemplateFill half = WaTemplateFill::of(withVariables);
    // Index 0 fills {{1}}; {{2}} stays empty and is the one the refusal must name.
    half.setBodyVariable(0, QStringLiteral("Ana"));
    const struct
    {
        const char *name;
        bool number;
        std::optional<WaTemplate> templ;
        WaTemplateFill fill;
        // Blanks alone count as nothing typed and get the general refusal, while "abc" is quoted
        // back.
        const char *typed;
        QString refusal; // empty: the batch goes
        bool warning;
    } cases[] = {
        {"no number", false, templ, {}, "15555550199", S::pifm(), false},
        {"no template", true, std::nullopt, {}, "15555550199", S::pifm(), false},
        {"no recipients", true, templ, {}, "  ", S::pifm(), false},
        {"no recipient is a number", true, templ, {}, "abc", S::waRecvRefused("abc"), false},
        {"a variable empty", true, withVariables, half, "15555550199", S::waEmptyVars("{{2}}"), true},
        {"goes", true, templ, {}, "15555550199\nabc\n+15555550198", {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto checked = state.check(c.number ? number : std::nullopt, c.templ, c.fill, QString::fromLatin1(c.typed));
        // The last row expects no refusal text, so a refusal there fails on the comparison.
        if (const auto *refusal = std::get_if<WaHomeState::Refusal>(&checked)) {
            EXPECT_EQ(refusal->text, c.refusal);
            EXPECT_EQ(refusal->warning, c.warning);
            continue;
        }
        ASSERT_TRUE(c.refusal.isEmpty());
        const auto &batch = std::get<WaHomeState::Batch>(checked);
        // Of the three lines typed, the two numbers count, with or without a plus, and "abc" is
        // set aside without holding up the batch.
        EXPECT_EQ(batch.count, 2);
        EXPECT_EQ(batch.refused, QStringList{"abc"});
    }
}

// While a batch is under way the same batch is refused; a failed send ends it too and says why.
TEST_F(WaHomeStateTest, TheSameBatchNeverGoesTwiceAtOnce)
{
    const auto batchOf = [this](const char *typed) {
        // std::get throws when check() refuses, so this works only for a batch that is not under
        // way.
        return std::get<WaHomeState::Batch>(
            state.check(state.numbers().first(), state.templates().first(), {}, QString::fromLatin1(typed)));
    };
    QSignalSpy changed(&state, &WaHomeState::sendingChanged);
    auto pending = state.send(batchOf("15555550199"));
    // The batch counts as under way as soon as send() returns, before its answer is in.
    EXPECT_EQ(state.sending(), 1);
    EXPECT_EQ(state.sendingNumbers(), 1);
    const auto again = state.check(state.numbers().first(), state.templates().first(), {}, "15555550199");
    ASSERT_TRUE(std::holds_alternative<WaHomeState::Refusal>(again));
    EXPECT_EQ(std::get<WaHomeState::Refusal>(again).text, S::waSendBusy());
    EXPECT_TRUE(std::holds_alternative<WaHomeState::Batch>(
        state.check(state.numbers().first(), state.templates().first(), {}, "15555550198")))
        << "another batch may go meanwhile";
    EXPECT_TRUE(run(std::move(pending)).ok);
    EXPECT_EQ(state.sending(), 0);
    // One change when the batch started and one when it ended; the checks in between add none.
    EXPECT_EQ(changed.size(), 2);

    server->setFault("POST /bus/wa_api/send/<account>", Standin::Fault::envelope(500, "quota"));
    // The same number as before: batchOf() would throw here if the finished batch were still
    // remembered.
    const ApiResult refused = run(state.send(batchOf("15555550199")));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, "quota");
    EXPECT_EQ(state.sending(), 0);
    EXPECT_EQ(state.sendingNumbers(), 0);
}

} // namespace
