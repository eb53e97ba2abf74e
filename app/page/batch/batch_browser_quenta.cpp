// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Hand publishing of the listing box's listings: every ticked account posts every chosen listing
// once, with its position text.
#include "batch_frame.h"
#include "batch_quenta.h"
#include "batch_rules.h"
#include "model/quenta_data_model.h"
#include "util/store/quenta_boxes.h"

#include <generated/l10n.h>

#include <QJsonArray>

#include <algorithm>

namespace Batch {
namespace {

const QString Posts = QStringLiteral("listingPosts");

// The chosen listings in the box's order (ascending Id), each once; ids that name no listing are
// passed over.
QJsonArray listingPosts(const QString &ids)
{
    QSet<qint64> wanted;
    for (const QString &piece : ids.split(QLatin1Char(',')))
        wanted.insert(piece.trimmed().toLongLong());
    QList<QuentaDataModel> listings = Boxes::quentaData().all();
    std::sort(listings.begin(), listings.end(), [](const QuentaDataModel &a, const QuentaDataModel &b) { return a.id < b.id; });
    QJsonArray out;
    for (const QuentaDataModel &listing : std::as_const(listings)) {
        if (!wanted.contains(listing.id))
            continue;
        const QStringList media = listing.imageListMd5.isEmpty() ? listing.videoListMd5 : listing.imageListMd5;
        out.append(QJsonObject{{QStringLiteral("text"), listing.quentaInfo}, {QStringLiteral("url"), media.join(QLatin1Char(','))}});
    }
    return out;
}

Spec handPublishRow()
{
    Spec s;
    s.screen = "QuentaHandPublishPage";
    s.commands = {"DEZE_FACEBOOK_POST", "DEZE_TWITTER_POST", "DEZE_INSTAGRAM_POST"};
    s.targets.rows.removeAll(TargetsRow::Editor);
    s.pacing.rows = {PacingRow::Gaps};
    s.pacing.minGap = QStringLiteral("3600");
    s.pacing.maxGap = QStringLiteral("7200");
    s.pacing.minFallback = 600;
    s.pacing.maxFallback = 1500;
    s.pacing.readNumber = BatchRules::prefixedNumber; // a sign and "0x" (hexadecimal) are read
    s.chooser.selectAll = true;
    s.chooser.firstTicks = FirstTicks::All;
    s.chooser.refreshTicks = RefreshTicks::None;
    s.submit.nameRequired = false;
    s.chooser.title = &S::sel;
    s.own.sections = [](qint64, const QString &command) {
        if (command == QLatin1String("DEZE_TWITTER_POST"))
            return QList<FormSection>{};
        return QList<FormSection>{{nullptr, {Quenta::positionRow()}}};
    };
    s.submit.checks = {Check::Required};
    s.submit.openingContent = [](const Opening &opening, QJsonObject &form) { form.insert(Posts, listingPosts(opening.ids)); };
    // Ids that name no stored listing would make a job of no task.
    s.submit.emptyJob = [](qsizetype, qsizetype ticked, const QJsonObject &form) {
        return ticked == 0 || form.value(Posts).toArray().isEmpty();
    };
    s.submit.builderOnce = "importDezeTaskQuentaPostPositionSplitFromData";
    s.submit.expand = [](const Job &job, const BetchEnv &env) {
        const QString position = job.form.value(QStringLiteral("position")).toString();
        QList<Betch::PositionedPost> posts;
        for (const QJsonValue &post : job.form.value(Posts).toArray())
            posts.append({post[QStringLiteral("text")].toString(), post[QStringLiteral("url")].toString(), position});
        const QList<Betch::Device> devices = Betch::devicesOf(job.browsers);
        return TBetchExpand::importQuentaPostPositionSplitFromData(job.kind, job.jobId, posts, devices,
                                                                   std::min(job.pacing.min, job.pacing.max), job.pacing.max, env);
    };
    return s;
}

} // namespace

const QList<Spec> &browserQuentaSpecs()
{
    static const QList<Spec> rows = {handPublishRow()};
    return rows;
}

} // namespace Batch

namespace Batch::Quenta {

QJsonArray chosenListings(const QString &ids)
{
    return listingPosts(ids);
}

} // namespace Batch::Quenta
