// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "page/batch/facebook_last_posts.h"

#include <QJsonObject>

namespace {

const QString PostsRoute = QStringLiteral("GET /robot_browser_op/facebook_posts_all");

class LastPostsTest : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        QList<QJsonObject> &posts = server->state().tables[QStringLiteral("posts")];
        posts.clear();
        // Devices 301 and 305 have two posts each, 302 one.
        const qint64 devices[] = {301, 301, 302, 305, 305};
        for (qint64 i = 0; i < 5; ++i)
            posts << QJsonObject{{QStringLiteral("id"), i + 1}, {QStringLiteral("uid"), 1001},
                                 {QStringLiteral("browser_id"), devices[i]},
                                 {QStringLiteral("resource"), QStringLiteral("https://fb.example/posts/%1").arg(i + 1)},
                                 {QStringLiteral("caption"), QStringLiteral("Post %1").arg(i + 1)},
                                 {QStringLiteral("create_at"), 1767225600 + i}, {QStringLiteral("target"), 2}};
    }

    static QList<qint64> ids(const LastPosts::Page &page)
    {
        QList<qint64> out;
        for (const LastPostRow &row : page.rows)
            out << row.post.id;
        return out;
    }
};

// The first post of each device, in the back-end's order, cut into pages; a page past the end is
// empty, and a failed read tells why and keeps no row.
TEST_F(LastPostsTest, TheFirstPostOfEachDeviceByPage)
{
    const LastPosts::Page all = run(LastPosts::fetch(1, 50, 0));
    ASSERT_TRUE(all.ok) << all.msg.toStdString();
    EXPECT_EQ(ids(all), (QList<qint64>{1, 3, 4}));
    EXPECT_EQ(all.total, 3);

    EXPECT_EQ(ids(run(LastPosts::fetch(2, 2, 0))), QList<qint64>{4});
    EXPECT_TRUE(run(LastPosts::fetch(3, 2, 0)).rows.isEmpty());
    EXPECT_EQ(ids(run(LastPosts::fetch(0, 2, 0))), (QList<qint64>{1, 3})) << "page 0 is the first";

    server->setFault(PostsRoute, Standin::Fault::envelope(500, QStringLiteral("busy")));
    const LastPosts::Page failed = run(LastPosts::fetch(1, 50, 0));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.msg, QStringLiteral("busy"));
    EXPECT_TRUE(failed.rows.isEmpty());
}

} // namespace
