// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The WhatsApp batch screens of the browser devices, one row each.
#include "batch_spec.h"
#include "model/platform_code.h"

#include <generated/l10n.h>

namespace Batch {
namespace {

// One whole chat message per number, the numbers dealt over the devices; a record whose file the
// library does not know gives no task (counted as skipped).
Expand wsNumberMessages()
{
    return [](const Job &job, const BetchEnv &env) {
        const QList<Betch::MessageTarget> records = messageTargets(job);
        const QHash<QString, std::optional<FileModel>> &library = job.library;
        const TBetchExpand::FileLookup lookup = [&library](const QString &digest) { return library.value(digest); };
        return TBetchExpand::importCommonMessageFromWsData(job.kind, job.jobId, records, job.browsers, job.pacing,
                                                           lookup, env);
    };
}

} // namespace

const QList<Spec> &browserWsSpecs()
{
    static const QList<Spec> rows = [] {
        // WhatsApp messages to pasted numbers.
        Spec numbers = messageRow("BrowserBetchMessageSingleWsPage");
        numbers.commands = {"WS_SEND_MESSAGE"};
        numbers.chooser.extraTargets = {PlatformCode::WhatsAppBusiness}; // WhatsApp Business beside WhatsApp
        numbers.targets.countOnContent = true;
        numbers.targets.count = {.dropEmpty = true, .dedupe = false, .httpOnly = false, .phoneDigits = true};
        numbers.chooser.selectAll = true;
        numbers.chooser.firstTicks = FirstTicks::All;
        numbers.chooser.refreshTicks = RefreshTicks::None;
        numbers.chooser.buttons.removeAll(ChooserButton::SelectAllCaption); // the box alone
        numbers.submit.checks = {Check::Window, Check::TargetMax, Check::Complete};
        numbers.submit.overlaySec = 3600;
        numbers.submit.builderOnce = "importDezeTaskFromWsData";
        numbers.content.libraryFiles = true;
        numbers.submit.expand = wsNumberMessages();
        numbers.content.attachment = [](qint64 platform, const QString &) -> std::optional<Attachment> {
            return Attachment{&S::fileOption, platform == PlatformCode::Instagram
                                                  ? QStringLiteral("mp3,mp4,mov,png,jpg,jpeg")
                                                  : QStringLiteral("all")};
        };
        return QList<Spec>{numbers};
    }();
    return rows;
}

} // namespace Batch
