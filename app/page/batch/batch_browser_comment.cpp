// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The commenting screens of the browser devices: comments on pasted profile homes, on pasted post
// links and on collected leads' homes, comment listening, live-room comments and live comments
// copied from one room into another.
#include "batch_frame.h"
#include "batch_rules.h"
#include "batch_spec.h"
#include "model/platform_code.h"

#include <generated/l10n.h>
#include <generated/language_notifier.h>


namespace Batch {
namespace {

namespace E = TBetchExpand;

const QString CommentPictures = QStringLiteral("jpg,png,gif,jpeg");

bool commentPicturePlatform(qint64 platform)
{
    return platform == PlatformCode::Instagram || platform == PlatformCode::X || platform == PlatformCode::Threads
           || platform == PlatformCode::VK;
}

// A list of links typed as the targets are, in the code editor with line numbers, under its
// caption and a paste button that replaces the whole text.
FieldSpec pasteLinks(const QString &id, MessageText label, MessageText hint, int height)
{
    return BatchRows::pasteCode(id, label, hint, height);
}

// The home comments' own rows: like, follow or befriend, and the optional private message (none
// on TikTok) in `message`, whose picker follows the platform.
QList<FormSection> commentSections(qint64 platform, const QString &command, FieldSpec message)
{
    const bool follows = command == QLatin1String("DEZE_INSTAGRAM_HOME_COMMENT")
                         || command == QLatin1String("DEZE_VK_HOME_COMMENT")
                         || command == QLatin1String("DEZE_TIKTOK_HOME_COMMENT");
    QList<FormSection> out{{{},
                            {BatchRows::switchPair({QStringLiteral("thumb"), &S::thumb}, true,
                                        {QStringLiteral("friend"), follows ? &S::follow : &S::addFriend}, false)}}};
    if (command == QLatin1String("DEZE_TIKTOK_HOME_COMMENT"))
        return out;
    FormSection section{&S::msgSetting, {std::move(message)}};
    if (platform == PlatformCode::Facebook)
        section.rows << BatchRows::files(QStringLiteral("msgFiles"), {&S::msgImgOption, QStringLiteral("all")});
    else if (commentPicturePlatform(platform))
        section.rows << BatchRows::files(QStringLiteral("msgFiles"), {&S::msgImgOption, CommentPictures});
    out << section;
    return out;
}

// On pasted profile links the private message has a paste button of its own.
QList<FormSection> homeCommentSections(qint64 platform, const QString &command)
{
    return commentSections(platform, command,
                           BatchRows::pasteText(QStringLiteral("msgText"), &S::msgTextContent, &S::contentMut, 3));
}

// On collected leads the private message is typed: three lines, no paste button.
QList<FormSection> leadCommentSections(qint64 platform, const QString &command)
{
    return commentSections(platform, command, BatchRows::textLines(QStringLiteral("msgText"), &S::msgTextContent, 3));
}

// One record per home: the comment, its files, like, follow or befriend and the private message,
// the same in each; each home worked by one account, or by every account.
Expand homeComments()
{
    return [](const Job &job, const BetchEnv &env) {
        const bool thumb = job.form.value(QStringLiteral("thumb")).toBool(true);
        const bool befriend = job.form.value(QStringLiteral("friend")).toBool(false);
        const QString msgText = job.form.value(QStringLiteral("msgText")).toString();
        const QString msgFiles = BatchRows::digests(job.form.value(QStringLiteral("msgFiles")));
        QList<Betch::CommentTarget> records;
        records.reserve(job.targets.size());
        for (const QString &target : job.targets)
            records.append({target, job.content, job.files, thumb, befriend, msgText, msgFiles});
        return job.runMode == QLatin1String("all")
                   ? E::importCommonAllCommentMessageFromData(job.kind, job.jobId, records,
                                                              Betch::devicesOf(job.browsers), job.pacing, env)
                   : E::importCommonCommentMessageFromData(job.kind, job.jobId, records, Betch::devicesOf(job.browsers),
                                                           job.pacing, env);
    };
}

// One record per post link (the comment and its files); the frequency scope is `ed`.
Expand postComments()
{
    return [](const Job &job, const BetchEnv &env) {
        const QList<Betch::MessageTarget> records = messageTargets(job);
        return job.runMode == QLatin1String("all")
                   ? E::importEveryMessageFromData(job.kind, job.jobId, records, Betch::devicesOf(job.browsers),
                                                   job.pacing, job.scope, env)
                   : E::importCommonMessageFromData(job.kind, job.jobId, records, Betch::devicesOf(job.browsers),
                                                    job.pacing, job.scope, env);
    };
}

// The listening fields as Submit reads them: a text that is not a whole number takes its fall-back.
qint64 listenInterval(const QJsonObject &form)
{
    return BatchRules::wholeNumber(form.value(QStringLiteral("during")).toString(), 1500);
}

qint64 listenDays(const QJsonObject &form)
{
    return BatchRules::wholeNumber(form.value(QStringLiteral("days")).toString(), 20);
}

qint64 listenPosts(const QJsonObject &form)
{
    return BatchRules::wholeNumber(form.value(QStringLiteral("num")).toString(), 5);
}

// The links shared out over the accounts, each account passing over its links every interval
// inside the day's window, on each of the days.
Stream listenPasses()
{
    return [](const Job &job, const BetchEnv &env) {
        return E::hostSplitListenStream(job.kind, job.jobId, job.targets, Betch::devicesOf(job.browsers),
                                        listenInterval(job.form), listenDays(job.form), job.pacing.dayStart,
                                        job.pacing.dayEnd, listenPosts(job.form), job.pacing.startDay, env);
    };
}

// The time between two comments in one live room, as typed (they are not put in order).
qint64 liveMinSec(const QJsonObject &form)
{
    return BatchRules::wholeNumber(form.value(QStringLiteral("minSec")).toString(), 20);
}

qint64 liveMaxSec(const QJsonObject &form)
{
    return BatchRules::wholeNumber(form.value(QStringLiteral("maxSec")).toString(), 60);
}

FieldSpec liveCommentGaps()
{
    return BatchRows::numberPair({QStringLiteral("minSec"), QStringLiteral("20"), &S::minDuring, BatchRows::FieldIcon::Timer},
                                 {QStringLiteral("maxSec"), QStringLiteral("60"), &S::maxDuring, BatchRows::FieldIcon::Timer});
}

// One record per live room; where the screen has no like switch the account likes.
Expand liveComments()
{
    return [](const Job &job, const BetchEnv &env) {
        const qint64 minSec = liveMinSec(job.form);
        const qint64 maxSec = liveMaxSec(job.form);
        const bool like = job.form.value(QStringLiteral("like")).toBool(true);
        QList<Betch::LiveTarget> records;
        records.reserve(job.targets.size());
        for (const QString &target : job.targets)
            records.append({target, job.content, job.files, minSec, maxSec, like});
        return job.runMode == QLatin1String("all")
                   ? E::importEveryLiveCommentMessageFromData(
                       job.kind, job.jobId, records, Betch::devicesOf(job.browsers), job.pacing, job.scope, env)
                   : E::importLiveCommentDezeTaskFromData(job.kind, job.jobId, records, Betch::devicesOf(job.browsers),
                                                          job.pacing, job.scope, env);
    };
}

// The live rooms whose comments are copied: links only, in order, repeats kept.
constexpr CountRule LiveRooms{.dropEmpty = true, .dedupe = false, .httpOnly = true};

QStringList syncRooms(const QJsonObject &form)
{
    return BatchRules::countTargets(form.value(QStringLiteral("syncText")).toString(), LiveRooms);
}

// How long one task copies comments, in seconds. An emptied or unreadable field sends 2, not the
// 1800 the field starts with: the value sent for "nothing typed" is not the field's first text.
qint64 syncDuration(const QJsonObject &form)
{
    return BatchRules::wholeNumber(form.value(QStringLiteral("time")).toString(), 2);
}

// Target room i takes the comments of synchronisation room i; lists of two lengths pair nothing.
Expand liveCopies()
{
    return [](const Job &job, const BetchEnv &env) {
        const QStringList rooms = syncRooms(job.form);
        QList<Betch::LiveCopy> records;
        if (rooms.size() == job.targets.size()) {
            const qint64 time = syncDuration(job.form);
            const qint64 minSec = liveMinSec(job.form);
            const qint64 maxSec = liveMaxSec(job.form);
            records.reserve(rooms.size());
            for (qsizetype i = 0; i < rooms.size(); ++i)
                records.append({job.targets.at(i), rooms.at(i), time, minSec, maxSec});
        }
        return job.runMode == QLatin1String("all")
                   ? E::importEverySyncLiveCommentMessageFromData(
                       job.kind, job.jobId, records, Betch::devicesOf(job.browsers), job.pacing, job.scope, env)
                   : E::importSyncLiveCommentDezeTaskFromData(
                       job.kind, job.jobId, records, Betch::devicesOf(job.browsers), job.pacing, job.scope, env);
    };
}

// A row of comments on pasted links with a frequency limit: the run mode and the limit, which the
// pacing lists first, the content under "Message content", personal accounts ticked at opening,
// and the 3600-s overlay.
Spec scopedRow(const char *screen)
{
    Spec s;
    s.screen = screen;
    s.content.runMode = QStringLiteral("once");
    s.content.frequencyScope = true;
    s.pacing.rows.prepend(PacingRow::Scope);
    s.content.sectionTitle = &S::messageContent;
    s.pacing.dailyTitle = &S::dayCommentSendMax;
    s.chooser.selectAll = false;
    s.chooser.firstTicks = FirstTicks::NotPubPage;
    s.chooser.refreshTicks = RefreshTicks::None;
    s.submit.overlaySec = 3600;
    return s;
}

} // namespace

const QList<Spec> &browserCommentSpecs()
{
    static const QList<Spec> rows = [] {
        // Comments on the homes of pasted profile links, with a like, a follow or a friend request
        // and an optional private message.
        Spec home;
        home.screen = "BrowserBetchCommentSinglePage";
        home.commands = {"DEZE_FACEBOOK_HOME_COMMENT", "DEZE_INSTAGRAM_HOME_COMMENT", "DEZE_PINTEREST_HOME_COMMENT",
                         "DEZE_TIKTOK_HOME_COMMENT",   "DEZE_TWITTER_HOME_COMMENT",   "DEZE_VK_HOME_COMMENT"};
        home.content.runMode = QStringLiteral("once");
        home.content.sectionTitle = &S::taskSetting;
        home.content.editor = true;
        home.pacing.title = &S::sameDuring;
        home.pacing.dailyTitle = &S::daySendMax;
        home.targets.count = {.dropEmpty = true, .dedupe = true, .httpOnly = true};
        home.targets.countOnContent = true;
        home.chooser.dropPubPage = true;
        home.chooser.selectAll = true;
        home.chooser.firstTicks = FirstTicks::All;
        home.chooser.refreshTicks = RefreshTicks::None;
        home.submit.checks = {Check::TargetMax, Check::Window, Check::Required};
        home.submit.contentRequired = true;
        home.submit.overlaySec = 3600;
        home.submit.builderOnce = "importDezeTaskCommentFromData";
        home.submit.builderAll = "importDezeTaskAllCommentFromData";
        home.submit.expand = homeComments();
        home.content.attachment = [](qint64 platform, const QString &command) -> std::optional<Attachment> {
            if (platform == PlatformCode::Facebook)
                return Attachment{&S::fileOption, QStringLiteral("all")};
            if (commentPicturePlatform(platform) && command != QLatin1String("DEZE_INSTAGRAM_HOME_COMMENT"))
                return Attachment{&S::commentImgOption, CommentPictures};
            return std::nullopt;
        };
        home.own.sections = homeCommentSections;

        // Comments on pasted post (video, pin, comment) links; the pacing per account or over all
        // accounts on one clock.
        Spec post = scopedRow("BrowserBetchCommentSimpleSinglePage");
        post.commands = {"DEZE_FACEBOOK_POST_COMMENT", "DEZE_FACEBOOK_POST_REVIEW",      "DEZE_INSTAGRAM_COMMENT",
                         "DEZE_LINKEDIN_COMMENT",      "DEZE_TIKTOK_COMMENT",            "DEZE_TIKTOK_USER_VIDEO_COMMENT",
                         "DEZE_YOUTUBE_COMMENT",       "DEZE_REDDIT_COMMENT",            "DEZE_REDDIT_COMMENT_COMMENT",
                         "DEZE_TWITTER_COMMENT",       "DEZE_THREADS_COMMENT",           "DEZE_VK_COMMENT",
                         "DEZE_PINTEREST_COMMENT"};
        post.content.editor = true;
        // Links only; a link pasted twice is commented twice.
        post.targets.count = {.dropEmpty = true, .dedupe = false, .httpOnly = true};
        post.targets.countOnContent = true;
        post.chooser.personalButton = true;
        post.chooser.iconTargets = {PlatformCode::LinkedIn, PlatformCode::YouTube, PlatformCode::Reddit};
        post.title.actions.prepend(TitleAction::copyLastPost({"DEZE_FACEBOOK_POST_REVIEW"}));
        post.submit.checks = {Check::TargetMax, Check::Window, Check::Required};
        post.submit.contentRequired = true;
        post.submit.builderOnce = "importDezeTaskFromData";
        post.submit.builderAll = "importEveryDezeTaskFromData";
        post.submit.expand = postComments();
        post.content.attachment = [](qint64 platform, const QString &command) -> std::optional<Attachment> {
            if (platform == PlatformCode::X || platform == PlatformCode::Threads || platform == PlatformCode::VK)
                return Attachment{&S::imgOption, CommentPictures};
            if (command == QLatin1String("DEZE_FACEBOOK_POST_REVIEW"))
                return std::nullopt;
            if (platform == PlatformCode::Facebook)
                return Attachment{&S::fileOption, QStringLiteral("all")};
            if (platform == PlatformCode::Instagram)
                return Attachment{&S::fileOption, QStringLiteral("mp3,mp4,mov,png,jpg,jpeg")};
            return std::nullopt;
        };

        // Comments on the homes of the leads one device collected in a time range: opened by the
        // collection lists' "Full process customer acquisition tracking".
        Spec leads = home;
        leads.screen = "BrowserBetchCommentPage";
        leads.commands = {"DEZE_FACEBOOK_HOME_COMMENT", "DEZE_INSTAGRAM_HOME_COMMENT", "DEZE_TIKTOK_HOME_COMMENT",
                          "DEZE_PINTEREST_HOME_COMMENT", "DEZE_TWITTER_HOME_COMMENT",  "DEZE_VK_HOME_COMMENT",
                          "DEZE_REDDIT_HOME_COMMENT",   "DEZE_YOUTUBE_HOME_COMMENT"};
        leads.targets.leadFed = true;
        leads.targets.leadCard = [](qint64 count) { return S::countCommentTask(count); };
        // The id links are for messages; their owners' homes are not commented on.
        leads.targets.leadKindsLeftOut = {QStringLiteral("FACEBOOK_USER_ID_URL")};
        leads.own.sections = leadCommentSections;
        // The picker follows the source device's platform.
        leads.content.attachment = [](qint64 platform, const QString &command) -> std::optional<Attachment> {
            if (platform == PlatformCode::Facebook)
                return Attachment{&S::commentImgOption, QStringLiteral("all")};
            if (commentPicturePlatform(platform) && command != QLatin1String("DEZE_INSTAGRAM_HOME_COMMENT"))
                return Attachment{&S::commentImgOption, CommentPictures};
            return std::nullopt;
        };

        // Comment listening: the links shared out, each account passing over its own every
        // "During" seconds in the day's window for the days asked.
        Spec listen;
        listen.screen = "BrowserBetchCommentListenPage";
        listen.commands = {"DEZE_FACEBOOK_COMMENT_LISTEN", "DEZE_INSTAGRAM_COMMENT_LISTEN",
                           "DEZE_TIKTOK_COMMENT_LISTEN", "DEZE_YOUTUBE_COMMENT_LISTEN"};
        listen.targets.cardSubtitleOnce = &S::taskPerOne;
        listen.targets.count = {.dropEmpty = true, .dedupe = true, .httpOnly = true};
        listen.pacing.leaveOut({PacingRow::Gaps, PacingRow::Daily});
        listen.own.sections = [](qint64, const QString &) {
            return QList<FormSection>{
                {&S::sameCommentDuring,
                 {BatchRows::number({QStringLiteral("during"), QStringLiteral("3600"), &S::during, BatchRows::FieldIcon::Timer})}},
                {&S::lastPre,
                 {BatchRows::number({QStringLiteral("num"), QStringLiteral("5"), &S::num, BatchRows::FieldIcon::Numbers})}},
                {&S::listenDay,
                 {BatchRows::number({QStringLiteral("days"), QStringLiteral("30"), &S::dayNum, BatchRows::FieldIcon::Numbers})}}};
        };
        listen.chooser.selectAll = false;
        listen.chooser.firstTicks = FirstTicks::NotPubPage;
        listen.chooser.refreshTicks = RefreshTicks::None;
        listen.chooser.personalButton = true;
        listen.chooser.iconTargets = {PlatformCode::YouTube, PlatformCode::Reddit};
        listen.own.check = [](qsizetype, const QJsonObject &form) {
            return listenInterval(form) < 600 ? S::minSec(600) : QString();
        };
        listen.submit.checks = {Check::TargetMax, Check::Own, Check::Window, Check::Required};
        // No link, or no day to listen on, would make a job without a task.
        listen.submit.emptyJob = [](qsizetype targets, qsizetype, const QJsonObject &form) {
            return targets == 0 || listenDays(form) <= 0;
        };
        listen.submit.builderOnce = "importDezeTaskHostSplitListenFromData";
        listen.submit.stream = listenPasses();

        // Comments in live rooms, several per room at the typed intervals; YouTube rooms are
        // liked too where the switch says so.
        Spec live = scopedRow("BrowserBetchLiveCommentPage");
        live.commands = {"DEZE_TIKTOK_LIVE_COMMENT", "DEZE_YOUTUBE_LIVE_COMMENT"};
        live.content.editor = true;
        live.content.hint = &S::liveContentMut;
        live.targets.count = LiveRooms;
        live.targets.countOnContent = true;
        live.chooser.iconTargets = {PlatformCode::LinkedIn, PlatformCode::TikTok, PlatformCode::YouTube,
                                    PlatformCode::Reddit};
        live.own.sections = [](qint64, const QString &command) {
            FormSection gaps{&S::multipleLIveContent, {liveCommentGaps()}};
            if (command == QLatin1String("DEZE_YOUTUBE_LIVE_COMMENT"))
                gaps.rows << BatchRows::switchRow(QStringLiteral("like"), &S::thumb, true);
            return QList<FormSection>{gaps};
        };
        live.submit.checks = {Check::TargetMax, Check::Window, Check::Required};
        live.submit.contentRequired = true;
        live.submit.builderOnce = "importLiveCommonDezeTaskFromData";
        live.submit.builderAll = "importEveryLiveCommonDezeTaskFromData";
        live.submit.expand = liveComments();

        // The comments of one live room copied into another, line for line.
        Spec copy = scopedRow("BrowserBetchSyncLiveCommentPage");
        copy.commands = {"DEZE_TIKTOK_SYNC_LIVE_COMMENT"};
        copy.targets.count = LiveRooms;
        copy.chooser.iconTargets = {PlatformCode::LinkedIn, PlatformCode::TikTok, PlatformCode::YouTube,
                                    PlatformCode::Reddit};
        copy.own.sections = [](qint64, const QString &) {
            FieldSpec duration = BatchRows::number(
                {QStringLiteral("time"), QStringLiteral("1800"), &S::syncLiveTime, BatchRows::FieldIcon::Timer});
            return QList<FormSection>{
                {{}, {pasteLinks(QStringLiteral("syncText"), &S::syncHostText, &S::syncHostMult, 90)}},
                {&S::multipleSyncLIveContent, {liveCommentGaps(), duration}}};
        };
        // Each target room needs its synchronisation room: the two lists must be as long.
        copy.own.check = [](qsizetype targets, const QJsonObject &form) {
            return syncRooms(form).size() != targets ? S::syncHostNotMatch() : QString();
        };
        copy.own.complete = [](const QJsonObject &form) {
            return !form.value(QStringLiteral("syncText")).toString().isEmpty();
        };
        copy.submit.checks = {Check::TargetMax, Check::Own, Check::Window, Check::Required};
        copy.submit.builderOnce = "importSyncLiveCommonDezeTaskFromData";
        copy.submit.builderAll = "importEverySyncLiveCommonDezeTaskFromData";
        copy.submit.expand = liveCopies();
        return QList<Spec>{home, post, leads, listen, live, copy};
    }();
    return rows;
}

} // namespace Batch
