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
        const QList<Betch::MessageTarget> records = messageTargets(job);
        const QList<Betch::Device> phones = Betch::devicesOf(job.phones);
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
        Spec comment = messageRow("AndroidBetchCommentPage");
        comment.commands = {"DEZE_INSTAGRAM_COMMENT", "DEZE_TIKTOK_COMMENT"};
        comment.devices = Devices::Phone;
        comment.content.runMode = QStringLiteral("once");
        comment.targets.countOnContent = true;
        comment.pacing.dailyNumbers = true;
        comment.targets.count = {true, false, true}; // repeated links stay
        comment.chooser.selectAll = true;
        comment.chooser.firstTicks = FirstTicks::All;
        comment.chooser.refreshTicks = RefreshTicks::None;
        comment.chooser.multiLabel = false;
        comment.chooser.phoneBadge = true; // the frame's seat badge before a phone's name
        comment.submit.checks = {Check::TargetMax, Check::Window, Check::Required};
        comment.submit.overlaySec = 3600;
        comment.submit.builderOnce = "importSplitMessageAndroidDezeTaskFromData";
        comment.submit.builderAll = "importEveryAndroidDezeTaskFromData";
        comment.submit.expand = phoneMessages();
        return QList<Spec>{comment};
    }();
    return rows;
}

} // namespace Batch
