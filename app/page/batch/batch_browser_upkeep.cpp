// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Account upkeep on the browser devices: profiles, account-only tasks, live viewing and the
// accounts befriending one another.
#include "batch_frame.h"
#include "batch_rules.h"
#include "batch_spec.h"
#include "util/tbetch/betch_engine.h"
#include "util/tbetch/config_json.h"

#include <generated/l10n.h>

#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <limits>

namespace Batch {
namespace {

namespace E = TBetchExpand;

// One task per account: the next cover, avatar and signature variant, and the place.
Expand upkeepProfiles()
{
    return [](const Job &job, const BetchEnv &) {
        return E::importCommonHostInfoFromData(job.kind, job.jobId, Betch::devicesOf(job.browsers),
                                               BatchRows::digests(job.form.value(QStringLiteral("covers"))),
                                               BatchRows::digests(job.form.value(QStringLiteral("avatars"))),
                                               job.form.value(QStringLiteral("sign")).toString(),
                                               job.form.value(QStringLiteral("place")).toString());
    };
}

// A profile job needs a picture, a signature or a place. A signature of blanks is typed: it passes,
// and gives every account an empty signature.
bool upkeepProfileFilled(const QJsonObject &form)
{
    return !form.value(QStringLiteral("covers")).toArray().isEmpty()
           || !form.value(QStringLiteral("avatars")).toArray().isEmpty()
           || !form.value(QStringLiteral("sign")).toString().isEmpty()
           || !form.value(QStringLiteral("place")).toString().isEmpty();
}

Expand upkeepAccountsOnly()
{
    return [](const Job &job, const BetchEnv &) {
        return E::importCommonEmptyFromData(job.kind, job.jobId, Betch::devicesOf(job.browsers));
    };
}

Expand upkeepLiveViews()
{
    return [](const Job &job, const BetchEnv &env) {
        const qint64 stay = BatchRules::wholeNumber(job.form.value(QStringLiteral("stay")).toString(), 600);
        const bool thumb = job.form.value(QStringLiteral("thumb")).toBool(true);
        return E::importCommonHostViewFromData(job.kind, job.jobId, job.targets, Betch::devicesOf(job.browsers), stay,
                                               thumb, job.content, job.pacing, env);
    };
}

qint64 upkeepFriendCount(const QJsonObject &form)
{
    return BatchRules::wholeNumber(form.value(QStringLiteral("numAdd")).toString(), 2);
}

bool upkeepAnyHome(const QList<BrowserModel> &ticked)
{
    return std::any_of(ticked.cbegin(), ticked.cend(), [](const BrowserModel &d) { return !d.home.isEmpty(); });
}

// A row that works the ticked personal accounts themselves: no target editor, no pacing, nothing
// ticked at opening, and a job only where an account is ticked.
Spec accountsRow(const char *screen)
{
    Spec s;
    s.screen = screen;
    s.targets.rows.removeAll(TargetsRow::Editor);
    s.pacing.rows.clear();
    s.chooser.dropPubPage = true;
    s.chooser.selectAll = false;
    s.chooser.firstTicks = FirstTicks::None;
    s.chooser.refreshTicks = RefreshTicks::None;
    s.submit.emptyJob = [](qsizetype, qsizetype ticked, const QJsonObject &) { return ticked == 0; };
    s.submit.checks = {Check::Required};
    return s;
}

} // namespace

Expand befriendingPairs()
{
    return [](const Job &job, const BetchEnv &env) {
        E::Expansion out;
        const qint64 n = upkeepFriendCount(job.form);
        QStringList candidates; // one entry per ticked account with a profile link, repeats kept
        for (const BrowserModel &d : job.browsers)
            if (!d.home.isEmpty())
                candidates << d.home;
        const qsizetype distinct = QSet<QString>(candidates.cbegin(), candidates.cend()).size();
        const qint64 tries = n > std::numeric_limits<qint64>::max() / 3 ? std::numeric_limits<qint64>::max() : 3 * n;
        const qint64 at = env.now();
        // Each account draws up to n different links at random; its own link may be among them.
        for (const BrowserModel &d : job.browsers) {
            QStringList drawn;
            for (qint64 draw = 0; draw < tries && drawn.size() < n && drawn.size() < distinct; ++draw) {
                const QString &link = candidates.at(env.draw(candidates.size()));
                if (!drawn.contains(link))
                    drawn << link;
            }
            for (const QString &link : std::as_const(drawn))
                out.tasks.append(E::Engine::makeTask(job.kind, job.jobId, 2, d.id, job.kind.name,
                                                     ConfigJson().text("host", link).done(), at));
        }
        // Ten minutes later every account with a profile link accepts what came in.
        for (const BrowserModel &d : job.browsers)
            if (!d.home.isEmpty())
                out.tasks.append(E::Engine::makeTask(job.secondKind, job.jobId, 2, d.id, job.secondKind.name,
                                                     QStringLiteral("{}"), at + 600));
        return out;
    };
}

const QList<Spec> &browserUpkeepSpecs()
{
    static const QList<Spec> rows = [] {
        // Pictures and signatures dealt over the personal accounts, one task each.
        Spec info = accountsRow("BrowserBetchHostInfoPage");
        info.commands = {"DEZE_FACEBOOK_INFO", "DEZE_INSTAGRAM_INFO", "DEZE_TIKTOK_INFO"};
        info.own.sections = [](qint64, const QString &command) {
            const bool facebook = command == QLatin1String("DEZE_FACEBOOK_INFO");
            const QString images = QStringLiteral("png,jpg,jpeg");
            FormSection section;
            if (facebook)
                section.rows << BatchRows::files(QStringLiteral("covers"), {&S::coverImg, images, &S::mutFile});
            section.rows << BatchRows::files(QStringLiteral("avatars"), {&S::avatarImg, images, &S::mutFile});
            section.rows << BatchRows::pasteCode(QStringLiteral("sign"), &S::singnPerson, &S::contentMut, 150);
            if (facebook)
                section.rows << BatchRows::pasteLine(QStringLiteral("place"), &S::place, &S::allowEmpty);
            return QList<FormSection>{section};
        };
        info.own.complete = upkeepProfileFilled;
        info.submit.builderOnce = "importDezeTaskHostInfoFromData";
        info.submit.expand = upkeepProfiles();

        // One task per personal account, with nothing to say.
        Spec empty = accountsRow("BrowserBetchHostEmptyPage");
        empty.commands = {"DEZE_FACEBOOK_CLEAN", "DEZE_FACEBOOK_POST_RANG", "DEZE_FACEBOOK_DELETE_FRIENDS",
                          "DEZE_FACEBOOK_LEAVE_NGROUP"};
        empty.submit.builderOnce = "importDezeTaskEmptyFromData";
        empty.submit.expand = upkeepAccountsOnly();

        // Every account in every live room for a while, liking and commenting.
        Spec view = linkRow("BrowserBetchHostViewPage");
        view.commands = {"DEZE_FACEBOOK_LIVE_VIEW"};
        view.targets.cardSubtitleOnce = &S::taskAllOne;
        view.pacing.title = &S::sameCommentDuring;
        view.chooser.personalButton = true;
        view.title.actions.prepend(TitleAction::copyLastPost());
        view.own.sections = [](qint64, const QString &) {
            return QList<FormSection>{
                {{},
                 {FieldSpec{.id = QStringLiteral("stay"),
                            .labelKey = &S::liveHostDuring,
                            .kind = FieldKind::Text,
                            .def = QStringLiteral("600")},
                  BatchRows::switchRow(QStringLiteral("thumb"), &S::thumb, true)}},
                {&S::commentContent,
                 {BatchRows::pasteCode(QStringLiteral("content"), &S::textContent, &S::liveContentMut, 90)}}};
        };
        view.submit.builderOnce = "importDezeTaskHostViewFromData";
        view.submit.expand = upkeepLiveViews();

        // The personal accounts befriend one another, then accept the requests.
        Spec befriend = accountsRow("BrowserBetchAddFriendPage");
        befriend.pacing.gapTimers = false;
        befriend.commands = {"DEZE_FACEBOOK_ADD_FRIENDS"};
        befriend.title.fixed = &S::addFriendEach;
        befriend.own.sections = [](qint64, const QString &) {
            FieldSpec count = BatchRows::pasteLine(QStringLiteral("numAdd"), &S::numAdd, nullptr);
            count.def = QStringLiteral("2");
            return QList<FormSection>{{{}, {count}}};
        };
        // Drawing needs a profile link among the ticked accounts; without one and with nothing to
        // draw there would be no task at all.
        befriend.own.refusal = [](const QJsonObject &form, const QList<BrowserModel> &ticked) {
            if (upkeepAnyHome(ticked))
                return QString();
            return upkeepFriendCount(form) >= 1 ? S::addFriendNoHome() : S::pifm();
        };
        befriend.submit.secondKind = QStringLiteral("DEZE_FACEBOOK_AGREE_FRIEND");
        befriend.submit.builderOnce = "apiBusSendBetchTask";
        befriend.submit.expand = befriendingPairs();
        return QList<Spec>{info, empty, view, befriend};
    }();
    return rows;
}

} // namespace Batch
