// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The screens whose targets are the Facebook groups of the accounts: posts into the groups and
// post links shared into them. Their chooser is the painted own-target list over every group.
#include "api/bus_api_facebook.h"
#include "batch_fb_groups.h"
#include "batch_frame.h"
#include "batch_publish.h"
#include "batch_rules.h"
#include "util/store/boxes.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>

#include <QHash>
#include <QJsonArray>

#include <algorithm>

namespace Batch {

namespace FbGroups {

QString groupAddress(const QString &groupId)
{
    return QStringLiteral("https://www.facebook.com/groups/") + groupId;
}

QList<FacebookGroupChatModel> firstChatOfEachName(QList<FacebookGroupChatModel> chats)
{
    QHash<QString, qint64> firstOf;
    firstOf.reserve(chats.size());
    QList<FacebookGroupChatModel> kept;
    kept.reserve(chats.size());
    for (FacebookGroupChatModel &chat : chats) {
        const auto seen = firstOf.constFind(chat.groupName);
        if (seen != firstOf.constEnd() && *seen != chat.id)
            continue;
        if (seen == firstOf.constEnd())
            firstOf.insert(chat.groupName, chat.id);
        kept << std::move(chat);
    }
    return kept;
}

QList<OwnTarget> prepare(QList<FacebookGroupModel> groups, const QString &mode, const QList<qint64> &labelIds,
                         const std::function<std::optional<BrowserModel>(qint64)> &device)
{
    QHash<qint64, std::optional<BrowserModel>> devices;
    const auto deviceOf = [&](qint64 id) -> const std::optional<BrowserModel> & {
        auto it = devices.find(id);
        if (it == devices.end())
            it = devices.insert(id, device(id));
        return *it;
    };
    if (!labelIds.isEmpty())
        groups.removeIf([&](const FacebookGroupModel &g) {
            const std::optional<BrowserModel> &d = deviceOf(g.deviceId);
            return !d || !labelIds.contains(d->label);
        });
    if (mode == QLatin1String("1")) {
        QSet<QString> seen;
        QList<FacebookGroupModel> kept;
        kept.reserve(groups.size());
        for (FacebookGroupModel &g : groups)
            if (!seen.contains(g.groupId)) {
                seen.insert(g.groupId);
                kept << std::move(g);
            }
        groups = std::move(kept);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const FacebookGroupModel &a, const FacebookGroupModel &b) { return a.groupId < b.groupId; });
    QList<OwnTarget> out;
    out.reserve(groups.size());
    for (const FacebookGroupModel &g : std::as_const(groups)) {
        const std::optional<BrowserModel> &d = deviceOf(g.deviceId);
        OwnTarget t = BatchRules::accountTarget(g.deviceId, g.id, d);
        t.accountAvatar = d ? d->avatar : QString();
        t.avatar = g.avatar;
        t.title = g.name;
        t.chip = g.tag;
        t.trailing = g.at ? Tools::timestampToStr(g.at) : QString();
        t.data = QJsonObject{{QStringLiteral("group_id"), g.groupId}, {QStringLiteral("name"), g.name}};
        out << std::move(t);
    }
    return out;
}

QSet<QString> firstOfRuns(const QList<OwnTarget> &targets)
{
    QSet<QString> out;
    QString last;
    bool first = true;
    for (const OwnTarget &t : targets) {
        const QString id = t.data.value(QStringLiteral("group_id")).toString();
        if (first || id != last)
            out.insert(t.key);
        first = false;
        last = id;
    }
    return out;
}

QList<Betch::GroupPostPair> groupPosts(const QList<OwnTarget> &picked, const QJsonObject &form,
                                       const QString &content, const QString &files, const QString &runMode)
{
    QList<Betch::GroupPostPair> out;
    if (picked.isEmpty())
        return out;
    // Files per post below 1 would divide by nothing: taken as 1.
    const int n = Publish::perPost(form, "attachNum");
    const qsizetype fileCount = form.value(QStringLiteral("files")).toArray().size();
    const qsizetype posts = std::max<qsizetype>(Publish::rawPieces(content), (fileCount + n - 1) / n);
    const QString position = form.value(QStringLiteral("position")).toString();
    const QString comment = form.value(QStringLiteral("comment")).toString();
    const auto record = [&](const OwnTarget &g) {
        return Betch::GroupPostPair{g.deviceId,
                                    groupAddress(g.data.value(QStringLiteral("group_id")).toString()),
                                    content,
                                    files,
                                    n,
                                    position,
                                    comment,
                                    g.data.value(QStringLiteral("name")).toString()};
    };
    if (runMode == QLatin1String("all")) {
        for (const OwnTarget &g : picked)
            out << record(g);
        return out;
    }
    for (qsizetype i = 0; i < posts; ++i)
        out << record(picked.at(i % picked.size()));
    return out;
}

} // namespace FbGroups

namespace {

// The groups for the chooser, the first record of each group ticked; a failed load keeps the list.
QCoro::Task<OwnLoaded> fbgLoad(OwnLoad ask)
{
    const ApiValue<QList<FacebookGroupModel>> groups = co_await BusApi::apiFacebookAllGroup(ask.cacheAge);
    OwnLoaded out;
    if (!groups.ok) {
        out.failure = groups.msg; // nothing is shown; the list stays as it was
        co_return out;
    }
    const RecordBox<BrowserModel> box = Boxes::browsers();
    QList<OwnTarget> targets = FbGroups::prepare(groups.value, ask.mode, ask.filter, [&box](qint64 id) { return box.find(id); });
    const QSet<QString> first = FbGroups::firstOfRuns(targets);
    for (OwnTarget &t : targets)
        t.firstTick = first.contains(t.key);
    out.targets = std::move(targets);
    co_return out;
}

OwnTargetList fbgChooser()
{
    OwnTargetList list;
    list.header = &S::targetFbSelect;
    list.modes = {{QStringLiteral("0"), &S::all}, {QStringLiteral("1"), &S::removeRepeat}};
    list.mode = QStringLiteral("0");
    list.tagMenu = &S::selGroupLabel;
    list.tickByTarget = true;
    list.filterTitle = &S::accountTagFilter;
    list.filterItems = BatchRules::labelItems;
    list.refresh = &S::refreshFB;
    list.refreshAge = 10;
    list.load = fbgLoad;
    return list;
}

// Posts into the ticked groups, each by the account whose group record it is.
Spec fbgPostRow()
{
    Spec s = FbGroups::groupRow("BrowserBetchGroupPostPositionPage", {"DEZE_FACEBOOK_GROUP_POST"}, fbgChooser());
    s.targets.rows.removeAll(TargetsRow::Editor);
    s.pacing.daily = QStringLiteral("5");
    s.content.runMode = QStringLiteral("once");
    s.content.runOnceLabel = &S::postOneGroup;
    s.content.runAllLabel = &S::postAllGroup;
    s.submit.nameRequired = false;
    s.own.sections = [](qint64, const QString &command) {
        FormSection post{nullptr,
                         {BatchRows::pasteText(QStringLiteral("content"), &S::textContent, &S::contentMut, 6),
                          BatchRows::files(QStringLiteral("files"),
                                           Attachment{&S::fileOption, QStringLiteral("all"), &S::msgFileMult}),
                          BatchRows::filesEach(QStringLiteral("attachNum")), BatchRows::positionLines()}};
        if (command == QLatin1String("DEZE_FACEBOOK_GROUP_POST"))
            post.rows << BatchRows::switchRow(QStringLiteral("anny"), &S::anny, false);
        const FormSection comment{&S::commentContent,
                                  {BatchRows::pasteText(QStringLiteral("comment"), &S::textContent, &S::contentMut, 6)}};
        return QList<FormSection>{post, comment};
    };
    s.submit.checks = {Check::Window, Check::Kind};
    s.own.refusal = [](const QJsonObject &form, const QList<BrowserModel> &) {
        const bool nothing = form.value(QStringLiteral("content")).toString().isEmpty()
                             && form.value(QStringLiteral("files")).toArray().isEmpty();
        return nothing ? S::pifm() : QString();
    };
    // No ticked group: no task.
    s.submit.emptyJob = [](qsizetype groups, qsizetype, const QJsonObject &) { return groups == 0; };
    s.submit.builderOnce = "importDezeTaskGroupPostPositionFromData";
    s.submit.expand = [](const Job &job, const BetchEnv &env) {
        const QList<Betch::GroupPostPair> pairs =
            FbGroups::groupPosts(job.picked, job.form, job.content, job.files, job.runMode);
        return TBetchExpand::importCommonGroupPostPositionFromData(job.kind, job.jobId, pairs, job.pacing,
                                                                  job.form.value(QStringLiteral("anny")).toBool(), env);
    };
    return s;
}

// Post links shared into the ticked groups: every group gets every link, by its account.
Spec fbgShareRow()
{
    Spec s = FbGroups::groupRow("BrowserBetchShareGroupPage", {"DEZE_FACEBOOK_SHARE_GROUP"}, fbgChooser());
    s.pacing.daily = QStringLiteral("6");
    // The name, then the links, which scroll with the form.
    s.targets.rows = {TargetsRow::CountCard, TargetsRow::JobName, TargetsRow::Scroll, TargetsRow::Editor};
    s.targets.count = CountRule{.dropEmpty = true, .dedupe = false, .httpOnly = true};
    s.pacing.leaveOut({PacingRow::Window}); // the shares run around the clock
    s.own.sections = [](qint64, const QString &) {
        return QList<FormSection>{
            {&S::content, {BatchRows::pasteText(QStringLiteral("content"), &S::textContent, &S::contentMut, 6)}}};
    };
    s.submit.checks = {Check::Required};
    s.submit.emptyJob = [](qsizetype links, qsizetype groups, const QJsonObject &) { return links == 0 || groups == 0; };
    s.submit.builderOnce = "importDezeTaskGroupSharePostFromData";
    s.submit.expand = [](const Job &job, const BetchEnv &env) {
        QList<Betch::ShareGroup> groups;
        groups.reserve(job.picked.size());
        for (const OwnTarget &g : job.picked)
            groups.append({g.deviceId,
                           g.data.value(QStringLiteral("name")).toString() + QLatin1Char('|')
                               + g.data.value(QStringLiteral("group_id")).toString(),
                           job.content});
        const Pacing &p = job.pacing;
        return TBetchExpand::importCommonGroupPostShareFromData(job.kind, job.jobId, job.targets, groups, p.min, p.max,
                                                                p.dayMax, p.startDay, env);
    };
    return s;
}

} // namespace

const QList<Spec> &browserFbGroupSpecs()
{
    static const QList<Spec> rows = {fbgPostRow(), fbgShareRow()};
    return rows;
}

} // namespace Batch

namespace Batch::FbGroups {
OwnTargetList chooser()
{
    return fbgChooser();
}

Spec groupRow(const char *screen, QStringList commands, OwnTargetList list)
{
    Spec s;
    s.screen = screen;
    s.commands = std::move(commands);
    s.chooser.selectAll = true;
    s.pacing.title = &S::sameDuring2;
    s.pacing.dailyTitle = &S::dayCommentSendMax;
    s.pacing.dailyCaption = &S::daySendNum2;
    s.listOwn(std::move(list));
    return s;
}
} // namespace Batch::FbGroups
