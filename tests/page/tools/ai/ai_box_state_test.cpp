// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/ai_client.h"
#include "model_server.h"
#include "page/tools/ai/ai_box_state.h"
#include "page/tools/ai/ai_func.h"
#include "util/config/deployment.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

#include <QWidget>
#include <gtest/gtest.h>
#include <store_fixture.h>
#include <temp_folder.h>

namespace {

using Look = AiBoxState::Notice::Look;

// The store and the local model server's stand-in; no window.
class AiBoxStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvTest::openStore(documents.path());
        models.listen();
        Deployment deployment = Deployment::defaults();
        deployment.aiHost = models.baseUrl();
        Deployment::setCurrent(deployment);
        Tools::aiClient().setRetriesForTest({1, std::chrono::milliseconds(10)});
        watch(state);
    }
    // Undoes the process-wide changes of SetUp and of the tests. The fixture's members are
    // destroyed only after this returns, so `state` is still alive when the store closes.
    void TearDown() override
    {
        // The opener set by a test may hold references to that test's locals, which are gone by
        // now.
        AiFunc::setFormOpener(nullptr);
        Tools::aiClient().setRetriesForTest({});
        Deployment::setCurrent(Deployment::defaults());
        MvTest::closeStore();
    }

    // The watched state is also the connection's context, so the connection ends with it. Every
    // watched state writes to the one `notices` list.
    void watch(AiBoxState &watched)
    {
        QObject::connect(&watched, &AiBoxState::notice, &watched,
                         [this](const AiBoxState::Notice &n) { notices.append({n.look, n.text}); });
    }
    // Counts exact path matches over the whole test so far, not since the last step.
    qsizetype calls(const QString &path) const
    {
        return std::count_if(models.requests().cbegin(), models.requests().cend(),
                             [&](const Standin::ModelServer::Request &r) { return r.path == path; });
    }

    MvTest::TempFolder documents;
    Standin::ModelServer models;
    AiBoxState state;
    QList<QPair<Look, QString>> notices;
};

// An installation goes only for a name, and never beside another; the one that goes says "later"
// before its pull, which runs under the download flag and lists the models after.
TEST_F(AiBoxStateTest, AnInstallationIsCheckedBeforeItsPull)
{
    const struct
    {
        const char *name;
        std::optional<QString> typed;
        const char *running; // the installation under way
        QList<QPair<Look, QString>> said;
    } refused[] = {
        {"nothing typed", std::nullopt, "", {}},
        {"blank", QStringLiteral("  "), "", {}},
        {"another runs", QStringLiteral("phi3"), "big:70b", {{Look::Warn, S::wattingAiDonwloadOvwe()}}},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        notices.clear();
        // Setting the flag by hand plays another installation under way; an empty string means
        // none.
        Settings::aiDonwload.set(QString::fromLatin1(c.running));
        MvTest::waitTask(state.install(c.typed));
        // A missing or blank name is turned down silently; only the row with "big:70b" running
        // gives a notice.
        EXPECT_EQ(notices, c.said);
        EXPECT_EQ(calls(QStringLiteral("/api/pull")), 0);
    }
    // The last row left "big:70b" in the flag, which would have the next installation refused as
    // well.
    Settings::aiDonwload.set(QString());
    notices.clear();
    QString flagDuringPull;
    // Keeps the first non-empty value only, since the flag is emptied again when the installation
    // ends.
    Settings::aiDonwload.listen(&state, [&] {
        if (flagDuringPull.isEmpty())
            flagDuringPull = Settings::aiDonwload.get();
    });
    // The spaces are trimmed: " phi3 " shows as "phi3" in the flag, and the list fetched
    // afterwards starts with "phi3:latest".
    MvTest::waitTask(state.install(QStringLiteral(" phi3 ")));
    EXPECT_EQ(notices, (QList<QPair<Look, QString>>{{Look::Ok, S::modelInstallLater()}}));
    EXPECT_EQ(flagDuringPull, QStringLiteral("phi3"));
    EXPECT_TRUE(Settings::aiDonwload.get().isEmpty());
    ASSERT_FALSE(Settings::aiModels.get().isEmpty());
    EXPECT_EQ(Settings::aiModels.get().first().name, QStringLiteral("phi3:latest"));
}

// Removing needs a chosen model; a refresh that fails says why, unless the state went meanwhile.
TEST_F(AiBoxStateTest, RemovalNeedsAChoiceAndAFailedRefreshIsSaid)
{
    MvTest::waitTask(state.uninstall());
    EXPECT_EQ(notices, (QList<QPair<Look, QString>>{{Look::Info, S::pleaseSelModel()}}));
    EXPECT_EQ(calls(QStringLiteral("/api/delete")), 0);

    // This refresh succeeds and fills the list with three models, the starting count for the
    // removal below.
    MvTest::waitTask(state.refresh());
    EXPECT_EQ(Settings::aiModels.get().size(), 3);
    notices.clear();
    models.failNext(500, QStringLiteral("no disk"));
    MvTest::waitTask(state.refresh());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first().first, Look::Fail);

    // The choice comes from the list of the earlier refresh, so the failed one must have left it
    // filled.
    Settings::aiModelSel.set(Settings::aiModels.get().first().name);
    MvTest::waitTask(state.uninstall());
    EXPECT_EQ(calls(QStringLiteral("/api/delete")), 1);
    // A removal also clears the choice, and the list goes from 3 to 2.
    EXPECT_TRUE(Settings::aiModelSel.get().isEmpty());
    EXPECT_EQ(Settings::aiModels.get().size(), 2);

    // A state of its own, because the fixture's `state` cannot be destroyed halfway through a
    // test.
    auto gone = std::make_unique<AiBoxState>();
    watch(*gone);
    notices.clear();
    models.failNext(500, QStringLiteral("no disk"));
    auto pending = gone->refresh();
    // The state goes while its request is still pending; the task must run to its end without
    // giving a notice.
    gone.reset();
    MvTest::waitTask(std::move(pending));
    EXPECT_TRUE(notices.isEmpty());
}

// A message goes only with a chosen model, not blank and not while another waits; a failed
// request is said and the message stays in the conversation.
TEST_F(AiBoxStateTest, AMessageGoesOnlyWhenItMay)
{
    EXPECT_FALSE(state.takes(QStringLiteral("Hi")));
    EXPECT_EQ(notices, (QList<QPair<Look, QString>>{{Look::Info, S::pSelMode()}}));
    notices.clear();
    Settings::aiModelSel.set(QStringLiteral("llama3.2:3b"));
    EXPECT_FALSE(state.takes(QStringLiteral(" \n ")));
    Settings::aiProcess.set(true);
    EXPECT_FALSE(state.takes(QStringLiteral("Hi")));
    Settings::aiProcess.set(false);
    EXPECT_TRUE(state.takes(QStringLiteral("Hi")));
    // The blank message and the one held back by aiProcess were refused without a notice.
    EXPECT_TRUE(notices.isEmpty());

    models.failNext(500, QStringLiteral("overloaded"));
    MvTest::waitTask(state.send(nullptr, QStringLiteral("Hi")));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first().first, Look::Fail);
    ASSERT_FALSE(Settings::aiAssient.get().isEmpty());
    EXPECT_EQ(Settings::aiAssient.get().first().content, QStringLiteral("Hi"));
    // The flag has to drop after a failure too, or takes() would refuse every later message.
    EXPECT_FALSE(Settings::aiProcess.get());
}

// A tool the answer calls acts over the screen that sent the message, and over none once that
// screen closed while the answer was awaited.
TEST_F(AiBoxStateTest, ToolsActOverTheScreenOnlyWhileItIsOpen)
{
    QList<QWidget *> formsOver;
    // Records the widget each form would open over and finishes at once, so send() is not held up.
    AiFunc::setFormOpener([&](QWidget *context) -> QCoro::Task<> {
        formsOver.append(context);
        co_return;
    });
    Settings::aiModelSel.set(QStringLiteral("llama3.2:3b"));
    const QJsonObject comment = Standin::ModelServer::toolCalls({{"fetch_post_comment", QJsonObject{{"platform", "TK"}}}});
    // One scripted answer for each of the two sends.
    models.scriptChat({comment, comment});

    auto screen = std::make_unique<QWidget>();
    MvTest::waitTask(state.send(screen.get(), QStringLiteral("comment on my post")));
    ASSERT_EQ(formsOver, QList<QWidget *>{screen.get()});

    auto pending = state.send(screen.get(), QStringLiteral("once more"));
    // The screen closes after the message went out but before the answer is handled.
    screen.reset();
    MvTest::waitTask(std::move(pending));
    ASSERT_EQ(formsOver.size(), 2);
    // The form is still opened, but with no widget beneath it.
    EXPECT_EQ(formsOver.at(1), nullptr);
    // The front entry is the tool's reply, not the first message sent, so newer entries stand
    // first.
    EXPECT_EQ(Settings::aiAssient.get().first().content, AiFunc::commentFormShown());
}

} // namespace
