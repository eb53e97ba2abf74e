// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The batch screens of the browser devices, one row each.
#include "batch_spec.h"
#include "model/platform_code.h"

#include <generated/l10n.h>

namespace Batch {
namespace {

namespace E = TBetchExpand;

// One task per target: the link alone ("host").
Expand hostLinks()
{
    return [](const Job &job, const BetchEnv &env) {
        const QList<Betch::Device> devices = Betch::devicesOf(job.browsers);
        return job.runMode == QLatin1String("all")
                   ? E::importCommonHostFromData(job.kind, job.jobId, job.targets, devices, job.pacing, job.scope, env)
                   : E::importCommonHostSplitFromData(job.kind, job.jobId, job.targets, devices, job.pacing, job.scope,
                                                      env);
    };
}

} // namespace

Spec messageRow(const char *screen)
{
    Spec s;
    s.screen = screen;
    s.content.sectionTitle = &S::messageContent;
    s.content.editor = true;
    s.pacing.title = &S::sameCommentDuring;
    s.pacing.dailyTitle = &S::dayCommentSendMax;
    s.submit.contentRequired = true;
    return s;
}

QList<Betch::MessageTarget> messageTargets(const Job &job)
{
    QList<Betch::MessageTarget> records;
    records.reserve(job.targets.size());
    for (const QString &target : job.targets)
        records.append({target, job.content, job.files});
    return records;
}

TBetchExpand::DeviceLookup tickedBrowser(const Job &job)
{
    return [&devices = job.browsers](qint64 id) -> std::optional<BrowserModel> {
        for (const BrowserModel &d : devices)
            if (d.id == id)
                return d;
        return std::nullopt;
    };
}

// One record per target, the same content and files in each, dealt over the devices.
Expand browserMessageRecords()
{
    return [](const Job &job, const BetchEnv &env) {
        const QList<Betch::MessageTarget> records = messageTargets(job);
        return E::importCommonMessageFromData(job.kind, job.jobId, records, Betch::devicesOf(job.browsers), job.pacing,
                                              QStringLiteral("one"), env);
    };
}

std::function<std::optional<Attachment>(qint64 platform, const QString &command)>
messageAttachment(QList<qint64> leftOut)
{
    return [leftOut = std::move(leftOut)](qint64 platform, const QString &) -> std::optional<Attachment> {
        if (leftOut.contains(platform))
            return std::nullopt;
        switch (platform) {
        case PlatformCode::Facebook:
            return Attachment{&S::fileOption, QStringLiteral("all")};
        case PlatformCode::Instagram:
            return Attachment{&S::fileOption, QStringLiteral("mp3,mp4,mov,png,jpg,jpeg")};
        case PlatformCode::Browser:
            return Attachment{&S::imgOption, QStringLiteral("all")};
        case PlatformCode::Reddit:
        case PlatformCode::X:
        case PlatformCode::Threads:
        case PlatformCode::VK:
            return Attachment{&S::imgOption, QStringLiteral("jpg,png,gif,jpeg")};
        default:
            return std::nullopt;
        }
    };
}

const QList<Spec> &browserSpecs()
{
    static const QList<Spec> rows = [] {
        // Actions on target links: every account on every link, or the links shared out.
        Spec host;
        host.screen = "BrowserBetchHostPage";
        host.pacing.gapTimers = false;
        host.commands = {"DEZE_FACEBOOK_THUMB",     "DEZE_FACEBOOK_REPOST",       "DEZE_FACEBOOK_BLOCK",
                         "DEZE_FACEBOOK_GROUP_ADD", "DEZE_FACEBOOK_GROUP_CHAT_ADD", "DEZE_INSTAGRAM_FOLLOW",
                         "DEZE_INSTAGRAM_UNFOLLOW", "DEZE_INSTAGRAM_THUMB",       "DEZE_LINKEDIN_FOLLOW",
                         "DEZE_LINKEDIN_THUMB",     "DEZE_TIKTOK_HEART",          "DEZE_TIKTOK_COLLECT",
                         "DEZE_TIKTOK_REPOST",      "DEZE_TIKTOK_VIEW",           "DEZE_TIKTOK_AUTO_FOLLOW",
                         "DEZE_YOUTUBE_FOLLOW",     "DEZE_YOUTUBE_VIEW",          "DEZE_YOUTUBE_THUMB",
                         "DEZE_REDDIT_VOTE",        "DEZE_REDDIT_COMMENT_VOTE",   "DEZE_REDDIT_FOLLOW",
                         "DEZE_REDDIT_JOIN_GROUP",  "DEZE_TWITTER_FOLLOW_ADD",    "DEZE_TWITTER_HEART",
                         "DEZE_TWITTER_COLLECT",    "DEZE_THREADS_THUMB",         "DEZE_VK_THUMB",
                         "DEZE_VK_FOLLOW"};
        host.content.runMode = QStringLiteral("all");
        host.content.frequencyScope = true;
        host.targets.cardSubtitleOnce = &S::taskPerOne;
        host.targets.cardSubtitleAll = &S::taskAllOne;
        host.pacing.dailyTitle = &S::dayCommentSendMax;
        host.targets.count = {true, true, true};
        host.chooser.selectAll = false;
        host.chooser.firstTicks = FirstTicks::NotPubPage;
        host.chooser.refreshTicks = RefreshTicks::None;
        host.chooser.personalButton = true;
        host.chooser.iconTargets = {PlatformCode::LinkedIn, PlatformCode::YouTube, PlatformCode::Reddit};
        host.title.actions.prepend(TitleAction::copyLastPost({"DEZE_FACEBOOK_GROUP_ADD", "DEZE_FACEBOOK_BLOCK"}));
        host.submit.checks = {Check::Window, Check::TargetMax, Check::Required};
        host.submit.overlaySec = 300;
        host.submit.builderOnce = "importDezeTaskHostSplitFromData";
        host.submit.builderAll = "importDezeTaskHostFromData";
        host.submit.expand = hostLinks();

        // Private messages to pasted profile links.
        Spec message = messageRow("BrowserBetchMessageSinglePage");
        message.commands = {"DEZE_FACEBOOK_MESSENGER", "DEZE_INSTAGRAM_MESSAGE", "DEZE_PINTEREST_MESSAGE",
                            "DEZE_REDDIT_MESSAGE",     "DEZE_TWITTER_MESSAGE",   "DEZE_SHOPEE_MESSAGE",
                            "DEZE_VK_MESSAGE"};
        // Links only, and a link pasted twice is messaged twice; the content recounts too.
        message.targets.count = {.dropEmpty = true, .dedupe = false, .httpOnly = true};
        message.targets.countOnContent = true;
        message.chooser.dropPubPage = true;
        message.chooser.selectAll = true;
        message.chooser.firstTicks = FirstTicks::None;
        message.chooser.refreshTicks = RefreshTicks::SelectAll;
        // The generic browser, YouTube and Reddit accounts show their platform's icon and name.
        message.chooser.iconTargets = {PlatformCode::Browser, PlatformCode::YouTube, PlatformCode::Reddit};
        message.submit.checks = {Check::TargetMax, Check::Window, Check::Required};
        message.submit.overlaySec = 3600;
        message.submit.builderOnce = "importDezeTaskFromData";
        message.submit.expand = browserMessageRecords();
        message.content.attachment = messageAttachment();
        return QList<Spec>{host, message};
    }();
    return rows;
}

} // namespace Batch
