// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The private-message screens of the browser devices that a collection job feeds.
#include "batch_spec.h"
#include "model/platform_code.h"

#include <generated/l10n.h>

namespace Batch {

const QList<Spec> &browserMessageSpecs()
{
    static const QList<Spec> rows = [] {
        // Private messages to the leads one device collected in a time range: opened by the
        // collection lists' "Send private messages in batches" with the range and the device.
        Spec leads;
        leads.screen = "BrowserBetchMessagePage";
        leads.commands = {"DEZE_FACEBOOK_MESSENGER", "DEZE_INSTAGRAM_MESSAGE", "DEZE_TIKTOK_MESSAGE",
                          "DEZE_TIKTOK_MESSENGER",   "DEZE_PINTEREST_MESSAGE", "DEZE_TWITTER_MESSAGE",
                          "DEZE_VK_MESSAGE",         "DEZE_VK_MESSENGER",      "DEZE_REDDIT_MESSAGE",
                          "DEZE_REDDIT_MESSENGER",   "DEZE_YOUTUBE_MESSAGE"};
        leads.targets.leadFed = true;
        leads.content.sectionTitle = &S::messageContent;
        leads.content.editor = true;
        leads.pacing.title = &S::sameDuring;
        leads.pacing.dailyTitle = &S::daySendMax;
        leads.chooser.dropPubPage = true;
        leads.chooser.selectAll = true;
        leads.chooser.firstTicks = FirstTicks::All;
        leads.chooser.refreshTicks = RefreshTicks::None;
        // The window joins the completeness check here; the limit is the lead count's.
        leads.submit.checks = {Check::TargetMax, Check::Complete};
        leads.submit.contentRequired = true;
        leads.submit.overlaySec = 3600;
        leads.submit.builderOnce = "importDezeTaskFromData";
        leads.submit.expand = browserMessageRecords();
        // The picker follows the source device's platform (a lead of the generic browser or of
        // Reddit gets no file).
        leads.content.attachment = messageAttachment({PlatformCode::Browser, PlatformCode::Reddit});
        return QList<Spec>{leads};
    }();
    return rows;
}

} // namespace Batch
