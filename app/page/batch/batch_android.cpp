// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The batch screens of the Android phones, one row each.
#include "batch_spec.h"

#include <generated/l10n.h>

namespace Batch {
namespace {

namespace E = TBetchExpand;

// One record per target line with the content and files: "once" shares the targets out in
// blocks, one per phone; "all" gives every phone every target.
Expand phoneMessages()
{
    return [](const Job &job, const BetchEnv &env) {
        QList<Betch::MessageTarget> records;
        records.reserve(job.targets.size());
        for (const QString &target : job.targets)
            records.append({target, job.content, job.files});
        QList<Betch::Device> phones;
        for (const AndroidModel &p : job.phones)
            phones.append({p.id, p.name});
        return job.runMode == QLatin1String("once")
                   ? E::importAndroidSplit2MessageFromData(job.kind, job.jobId, records, phones, job.pacing, env)
                   : E::importAndroidEveryMessageFromData(job.kind, job.jobId, records, phones, job.pacing, env);
    };
}

} // namespace

const QList<Spec> &phoneSpecs()
{
    static const QList<Spec> rows = [] {
        // Comments by phones on posts or videos given by their links.
        Spec comment;
        comment.screen = "AndroidBetchCommentPage";
        comment.commands = {"DEZE_INSTAGRAM_COMMENT", "DEZE_TIKTOK_COMMENT"};
        comment.devices = Devices::Phone;
        comment.runMode = QStringLiteral("once");
        comment.sectionTitle = &S::messageContent;
        comment.content = true;
        comment.countOnContent = true;
        comment.pacingTitle = &S::sameCommentDuring;
        comment.dailyTitle = &S::dayCommentSendMax;
        comment.count = {true, false, true}; // repeated links stay
        comment.selectAll = true;
        comment.firstTicks = FirstTicks::All;
        comment.refreshTicks = RefreshTicks::None;
        comment.multiLabel = false;
        comment.phoneBadge = true; // the frame's seat badge before a phone's name
        comment.checks = {Check::TargetMax, Check::Window, Check::Required};
        comment.contentRequired = true;
        comment.overlaySec = 3600;
        comment.builderOnce = "importSplitMessageAndroidDezeTaskFromData";
        comment.builderAll = "importEveryAndroidDezeTaskFromData";
        comment.expand = phoneMessages();
        return QList<Spec>{comment};
    }();
    return rows;
}

} // namespace Batch
