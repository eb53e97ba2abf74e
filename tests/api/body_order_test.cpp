// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/browser_api.h"
#include "api/bus_api_session.h"
#include "api/proxy_api.h"
#include "api/task_api.h"
#include "model/record_json_text.h"

#include <QJsonArray>
#include <api_fixture.h>

using namespace ApiTest;

namespace {

// The keys of a JSON object's text in the order they stand (top level only).
QStringList keysInOrder(const QByteArray &text)
{
    // QJsonObject keeps its keys sorted, so a parsed body no longer shows the order it was sent
    // in; the raw text is scanned instead. The text must be compact JSON, as the colon has to
    // follow a key's closing quote directly. Empty text gives an empty list.
    QStringList keys;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    qsizetype start = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string, while a quote after an escaped backslash does.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"') {
                // start is the opening quote: for {"id":7} it is 1 and i is 4, so the two
                // characters from position 2 give id. Escapes inside a key are not decoded.
                inString = false;
                // A string at depth 1 followed by ':' is a key of the outer object.
                if (depth == 1 && i + 1 < text.size() && text.at(i + 1) == ':')
                    keys << QString::fromUtf8(text.mid(start + 1, i - start - 1));
            }
            // Brackets inside a string must not reach the depth count below.
            continue;
        }
        if (c == '"') {
            inString = true;
            start = i;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return keys;
}

// zeta is declared before alpha, so output sorted by name would differ from the declared order.
struct Inner
{
    QString zeta;
    qint64 alpha = 0;
    MV_RECORD(Inner, 0, MV_FIELD(zeta, "zeta", -1), MV_FIELD(alpha, "alpha", -1))
};

// Declares b first and a last for the same reason, with a nested record, a list of records and an
// optional between them.
struct Outer
{
    qint64 b = 0;
    Inner inner;
    QList<Inner> list;
    std::optional<Inner> none;
    bool a = false;
    MV_RECORD(Outer, 0, MV_FIELD(b, "b", -1), MV_FIELD(inner, "inner", -1), MV_FIELD(list, "list", -1),
              MV_FIELD(none, "none", -1), MV_FIELD(a, "a", -1))
};

TEST(RecordJsonText, KeysInDeclaredOrderAtEveryDepth)
{
    Outer outer;
    outer.b = 2;
    // The quote and the line break have to come out escaped. none is never set and must appear as
    // null, not be left out.
    outer.inner = {QStringLiteral("say \"hi\"\n"), 1};
    outer.list = {Inner{QStringLiteral("x"), 3}};
    outer.a = true;
    const QByteArray text = Record::toJsonText(outer);
    EXPECT_EQ(text, QByteArrayLiteral(R"({"b":2,"inner":{"zeta":"say \"hi\"\n","alpha":1},"list":[{"zeta":"x","alpha":3}],)"
                                      R"("none":null,"a":true})"));
    // Read back, it is the record's JSON form.
    EXPECT_EQ(QJsonDocument::fromJson(text).object(), Record::toJson(outer));
}

// Has no sign-in of its own in SetUp: the test logs in itself, since the login body is among those
// it checks.
class BodyOrderTest : public ApiFixture
{
};

// Where the back-end's format fixes the order of a body's keys, the client writes them so.
TEST_F(BodyOrderTest, BodiesKeepTheirFormatsOrder)
{
    // The call takes the password digest first, but the body must name the phone first.
    run(BusApi::apiMerchantLogin(digest(DemoPassword), DemoPhone));
    // Gives the body of the first logged request to exactly this path. If there is none, the body
    // is empty and the comparison of keys fails.
    const auto sent = [this](const QString &path) {
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.path == apiPath(path))
                return r.body;
        return QByteArray();
    };
    EXPECT_EQ(keysInOrder(sent(QStringLiteral("/login"))), (QStringList{"phone", "password"}));

    ProxyModel proxy;
    proxy.name = QStringLiteral("p");
    // The content is JSON carried as a string, so its own name and type must not count as keys of
    // the body. That rests on keysInOrder() handling escaped quotes.
    proxy.content = QStringLiteral(R"({"name":"p","type":"socks5","server":"h","port":1080})");
    proxy.uid = 5;
    run(ProxyApi::apiProxyAdd(proxy));
    EXPECT_EQ(keysInOrder(sent(QStringLiteral("/proxy/add"))),
              (QStringList{"id", "name", "ptype", "content", "create_at", "uid", "group"}));
    ProxyGroupModel group;
    group.name = QStringLiteral("eu");
    run(LabelApi::proxyGroups.add(group));
    EXPECT_EQ(keysInOrder(sent(QStringLiteral("/proxy_group/add"))), (QStringList{"id", "name", "create_at", "uid"}));

    // Only id is set, but 24 keys are expected, so unset fields are sent too. The order is not
    // alphabetical: extra stands before desc.
    CompanyQueueTaskModel task;
    task.id = 9;
    run(TaskApi::apiQueueTaskMod(task));
    EXPECT_EQ(keysInOrder(sent(QStringLiteral("/task/cqt/mod"))),
              (QStringList{"uid", "config", "create_at", "extra", "desc", "fail_stop_queue", "gid", "heart_at", "id",
                           "logs", "remark", "result_data", "start_at", "status", "stop_at", "task_cmd", "task_id",
                           "next_start_at", "sort", "target", "device_id", "sgid", "time_id", "restart"}));

    // The hosted devices' report names the manager record before the devices.
    const qint64 manager =
        server->state().managerOf(1001, QStringLiteral("this-computer")).value(QStringLiteral("id")).toInteger();
    EXPECT_TRUE(run(BrowserApi::apiBrowserManagerUpdate(manager, {301, 302})).ok);
    // Compares the whole text, so the order of the ids and the absence of spaces count as well.
    EXPECT_EQ(sent(QStringLiteral("/robot_browser_op/manager_update")).toStdString(),
              QStringLiteral(R"({"manager_id":%1,"ids":[301,302]})").arg(manager).toStdString());
}

} // namespace
