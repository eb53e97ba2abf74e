// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Group messages: the pasted profile links cut into groups, one group conversation per task.
#include "batch_rules.h"
#include "batch_spec.h"
#include "model/platform_code.h"

#include <generated/l10n.h>

namespace Batch {

QList<QStringList> groupsOf(const QStringList &targets, const QString &sizeText)
{
    qint64 size = BatchRules::wholeNumber(sizeText, 5);
    if (size == 0)
        size = 5;
    QList<QStringList> out;
    if (size < 0)
        return out;
    for (qsizetype at = 0; at < targets.size(); at += size)
        out << targets.mid(at, size);
    return out;
}

namespace {

// One record per group (its links joined with ","), with the content and files of every record,
// dealt over the devices as the private messages are.
Expand browserGroupRecords()
{
    return [](const Job &job, const BetchEnv &env) {
        Job grouped = job;
        grouped.targets.clear();
        for (const QStringList &group : groupsOf(job.targets, job.groupSize))
            grouped.targets << group.join(QLatin1Char(','));
        return browserMessageRecords()(grouped, env);
    };
}

} // namespace

const QList<Spec> &browserGroupSpecs()
{
    static const QList<Spec> rows = [] {
        // Instagram group messages: the card counts the links, the tasks are the groups.
        Spec group = messageRow("BrowserBetchMessageSingleGroupPage");
        group.commands = {"DEZE_INSTAGRAM_MESSAGE_GROUP"};
        group.targets.groupSize = QStringLiteral("3");
        group.targets.countOnContent = true;
        group.targets.count = {.dropEmpty = true, .dedupe = false, .httpOnly = true};
        group.chooser.selectAll = true;
        group.chooser.firstTicks = FirstTicks::All;
        group.chooser.refreshTicks = RefreshTicks::SelectAll;
        group.chooser.buttons.removeAll(ChooserButton::Labels);
        group.chooser.buttons.removeAll(ChooserButton::SelectAllCaption); // the box alone
        // No target limit here; the window is told first, then again as incomplete information.
        group.submit.checks = {Check::Window, Check::Complete};
        group.submit.overlaySec = 3600;
        group.submit.builderOnce = "importDezeTaskFromData";
        group.submit.expand = browserGroupRecords();
        group.content.attachment = [](qint64 platform, const QString &) -> std::optional<Attachment> {
            if (platform == PlatformCode::Instagram || platform == PlatformCode::X || platform == PlatformCode::Threads
                || platform == PlatformCode::VK)
                return Attachment{&S::imgOption, QStringLiteral("jpg,png,gif,jpeg")};
            return std::nullopt;
        };
        return QList<Spec>{group};
    }();
    return rows;
}

} // namespace Batch
