// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"
#include "table_rows.h"

#include <QJsonArray>

// A collection job per kind and device: a queue group that runs once started, whose robot adds a
// row on every look at the job while it runs, and the rows it collected.
namespace Standin {
namespace {

using namespace Rows;

const QString CollectGroups = QStringLiteral("collect_groups");
const QString CollectedRows = QStringLiteral("collected_rows");
// Faults a test (or a demo) asks of a kind's job: {kind, preset_fails: how many preset answers fail
// next, malformed: rows lack a member every kind needs, form: the text the kind's settings form
// is given as instead of its own, desc: the task kind's description in place of its own}.
const QString CollectFaults = QStringLiteral("collect_faults");

QJsonObject *collectFault(RouteContext &c, const QString &kind)
{
    for (QJsonObject &one : table(c.state, CollectFaults))
        if (one.value(QStringLiteral("kind")).toString() == kind)
            return &one;
    return nullptr;
}

// A row that every kind's reader accepts: the members of all kinds, filled with demo values.
QJsonObject collectedRow(const QString &kind, qint64 device, qint64 n, qint64 at)
{
    const QString who = QStringLiteral("lead.%1").arg(n);
    return {{QStringLiteral("kind"), kind},
            {QStringLiteral("device_id"), device},
            {QStringLiteral("at"), at},
            {QStringLiteral("create_at"), at},
            {QStringLiteral("search"), QStringLiteral("https://www.facebook.com/groups/demo%1").arg(n % 7)},
            {QStringLiteral("account"), QStringLiteral("Lead %1").arg(n)},
            {QStringLiteral("website"), QStringLiteral("/%1").arg(who)},
            {QStringLiteral("location"), QStringLiteral("Kuala Lumpur")},
            {QStringLiteral("active"), QStringLiteral("2 hours ago")},
            {QStringLiteral("num"), n % 40},
            {QStringLiteral("date"), QStringLiteral("2026-12-0%1").arg(1 + n % 9)},
            {QStringLiteral("thumb"), QString::number(n * 3)},
            {QStringLiteral("comment"), QString::number(n * 2)},
            {QStringLiteral("share"), QString::number(n)},
            {QStringLiteral("gender"), n % 2 ? QStringLiteral("female") : QStringLiteral("male")},
            {QStringLiteral("age"), 20 + n % 30},
            {QStringLiteral("ctype"), QStringLiteral("photo")},
            {QStringLiteral("desc"), QStringLiteral("https://www.facebook.com/groups/demo%1").arg(n % 7)},
            {QStringLiteral("join"), QStringLiteral("Joined 3 weeks ago")},
            {QStringLiteral("whatsapp"), QStringLiteral("+60 12 555 %1").arg(1000 + n)},
            {QStringLiteral("email"), QStringLiteral("%1@example.com").arg(who)},
            {QStringLiteral("tiktok"), QStringLiteral("@%1").arg(who)},
            {QStringLiteral("instagram"), QStringLiteral("@%1").arg(who)},
            {QStringLiteral("phone"), QStringLiteral("+60 12 555 %1").arg(2000 + n)},
            {QStringLiteral("title"), QString::number(n * 5)},
            {QStringLiteral("wa_group_link"), QString()},
            {QStringLiteral("is_group"), false},
            {QStringLiteral("config"), QStringLiteral("%1K members \u00B7 %2 posts a day \u00B7 Public").arg(1 + n % 9).arg(n % 30)},
            {QStringLiteral("group"), QStringLiteral("Demo group %1").arg(n)},
            {QStringLiteral("content"), QStringLiteral("Interested, please send the price %1").arg(n)},
            {QStringLiteral("img"), QString()},
            {QStringLiteral("row_id"), QString::number(n)},
            {QStringLiteral("name"), QStringLiteral("Lead %1 Studio").arg(n)},
            {QStringLiteral("message"), n % 3 != 0},
            {QStringLiteral("private"), n % 2 == 0},
            {QStringLiteral("posts"), QString::number(10 + n)},
            {QStringLiteral("follows"), QString::number(1000 + n * 7)},
            {QStringLiteral("following"), QString::number(200 + n)}};
}

// The demo row of a kind: the shared members, with the kind's own where kinds differ in a
// member's type or its platform.
QJsonObject collectedRowOf(const QString &kind, qint64 device, qint64 n, qint64 at)
{
    QJsonObject row = collectedRow(kind, device, n, at);
    if (kind.startsWith(QLatin1String("instagram_"))) {
        row.insert(QStringLiteral("search"), kind == QLatin1String("instagram_video_link") || kind == QLatin1String("instagram_account")
                                                 ? QStringLiteral("handmade soap")
                                                 : QStringLiteral("https://www.instagram.com/demo.brand%1/").arg(n % 5));
        row.insert(QStringLiteral("website"), kind == QLatin1String("instagram_user_posts") || kind == QLatin1String("instagram_video_link")
                                                  ? QStringLiteral("/p/DEMO%1/").arg(n)
                                                  : QStringLiteral("/lead.%1/").arg(n));
    }
    if (kind.startsWith(QLatin1String("linkedin_"))) {
        row.insert(QStringLiteral("search"), kind == QLatin1String("linkedin_last")
                                                 ? QStringLiteral("solar installers")
                                                 : QStringLiteral("https://www.linkedin.com/posts/demo-activity-%1").arg(n % 5));
        row.insert(QStringLiteral("website"), QStringLiteral("/in/lead-%1").arg(n));
    }
    if (kind.startsWith(QLatin1String("pinterest_"))) {
        row.insert(QStringLiteral("search"), QStringLiteral("https://www.pinterest.com/pin/10%1/").arg(n % 5));
        row.insert(QStringLiteral("website"), QStringLiteral("/lead_%1/").arg(n));
    }
    if (kind == QLatin1String("whatsapp_group_valid")) {
        row.insert(QStringLiteral("website"), QStringLiteral("https://chat.whatsapp.com/DemoInvite%1").arg(n));
        row.insert(QStringLiteral("name"), QStringLiteral("KL Home Bakers %1").arg(n));
    }
    if (kind.endsWith(QLatin1String("shopee_store_link"))) {
        row.insert(QStringLiteral("search"), QStringLiteral("motorcycle helmet"));
        row.insert(QStringLiteral("website"), QStringLiteral("https://shopee.com.my/demo_store_%1").arg(n));
    }
    if (kind.startsWith(QLatin1String("youtube_video_"))) {
        row.insert(QStringLiteral("search"), QStringLiteral("helmet review"));
        row.insert(QStringLiteral("website"), QStringLiteral("/watch?v=demo%1").arg(n));
    }
    row = collectSearchRowOf(kind, n, row);
    if (kind.startsWith(QLatin1String("vk_"))) {
        const bool byKeyword = kind == QLatin1String("vk_user_search");
        const bool ofPosts = kind == QLatin1String("vk_comment_user") || kind == QLatin1String("vk_thumb_user");
        row.insert(QStringLiteral("search"), byKeyword  ? QStringLiteral("handmade soap")
                                             : ofPosts ? QStringLiteral("https://vk.com/wall-1000%1_20").arg(n % 5)
                                                       : QStringLiteral("https://vk.com/demo.brand%1").arg(n % 5));
        row.insert(QStringLiteral("website"), QStringLiteral("/id10%1").arg(n));
        row.insert(QStringLiteral("location"), kind == QLatin1String("vk_user_active")
                                                   ? QStringLiteral("online %1 minutes ago").arg(n * 3)
                                                   : QStringLiteral("Anna Petrova %1").arg(n));
        row.insert(QStringLiteral("name"), QStringLiteral("Ivan Smirnov %1").arg(n));
    }
    if (kind.startsWith(QLatin1String("reddit_"))) {
        row.insert(QStringLiteral("search"), kind == QLatin1String("reddit_post_link") || kind == QLatin1String("reddit_account")
                                                         || kind == QLatin1String("reddit_post_search")
                                                 ? QStringLiteral("home espresso")
                                                 : QStringLiteral("https://www.reddit.com/r/espresso/comments/demo%1/").arg(n % 5));
        row.insert(QStringLiteral("website"), kind == QLatin1String("reddit_post_search")
                                                  ? QStringLiteral("/user/brewer_%1==sep==https://i.redd.it/demo%1.jpg||Morning shot %1").arg(n)
                                              : kind == QLatin1String("reddit_post_link")
                                                  ? QStringLiteral("/r/espresso/comments/demo%1/first_machine/").arg(n)
                                                  : QStringLiteral("/user/brewer_%1/").arg(n));
        row.insert(QStringLiteral("name"), kind == QLatin1String("reddit_account") ? QStringLiteral("r/homeespresso%1").arg(n)
                                                                                     : QStringLiteral("/user/brewer_%1/").arg(n));
        row.insert(QStringLiteral("title"), QStringLiteral("My first espresso machine, part %1").arg(n));
        row.insert(QStringLiteral("desc"), kind == QLatin1String("reddit_account")
                                               ? QStringLiteral("%1 new posts this week").arg(n % 9 + 1)
                                               : QStringLiteral("Which grinder should I pair with it? (%1)").arg(n));
        row.insert(QStringLiteral("location"), QStringLiteral("commented %1 hours ago").arg(n));
        row.insert(QStringLiteral("wa_group_link"), QStringLiteral("https://chat.whatsapp.com/Brew%1").arg(n));
        row.insert(QStringLiteral("user_home"), QStringLiteral("https://www.reddit.com/r/homeespresso%1/").arg(n));
        row.insert(QStringLiteral("post_home"), n % 2 ? QStringLiteral("https://www.reddit.com/r/homeespresso%1/comments/demo/").arg(n)
                                                      : QString());
    }
    if (kind.startsWith(QLatin1String("tiktok_"))) {
        const bool byKeyword = kind == QLatin1String("tiktok_video_link") || kind == QLatin1String("tiktok_account");
        row.insert(QStringLiteral("search"), byKeyword ? QStringLiteral("handmade candles")
                                                       : QStringLiteral("https://www.tiktok.com/@demo.blogger%1").arg(n % 5));
        row.insert(QStringLiteral("website"), kind == QLatin1String("tiktok_user_posts") || kind == QLatin1String("tiktok_video_link")
                                                  ? QStringLiteral("/@demo.blogger%1/video/74%2").arg(n % 5).arg(1000 + n)
                                                  : QStringLiteral("/@lead.%1").arg(n));
        row.insert(QStringLiteral("location"), kind == QLatin1String("tiktok_user_geo") ? QStringLiteral("Bahasa Melayu")
                                                                                         : QStringLiteral("Posted 2 hours ago"));
        row.insert(QStringLiteral("follows"), 1000 + n * 7);
        if (kind == QLatin1String("tiktok_account"))
            row.insert(QStringLiteral("desc"), QStringLiteral("Hand-poured soy candles \u00B7 Kuala Lumpur \u00B7 collabs by DM"));
        if (kind == QLatin1String("tiktok_sendable_user"))
            row.insert(QStringLiteral("website"), n % 3 ? QStringLiteral("yes") : QStringLiteral("no"));
    }
    if (kind.startsWith(QLatin1String("twitter_")) || kind.startsWith(QLatin1String("thread_"))) {
        const bool byKeyword = kind.endsWith(QLatin1String("_last"));
        const bool threads = kind.startsWith(QLatin1String("thread_"));
        row.insert(QStringLiteral("search"), byKeyword ? QStringLiteral("solar panels")
                                                       : QStringLiteral("https://x.com/demo_brand%1/status/18%2").arg(n % 5).arg(1000 + n));
        row.insert(QStringLiteral("website"), threads ? QStringLiteral("https://www.threads.net/@lead.%1").arg(n)
                                                      : QStringLiteral("/lead_%1").arg(n));
        if (byKeyword)
            row.insert(QStringLiteral("desc"), QStringLiteral("https://wa.me/6012555%1").arg(3000 + n));
    }
    // The account search counts posts and followers; the account counters kind keeps them as text.
    if (kind == QLatin1String("instagram_account")) {
        row.insert(QStringLiteral("posts"), 10 + n);
        row.insert(QStringLiteral("follows"), 1000 + n * 7);
    }
    return row;
}

// The command of a kind's task: the kind's code in capitals, but where the back-end names it
// otherwise.
QString collectOriginCmd(const QString &kind)
{
    if (kind == QLatin1String("instagram_account"))
        return QStringLiteral("SEARCH_INSTAGRAM_ACCOUNT");
    if (kind == QLatin1String("vk_follows"))
        return QStringLiteral("SEARCH_VK_FOLLOWS");
    if (kind == QLatin1String("reddit_account"))
        return QStringLiteral("SEARCH_REDDIT_ACCOUNT");
    if (kind == QLatin1String("tiktok_account"))
        return QStringLiteral("SEARCH_TIKTOK_ACCOUNT");
    if (kind == QLatin1String("twitter_last"))
        return QStringLiteral("SEARCH_TWITTER_LAST");
    if (kind == QLatin1String("thread_last"))
        return QStringLiteral("SEARCH_THREAD_LAST");
    return kind.toUpper();
}

// The file key of a picture of the company's library, for the comments that carry one; empty
// when the library has none.
QString collectDemoPicture(RouteContext &c)
{
    for (const QJsonObject &file : std::as_const(c.state.store.files)) {
        const QString ext = file.value(QStringLiteral("ext")).toString();
        if (file.value(QStringLiteral("uid")).toInteger() == c.companyId
            && (ext == QLatin1String("png") || ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")))
            return file.value(QStringLiteral("md5")).toString();
    }
    return {};
}

QList<QJsonObject> collected(RouteContext &c, const QString &kind, qint64 device)
{
    QList<QJsonObject> out;
    for (const QJsonObject &row : owned(c, CollectedRows, QStringLiteral("device_id"), device))
        if (row.value(QStringLiteral("kind")).toString() == kind)
            out << row;
    std::sort(out.begin(), out.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(QStringLiteral("id")).toInteger() > b.value(QStringLiteral("id")).toInteger();
    });
    return out;
}

QJsonObject *group(RouteContext &c, const QString &kind, qint64 device)
{
    for (QJsonObject &one : table(c.state, CollectGroups))
        if (one.value(QStringLiteral("uid")).toInteger() == c.companyId
            && one.value(QStringLiteral("kind")).toString() == kind
            && one.value(QStringLiteral("device")).toInteger() == device)
            return &one;
    const qint64 now = State::now();
    const qint64 id = insert(c, CollectGroups,
                             {{QStringLiteral("kind"), kind},
                              {QStringLiteral("device"), device},
                              {QStringLiteral("statue"), 0},
                              {QStringLiteral("watting_num"), 0},
                              {QStringLiteral("start_at"), now - 3600},
                              {QStringLiteral("stop_at"), now - 60},
                              {QStringLiteral("config"), QStringLiteral("{}")},
                              {QStringLiteral("logs"), QJsonArray()}});
    return find(c, CollectGroups, id);
}

} // namespace

void addCollectJobRoutes(Router &r)
{
    static constexpr const char *DirectSendKind = "send_message";
    const auto presetOf = [](RouteContext &c, const QString &kind, qint64 device) {
        if (QJsonObject *fault = collectFault(c, kind)) {
            const qint64 fails = fault->value(QStringLiteral("preset_fails")).toInteger();
            if (fails > 0) {
                fault->insert(QStringLiteral("preset_fails"), fails - 1);
                return Reply::fail(503, QStringLiteral("the collection service is busy"));
            }
        }
        QJsonObject *job = group(c, kind, device);
        const bool running = job->value(QStringLiteral("statue")).toInteger() == 1;
        const qint64 now = State::now();
        QJsonArray logs = job->value(QStringLiteral("logs")).toArray();
        if (running) {
            // The robot found one more lead since the last look; every fifth look it fails to
            // open a link instead, as a real robot now and then does.
            const qint64 look = logs.size() + 1;
            QString line;
            if (look % 5 == 0) {
                line = QStringLiteral("failed: the link did not load, skipped");
            } else if (kind == QLatin1String(DirectSendKind)) {
                // The direct sending sent one more message from the demo's WhatsApp account.
                insert(c, QStringLiteral("message_out"),
                       {{QStringLiteral("host_number"), 15555550177LL},
                        {QStringLiteral("target"), 15555550188LL + look % 3},
                        {QStringLiteral("is_group"), false},
                        {QStringLiteral("content"), QStringLiteral(R"({"mtype":0,"conversation":{"text":"Hello"}})")},
                        {QStringLiteral("at"), now},
                        {QStringLiteral("md5"), QString()},
                        {QStringLiteral("inout"), false},
                        {QStringLiteral("mtype"), look % 4 == 0 ? 1 : 0},
                        {QStringLiteral("create_at"), now}});
                line = QStringLiteral("sent message %1").arg(look);
            } else {
                const qint64 n = collected(c, kind, device).size() + 1;
                QJsonObject row = collectedRowOf(kind, device, n, now);
                // Every other comment came with a picture.
                if (kind == QLatin1String("facebook_comment_content") && n % 2 == 1)
                    row.insert(QStringLiteral("img"), collectDemoPicture(c));
                const QJsonObject *fault = collectFault(c, kind);
                if (fault && fault->value(QStringLiteral("malformed")).toBool())
                    row.remove(QStringLiteral("search"));
                insert(c, CollectedRows, row);
                line = QStringLiteral("collected Lead %1").arg(n);
            }
            logs.append(QJsonObject{{QStringLiteral("id"), QString::number(look)},
                                    {QStringLiteral("msg"), line},
                                    {QStringLiteral("create_at"), now}});
            job->insert(QStringLiteral("logs"), logs);
        }
        const qint64 rows = collected(c, kind, device).size();
        const QJsonObject queue{{QStringLiteral("id"), job->value(QStringLiteral("id"))},
                                {QStringLiteral("uid"), c.companyId},
                                {QStringLiteral("statue"), job->value(QStringLiteral("statue"))},
                                {QStringLiteral("watting_num"), job->value(QStringLiteral("watting_num"))},
                                {QStringLiteral("name"), kind},
                                {QStringLiteral("start_at"), job->value(QStringLiteral("start_at"))}};
        const QJsonObject task{{QStringLiteral("id"), job->value(QStringLiteral("id"))},
                               {QStringLiteral("uid"), c.companyId},
                               {QStringLiteral("task_cmd"), kind.toUpper()},
                               {QStringLiteral("config"), job->value(QStringLiteral("config"))},
                               {QStringLiteral("status"), running ? 1 : 2},
                               {QStringLiteral("start_at"), job->value(QStringLiteral("start_at"))},
                               {QStringLiteral("stop_at"), running ? 0 : job->value(QStringLiteral("stop_at")).toInteger()},
                               {QStringLiteral("device_id"), device},
                               {QStringLiteral("result_data"),
                                QStringLiteral(R"({"process":%1,"total":%2})").arg(rows).arg(qMax<qint64>(rows, 100))}};
        const bool direct = kind == QLatin1String(DirectSendKind);
        const QJsonObject origin{
            {QStringLiteral("cmd"), direct ? QStringLiteral("WS_DIRECT_SEND") : collectOriginCmd(kind)},
            {QStringLiteral("desc"), direct ? QStringLiteral("Sends the chosen templates to the numbers you give.")
                                            : QStringLiteral("Collects leads from the links you give.")},
            {QStringLiteral("extra"),
             direct ? QStringLiteral(R"([{"name":"template","index":0,"ui_type":"ws_ad","def":[],"label":"Message template","select_single":false,"show":true,"post":true},{"name":"numbers","index":1,"ui_type":"input","def":"","label":"Numbers","tip":"One number per line","show":true,"post":true,"input_line":4}])")
                    : QStringLiteral(R"([{"name":"links","index":0,"ui_type":"input","def":"","label":"Links","tip":"One link per line","show":true,"post":true,"input_line":4}])")}};
        QJsonObject shownOrigin = origin;
        if (const QJsonObject *fault = collectFault(c, kind)) {
            if (fault->contains(QStringLiteral("form")))
                shownOrigin.insert(QStringLiteral("extra"), fault->value(QStringLiteral("form")));
            if (fault->contains(QStringLiteral("desc")))
                shownOrigin.insert(QStringLiteral("desc"), fault->value(QStringLiteral("desc")));
        }
        return Reply::ok(QJsonObject{{QStringLiteral("queue"), queue},
                                     {QStringLiteral("task"), task},
                                     {QStringLiteral("origin"), shownOrigin},
                                     {QStringLiteral("logs"), logs}});
    };
    const auto presetRoute = [presetOf](RouteContext &c) { return presetOf(c, c.args.at(0), c.intArg(1)); };
    r.api(QStringLiteral("GET"), QStringLiteral("/task/preset/query/<kind>/<device>"), Access::Token, presetRoute);
    // The company's one direct-sending job, kept as a job of its own kind without a device.
    r.api(QStringLiteral("GET"), QStringLiteral("/task/preset/send/message"), Access::Token,
          [presetOf](RouteContext &c) { return presetOf(c, QString::fromLatin1(DirectSendKind), 0); });
    // The map kinds say after the device whether it is a phone ("true") or a browser device.
    r.api(QStringLiteral("GET"), QStringLiteral("/task/preset/query/<kind>/<device>/<phone>"), Access::Token, presetRoute);
    r.api(QStringLiteral("GET"), QStringLiteral("/task/query/<kind>/<device>/<phone>/<page>/<size>"), Access::Token,
          [](RouteContext &c) { return Reply::ok(page(collected(c, c.args.at(0), c.intArg(1)), c.intArg(3), c.intArg(4))); });
    r.api(QStringLiteral("POST"), QStringLiteral("/task/cq/change_statue"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject *job = find(c, CollectGroups, c.intMember(body, QStringLiteral("id")));
        if (!job)
            return Reply::fail(404, QStringLiteral("no such queue group"));
        const qint64 statue = c.intMember(body, QStringLiteral("statue"));
        job->insert(QStringLiteral("statue"), statue);
        if (statue == 1)
            job->insert(QStringLiteral("start_at"), State::now());
        else
            job->insert(QStringLiteral("stop_at"), State::now());
        return Reply::ok();
    });
    r.api(QStringLiteral("GET"), QStringLiteral("/task/query/<kind>/<device>/<page>/<size>"), Access::Token,
          [](RouteContext &c) { return Reply::ok(page(collected(c, c.args.at(0), c.intArg(1)), c.intArg(2), c.intArg(3))); });
    r.api(QStringLiteral("POST"), QStringLiteral("/task/export/del/<kind>/<ids>"), Access::Token, [](RouteContext &c) {
        QList<qint64> ids;
        for (const QString &id : c.args.at(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            ids << id.toLongLong();
        remove(c, CollectedRows, ids);
        return Reply::ok();
    });
    r.api(QStringLiteral("POST"), QStringLiteral("/task/export/delall/<kind>/<device>"), Access::Token, [](RouteContext &c) {
        QList<qint64> ids;
        for (const QJsonObject &row : collected(c, c.args.at(0), c.intArg(1)))
            ids << row.value(QStringLiteral("id")).toInteger();
        remove(c, CollectedRows, ids);
        return Reply::ok();
    });
}

} // namespace Standin
