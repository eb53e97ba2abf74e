// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "page/proxy/proxy_import_state.h"
#include "page/proxy/proxy_list_state.h"

#include <generated/l10n.h>

#include <QSemaphore>
#include <QThreadPool>

using namespace std::chrono_literals;

namespace {

const QString ListRoute = QStringLiteral("GET /proxy/list/<page>/<rows>");
const QString AddRoute = QStringLiteral("POST /proxy/add");

// The pool screen's and the bulk import's states on the stand-in, without a window.
class ProxyStates : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        S::load(S::localeForLang(QStringLiteral("en")));
        signIn();
        proxies().clear();
    }
    QList<QJsonObject> &proxies() { return server->state().tables[QStringLiteral("proxies")]; }
    void seed(qint64 id, qint64 group)
    {
        proxies() << QJsonObject{{QStringLiteral("id"), id},         {QStringLiteral("uid"), 1001},
                                 {QStringLiteral("name"), "p"},      {QStringLiteral("ptype"), 1},
                                 {QStringLiteral("content"), "{}"}, {QStringLiteral("group"), group}};
    }
    static Standin::Fault slowOnce()
    {
        Standin::Fault slow = Standin::Fault::delayed(300ms);
        slow.times = 1;
        return slow;
    }
};

} // namespace

// The filter narrows the fetched page and keeps the pool's count; a refusal comes back as it is;
// a state deleted while its page is read gets the whole page back and changes nothing.
TEST_F(ProxyStates, TheGroupFilterNarrowsOnlyTheFetchedPage)
{
    seed(1, 1);
    seed(2, 2);
    seed(3, 2);
    ProxyListState state;
    state.setGroup(2);
    ApiPage<ProxyModel> page = run(state.fetch(1, 50, 0));
    ASSERT_TRUE(page.ok) << page.msg.toStdString();
    EXPECT_EQ(page.total, 3);
    ASSERT_EQ(page.list.size(), 2);
    EXPECT_EQ(page.list.first().id, 2);

    server->setFault(ListRoute, Standin::Fault::envelope(500, QStringLiteral("busy")));
    page = run(state.fetch(1, 50, 0));
    EXPECT_FALSE(page.ok);
    EXPECT_EQ(page.msg, QStringLiteral("busy"));

    server->clearFaults();
    server->setFault(ListRoute, slowOnce());
    auto gone = std::make_unique<ProxyListState>();
    gone->setGroup(1);
    auto waiting = gone->fetch(1, 50, 0);
    gone.reset();
    EXPECT_EQ(run(std::move(waiting)).list.size(), 3);

    run(ProxyListState::fileInto(run(state.fetch(1, 50, 0)).list, 1));
    for (const QJsonObject &row : proxies())
        EXPECT_EQ(row.value(QStringLiteral("group")).toInteger(), 1);
}

// The text is read, its proxies added into the chosen group in order; a refused add is listed by
// name; a state deleted while the text is read answers nothing, while adds under way still end.
TEST_F(ProxyStates, TheImportAddsInOrderAndListsWhatWasRefused)
{
    ProxyImportState state;
    ProxyGroupModel group;
    group.id = 4;
    state.setGroup(group);
    const auto parsed = run(state.read(QStringLiteral("socks5://h1:1080:u:p\nsocks5://h2:1080:u:p\nfoo\n")));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_FALSE(state.running());
    ASSERT_EQ(parsed->proxies.size(), 2);
    EXPECT_EQ(ProxyImportState::leftOut(*parsed).size(), 1);

    Standin::Fault refused = Standin::Fault::envelope(500, QStringLiteral("duplicate"));
    refused.times = 1;
    server->setFault(AddRoute, refused.afterRequests(1));
    const ProxyImportState::Added added = run(state.add(parsed->proxies));
    EXPECT_EQ(added.added, 1);
    EXPECT_EQ(added.failed, 1);
    EXPECT_EQ(added.refused, QStringList{parsed->proxies.at(1).name + QStringLiteral(": duplicate")});
    ASSERT_EQ(proxies().size(), 1);
    EXPECT_EQ(proxies().first().value(QStringLiteral("group")).toInteger(), 4);

    QStringList many(25, QStringLiteral("x"));
    EXPECT_EQ(ProxyImportState::bounded(many).size(), 21);
    EXPECT_EQ(ProxyImportState::bounded(many).last(), S::listMore(5));

    {
        // The worker threads are held busy, so the read surely waits when the state goes.
        QThreadPool *pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        QSemaphore release;
        pool->start([&release] { release.acquire(); });
        auto reading = std::make_unique<ProxyImportState>();
        auto read = reading->read(QStringLiteral("socks5://h3:1080:u:p"));
        reading.reset();
        release.release();
        EXPECT_FALSE(run(std::move(read)).has_value());
        pool->setMaxThreadCount(threads);
    }

    server->clearFaults();
    server->setFault(AddRoute, slowOnce());
    auto adding = std::make_unique<ProxyImportState>();
    auto add = adding->add(parsed->proxies);
    adding.reset();
    EXPECT_EQ(run(std::move(add)).added, 2);
    EXPECT_EQ(proxies().size(), 3);
}
