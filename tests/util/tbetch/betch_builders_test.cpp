// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "betch_invariants.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

using namespace BetchTest;
using namespace TBetchExpand;
using namespace Betch;

namespace {

const Pacing Window{600, 1800, 3, 32400, 82800, 0};
const qint64 Now = at(2025, 6, 10, 8);

struct Builder
{
    const char *name;
    std::function<Expansion(const BetchEnv &)> run;
    qsizetype count;
    Pacing pacing = Window;
};

// Every paced builder over 3 devices and 7 targets, with a cap of 3 a day.
QList<Builder> pacedBuilders()
{
    const auto d = devices(3);
    const auto m = targets(7, QStringLiteral("A==sep==B"), QStringLiteral("f1,f2"));
    const QStringList links{"l1", "l2", "l3", "l4", "l5", "l6", "l7"};
    QList<CommentTarget> comments;
    QList<LiveTarget> live;
    QList<TikTokMessageTarget> tiktok;
    QList<ShopeeTarget> shopee;
    QList<PageRecord> pages;
    QList<PinRecord> pins;
    QList<PostContent> posts;
    QList<VkPostContent> vk;
    QList<PositionedPost> positioned;
    QList<RedditRecord> reddit;
    QList<LiveCopy> copies;
    QList<ChatPair> chats;
    QList<GroupPostPair> groupPosts;
    QList<AndroidGroupPost> androidGroups;
    QList<AndroidPost> androidPosts;
    QList<QuentaGroupPost> quenta;
    QList<ShareGroup> shares;
    for (int i = 0; i < 7; ++i) {
        comments.append({links[i], "c", "f", true, false, "m", "g"});
        live.append({links[i], "c", "f", 20, 60, true});
        tiktok.append({links[i], "t", "f", true, false, "c", true});
        shopee.append({links[i], "t", "f", "app"});
        pages.append({"n", "c", "s", "w", "e", "a", ""});
        pins.append({"t", "d", "l", "f1,f2", 1});
        posts.append({"t", "f1,f2,f3", 2});
        vk.append({"t", "f", 1, i % 2 == 0});
        positioned.append({"t", "u", "p"});
        reddit.append({"g", "IMAGE", "t", "c", "f1,f2,f3", 2});
        copies.append({links[i], "s", 30, 5, 9});
        chats.append({301 + i % 3, links[i], "t", "f", 1});
        groupPosts.append({301 + i % 3, links[i], "t", "f", 1, "p", "c", "n"});
        androidGroups.append({301 + i % 3, "g1==sep==g2", "f", 1, "p", "t"});
        androidPosts.append({301 + i % 3, "t", "f", 1, "p"});
        quenta.append({301 + i % 3, links[i], "t", "u", "p"});
    }
    for (int i = 0; i < 3; ++i)
        shares.append({301 + i, "g|1", "t"});
    const Pacing whole{600, 1800, 3, WholeDayStart, WholeDayEnd, 0};
    const QString one = QStringLiteral("one"), all = QStringLiteral("all");
    QList<QPair<qint64, QList<MessageTarget>>> byDevice{{301, targets(4)}, {302, targets(3)}};
    return {
        {"message split one", [=](const BetchEnv &e) { return importCommonMessageFromData(kind(), 1, m, d, Window, one, e); }, 7},
        {"message split all", [=](const BetchEnv &e) { return importCommonMessageFromData(kind(), 1, m, d, Window, all, e); }, 7},
        {"message every one", [=](const BetchEnv &e) { return importEveryMessageFromData(kind(), 1, m, d, Window, one, e); }, 21},
        {"message every all", [=](const BetchEnv &e) { return importEveryMessageFromData(kind(), 1, m, d, Window, all, e); }, 21},
        {"comment split", [=](const BetchEnv &e) { return importCommonCommentMessageFromData(kind(), 1, comments, d, Window, e); }, 7},
        {"comment every", [=](const BetchEnv &e) { return importCommonAllCommentMessageFromData(kind(), 1, comments, d, Window, e); }, 21},
        {"live split", [=](const BetchEnv &e) { return importLiveCommentDezeTaskFromData(kind(), 1, live, d, Window, all, e); }, 7},
        {"live every", [=](const BetchEnv &e) { return importEveryLiveCommentMessageFromData(kind(), 1, live, d, Window, all, e); }, 21},
        {"link split", [=](const BetchEnv &e) { return importCommonHostSplitFromData(kind(), 1, links, d, Window, one, e); }, 7},
        {"link every", [=](const BetchEnv &e) { return importCommonHostFromData(kind(), 1, links, d, Window, all, e); }, 21},
        {"live view", [=](const BetchEnv &e) { return importCommonHostViewFromData(kind(), 1, links, d, 600, true, "a==sep==b", Window, e); }, 21},
        {"user data", [=](const BetchEnv &e) { return importCommonMessageFromUserData(kind(), 1, byDevice, Window, {}, e); }, 7},
        {"group chat", [=](const BetchEnv &e) { return importCommonGroupChatMessageFromData(kind(), 1, chats, Window, e); }, 7},
        {"group post", [=](const BetchEnv &e) { return importCommonGroupPostPositionFromData(kind(), 1, groupPosts, Window, true, e); }, 7},
        {"android every", [=](const BetchEnv &e) { return importAndroidEveryMessageFromData(kind(), 1, m, d, Window, e); }, 21},
        {"android split", [=](const BetchEnv &e) { return importAndroidSplit2MessageFromData(kind(), 1, m, d, Window, e); }, 7},
        {"android comment every", [=](const BetchEnv &e) { return importAndroidCommonAllCommentMessageFromData(kind(), 1, comments, d, Window, e); }, 21},
        {"android comment split", [=](const BetchEnv &e) { return importAndroidCommentMessageFromData(kind(), 1, comments, d, Window, e); }, 7},
        {"android link every", [=](const BetchEnv &e) { return importCommonHostFromAndroidData(kind(), 1, links, d, Window, e); }, 21},
        {"android link split", [=](const BetchEnv &e) { return importCommonHostSplitFromAndroidData(kind(), 1, links, d, Window, e); }, 7},
        {"android tiktok", [=](const BetchEnv &e) { return importAndroidSplitMessageFromData(kind(), 1, tiktok, d, Window, e); }, 7},
        {"shopee every", [=](const BetchEnv &e) { return importShopeeAndroidEveryMessageFromData(kind(), 1, shopee, d, Window, e); }, 21},
        {"shopee split", [=](const BetchEnv &e) { return importShopeeAndroidSplit2MessageFromData(kind(), 1, shopee, d, Window, e); }, 7},
        {"android group post", [=](const BetchEnv &e) { return importCommonGroupPostPositionAndroidFromData(kind(), 1, androidGroups, Window, false, e); }, 7},
        {"android post", [=](const BetchEnv &e) { return importPostMessageFromAndroidData(kind(), 1, androidPosts, Window, e); }, 7},
        {"page create", [=](const BetchEnv &e) { return importCommonPageCreateFromData(kind(), 1, pages, d, Window, e); }, 7},
        {"pinterest", [=](const BetchEnv &e) { return importCommonPinterestPostSplitFromData(kind(), 1, pins, d, Window, e); }, 7},
        {"post", [=](const BetchEnv &e) { return importCommonPostSplitFromData(kind(), 1, posts, d, Window, e); }, 7},
        {"vk post", [=](const BetchEnv &e) { return importCommonVkPostSplitFromData(kind(), 1, vk, d, Window, e); }, 7},
        {"post position", [=](const BetchEnv &e) { return importCommonPostPositionSplitFromData(kind(), 1, positioned, d, Window, e); }, 7},
        {"reddit", [=](const BetchEnv &e) { return importRedditPostFromData(kind(), 1, reddit, d, Window, e); }, 7},
        {"live copy every", [=](const BetchEnv &e) { return importEverySyncLiveCommentMessageFromData(kind(), 1, copies, d, Window, all, e); }, 21},
        {"live copy split", [=](const BetchEnv &e) { return importSyncLiveCommentDezeTaskFromData(kind(), 1, copies, d, Window, one, e); }, 7},
        {"share into groups", [=](const BetchEnv &e) { return importCommonGroupPostShareFromData(kind(), 1, links, shares, 600, 1800, 3, 0, e); }, 21, whole},
        {"quenta group", [=](const BetchEnv &e) { return importQuentaGroupPostPositionFromData(kind(), 1, quenta, 600, 1800, 3, e); }, 7, whole},
    };
}

TEST(BetchBuilders, EveryPacedBuilderKeepsWindowCapOrderAndCount)
{
    for (const qint64 now : {Now, at(2025, 6, 10, 22, 50), at(2025, 10, 25, 22)}) {
        for (const Builder &b : pacedBuilders()) {
            SCOPED_TRACE(b.name);
            const Expansion e = b.run(env(now));
            expectPaced(e.tasks, b.count, b.pacing);
            for (const CompanyQueueTaskModel &task : e.tasks) {
                EXPECT_EQ(task.timeId, 1);
                EXPECT_EQ(task.taskCmd, QStringLiteral("DEZE_FACEBOOK_MESSENGER"));
                EXPECT_TRUE(QJsonDocument::fromJson(task.config.toUtf8()).isObject()) << task.config.toStdString();
            }
        }
    }
}

TEST(BetchBuilders, FrequencyModeOneStartsEveryDeviceTogetherAllChainsThem)
{
    const Pacing p{600, 600, 30, 32400, 82800, 0};
    const qint64 t = at(2025, 6, 10, 10);
    const struct
    {
        QString ed;
        QList<qint64> second;
    } cases[] = {{"one", {t, t + 600}}, {"all", {t + 1200, t + 1800}}};
    for (const auto &c : cases) {
        using Run = std::function<Expansion()>;
        const Run runs[] = {
            [&] { return importEveryMessageFromData(kind(), 1, targets(2), devices(2), p, c.ed, env(t)); },
            [&] { return importCommonMessageFromData(kind(), 1, targets(4), devices(2), p, c.ed, env(t)); },
            [&] { return importCommonHostFromData(kind(), 1, {"a", "b"}, devices(2), p, c.ed, env(t)); },
            [&] { return importEveryLiveCommentMessageFromData(kind(), 1, {{"a", "", "", 0, 0, false}, {"b", "", "", 0, 0, false}}, devices(2), p, c.ed, env(t)); },
            [&] { return importEverySyncLiveCommentMessageFromData(kind(), 1, {{"a", "", 0, 0, 0}, {"b", "", 0, 0, 0}}, devices(2), p, c.ed, env(t)); },
        };
        for (const Run &run : runs) {
            const Expansion e = run();
            EXPECT_EQ(startsOf(e.tasks, 301), (QList<qint64>{t, t + 600})) << c.ed.toStdString();
            EXPECT_EQ(startsOf(e.tasks, 302), c.second) << c.ed.toStdString();
        }
    }
}

TEST(BetchBuilders, ConfigurationsKeepTheirKeyOrder)
{
    const Pacing p{600, 600, 30, 32400, 82800, 0};
    const BetchEnv e = env(at(2025, 6, 10, 10));
    const struct
    {
        const char *name;
        Expansion expansion;
        QString config;
        QString remark;
    } cases[] = {
        {"message", importCommonMessageFromData(kind(), 1, {{"h\"1", "A==sep==B", "x，y"}}, devices(1), p, "one", e),
         R"({"host":"h\"1","text":"A","url":"x"})", "Messenger:dev1"},
        {"comment", importAndroidCommentMessageFromData(kind(), 1, {{"h", "t", "f", false, true, "m", ""}}, devices(1), p, e),
         R"({"host":"h","text":"t","url":"f","thumb":false,"friend":true,"msg_text":"m","msg_url":""})", "Messenger:dev1"},
        {"join group", importCommonHostSplitFromData(kind("WS_JOIN_GROUP"), 1, {"https://chat"}, devices(1), p, "one", e),
         R"({"link":"https://chat","host":0})", "Messenger:dev1"},
        {"live", importLiveCommentDezeTaskFromData(kind(), 1, {{"h", "t", "", 20, 60, true}}, devices(1), p, "one", e),
         R"({"host":"h","text":"t","url":"","min_sec":20,"max_sec":60,"like":true})", "Messenger:dev1"},
        {"tiktok", importAndroidSplitMessageFromData(kind(), 1, {{"h", "t", "f", true, false, "c", true}}, devices(1), p, e),
         R"({"host":"h","text":"t","url":"f","follow":true,"thumb":false,"comment":"c","mjust":true})", "Messenger:dev1"},
        {"android group post", importCommonGroupPostPositionAndroidFromData(kind(), 1, {{7, "g1==sep==g2", "f", 1, "p", "t"}}, p, true, e),
         R"({"host":"g1","text":"t","url":"f","position":"p","annoy":true,"comment":"","name":"g1"})", "Messenger"},
        {"vk", importCommonVkPostSplitFromData(kind(), 1, {{"t", "f", 1, true}}, devices(1), p, e),
         R"({"text":"t","url":"f","clip":"1"})", "Messenger:dev1"},
        {"reddit image", importRedditPostFromData(kind(), 1, {{"g", "IMAGE", "t", "c", "A,B,C", 2}}, devices(1), p, e),
         R"({"ptype":"IMAGE","group":"g","title":"t","content":"A,B"})", "Messenger:dev1"},
        {"seo", importCommonSeoFromData(kind(), 1, {"k", "url=>x", "click:a|sleep:2", 1, true, false}, devices(1), 15, 30, e),
         R"({"keyword":"k","submit":"url=>x","operates":"click:a|sleep:2","reset":true,"ip_random":false})", "Messenger:dev1"},
        {"host info", importCommonHostInfoFromData(kind(), 1, devices(1), "c1,c2", "a1", "s", "Paris"),
         R"({"cover":"c1","avatar":"a1","sign":"s","place":"Paris"})", "Messenger:dev1"},
        {"empty", importCommonEmptyFromData(kind(), 1, devices(1)), "{}", "Messenger:dev1"},
        {"page post", importPublicPagePostFromData(kind(), 1, {{"p9", 301, {"d1"}}}, 30, e), R"({"pid":"p9","text":"","url":"d1"})",
         "Messenger:p9"},
    };
    for (const auto &c : cases) {
        ASSERT_FALSE(c.expansion.tasks.isEmpty()) << c.name;
        EXPECT_EQ(c.expansion.tasks.first().config, c.config) << c.name;
        EXPECT_EQ(c.expansion.tasks.first().remark, c.remark) << c.name;
    }
    // Phones are target 1, browsers 2; upkeep tasks are due at once.
    EXPECT_EQ(importAndroidSplit2MessageFromData(kind(), 1, targets(1), devices(1), p, e).tasks.first().target, 1);
    EXPECT_EQ(importCommonMessageFromData(kind(), 1, targets(1), devices(1), p, "one", e).tasks.first().target, 2);
    const Expansion covers = importAndroidCommonHostInfoFromData(kind(), 1, devices(3), "A,B", "", "s");
    EXPECT_EQ(covers.tasks[2].config, R"({"cover":"A","avatar":"","sign":"s"})");
    EXPECT_EQ(covers.tasks[2].nextStartAt, 0);
}

TEST(BetchBuilders, OwnSchedules)
{
    // Mail around the clock: two a day, then the next midnight.
    const Expansion mail = importMailSendMessageFromData(kind(), 1, QList<MailRecord>(5, {"a@b.c", "t", "c"}), devices(1),
                                                         60, 60, 2, env(at(2025, 6, 10, 10)));
    EXPECT_EQ(startsOf(mail.tasks, 301), (QList<qint64>{at(2025, 6, 10, 10), at(2025, 6, 10, 10, 1), at(2025, 6, 11),
                                                        at(2025, 6, 11, 0, 1), at(2025, 6, 12)}));
    // Comment listening every 1500 s from 09:00 to 23:00 for 2 days: day 1 holds 34 passes.
    const Expansion listen = importCommonHostSplitListenFromData(kind(), 1, {"l"}, devices(1), 1500, 2, 32400, 82800, 5,
                                                                 0, env(at(2025, 6, 10, 20)));
    qsizetype secondDay = 0;
    for (const CompanyQueueTaskModel &t : listen.tasks)
        secondDay += QDateTime::fromSecsSinceEpoch(t.nextStartAt, Berlin).date() == QDate(2025, 6, 11);
    EXPECT_EQ(secondDay, 34);
    EXPECT_EQ(listen.tasks.first().nextStartAt, at(2025, 6, 10, 20));
    EXPECT_EQ(listen.tasks.first().config, R"({"host":"l","num":5})");
    // Account charts: 4 links over 2 devices for 3 days at 08:00, even when 08:00 has passed today.
    const Expansion chart = importCommonChartFromData(kind(), 1, {"1", "2", "3", "4"}, devices(2), 3, 8 * 3600, env(at(2025, 6, 10, 10)));
    ASSERT_EQ(chart.tasks.size(), 12);
    EXPECT_EQ(startsOf(chart.tasks, 301), (QList<qint64>{at(2025, 6, 10, 8), at(2025, 6, 10, 8), at(2025, 6, 11, 8),
                                                         at(2025, 6, 11, 8), at(2025, 6, 12, 8), at(2025, 6, 12, 8)}));
    EXPECT_EQ(chart.tasks[1].deviceId, 302);
    // Search visits and listing publishing: from now, gaps only.
    const Expansion seo = importCommonSeoFromData(kind(), 1, {"k", "", "", 3, false, false}, devices(2), 15, 30, env(Now));
    EXPECT_EQ(startsOf(seo.tasks, 302), (QList<qint64>{Now, Now + 18, Now + 37}));
    // Listings: every device publishes every one, each device from now.
    const Expansion quenta = importQuentaPostPositionSplitFromData(kind(), 1, {{"t1", "u1", "p1"}, {"t2", "u2", "p2"}},
                                                                   devices(2), 15, 30, env(Now));
    ASSERT_EQ(quenta.tasks.size(), 4);
    EXPECT_EQ(startsOf(quenta.tasks, 301), (QList<qint64>{Now, Now + 15}));
    EXPECT_EQ(startsOf(quenta.tasks, 302), (QList<qint64>{Now, Now + 17}));
    EXPECT_EQ(quenta.tasks[3].config, R"({"text":"t2","url":"u2","position":"p2"})");
    const Expansion page = importPublicPagePostFromData(kind(), 1, {{"p1", 301, {"a", "b", "c"}}, {"p2", 302, {"d"}}}, 30, env(Now));
    EXPECT_EQ(startsOf(page.tasks, 301), (QList<qint64>{Now, Now + 1800, Now + 3600}));
    EXPECT_EQ(startsOf(page.tasks, 302), (QList<qint64>{Now}));
}

TEST(BetchBuilders, WhatsAppMessagesByFileKind)
{
    const auto file = [](const QString &digest) -> std::optional<FileModel> {
        if (digest == QLatin1String("missing"))
            return std::nullopt;
        FileModel f;
        f.md5 = digest;
        f.ext = digest == QLatin1String("d1") ? QStringLiteral("PNG") : QStringLiteral("pdf");
        f.name = QStringLiteral("file.") + f.ext;
        return f;
    };
    BrowserModel device;
    device.id = 301;
    device.name = QStringLiteral("wa");
    device.account = QStringLiteral("4915100");
    const Pacing p{600, 600, 30, 32400, 82800, 0};
    const qint64 t = at(2025, 6, 10, 10);
    const Expansion e = importCommonMessageFromWsData(
        kind(), 1, {{"111", "hello", "d1"}, {"222", "hello", "missing"}, {"333", "hello", "d2"}, {"444", "hello", ""}},
        {device}, p, file, env(t));
    EXPECT_EQ(e.skipped, 1);
    ASSERT_EQ(e.tasks.size(), 3);
    const auto content = [&](int i) {
        const QJsonObject config = QJsonDocument::fromJson(e.tasks[i].config.toUtf8()).object();
        EXPECT_EQ(config.value(QStringLiteral("host")).toInteger(), 4915100);
        return QJsonDocument::fromJson(config.value(QStringLiteral("content")).toString().toUtf8()).object();
    };
    const QJsonObject image = content(0);
    EXPECT_EQ(image.value(QStringLiteral("mtype")).toInt(), 1);
    EXPECT_EQ(image.value(QStringLiteral("image")).toObject().value(QStringLiteral("caption")).toString(), QStringLiteral("hello"));
    EXPECT_EQ(image.value(QStringLiteral("cid")).toString(), QStringLiteral("111@s.whatsapp.net"));
    EXPECT_EQ(image.value(QStringLiteral("time")).toInteger(), t);
    const QJsonObject document = content(1);
    EXPECT_EQ(document.value(QStringLiteral("mtype")).toInt(), 5);
    EXPECT_EQ(document.value(QStringLiteral("document")).toObject().value(QStringLiteral("mimetype")).toString(),
              QStringLiteral("application/pdf"));
    EXPECT_EQ(e.tasks[1].nextStartAt, t + 600); // the skipped target took no step
    const QJsonObject text = content(2);
    EXPECT_EQ(text.value(QStringLiteral("mtype")).toInt(), 0);
    EXPECT_EQ(text.value(QStringLiteral("id")).toString(), QStringLiteral("5d41402abc4b2a76b9719d911017c592"));
    EXPECT_EQ(e.tasks[2].remark, QStringLiteral("4915100 => 444@s.whatsapp.net"));

    // Contact batches: a pair whose device is not stored gives no task; late at night the whole-day
    // window moves every device to 00:00:01.
    const auto stored = [&](qint64 id) { return id == 301 ? std::optional<BrowserModel>(device) : std::nullopt; };
    const Expansion pairs = importCommonWsContactPostFromData(kind(), 1, {{301, 1, "a", ""}, {999, 2, "b", ""}, {301, 3, "c", ""}},
                                                             600, 600, 30, 0, stored, file, env(at(2025, 6, 10, 23, 59, 55)));
    EXPECT_EQ(pairs.skipped, 1);
    EXPECT_EQ(startsOf(pairs.tasks, 301), (QList<qint64>{at(2025, 6, 11, 0, 0, 1), at(2025, 6, 11, 0, 10, 1)}));
    const Expansion groups = importCommonWsGroupPostFromData(kind(), 1, {{301, 77, "a", ""}}, 600, 600, 30, 0, stored, file, env(t));
    EXPECT_TRUE(groups.tasks.first().remark.endsWith(QStringLiteral("77@g.us")));
}

} // namespace
