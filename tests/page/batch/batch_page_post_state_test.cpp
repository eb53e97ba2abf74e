// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "model/browser_model.h"
#include "model/fbrowser_model.h"
#include "page/batch/batch_page_post_state.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "util/store/settings.h"

#include <QJsonObject>

#include <memory>

using namespace std::chrono_literals;

namespace {

const QString PagesRoute = QStringLiteral("GET /robot_browser_op/facebook_page_all_page/<page>/<size>");

// Two accounts of the client's box, 301 hosted here and 303 elsewhere, with a page each.
class PagePostStateTest : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        for (qint64 id : {301, 303}) {
            BrowserModel b;
            b.id = id;
            b.uid = 1001;
            b.uuid = QStringLiteral("b-%1").arg(id);
            b.target = 2;
            MvTest::store().browser->putRecord(QString::number(id), b);
        }
        Settings::browserIds.set({301, 303});
        FBrowserModel here;
        here.uuid = QStringLiteral("b-301");
        FBrowserModelExt::save(here);
        QList<QJsonObject> &pages = server->state().tables[QStringLiteral("fb_pages")];
        pages.clear();
        const auto page = [](qint64 id, qint64 device, const char *pid, const char *tag) {
            return QJsonObject{{"id", id},       {"uid", 1001},  {"device_id", device}, {"name", "Page"},
                               {"page_id", pid}, {"avatar", ""}, {"at", 1767225600},   {"tag", tag}};
        };
        pages << page(21, 301, "9001", "food") << page(22, 303, "9002", "cars");
        server->state().tables[QStringLiteral("batch_kinds")] << QJsonObject{
            {QStringLiteral("id"), 9811}, {QStringLiteral("cmd"), QStringLiteral("DEZE_STATE_PAGE_POST")},
            {QStringLiteral("name"), QStringLiteral("Page posts")}, {QStringLiteral("target"), 2}};
    }
};

// The pages hosted here are listed, the tags of every page grow; a failed read tells why and
// keeps the list; the job is made for the command's kind, and a command without one makes none.
TEST_F(PagePostStateTest, PagesAndTheJob)
{
    BatchPagePostState state(QStringLiteral("DEZE_STATE_PAGE_POST"));
    Standin::Fault busy = Standin::Fault::envelope(500, QStringLiteral("busy"));
    busy.times = 1;
    server->setFault(PagesRoute, busy);
    EXPECT_EQ(run(state.loadPages(0)), QStringLiteral("busy"));
    EXPECT_EQ(state.loads(), 0);
    EXPECT_TRUE(state.pages().isEmpty());

    EXPECT_EQ(run(state.loadPages(0)), QString());
    EXPECT_EQ(state.loads(), 1);
    ASSERT_EQ(state.pages().size(), 1);
    EXPECT_EQ(state.pages().first().id, 21);
    EXPECT_EQ(state.pageTags(), (QStringList{"food", "cars"}));

    ASSERT_TRUE(run(state.loadKind()));
    EXPECT_EQ(state.kind()->id, 9811);
    const ApiValue<qint64> job = run(state.createJob(QStringLiteral("Spring")));
    ASSERT_TRUE(job.ok) << job.msg.toStdString();
    EXPECT_GT(job.value, 0);

    BatchPagePostState unknown(QStringLiteral("DEZE_NO_SUCH_KIND"));
    const ApiValue<qint64> none = run(unknown.createJob(QStringLiteral("Spring")));
    EXPECT_FALSE(none.ok);
    EXPECT_FALSE(none.msg.isEmpty());
}

// A state deleted while its pages are on the way changes nothing, and the call still ends.
TEST_F(PagePostStateTest, DeletedWhileThePagesAreOnTheWay)
{
    Standin::Fault slow = Standin::Fault::delayed(300ms);
    slow.times = 1;
    server->setFault(PagesRoute, slow);
    auto state = std::make_unique<BatchPagePostState>(QStringLiteral("DEZE_STATE_PAGE_POST"));
    auto waiting = state->loadPages(0);
    state.reset();
    EXPECT_EQ(run(std::move(waiting)), QString());
}

} // namespace
