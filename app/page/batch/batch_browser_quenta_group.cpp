// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Hand publishing of the listing box's listings into Facebook groups: every ticked group gets
// every chosen listing, posted by the account that collected the group, paced per account with a
// daily cap.
#include "api/bus_api_facebook.h"
#include "batch_fb_groups.h"
#include "batch_frame.h"
#include "batch_quenta.h"
#include "batch_rules.h"
#include "kit/theme/icon_fonts.h"
#include "util/store/boxes.h"

#include <generated/l10n.h>

#include <algorithm>

namespace Batch {
namespace {

const QString Listings = QStringLiteral("listings");

// The groups as the group posts load them, with the pictures of the account and of the group.
QCoro::Task<OwnLoaded> quentaGroupLoad(OwnLoad ask)
{
    const ApiValue<QList<FacebookGroupModel>> groups = co_await BusApi::apiFacebookAllGroup(ask.cacheAge);
    OwnLoaded out;
    if (!groups.ok) {
        out.failure = groups.msg; // the list stays as it was
        co_return out;
    }
    QHash<QString, QString> pictures;
    for (const FacebookGroupModel &g : groups.value)
        pictures.insert(QString::number(g.id), g.avatar);
    const RecordBox<BrowserModel> box = Boxes::browsers();
    QList<OwnTarget> targets = FbGroups::prepare(groups.value, ask.mode, ask.filter, [&box](qint64 id) { return box.find(id); });
    const QSet<QString> first = FbGroups::firstOfRuns(targets);
    for (OwnTarget &t : targets) {
        t.firstTick = first.contains(t.key);
        t.avatar = pictures.value(t.key);
        if (const std::optional<BrowserModel> device = box.find(t.deviceId))
            t.accountAvatar = device->avatar;
    }
    out.targets = std::move(targets);
    co_return out;
}

Spec quentaGroupRow()
{
    Spec s = FbGroups::groupRow("QuentaHandPublishGroupPage", {"DEZE_FACEBOOK_GROUP_POST"}, Quenta::groupChooser());
    s.kindCommand = QStringLiteral("DEZE_FACEBOOK_GROUP_POST"); // the route names no command
    s.targets.rows.removeAll(TargetsRow::Editor);
    s.pacing.daily = QStringLiteral("5");
    s.pacing.dailyNumbers = true;                                // the daily number with its number sign
    s.pacing.readNumber = BatchRules::prefixedNumber;            // a sign and "0x" (hexadecimal) are read
    s.pacing.leaveOut({PacingRow::Window, PacingRow::StartDay}); // the posts run around the clock
    s.submit.nameRequired = false;
    s.own.sections = [](qint64, const QString &) { return QList<FormSection>{{nullptr, {Quenta::positionRow()}}}; };
    s.submit.openingContent = [](const Opening &opening, QJsonObject &form) {
        form.insert(Listings, Quenta::chosenListings(opening.ids));
    };
    // No ticked group, or no stored listing among the chosen: no task.
    s.submit.emptyJob = [](qsizetype groups, qsizetype, const QJsonObject &form) {
        return groups == 0 || form.value(Listings).toArray().isEmpty();
    };
    s.submit.builderOnce = "importDezeTaskQuentaGroupPostPositionFromData";
    s.submit.expand = [](const Job &job, const BetchEnv &env) {
        const QList<Betch::QuentaGroupPost> posts = Quenta::groupPosts(
            job.picked, job.form.value(Listings).toArray(), job.form.value(QStringLiteral("position")).toString());
        return TBetchExpand::importQuentaGroupPostPositionFromData(job.kind, job.jobId, posts,
                                                                   std::min(job.pacing.min, job.pacing.max),
                                                                   job.pacing.max, job.pacing.dayMax, env);
    };
    return s;
}

} // namespace

namespace Quenta {

FieldSpec positionRow()
{
    return BatchRows::glyphLine(QStringLiteral("position"), &S::position, Icons::Fa::Map);
}

OwnTargetList groupChooser()
{
    OwnTargetList list = FbGroups::chooser();
    list.load = quentaGroupLoad;
    return list;
}

QList<Betch::QuentaGroupPost> groupPosts(const QList<OwnTarget> &picked, const QJsonArray &listings,
                                         const QString &position)
{
    QList<Betch::QuentaGroupPost> out;
    for (const OwnTarget &group : picked) {
        const QString host = FbGroups::groupAddress(group.data.value(QStringLiteral("group_id")).toString());
        for (const QJsonValue &listing : listings)
            out.append({group.deviceId, host, listing[QStringLiteral("text")].toString(),
                        listing[QStringLiteral("url")].toString(), position});
    }
    return out;
}

} // namespace Quenta

const QList<Spec> &browserQuentaGroupSpecs()
{
    static const QList<Spec> rows = {quentaGroupRow()};
    return rows;
}

} // namespace Batch
