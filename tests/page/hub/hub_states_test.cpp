// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_keys.h"
#include "api_fixture.h"
#include "page/hub/ws_template_editor_state.h"
#include "page/hub/ws_tools_state.h"

#include <QJsonDocument>

using namespace std::chrono_literals;

namespace {

// The hub's states without a window: the template editor's save, the template list's delete and
// the call settings' rules and save.
class HubStates : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }
    QList<QJsonObject> &templates() { return server->state().tables[QStringLiteral("message_templates")]; }
    QJsonObject templateRow(qint64 id)
    {
        for (const QJsonObject &row : templates())
            if (row.value(QStringLiteral("id")).toInteger() == id)
                return row;
        return {};
    }
    static Standin::Fault slowOnce()
    {
        Standin::Fault slow = Standin::Fault::delayed(300ms);
        slow.times = 1;
        return slow;
    }
};

TEST_F(HubStates, TheEditorCreatesOrChangesOneSaveAtATime)
{
    const qsizetype before = templates().size();
    WsTemplateEditorState fresh(1001);
    EXPECT_FALSE(fresh.stored());
    EXPECT_EQ(fresh.record(QStringLiteral("t"), QStringLiteral("c")).uid, 1001);
    server->setFault(QStringLiteral("POST /whatsapp/message_template/add"), slowOnce());
    auto saving = fresh.save(QStringLiteral("New one"), QStringLiteral("{}"));
    EXPECT_TRUE(fresh.sending());
    EXPECT_FALSE(run(fresh.save(QStringLiteral("Again"), QStringLiteral("{}")))) << "a second save sends nothing";
    const std::optional<ApiResult> made = run(std::move(saving));
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->ok) << made->msg.toStdString();
    EXPECT_FALSE(fresh.sending());
    ASSERT_EQ(templates().size(), before + 1);
    EXPECT_EQ(templates().last().value(QStringLiteral("title")).toString(), QStringLiteral("New one"));

    WsMessageTemplateModel stored;
    stored.id = 1;
    stored.uid = 1001;
    stored.title = QStringLiteral("Greeting");
    WsTemplateEditorState change(stored);
    ASSERT_TRUE(change.stored());
    const std::optional<ApiResult> changed = run(change.save(QStringLiteral("Hello again"), QStringLiteral("{\"mtype\":0}")));
    ASSERT_TRUE(changed && changed->ok);
    EXPECT_EQ(templateRow(1).value(QStringLiteral("title")).toString(), QStringLiteral("Hello again"));
    EXPECT_EQ(templates().size(), before + 1) << "a change adds none";

    server->setFault(QStringLiteral("POST /whatsapp/message_template/mod"), Standin::Fault::envelope(500, QStringLiteral("refused")));
    const std::optional<ApiResult> refused = run(change.save(QStringLiteral("x"), QStringLiteral("{}")));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->ok);
    EXPECT_EQ(refused->msg, QStringLiteral("refused"));
    EXPECT_FALSE(change.sending()) << "a refused save lets the next one go";

    // Deleted while its save waits: the save still ends.
    server->clearFaults();
    server->setFault(QStringLiteral("POST /whatsapp/message_template/add"), slowOnce());
    auto gone = std::make_unique<WsTemplateEditorState>(1001);
    auto waiting = gone->save(QStringLiteral("Late"), QStringLiteral("{}"));
    gone.reset();
    const std::optional<ApiResult> late = run(std::move(waiting));
    ASSERT_TRUE(late);
    EXPECT_TRUE(late->ok);
}

TEST_F(HubStates, AFileIsFoundByItsDigest)
{
    const QString md5 = QStringLiteral("0f343b0931126a20f133d67c2b018a3b");
    server->state().store.files << QJsonObject{
        {"id", 990},      {"uid", 1001},    {"md5", md5},     {"name", "offer.pdf"}, {"path", "1001/" + md5 + "/offer.pdf"},
        {"local", false}, {"create_at", 0}, {"did", 0},       {"dtype", 0},          {"ext", "pdf"},
        {"ftype", 0},     {"size", 7},      {"update_at", 0}, {"public", false}};
    const std::optional<FileModel> found = run(WsTemplateEditorState::fileOf(md5));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, QStringLiteral("offer.pdf"));
    EXPECT_FALSE(run(WsTemplateEditorState::fileOf(QStringLiteral("00000000000000000000000000000000"))));
    server->setFault(QStringLiteral("GET /resource/query_list_md5/<md5s>"), Standin::Fault::envelope(500, QStringLiteral("down")));
    EXPECT_FALSE(run(WsTemplateEditorState::fileOf(md5)));
}

TEST_F(HubStates, TheTemplateListDeletesTheGivenRows)
{
    WsMessageTemplateModel one;
    one.id = 1;
    WsMessageTemplateModel two;
    two.id = 2;
    EXPECT_TRUE(run(WsTemplateList::remove({one, two})).ok);
    EXPECT_TRUE(templateRow(1).isEmpty());
    EXPECT_TRUE(templateRow(2).isEmpty());
    server->setFault(QStringLiteral("POST /whatsapp/message_template/delete"), Standin::Fault::envelope(500, QStringLiteral("no")));
    const ApiResult refused = run(WsTemplateList::remove({one}));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("no"));
}

TEST_F(HubStates, CallSettingsTakeEveryTextWithFallbacksAndBoundsAndSaveTheCopy)
{
    ApiKeys::companyConfig.remove();
    CallSettingState state;
    EXPECT_EQ((QList<qint64>{state.value(0), state.value(1), state.value(2), state.value(3)}),
              (QList<qint64>{15, 30, 15, 30}));
    EXPECT_EQ((QList<qint64>{CallSettingState::bound(0), CallSettingState::bound(1), CallSettingState::bound(2),
                             CallSettingState::bound(3)}),
              (QList<qint64>{5, 10, 5, 10}));
    struct Case
    {
        int field;
        const char *text;
        bool raised; // the bound was put in place of the number
        qint64 kept;
    };
    const Case cases[] = {
        {2, "3", true, 5},   {2, " 5 ", false, 5}, {1, "", false, 45},  {1, "abc", false, 45},
        {0, "x", false, 10}, {1, "10", false, 10}, {3, "-4", true, 10}, {0, "4", true, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(state.edit(c.field, QString::fromLatin1(c.text)), c.raised);
        EXPECT_EQ(state.value(c.field), c.kept);
    }
    // A minimum over its maximum is no reason to refuse: it is saved as it stands.
    ASSERT_FALSE(state.edit(0, QStringLiteral("40")));
    ASSERT_FALSE(state.edit(1, QStringLiteral("20")));
    ASSERT_FALSE(state.edit(3, QStringLiteral("60")));
    ASSERT_FALSE(state.edit(0, QStringLiteral("8")));

    const ApiValue<QJsonValue> saved = run(state.save());
    ASSERT_TRUE(saved.ok) << saved.msg.toStdString();
    const QList<Standin::LoggedRequest> sent = server->requestsTo(apiPath(QStringLiteral("/common/config/update")));
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(sent.first().body).object();
    EXPECT_EQ(body.value(QStringLiteral("call_voice_min")).toInteger(), 8);
    EXPECT_EQ(body.value(QStringLiteral("call_video_max")).toInteger(), 60);

    server->setFault(QStringLiteral("POST /common/config/update"), Standin::Fault::envelope(500, QStringLiteral("locked")));
    const ApiValue<QJsonValue> refused = run(state.save());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("locked"));

    // Deleted while its save waits: the copy it sent still arrives.
    server->clearFaults();
    server->setFault(QStringLiteral("POST /common/config/update"), slowOnce());
    auto gone = std::make_unique<CallSettingState>();
    ASSERT_FALSE(gone->edit(2, QStringLiteral("7")));
    auto waiting = gone->save();
    gone.reset();
    EXPECT_TRUE(run(std::move(waiting)).ok);
    const QList<Standin::LoggedRequest> last = server->requestsTo(apiPath(QStringLiteral("/common/config/update")));
    EXPECT_EQ(QJsonDocument::fromJson(last.last().body).object().value(QStringLiteral("call_video_min")).toInteger(), 7);
}

} // namespace
