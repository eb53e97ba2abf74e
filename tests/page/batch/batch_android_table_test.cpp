// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The further phone rows: how the post screens deal their posts, and what the group-post, post,
// profile, message and Shopee jobs expand to on a fixed clock.
#include "batch_table_job.h"
#include "page/batch/batch_android_deal.h"
#include "page/batch/batch_pages.h"
#include "page/batch/batch_rules.h"
#include "page/batch/batch_submit.h"

#include <generated/l10n.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <tuple>

using namespace Batch;

namespace {

BetchEnv phoneEnv()
{
    const QTimeZone zone = QTimeZone::utc();
    return BetchEnv{Tools::Clock{zone, QDateTime(QDate(2026, 5, 1), QTime(10, 0), zone)},
                    [](qint64 bound) { return bound - 1; }};
}

AndroidModel phone(qint64 id)
{
    AndroidModel p;
    p.id = id;
    p.name = QStringLiteral("Phone %1").arg(id);
    return p;
}

Job phoneJob(const char *command, QList<AndroidModel> phones)
{
    Job job = BatchTest::tableJob(command, 12, 70);
    job.phones = std::move(phones);
    job.runMode = QStringLiteral("once");
    return job;
}

QJsonObject phoneConfigOf(const CompanyQueueTaskModel &task)
{
    return QJsonDocument::fromJson(task.config.toUtf8()).object();
}

// "device host url" of each task, in order.
QStringList hostsAndFiles(const TBetchExpand::Expansion &out)
{
    QStringList got;
    for (const CompanyQueueTaskModel &task : out.tasks) {
        const QJsonObject c = phoneConfigOf(task);
        got << QStringLiteral("%1 %2 %3").arg(task.deviceId).arg(c.value(QStringLiteral("host")).toString(),
                                                               c.value(QStringLiteral("url")).toString());
    }
    return got;
}

} // namespace

// The count: the larger of the pieces and the files per post (rounded up); a files-per-post below
// 1 counts as 1. The deal: "once" in turn from the first phone, "all" one per phone.
TEST(BatchAndroidDeal, CountsAndDeals)
{
    struct CountCase
    {
        qsizetype pieces, files;
        qint64 perPost;
        qsizetype count;
    };
    for (const CountCase c : {CountCase{3, 4, 1, 4}, CountCase{1, 5, 2, 3}, CountCase{0, 0, 1, 0}, CountCase{3, 0, 1, 3},
                              CountCase{1, 5, 0, 5}, CountCase{1, 5, -4, 5}, CountCase{2, 5, 10, 2}}) {
        SCOPED_TRACE(testing::Message() << c.pieces << " " << c.files << " " << c.perPost);
        EXPECT_EQ(postTaskCount(c.pieces, c.files, c.perPost), c.count);
    }
    EXPECT_EQ(dealPosts({1, 2}, 3, false), (QList<qint64>{1, 2, 1}));
    EXPECT_EQ(dealPosts({1, 2}, 4, false), (QList<qint64>{1, 2, 1, 2}));
    EXPECT_EQ(dealPosts({1, 2, 3, 4}, 1, true), (QList<qint64>{1, 2, 3, 4})) << "all: whatever the count";
    EXPECT_EQ(dealPosts({1, 2}, 0, false), QList<qint64>{});
    EXPECT_EQ(dealPosts({}, 3, true), QList<qint64>{});
    EXPECT_EQ(rawPieces(QString()), 1);
    EXPECT_EQ(rawPieces(QStringLiteral("a==sep==")), 2);
    EXPECT_EQ(rawPieces(QStringLiteral("a==sep==b==sep==c")), 3);
}

// Group posts: the distinct group lines dealt in turn with the files, per mode.
TEST(BatchAndroidDeal, GroupPostsDealGroupsAndFiles)
{
    const Spec &spec = *specOf(QStringLiteral("AndroidBetchGroupPostPositionPage"));
    EXPECT_EQ(BatchRules::countTargets(QStringLiteral("g1\r\ng2\n\ng2\ng3"), spec.targets.count),
              (QStringList{QStringLiteral("g1"), QStringLiteral("g2"), QStringLiteral("g3")}));
    Job job = phoneJob("DEZE_FACEBOOK_GROUP_POST", {phone(1), phone(2)});
    job.targets = {QStringLiteral("g1"), QStringLiteral("g2"), QStringLiteral("g3")};
    job.files = QStringLiteral("f1,f2,f3,f4");
    job.content = QStringLiteral("Hello");
    job.form = {{QStringLiteral("attachNum"), QStringLiteral("1")}, {QStringLiteral("anonymous"), true}};
    EXPECT_EQ(hostsAndFiles(BatchSubmit::expand(spec, job, phoneEnv())),
              (QStringList{QStringLiteral("1 g1 f1"), QStringLiteral("1 g3 f3"), QStringLiteral("2 g2 f2"),
                           QStringLiteral("2 g1 f4")}))
        << "each phone's posts on its own timeline";
    const TBetchExpand::Expansion once = BatchSubmit::expand(spec, job, phoneEnv());
    const QJsonObject first = phoneConfigOf(once.tasks.first());
    EXPECT_TRUE(first.value(QStringLiteral("annoy")).toBool());
    EXPECT_EQ(first.value(QStringLiteral("name")).toString(), QStringLiteral("g1"));
    EXPECT_EQ(first.value(QStringLiteral("text")).toString(), QStringLiteral("Hello"));

    job.runMode = QStringLiteral("all");
    EXPECT_EQ(hostsAndFiles(BatchSubmit::expand(spec, job, phoneEnv())),
              (QStringList{QStringLiteral("1 g1 f1"), QStringLiteral("2 g2 f2")}));

    // Five files two at a time; a files-per-post that is not a number, or below 1, is 1.
    job.runMode = QStringLiteral("once");
    job.phones = {phone(1)};
    job.targets = {QStringLiteral("g1")};
    job.files = QStringLiteral("f1,f2,f3,f4,f5");
    job.form = {{QStringLiteral("attachNum"), QStringLiteral("2")}};
    EXPECT_EQ(hostsAndFiles(BatchSubmit::expand(spec, job, phoneEnv())),
              (QStringList{QStringLiteral("1 g1 f1,f2"), QStringLiteral("1 g1 f3,f4"), QStringLiteral("1 g1 f5")}));
    for (const char *per : {"x", "0", "-3"}) {
        job.form = {{QStringLiteral("attachNum"), QString::fromLatin1(per)}};
        EXPECT_EQ(BatchSubmit::expand(spec, job, phoneEnv()).tasks.size(), 5) << per;
    }
}

// Phone posts: the content's raw pieces or the files make the count; "all" one per phone; the
// hidden rows of LinkedIn (position) and reels (files per post) count as empty and 1.
TEST(BatchAndroidDeal, PostsCountPiecesAndFiles)
{
    const Spec &spec = *specOf(QStringLiteral("AndroidBetchPostPage"));
    Job job = phoneJob("DEZE_TIKTOK_POST", {phone(1), phone(2)});
    job.content = QStringLiteral("A==sep==B==sep==C");
    QList<qint64> devices;
    for (const CompanyQueueTaskModel &t : BatchSubmit::expand(spec, job, phoneEnv()).tasks)
        devices << t.deviceId;
    EXPECT_EQ(devices, (QList<qint64>{1, 1, 2})) << "two for the first phone, one for the second";
    job.content = QStringLiteral("A==sep==");
    EXPECT_EQ(BatchSubmit::expand(spec, job, phoneEnv()).tasks.size(), 2) << "a trailing separator counts a piece";
    job.content = QStringLiteral("   ");
    EXPECT_EQ(BatchSubmit::expand(spec, job, phoneEnv()).tasks.size(), 1) << "a content of blanks makes its post";
    job.content.clear();
    job.phones = {phone(1)};
    job.files = QStringLiteral("f1,f2,f3,f4,f5");
    job.form = {{QStringLiteral("attachNum"), QStringLiteral("2")}, {QStringLiteral("position"), QStringLiteral("KL")}};
    const TBetchExpand::Expansion byFiles = BatchSubmit::expand(spec, job, phoneEnv());
    ASSERT_EQ(byFiles.tasks.size(), 3);
    EXPECT_EQ(phoneConfigOf(byFiles.tasks.first()).value(QStringLiteral("url")).toString(), QStringLiteral("f1,f2"));
    EXPECT_EQ(phoneConfigOf(byFiles.tasks.first()).value(QStringLiteral("position")).toString(), QStringLiteral("KL"));
    EXPECT_EQ(phoneConfigOf(byFiles.tasks.first()).keys(),
              (QStringList{QStringLiteral("position"), QStringLiteral("text"), QStringLiteral("url")}));
    job.runMode = QStringLiteral("all");
    job.phones = {phone(1), phone(2), phone(3), phone(4)};
    EXPECT_EQ(BatchSubmit::expand(spec, job, phoneEnv()).tasks.size(), 4);

    // The rows each command shows.
    const auto ids = [&](const char *command) {
        QStringList out;
        for (const FormSection &s : spec.own.sections(0, QString::fromLatin1(command)))
            for (const FieldSpec &f : s.rows)
                out << f.id;
        return out;
    };
    EXPECT_EQ(ids("DEZE_TIKTOK_POST"), (QStringList{QStringLiteral("position"), QStringLiteral("attachNum")}));
    EXPECT_EQ(ids("DEZE_LINKEDIN_POST"), QStringList{QStringLiteral("attachNum")});
    EXPECT_EQ(ids("DEZE_FACEBOOK_POST_REEL"), QStringList{QStringLiteral("position")});
    // The position under a map, the pictures per post under the numbers sign.
    for (const FormSection &s : spec.own.sections(0, QStringLiteral("DEZE_TIKTOK_POST")))
        for (const FieldSpec &f : s.rows) {
            SCOPED_TRACE(f.id.toStdString());
            EXPECT_EQ(f.mark.glyph, f.id == QLatin1String("position") ? Icons::Fa::Map : Icons::Md::Numbers);
        }
}

// The checks of the rows that differ from the frame: a post needs no name but content or a file;
// a group post needs a group; a profile needs a picture or a signature.
TEST(BatchAndroidDeal, ChecksOfTheOwnRows)
{
    const auto refusal = [](const char *screen, BatchRules::Draft draft) {
        const std::optional<BatchRules::Refusal> r = BatchRules::firstRefusal(*specOf(QString::fromLatin1(screen)), draft);
        return r ? r->text : QString();
    };
    BatchRules::Draft post;
    post.dayStart = 82800;
    post.dayEnd = 32400;
    post.ticked = 1;
    post.kindLoaded = true;
    post.content = QStringLiteral("Hi");
    post.form = {{QStringLiteral("content"), QStringLiteral("Hi")}, {QStringLiteral("files"), QJsonArray()}};
    EXPECT_EQ(refusal("AndroidBetchPostPage", post), QString()) << "no name, an inverted window: both accepted";
    post.content.clear();
    post.form.insert(QStringLiteral("content"), QString());
    EXPECT_EQ(refusal("AndroidBetchPostPage", post), S::pifm());
    post.content = QStringLiteral("   ");
    post.form.insert(QStringLiteral("content"), post.content);
    EXPECT_EQ(refusal("AndroidBetchPostPage", post), QString()) << "a content of blanks is a post; only an empty one is refused";
    post.content = QStringLiteral(" ==sep== ");
    post.form.insert(QStringLiteral("content"), post.content);
    EXPECT_EQ(refusal("AndroidBetchPostPage", post), QString());
    post.content.clear();
    post.form.insert(QStringLiteral("content"), QString());
    post.files = QStringLiteral("f1");
    post.form.insert(QStringLiteral("files"), QJsonArray{QStringLiteral("f1")});
    EXPECT_EQ(refusal("AndroidBetchPostPage", post), QString()) << "an empty content with a file";

    // Shopee: a text of blanks is a text; an empty text needs a picture.
    BatchRules::Draft shopee;
    shopee.jobName = QStringLiteral("S");
    shopee.targets = 2;
    shopee.ticked = 1;
    shopee.kindLoaded = true;
    shopee.dayStart = 32400;
    shopee.dayEnd = 82800;
    for (const auto &[content, files, refused] : {std::tuple<const char *, const char *, bool>{"", "", true},
                                                  {"  ", "", false}, {" ==sep== ", "", false}, {"", "m1", false},
                                                  {"Hi", "", false}}) {
        SCOPED_TRACE(std::string("content \"") + content + "\" files \"" + files + "\"");
        shopee.content = QString::fromLatin1(content);
        shopee.files = QString::fromLatin1(files);
        shopee.form = {{QStringLiteral("content"), shopee.content},
                       {QStringLiteral("files"), shopee.files.isEmpty() ? QJsonArray() : QJsonArray{shopee.files}}};
        EXPECT_EQ(refusal("AndroidBetchShopeeMessagePage", shopee), refused ? S::pifm() : QString());
    }

    BatchRules::Draft group;
    group.dayStart = 82800;
    group.dayEnd = 32400;
    group.jobName = QStringLiteral("G");
    group.ticked = 2;
    group.kindLoaded = true;
    group.content = QStringLiteral("Hi");
    EXPECT_EQ(refusal("AndroidBetchGroupPostPositionPage", group), S::pifm()) << "no group to post into";
    group.targets = 200000;
    EXPECT_EQ(refusal("AndroidBetchGroupPostPositionPage", group), QString()) << "no limit, no window check";

    BatchRules::Draft info;
    info.jobName = QStringLiteral("P");
    info.ticked = 1;
    info.kindLoaded = true;
    EXPECT_EQ(refusal("AndroidBetchHostInfoPage", info), S::pifm());
    info.form = {{QStringLiteral("sign"), QStringLiteral("  ")}};
    EXPECT_EQ(refusal("AndroidBetchHostInfoPage", info), QString()) << "a signature of blanks passes";

    BatchRules::Draft card;
    card.targets = 100001;
    card.dayStart = 32400;
    card.dayEnd = 32400;
    EXPECT_EQ(refusal("AndroidBetchTikTokCardPage", card), S::singleBetchMax(100000));
    card.targets = 3;
    EXPECT_EQ(refusal("AndroidBetchTikTokCardPage", card), S::dayStartEnd());
}

// The profile's avatars and signature variants in turn over the phones, all at once.
TEST(BatchAndroidDeal, ProfilesInTurn)
{
    const Spec &spec = *specOf(QStringLiteral("AndroidBetchHostInfoPage"));
    Job job = phoneJob("DEZE_TIKTOK_INFO", {phone(1), phone(2), phone(3)});
    job.form = {{QStringLiteral("avatars"), QJsonArray{QStringLiteral("a1"), QStringLiteral("a2")}},
                {QStringLiteral("sign"), QStringLiteral("S1==sep==S2")}};
    const TBetchExpand::Expansion out = BatchSubmit::expand(spec, job, phoneEnv());
    ASSERT_EQ(out.tasks.size(), 3);
    QStringList got;
    for (const CompanyQueueTaskModel &t : out.tasks) {
        const QJsonObject c = phoneConfigOf(t);
        got << c.value(QStringLiteral("avatar")).toString() + QLatin1Char(' ') + c.value(QStringLiteral("sign")).toString();
        EXPECT_EQ(t.nextStartAt, 0);
        EXPECT_EQ(c.value(QStringLiteral("cover")).toString(), QString());
    }
    EXPECT_EQ(got, (QStringList{QStringLiteral("a1 S1"), QStringLiteral("a2 S2"), QStringLiteral("a1 S1")}));
}
