// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The batch screens of the browser devices, one row each.
#include "batch_spec.h"

#include <generated/l10n.h>

namespace Batch {
namespace {

namespace E = TBetchExpand;

// One task per target: the link alone ("host").
Expand hostLinks()
{
    return [](const Job &job, const BetchEnv &env) {
        const QList<Betch::Device> devices = [&] {
            QList<Betch::Device> out;
            for (const BrowserModel &d : job.browsers)
                out.append({d.id, d.name});
            return out;
        }();
        return job.runMode == QLatin1String("all")
                   ? E::importCommonHostFromData(job.kind, job.jobId, job.targets, devices, job.pacing, job.scope, env)
                   : E::importCommonHostSplitFromData(job.kind, job.jobId, job.targets, devices, job.pacing, job.scope,
                                                      env);
    };
}

} // namespace

// One record per target, the same content and files in each, dealt over the devices.
Expand browserMessageRecords()
{
    return [](const Job &job, const BetchEnv &env) {
        QList<Betch::MessageTarget> records;
        records.reserve(job.targets.size());
        for (const QString &target : job.targets)
            records.append({target, job.content, job.files});
        QList<Betch::Device> devices;
        for (const BrowserModel &d : job.browsers)
            devices.append({d.id, d.name});
        return E::importCommonMessageFromData(job.kind, job.jobId, records, devices, job.pacing,
                                              QStringLiteral("one"), env);
    };
}

const QList<Spec> &browserSpecs()
{
    static const QList<Spec> rows = [] {
        // Actions on target links: every account on every link, or the links shared out.
        Spec host;
        host.screen = "BrowserBetchHostPage";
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
        host.runMode = QStringLiteral("all");
        host.frequencyScope = true;
        host.cardSubtitleOnce = &S::taskPerOne;
        host.cardSubtitleAll = &S::taskAllOne;
        host.dailyTitle = &S::dayCommentSendMax;
        host.count = {true, true, true};
        host.selectAll = false;
        host.firstTicks = FirstTicks::NotPubPage;
        host.refreshTicks = RefreshTicks::None;
        host.personalButton = true;
        host.iconTargets = {4, 7, 8};
        host.copyLastPost = true;
        host.noCopyLastPost = {"DEZE_FACEBOOK_GROUP_ADD", "DEZE_FACEBOOK_BLOCK"};
        host.checks = {Check::Window, Check::TargetMax, Check::Required};
        host.overlaySec = 300;
        host.builderOnce = "importDezeTaskHostSplitFromData";
        host.builderAll = "importDezeTaskHostFromData";
        host.expand = hostLinks();

        // Private messages to pasted profile links.
        Spec message;
        message.screen = "BrowserBetchMessageSinglePage";
        message.commands = {"DEZE_FACEBOOK_MESSENGER", "DEZE_INSTAGRAM_MESSAGE", "DEZE_PINTEREST_MESSAGE",
                            "DEZE_REDDIT_MESSAGE",     "DEZE_TWITTER_MESSAGE",   "DEZE_SHOPEE_MESSAGE",
                            "DEZE_VK_MESSAGE"};
        message.sectionTitle = &S::messageContent;
        message.content = true;
        message.pacingTitle = &S::sameCommentDuring;
        message.dailyTitle = &S::dayCommentSendMax;
        // Links only, and a link pasted twice is messaged twice; the content recounts too.
        message.count = {.dropEmpty = true, .dedupe = false, .httpOnly = true};
        message.countOnContent = true;
        message.dropPubPage = true;
        message.selectAll = true;
        message.firstTicks = FirstTicks::None;
        message.refreshTicks = RefreshTicks::SelectAll;
        // The generic browser, YouTube and Reddit accounts show their platform's icon and name.
        message.iconTargets = {6, 7, 8};
        message.checks = {Check::TargetMax, Check::Window, Check::Required};
        message.contentRequired = true;
        message.overlaySec = 3600;
        message.builderOnce = "importDezeTaskFromData";
        message.expand = browserMessageRecords();
        message.attachment = [](qint64 platform, const QString &) -> std::optional<Attachment> {
            switch (platform) {
            case 2:
                return Attachment{&S::fileOption, QStringLiteral("all")};
            case 3:
                return Attachment{&S::fileOption, QStringLiteral("mp3,mp4,mov,png,jpg,jpeg")};
            case 6:
                return Attachment{&S::imgOption, QStringLiteral("all")};
            case 8:
            case 9:
            case 11:
            case 12:
                return Attachment{&S::imgOption, QStringLiteral("jpg,png,gif,jpeg")};
            default:
                return std::nullopt;
            }
        };
        return QList<Spec>{host, message};
    }();
    return rows;
}

} // namespace Batch
