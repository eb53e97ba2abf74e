// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The publishing screens of the browser accounts: posts, pins, posts with a position, Reddit
// posts and the creation of Facebook public homepages from parallel lists.
#include "batch_frame.h"
#include "batch_publish.h"
#include "kit/form/form_state.h"
#include "model/platform_code.h"
#include "util/tbetch/betch_picks.h"

#include <generated/l10n.h>

#include <QJsonArray>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <memory>

namespace Batch {

namespace Publish {

static const QString Sep = QStringLiteral("==sep==");

qsizetype rawPieces(const QString &text)
{
    return text.split(Sep).size();
}

QStringList trimmedPieces(const QString &text)
{
    QStringList out;
    for (const QString &piece : text.split(Sep)) {
        const QString t = piece.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

int perPost(const QJsonObject &form, const char *id)
{
    const qint64 n = BatchRules::wholeNumber(form.value(QLatin1String(id)).toString(), 1);
    return int(std::clamp<qint64>(n, 1, std::numeric_limits<int>::max()));
}

QStringList listLines(const QString &text)
{
    QString joined = text;
    joined.replace(QLatin1String("\r\n"), QLatin1String("||"));
    joined.replace(QLatin1Char('\n'), QLatin1String("||"));
    return joined.split(QLatin1String("||"), Qt::SkipEmptyParts);
}

QList<Betch::PositionedPost> positionedPosts(const QString &text, const QString &files, int perPost,
                                             const QString &position)
{
    QList<Betch::PositionedPost> out;
    FilePick filePick;
    TextPick positionPick;
    for (const QString &piece : trimmedPieces(text)) {
        const QString picked = filePick.pick(files, perPost);
        out.append({piece, picked, positionPick.pick(position)});
    }
    return out;
}

QString pageCreateMismatch(const QJsonObject &form)
{
    const qsizetype names = listLines(form.value(QStringLiteral("names")).toString()).size();
    const qsizetype cates = listLines(form.value(QStringLiteral("cates")).toString()).size();
    const qsizetype avatars = form.value(QStringLiteral("avatars")).toArray().size();
    if (names == 0 || names != cates || names != avatars)
        return S::numNotMatch();
    for (const char *id : {"signs", "emails", "websites"}) {
        const qsizetype n = listLines(form.value(QLatin1String(id)).toString()).size();
        if (n != 0 && n != names)
            return S::numNotMatch();
    }
    const qsizetype covers = form.value(QStringLiteral("covers")).toArray().size();
    if (covers != 0 && covers != names)
        return S::numNotMatch();
    return {};
}

QList<Betch::PageRecord> pageRecords(const QJsonObject &form)
{
    const QStringList names = listLines(form.value(QStringLiteral("names")).toString());
    const QStringList cates = listLines(form.value(QStringLiteral("cates")).toString());
    const QStringList signs = listLines(form.value(QStringLiteral("signs")).toString());
    const QStringList websites = listLines(form.value(QStringLiteral("websites")).toString());
    const QStringList emails = listLines(form.value(QStringLiteral("emails")).toString());
    const QJsonArray avatars = form.value(QStringLiteral("avatars")).toArray();
    const QJsonArray covers = form.value(QStringLiteral("covers")).toArray();
    QList<Betch::PageRecord> out;
    for (qsizetype i = 0; i < names.size(); ++i)
        out.append({names.at(i), cates.value(i), signs.value(i), websites.value(i), emails.value(i),
                    avatars.at(i).toString(), covers.at(i).toString()});
    return out;
}

} // namespace Publish

namespace {


QString pubText(const QJsonObject &form, const char *id)
{
    return form.value(QLatin1String(id)).toString();
}

bool pubBlankOnly(const QString &content)
{
    const QStringList variants = content.split(Publish::Sep);
    return std::all_of(variants.cbegin(), variants.cend(), [](const QString &v) { return v.trimmed().isEmpty(); });
}

const Attachment &pubAllFiles()
{
    static const Attachment files{&S::fileOption, QStringLiteral("all"), &S::msgFileMult};
    return files;
}

// What the publishing rows share: no target editor, the accounts of the command's platform all
// ticked at opening and none after a label change, the gaps of an hour or two and three posts a
// day, and no job name required.
Spec pubRow(const char *screen, QStringList commands)
{
    Spec s;
    s.screen = screen;
    s.commands = std::move(commands);
    s.targets.rows.removeAll(TargetsRow::Editor);
    s.pacing.minGap = QStringLiteral("3600");
    s.pacing.maxGap = QStringLiteral("7200");
    s.pacing.daily = QStringLiteral("3");
    s.pacing.dailyFallback = 3;
    s.chooser.selectAll = true;
    s.chooser.firstTicks = FirstTicks::All;
    s.chooser.refreshTicks = RefreshTicks::None;
    s.pacing.title = &S::sameDuring2;
    s.pacing.dailyTitle = &S::daySendMax;
    s.submit.nameRequired = false;
    return s;
}

// Posts, reels and videos: one post per piece of the text (empty pieces too), the builder picking
// the variants; VK may publish them as short videos.
Spec pubPostRow()
{
    Spec s = pubRow("BrowserBetchPostPage",
                        {"DEZE_TWITTER_POST", "DEZE_TIKTOK_POST", "DEZE_VK_POST", "DEZE_FACEBOOK_POST_REEL",
                         "DEZE_YOUTUBE_POST", "DEZE_YOUTUBE_SHORTS", "DEZE_YOUTUBE_VIDEO"});
    s.chooser.title = &S::sel;
    s.chooser.personalButton = true;
    s.chooser.buttons.prepend(ChooserButton::PubPages);
    s.own.sections = [](qint64, const QString &command) {
        FormSection content{&S::content,
                            {BatchRows::pasteText(QStringLiteral("content"), &S::textContent, &S::contentMut, 6),
                             BatchRows::files(QStringLiteral("files"), pubAllFiles())}};
        if (command == QLatin1String("DEZE_TWITTER_POST"))
            content.rows << BatchRows::filesEach(QStringLiteral("attachNum"));
        if (command == QLatin1String("DEZE_VK_POST"))
            content.rows << BatchRows::switchRow(QStringLiteral("vkclip"), &S::vkclip, false);
        return QList<FormSection>{content};
    };
    // The text or a file; the ticked accounts and the task kind too, since a job of no account
    // or without its kind would queue nothing.
    s.submit.checks = {Check::Required};
    s.submit.contentRequired = true;
    s.submit.emptyJob = [](qsizetype, qsizetype ticked, const QJsonObject &form) {
        return ticked == 0
               || (form.value(QStringLiteral("files")).toArray().isEmpty() && pubBlankOnly(pubText(form, "content")));
    };
    s.submit.builderOnce = "importDezeTaskPostSplitFromData";
    s.submit.builderAll = nullptr;
    s.submit.expand = [](const Job &job, const BetchEnv &env) {
        const qsizetype posts = Publish::rawPieces(job.content);
        const int n = Publish::perPost(job.form, "attachNum");
        if (job.form.contains(QStringLiteral("vkclip"))) {
            const bool clip = job.form.value(QStringLiteral("vkclip")).toBool();
            QList<Betch::VkPostContent> records(posts, Betch::VkPostContent{job.content, job.files, n, clip});
            return TBetchExpand::importCommonVkPostSplitFromData(job.kind, job.jobId, records,
                                                                 Betch::devicesOf(job.browsers), job.pacing, env);
        }
        QList<Betch::PostContent> records(posts, Betch::PostContent{job.content, job.files, n});
        return TBetchExpand::importCommonPostSplitFromData(job.kind, job.jobId, records, Betch::devicesOf(job.browsers),
                                                           job.pacing, env);
    };
    return s;
}

// A pin's text of "==sep==" variants in three lines, under the text mark, without a paste button.
FieldSpec pinText(const char *id, MessageText label)
{
    FieldSpec row = BatchRows::textLines(QLatin1String(id), label, 3);
    row.mark = BatchRows::textMark();
    return row;
}

// Pins: one pin per chosen file, the title, description and website variants in turn.
Spec pubPinRow()
{
    Spec s = pubRow("BrowserBetchPinterestPostPage", {"DEZE_PINTEREST_POST"});
    s.own.sections = [](qint64, const QString &) {
        return QList<FormSection>{
            {&S::content,
             {BatchRows::files(QStringLiteral("files"), pubAllFiles()), pinText("title", &S::title),
              pinText("desc", &S::description), pinText("link", &S::website)}}};
    };
    s.submit.checks = {Check::Required};
    s.submit.contentRequired = true; // the files: the pins have no text of their own
    s.submit.emptyJob = [](qsizetype, qsizetype ticked, const QJsonObject &form) {
        return ticked == 0 || form.value(QStringLiteral("files")).toArray().isEmpty();
    };
    s.submit.builderOnce = "importDezeTaskPinterestPostSplitFromData";
    s.submit.expand = [](const Job &job, const BetchEnv &env) {
        const qsizetype pins = job.files.isEmpty() ? 0 : job.files.split(QLatin1Char(',')).size();
        const Betch::PinRecord pin{pubText(job.form, "title"), pubText(job.form, "desc"), pubText(job.form, "link"),
                                   job.files, 1};
        return TBetchExpand::importCommonPinterestPostSplitFromData(
            job.kind, job.jobId, QList<Betch::PinRecord>(pins, pin), Betch::devicesOf(job.browsers), job.pacing, env);
    };
    return s;
}

// Posts with a position: one post per non-blank piece of the text, its files and position picked
// here in turn over the whole job.
Spec pubPositionRow()
{
    Spec s = pubRow("BrowserBetchPostPositionPage", {"DEZE_FACEBOOK_POST", "DEZE_INSTAGRAM_POST"});
    s.chooser.title = &S::sel;
    s.own.sections = [](qint64, const QString &) {
        return QList<FormSection>{{&S::content,
                                   {BatchRows::pasteText(QStringLiteral("content"), &S::textContent, &S::contentMut, 6),
                                    BatchRows::files(QStringLiteral("files"), pubAllFiles()),
                                    BatchRows::positionLines(), BatchRows::filesEach(QStringLiteral("attachNum"))}}};
    };
    s.submit.checks = {Check::Window, Check::Required};
    s.submit.contentRequired = true;
    // Files with a text of blanks pass the form but make no post: refused before the job exists.
    s.submit.emptyJob = [](qsizetype, qsizetype ticked, const QJsonObject &form) {
        return ticked == 0 || Publish::trimmedPieces(pubText(form, "content")).isEmpty();
    };
    s.submit.builderOnce = "importDezeTaskPostPositionSplitFromData";
    s.submit.expand = [](const Job &job, const BetchEnv &env) {
        const QList<Betch::PositionedPost> posts =
            Publish::positionedPosts(job.content, job.files, Publish::perPost(job.form, "attachNum"), pubText(job.form, "position"));
        return TBetchExpand::importCommonPostPositionSplitFromData(job.kind, job.jobId, posts,
                                                                   Betch::devicesOf(job.browsers), job.pacing, env);
    };
    return s;
}

// Reddit posts into one community: one post per non-blank title piece; the kind decides whether
// the text (or link) or a pick of the files is the post's content.
Spec pubRedditRow()
{
    Spec s = pubRow("BrowserBetchRedditPostPage", {"DEZE_REDDIT_POST"});
    s.chooser.iconTargets = {PlatformCode::Reddit};
    s.submit.nameRequired = true;
    // The community stands under the job name, above the scrolling part.
    s.own.head = [](qint64, const QString &) {
        return QList<FieldSpec>{
            FieldSpec{.id = QStringLiteral("community"), .labelKey = &S::groupUrl, .kind = FieldKind::Text}};
    };
    s.own.sections = [](qint64, const QString &) {
        // One text serves TEXT and LINK posts: its caption follows the kind.
        auto kind = std::make_shared<QString>(QStringLiteral("TEXT"));
        FieldSpec ptype{.id = QStringLiteral("ptype"),
                        .kind = FieldKind::Segments,
                        .options = {{QStringLiteral("TEXT"), [] { return QStringLiteral("Text"); }},
                                    {QStringLiteral("IMAGE"), [] { return QStringLiteral("Images & Video"); }},
                                    {QStringLiteral("LINK"), [] { return QStringLiteral("Link"); }}},
                        .def = QStringLiteral("TEXT"),
                        .span = true};
        ptype.decorate = [kind](const FormRow &row) {
            FormState *state = row.state;
            const auto apply = [state, kind] {
                QString value = state->value(QStringLiteral("ptype")).toString();
                if (value.isEmpty())
                    value = QStringLiteral("TEXT"); // a cleared choice
                *kind = value;
                const bool image = value == QLatin1String("IMAGE");
                state->setHidden(QStringLiteral("content"), image);
                state->setHidden(QStringLiteral("files"), !image);
                state->setHidden(QStringLiteral("attachNum"), !image);
            };
            QObject::connect(state, &FormState::fieldChanged, row.editor, [apply](const QString &id) {
                if (id == QLatin1String("ptype"))
                    apply();
            });
            QTimer::singleShot(0, row.editor, apply);
        };
        FieldSpec content = BatchRows::textLines(QStringLiteral("content"), &S::textContent, 6);
        content.labelKey = [kind] { return *kind == QLatin1String("LINK") ? QStringLiteral("Link URL") : S::textContent(); };
        content.decorate = [kind](const FormRow &row) {
            QLabel *caption = row.caption;
            FormState *state = row.state;
            if (!caption)
                return;
            QObject::connect(state, &FormState::fieldChanged, caption, [caption, kind](const QString &id) {
                if (id == QLatin1String("ptype"))
                    caption->setText(*kind == QLatin1String("LINK") ? QStringLiteral("Link URL") : S::textContent());
            });
        };
        FieldSpec files = BatchRows::files(QStringLiteral("files"),
                                           Attachment{&S::fileOption, QStringLiteral("mp3,mp4,mov,png,jpg,jpeg"), &S::msgFileMult});
        files.hidden = true;
        FieldSpec count = BatchRows::filesEach(QStringLiteral("attachNum"));
        count.hidden = true;
        return QList<FormSection>{
            {nullptr, {BatchRows::textLines(QStringLiteral("title"), &S::title, 6), ptype, content, files, count}}};
    };
    s.submit.checks = {Check::Window, Check::Required};
    s.own.complete = [](const QJsonObject &form) {
        return !pubText(form, "title").trimmed().isEmpty() && !pubText(form, "community").trimmed().isEmpty();
    };
    s.submit.emptyJob = [](qsizetype, qsizetype ticked, const QJsonObject &form) {
        return ticked == 0 || Publish::trimmedPieces(pubText(form, "title")).isEmpty();
    };
    s.submit.builderOnce = "importDezeTaskRedditPostFromData";
    s.submit.expand = [](const Job &job, const BetchEnv &env) {
        QString ptype = pubText(job.form, "ptype");
        if (ptype.isEmpty())
            ptype = QStringLiteral("TEXT");
        const Betch::RedditRecord post{pubText(job.form, "community").trimmed(), ptype, pubText(job.form, "title"),
                                       pubText(job.form, "content"), job.files, Publish::perPost(job.form, "attachNum")};
        const QList<Betch::RedditRecord> posts(Publish::trimmedPieces(pubText(job.form, "title")).size(), post);
        return TBetchExpand::importRedditPostFromData(job.kind, job.jobId, posts, Betch::devicesOf(job.browsers),
                                                      job.pacing, env);
    };
    return s;
}

// A list of lines with its caption and a paste button beside a line-numbered editor, 120 high.
FieldSpec pubPageList(const char *id, MessageText label)
{
    return BatchRows::pasteCode(QLatin1String(id), label, &S::dataMut, 120);
}

// Facebook public homepages made from parallel lists: line N of every list, avatar N and cover N
// are page N. No target editor either, but the pacing of any row, two pages a day, no account
// ticked at opening and the job name required.
Spec pubPageCreateRow()
{
    Spec s;
    s.screen = "BrowserBetchPageCreatePage";
    s.commands = {"DEZE_FACEBOOK_PAGE_CREATE"};
    s.targets.rows.removeAll(TargetsRow::Editor);
    s.pacing.daily = QStringLiteral("2");
    s.chooser.selectAll = false;
    s.chooser.firstTicks = FirstTicks::None;
    s.pacing.title = &S::sameCommentDuring;
    s.pacing.dailyTitle = &S::dayCommentSendMax;
    s.own.sections = [](qint64, const QString &) {
        const Attachment images{nullptr, QStringLiteral("jpg,png,gif,jpeg"), &S::selectFile};
        Attachment avatar = images;
        avatar.label = &S::avatarMust;
        Attachment cover = images;
        cover.label = &S::coverOption;
        return QList<FormSection>{{nullptr,
                                   {pubPageList("names", &S::pubName), pubPageList("cates", &S::pubcates),
                                    BatchRows::files(QStringLiteral("avatars"), avatar),
                                    BatchRows::files(QStringLiteral("covers"), cover), pubPageList("signs", &S::pubsign),
                                    pubPageList("websites", &S::pubWebsite), pubPageList("emails", &S::pubEmail)}}};
    };
    // The window first, then the lists' counts, then the name, the accounts and the kind.
    s.submit.checks = {Check::Window, Check::OwnWarn, Check::Required};
    s.own.check = [](qsizetype, const QJsonObject &form) { return Publish::pageCreateMismatch(form); };
    s.submit.emptyJob = [](qsizetype, qsizetype ticked, const QJsonObject &form) {
        return ticked == 0 || Publish::listLines(pubText(form, "names")).isEmpty();
    };
    s.submit.builderOnce = "importDezeTaskPageCreateFromData";
    s.submit.expand = [](const Job &job, const BetchEnv &env) {
        return TBetchExpand::importCommonPageCreateFromData(job.kind, job.jobId, Publish::pageRecords(job.form),
                                                            Betch::devicesOf(job.browsers), job.pacing, env);
    };
    return s;
}

} // namespace

const QList<Spec> &browserPublishSpecs()
{
    static const QList<Spec> rows = {pubPostRow(), pubPinRow(), pubPositionRow(), pubRedditRow(), pubPageCreateRow()};
    return rows;
}

} // namespace Batch
