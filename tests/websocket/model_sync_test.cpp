// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/ai_client.h"
#include "generated/l10n.h"
#include "model/ai_model.h"
#include "model_server.h"
#include "util/config/deployment.h"
#include "util/config/tools_paths.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "websocket/model_sync.h"

#include <QJsonArray>
#include <QTcpServer>
#include <gtest/gtest.h>
#include <store_fixture.h>
#include <temp_folder.h>
#include <wait.h>

namespace {

using namespace std::chrono_literals;

// Open boxes and the model server stand-in, with the deployment's AI host pointed at it.
class ModelSyncTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvTest::openStore(documents.path());
        server.listen();
        pointAt(server.baseUrl());
        Tools::aiClient().setRetriesForTest({3, 10ms});
    }
    void TearDown() override
    {
        Tools::aiClient().setRetriesForTest({});
        MvTest::closeStore();
        Deployment::setCurrent(Deployment::defaults());
    }

    static void pointAt(const QString &host)
    {
        Deployment deployment = Deployment::defaults();
        deployment.aiHost = host;
        Deployment::setCurrent(deployment);
    }

    static AiModel model(const QString &name, const QString &size, qint64 last)
    {
        return AiModel{name, name, size, last};
    }

    MvTest::TempFolder documents;
    Standin::ModelServer server;
};

TEST(ModelSizeText, DividesBy1024UpToEightTimesWithTwoDecimals)
{
    const double kb = 1024;
    const struct
    {
        double bytes;
        const char *text;
    } cases[] = {
        {0, "0.00 B"},
        {1023, "1023.00 B"},
        {1024, "1.00 KB"},
        {1536, "1.50 KB"},
        {kb * kb - 1, "1024.00 KB"}, // 1023.999 rounds up, still in KB
        {4'683'087'332, "4.36 GB"},
        {kb * kb * kb * kb * kb * kb, "1.00 EB"},
        {kb * kb * kb * kb * kb * kb * kb * kb, "1.00 YB"},
        {kb * kb * kb * kb * kb * kb * kb * kb * kb, "1024.00 YB"}, // no unit past YB
        {3.5 * kb * kb * kb * kb * kb * kb * kb * kb * kb * kb, "3670016.00 YB"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(Sync::modelSizeText(c.bytes), QString::fromLatin1(c.text));
    }
}

TEST_F(ModelSyncTest, StoresTheServersModelsInItsOrder)
{
    const ApiResult result = MvTest::waitTask(Sync::syncModels());
    ASSERT_TRUE(result.ok) << result.msg.toStdString();
    const QList<AiModel> expected = {
        model(QStringLiteral("qwen2.5:7b"), QStringLiteral("4.36 GB"), 1763601342),   // 09:15:42 +08:00
        model(QStringLiteral("llama3.2:3b"), QStringLiteral("1.88 GB"), 1759428190),  // 18:03:10.5 Z, whole seconds
        model(QStringLiteral("nomic-embed-text:latest"), QStringLiteral("261.60 MB"), 1757833200),
    };
    EXPECT_EQ(Settings::aiModels.get(), expected);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().method, QStringLiteral("GET"));
    EXPECT_EQ(server.requests().first().path, QStringLiteral("/api/tags"));

    // A pull and a removal change what the next synchronisation stores.
    ASSERT_TRUE(MvTest::waitTask(Tools::aiClient().pull(QStringLiteral("phi3"))).ok);
    ASSERT_TRUE(MvTest::waitTask(Tools::aiClient().remove(QStringLiteral("llama3.2:3b"))).ok);
    EXPECT_EQ(server.requests().at(1).body,
              (QJsonObject{{"model", "phi3"}, {"insecure", false}, {"stream", false}}));
    EXPECT_EQ(server.requests().at(2).method, QStringLiteral("DELETE"));
    EXPECT_EQ(server.requests().at(2).body, (QJsonObject{{"model", "llama3.2:3b"}}));
    ASSERT_TRUE(MvTest::waitTask(Sync::syncModels()).ok);
    QStringList names;
    for (const AiModel &m : Settings::aiModels.get())
        names << m.name;
    EXPECT_EQ(names, (QStringList{"phi3:latest", "qwen2.5:7b", "nomic-embed-text:latest"}));
}

// The model server's answer is read up to a bound, as the back-end's is.
TEST_F(ModelSyncTest, AnAnswerAboveTheBoundIsGivenUp)
{
    Tools::aiClient().setMaxAnswerBytes(64);
    const ApiResult result = MvTest::waitTask(Sync::syncModels());
    Tools::aiClient().setMaxAnswerBytes(AiClient::DefaultMaxAnswerBytes);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.msg, S::netTooLarge());
    EXPECT_TRUE(Settings::aiModels.get().isEmpty());
    EXPECT_EQ(server.requests().size(), 1) << "a large answer is not asked for again";
}

TEST_F(ModelSyncTest, EntriesWithoutModelOrSizeOrTimeKeepTheirPlace)
{
    server.models() = QJsonArray{QJsonObject{{"name", "unnamed"}, {"size", 2048}},
                                 QJsonObject{{"model", "tiny:1b"}, {"modified_at", "not a time"}},
                                 QJsonValue(7)};
    ASSERT_TRUE(MvTest::waitTask(Sync::syncModels()).ok);
    const QList<AiModel> expected = {model(QString(), QStringLiteral("2.00 KB"), 0),
                                     model(QStringLiteral("tiny:1b"), QStringLiteral("0.00 B"), 0),
                                     model(QString(), QStringLiteral("0.00 B"), 0)};
    EXPECT_EQ(Settings::aiModels.get(), expected);
}

TEST_F(ModelSyncTest, AFailedListingKeepsTheStoredModelsAndReportsTheFailure)
{
    const QList<AiModel> before = {model(QStringLiteral("kept:1b"), QStringLiteral("1.00 GB"), 1700000000)};
    Settings::aiModels.set(before);

    // A refusal is not asked again; its own error text comes back.
    server.failNext(500, QStringLiteral("model store is locked"), 1);
    ApiResult result = MvTest::waitTask(Sync::syncModels());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.msg, QStringLiteral("model store is locked"));
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(Settings::aiModels.get(), before);

    // A busy server is asked again, and the answer that follows is stored.
    server.failNext(503, QStringLiteral("busy"), 2);
    result = MvTest::waitTask(Sync::syncModels());
    EXPECT_TRUE(result.ok) << result.msg.toStdString();
    EXPECT_EQ(server.requests().size(), 4);
    EXPECT_EQ(Settings::aiModels.get().size(), 3);

    // An answer without a model list stores nothing.
    Settings::aiModels.set(before);
    server.setTagsAnswer(QJsonObject{{"status", "ok"}});
    EXPECT_TRUE(MvTest::waitTask(Sync::syncModels()).ok);
    EXPECT_EQ(Settings::aiModels.get(), before);
}

TEST_F(ModelSyncTest, AServerThatIsDownStoresNothingAndReportsTheFailure)
{
    // A port nobody listens on: it was free a moment ago.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    pointAt(QStringLiteral("http://127.0.0.1:%1").arg(port));

    const QList<AiModel> before = {model(QStringLiteral("kept:1b"), QStringLiteral("1.00 GB"), 1700000000)};
    Settings::aiModels.set(before);
    const ApiResult result = MvTest::waitTask(Sync::syncModels());
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.msg.isEmpty());
    EXPECT_EQ(Settings::aiModels.get(), before);
    EXPECT_FALSE(MvTest::waitTask(Tools::aiClient().pull(QStringLiteral("phi3"))).ok);
}

TEST_F(ModelSyncTest, AChatSendsTheConversationAndGivesTheAnswer)
{
    const QJsonArray messages{QJsonObject{{"role", "system"}, {"content", "be brief"}},
                              QJsonObject{{"role", "user"}, {"content", "hello"}}};
    const QJsonArray tools{QJsonObject{{"type", "function"}, {"function", QJsonObject{{"name", "count"}}}}};
    const ApiValue<QJsonObject> answer =
        MvTest::waitTask(Tools::aiClient().chat(QStringLiteral("qwen2.5:7b"), messages, tools));
    ASSERT_TRUE(answer.ok) << answer.msg.toStdString();
    EXPECT_EQ(answer.value.value("message").toObject().value("content").toString(), QStringLiteral("You said: hello"));
    const QJsonObject sent = server.requests().last().body;
    EXPECT_EQ(sent, (QJsonObject{{"model", "qwen2.5:7b"},
                                 {"messages", messages},
                                 {"stream", false},
                                 {"keep_alive", 5},
                                 {"tools", tools}}));
    EXPECT_EQ(server.requests().last().raw.toStdString(),
              R"({"model":"qwen2.5:7b","messages":[{"role":"system","content":"be brief"},)"
              R"({"role":"user","content":"hello"}],"stream":false,"keep_alive":5,)"
              R"("tools":[{"function":{"name":"count"},"type":"function"}]})");
}

} // namespace
