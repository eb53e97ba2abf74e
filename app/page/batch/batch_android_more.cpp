// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The further batch screens of the phones: comments on home pages, follows and likes, friend
// requests and group joins, profiles, group posts, private messages (Facebook, TikTok, Shopee),
// business cards and posts.
#include "batch_android_deal.h"
#include "batch_frame.h"
#include "batch_rules.h"
#include "batch_spec.h"

#include <generated/l10n.h>

#include <QJsonArray>

#include <algorithm>
#include <limits>

namespace Batch {

qsizetype postTaskCount(qsizetype pieces, qsizetype files, qint64 perPost)
{
    const qint64 per = std::max<qint64>(1, perPost);
    const qint64 byFiles = (qint64(files) + per - 1) / per;
    return std::max<qsizetype>(pieces, qsizetype(byFiles));
}

QList<qint64> dealPosts(const QList<qint64> &phones, qsizetype count, bool all)
{
    if (phones.isEmpty())
        return {};
    if (all)
        return phones;
    QList<qint64> out;
    out.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        out << phones.at(i % phones.size());
    return out;
}

qsizetype rawPieces(const QString &content)
{
    return content.split(QLatin1String("==sep==")).size();
}

namespace {

namespace E = TBetchExpand;

const QString AmSep = QStringLiteral("==sep==");

QList<qint64> amPhoneIds(const Job &job)
{
    QList<qint64> out;
    for (const AndroidModel &p : job.phones)
        out << p.id;
    return out;
}

bool amOnce(const Job &job)
{
    return job.runMode != QLatin1String("all");
}

QString amText(const QJsonObject &form, const char *id)
{
    return form.value(QLatin1String(id)).toString();
}

// The files per post: 1 when the field is not a whole number or below 1.
int amPerPost(const QJsonObject &form)
{
    const qint64 n = BatchRules::wholeNumber(amText(form, "attachNum"), 1);
    return int(std::clamp<qint64>(n, 1, std::numeric_limits<int>::max()));
}

// How many pictures go with each post, under the numbers sign.
FieldSpec amPicturesEach()
{
    FieldSpec row = BatchRows::filesEach(QStringLiteral("attachNum"));
    row.mark = BatchRows::numbersMark();
    return row;
}

QString amAppLabel()
{
    return QStringLiteral("App"); // the package field's caption, in every language
}

// The defaults every phone row shares: the company's phones with the label menu.
Spec amRow(const char *screen, QStringList commands)
{
    Spec s;
    s.screen = screen;
    s.commands = std::move(commands);
    s.devices = Devices::Phone;
    s.chooser.multiLabel = false;
    s.chooser.refreshTicks = RefreshTicks::None;
    s.pacing.title = &S::sameCommentDuring;
    s.pacing.dailyTitle = &S::dayCommentSendMax;
    s.pacing.dailyNumbers = true;
    s.submit.checks = {Check::TargetMax, Check::Window, Check::Required};
    return s;
}

// Home-page comments: one record per link with the comment, the like and follow (or friend)
// switches and the private message.
Expand amHomeComments()
{
    return [](const Job &job, const BetchEnv &env) {
        QList<Betch::CommentTarget> records;
        const bool thumb = job.form.value(QStringLiteral("thumb")).toBool(true);
        const bool friendOn = job.form.value(QStringLiteral("friend")).toBool(false);
        const QString msgText = amText(job.form, "msgText");
        const QString msgFiles = BatchRows::digests(job.form.value(QStringLiteral("msgFiles")));
        for (const QString &target : job.targets)
            records.append({target, job.content, job.files, thumb, friendOn, msgText, msgFiles});
        return amOnce(job) ? E::importAndroidCommentMessageFromData(job.kind, job.jobId, records,
                                                                    Betch::devicesOf(job.phones), job.pacing, env)
                           : E::importAndroidCommonAllCommentMessageFromData(
                               job.kind, job.jobId, records, Betch::devicesOf(job.phones), job.pacing, env);
    };
}

// Target links only: "once" cuts them into blocks, one per phone; "all" gives every phone every link.
Expand amHostLinks()
{
    return [](const Job &job, const BetchEnv &env) {
        return amOnce(job) ? E::importCommonHostSplitFromAndroidData(job.kind, job.jobId, job.targets,
                                                                     Betch::devicesOf(job.phones), job.pacing, env)
                           : E::importCommonHostFromAndroidData(job.kind, job.jobId, job.targets,
                                                                Betch::devicesOf(job.phones), job.pacing, env);
    };
}

Expand amProfiles()
{
    return [](const Job &job, const BetchEnv &) {
        return E::importAndroidCommonHostInfoFromData(job.kind, job.jobId, Betch::devicesOf(job.phones), QString(),
                                                      BatchRows::digests(job.form.value(QStringLiteral("avatars"))),
                                                      amText(job.form, "sign"));
    };
}

// Group posts: the distinct group lines as variants; the posts dealt in turn over the phones.
Expand amGroupPosts()
{
    return [](const Job &job, const BetchEnv &env) {
        const int perPost = amPerPost(job.form);
        const qsizetype files = job.files.split(QLatin1Char(','), Qt::SkipEmptyParts).size();
        const qsizetype count = postTaskCount(job.targets.size(), files, perPost);
        QList<Betch::AndroidGroupPost> records;
        for (const qint64 phone : dealPosts(amPhoneIds(job), count, !amOnce(job)))
            records.append({phone, job.targets.join(AmSep), job.files, perPost, amText(job.form, "position"), job.content});
        return E::importCommonGroupPostPositionAndroidFromData(job.kind, job.jobId, records, job.pacing,
                                                               job.form.value(QStringLiteral("anonymous")).toBool(), env);
    };
}

Expand amPosts()
{
    return [](const Job &job, const BetchEnv &env) {
        const int perPost = amPerPost(job.form);
        const qsizetype files = job.files.split(QLatin1Char(','), Qt::SkipEmptyParts).size();
        const qsizetype count = postTaskCount(rawPieces(job.content), files, perPost);
        QList<Betch::AndroidPost> records;
        for (const qint64 phone : dealPosts(amPhoneIds(job), count, !amOnce(job)))
            records.append({phone, job.content, job.files, perPost, amText(job.form, "position")});
        return E::importPostMessageFromAndroidData(job.kind, job.jobId, records, job.pacing, env);
    };
}

// TikTok messages: the message, the comment, the follow and like switches and the failure rule.
Expand amTiktokMessages()
{
    return [](const Job &job, const BetchEnv &env) {
        QList<Betch::TikTokMessageTarget> records;
        const QString message = amText(job.form, "message");
        const QString comment = amText(job.form, "comment");
        const bool follow = job.form.value(QStringLiteral("follow")).toBool();
        const bool thumb = job.form.value(QStringLiteral("thumb")).toBool();
        const bool mjust = job.form.value(QStringLiteral("mjust")).toBool();
        for (const QString &target : job.targets)
            records.append({target, message, QString(), follow, thumb, comment, mjust});
        return E::importAndroidSplitMessageFromData(job.kind, job.jobId, records, Betch::devicesOf(job.phones),
                                                    job.pacing, env);
    };
}

Expand amShopeeMessages()
{
    return [](const Job &job, const BetchEnv &env) {
        QList<Betch::ShopeeTarget> records;
        const QString package = amText(job.form, "package");
        for (const QString &target : job.targets)
            records.append({target, job.content, job.files, package});
        return amOnce(job) ? E::importShopeeAndroidSplit2MessageFromData(job.kind, job.jobId, records,
                                                                         Betch::devicesOf(job.phones), job.pacing, env)
                           : E::importShopeeAndroidEveryMessageFromData(job.kind, job.jobId, records,
                                                                        Betch::devicesOf(job.phones), job.pacing, env);
    };
}

// Follows, likes and collections, and the Facebook friend requests and group joins: the same
// screen but for the commands and the editor's hint.
Spec amLinkRow(const char *screen, QStringList commands)
{
    Spec s = amRow(screen, std::move(commands));
    s.content.runMode = QStringLiteral("all");
    s.targets.cardSubtitleOnce = &S::taskAllOne;
    s.targets.cardSubtitleAll = &S::taskAllOne;
    s.chooser.selectAll = false;
    s.chooser.firstTicks = FirstTicks::None;
    s.chooser.phoneBadge = true;
    s.submit.builderOnce = "importDezeTaskHostSplitFromAndroidData";
    s.submit.builderAll = "importDezeTaskHostFromAndroidData";
    s.submit.expand = amHostLinks();
    return s;
}

// A post from the phones: its text in the editor, once or each variant, with pictures or videos.
Spec amPostRow(const char *screen, QStringList commands)
{
    Spec s = amRow(screen, std::move(commands));
    s.pacing.minGap = QStringLiteral("1880");
    s.pacing.maxGap = QStringLiteral("2320");
    s.pacing.daily = QStringLiteral("3");
    s.content.runMode = QStringLiteral("once");
    s.content.runOnceLabel = &S::postOneAndroid;
    s.content.runAllLabel = &S::postAllAndroid;
    s.content.editor = true;
    s.content.codeHeight = 120;
    s.content.attachment = [](qint64, const QString &) {
        return std::optional<Attachment>(
            Attachment{&S::fileOption, QStringLiteral("mp4,mov,png,jpg,jpeg"), &S::msgFileMult});
    };
    return s;
}
} // namespace

const QList<Spec> &phoneMoreSpecs()
{
    static const QList<Spec> rows = [] {
        QList<Spec> out;
        const QString pictures = QStringLiteral("jpg,png,gif,jpeg");

        // Comments on home pages, with a like, a follow or friend request and a private message.
        Spec home = amRow("AndroidBetchCommentSinglePage", {"DEZE_FACEBOOK_HOME_COMMENT", "DEZE_INSTAGRAM_HOME_COMMENT"});
        home.content.runMode = QStringLiteral("once");
        home.content.sectionTitle = &S::taskSetting;
        home.content.editor = true;
        home.targets.countOnContent = true;
        home.content.attachment = [](qint64, const QString &command) -> std::optional<Attachment> {
            if (command != QLatin1String("DEZE_FACEBOOK_HOME_COMMENT"))
                return std::nullopt;
            return Attachment{&S::fileOption, QStringLiteral("all"), &S::msgFileMult};
        };
        home.own.sections = [](qint64, const QString &command) {
            const bool facebook = command == QLatin1String("DEZE_FACEBOOK_HOME_COMMENT");
            // The like and the follow (or friend request) side by side, like on.
            FormSection switches{
                nullptr,
                {BatchRows::switchPair({QStringLiteral("thumb"), &S::thumb}, true,
                                       {QStringLiteral("friend"), facebook ? &S::addFriend : &S::follow}, false)}};
            FormSection message{&S::msgSetting,
                                {BatchRows::pasteText(QStringLiteral("msgText"), &S::msgTextContent, &S::contentMut, 3)}};
            if (facebook)
                message.rows << BatchRows::files(QStringLiteral("msgFiles"), {&S::msgImgOption, QStringLiteral("all"),
                                                                              &S::msgFileMult});
            return QList<FormSection>{switches, message};
        };
        home.pacing.title = &S::sameDuring;
        home.pacing.dailyTitle = &S::daySendMax;
        home.submit.overlaySec = 3600;
        home.submit.builderOnce = "importDezeTaskAndroidCommentFromData";
        home.submit.builderAll = "importDezeTaskAllAndroidCommentFromData";
        home.submit.expand = amHomeComments();
        out << home;

        out << amLinkRow("AndroidBetchFollowPage", {"DEZE_TIKTOK_COLLECT", "DEZE_TIKTOK_HEART", "DEZE_INSTAGRAM_THUMB",
                                                  "DEZE_TIKTOK_AUTO_FOLLOW", "DEZE_TIKTOK_FOLLOW", "DEZE_INSTAGRAM_FOLLOW"});
        // Friend requests and group joins: the editor's hint speaks of matching keywords, one a
        // line; the targets are still the links among them.
        Spec host = amLinkRow("AndroidBetchHostPage", {"DEZE_FACEBOOK_ADD_FRIENDS", "DEZE_FACEBOOK_GROUP_ADD"});
        host.targets.hint = &S::dkeyMut;
        out << host;

        // A new avatar and signature on each ticked phone, one task each at once.
        Spec info = amRow("AndroidBetchHostInfoPage", {"DEZE_TIKTOK_INFO", "DEZE_INSTAGRAM_INFO"});
        info.targets.rows.removeAll(TargetsRow::Editor);
        info.pacing.rows.clear();
        info.chooser.selectAll = false;
        info.chooser.firstTicks = FirstTicks::None;
        info.own.sections = [](qint64, const QString &) {
            return QList<FormSection>{
                FormSection{nullptr,
                            {BatchRows::files(QStringLiteral("avatars"),
                                              {&S::avatarImg, QStringLiteral("png,jpg,jpeg"), &S::mutFile}),
                             BatchRows::pasteCode(QStringLiteral("sign"), &S::singnPerson, &S::contentMut, 150)}}};
        };
        info.own.complete = [](const QJsonObject &form) {
            return !form.value(QStringLiteral("avatars")).toArray().isEmpty() || !amText(form, "sign").isEmpty();
        };
        info.submit.emptyJob = [](qsizetype, qsizetype ticked, const QJsonObject &) { return ticked == 0; };
        info.submit.checks = {Check::Required};
        info.submit.builderOnce = "importDezeTaskAndroidHostInfoFromData";
        info.submit.expand = amProfiles();
        out << info;

        // Posts into Facebook groups given by their links, dealt in turn over the phones.
        Spec group = amPostRow("AndroidBetchGroupPostPositionPage", {"DEZE_FACEBOOK_GROUP_POST"});
        group.kindCommand = QStringLiteral("DEZE_FACEBOOK_GROUP_POST");
        group.targets.rows.removeAll(TargetsRow::CountCard);
        group.targets.hint = &S::dkeyMut;
        group.targets.count = {true, true, false}; // every distinct line is a group
        group.own.sections = [](qint64, const QString &) {
            return QList<FormSection>{FormSection{nullptr,
                                                  {BatchRows::positionLines(), amPicturesEach(),
                                                   BatchRows::switchRow(QStringLiteral("anonymous"), &S::anny, false)}}};
        };
        group.pacing.title = &S::sameDuring2;
        group.pacing.dailyCaption = &S::daySendNum2;
        group.chooser.buttons.removeAll(ChooserButton::SelectAllCaption);
        group.submit.checks = {Check::Required};
        // A post goes into a group: without a group link no post has a place.
        group.submit.emptyJob = [](qsizetype targets, qsizetype ticked, const QJsonObject &) { return targets == 0 || ticked == 0; };
        group.submit.overlaySec = 3600;
        group.submit.builderOnce = "importDezeTaskGroupPostPositionAndroidFromData";
        group.submit.expand = amGroupPosts();
        out << group;

        // Facebook private messages: the comment screen with its attachment row shown.
        Spec message = phoneSpecs().front();
        message.screen = "AndroidBetchMessagePage";
        message.commands = {"DEZE_FACEBOOK_MESSENGER"};
        message.content.attachment = [pictures](qint64, const QString &) {
            return std::optional<Attachment>(Attachment{&S::fileOption, pictures, &S::msgFileMult});
        };
        out << message;

        // TikTok private messages with a comment, a follow and a like, each target by one phone.
        Spec tiktok = amRow("AndroidBetchMessageSinglePage", {"DEZE_TIKTOK_MESSAGE"});
        tiktok.kindCommand = QStringLiteral("DEZE_TIKTOK_MESSAGE");
        tiktok.title.fixed = &S::tiktokAutoMarket;
        tiktok.title.alone = true;
        tiktok.targets.count = {true, false, true};
        tiktok.chooser.phoneBadge = true;
        tiktok.own.sections = [](qint64, const QString &) {
            return QList<FormSection>{
                FormSection{nullptr,
                            {BatchRows::pasteCode(QStringLiteral("message"), &S::messageContent, &S::contentMut, 90),
                             BatchRows::pasteCode(QStringLiteral("comment"), &S::commentContent, &S::contentMut, 90),
                             BatchRows::switchRow(QStringLiteral("follow"), &S::follow, false),
                             BatchRows::switchRow(QStringLiteral("thumb"), &S::thumb, false),
                             BatchRows::switchRow(QStringLiteral("mjust"), &S::succMessage, false)}}};
        };
        tiktok.submit.overlaySec = 3600;
        tiktok.submit.builderOnce = "importSplitAndroidDezeTaskFromData";
        tiktok.submit.expand = amTiktokMessages();
        out << tiktok;

        // Shopee private messages through the named app, to store names or links.
        Spec shopee = amRow("AndroidBetchShopeeMessagePage", {"DEZE_SHOPEE_MESSAGE"});
        shopee.targets.count = {false, false, false}; // every piece is a store, an empty one too
        shopee.content.runMode = QStringLiteral("once");
        // The app's package stands after the job name, before the scrolling part.
        shopee.own.head = [](qint64, const QString &) {
            FieldSpec package = BatchRows::pasteLine(QStringLiteral("package"), &amAppLabel, nullptr);
            package.def = QStringLiteral("com.shopee.ph");
            return QList<FieldSpec>{package};
        };
        shopee.own.sections = [pictures](qint64, const QString &) {
            return QList<FormSection>{
                FormSection{&S::messageContent,
                            {BatchRows::pasteCode(QStringLiteral("content"), &S::textContent, &S::contentMut, 90),
                             BatchRows::files(QStringLiteral("files"), {&S::imgOption, pictures, &S::msgFileMult})}}};
        };
        shopee.submit.contentRequired = true;
        // A text of blanks is a text: only an empty one with no picture is refused (by Required).
        shopee.submit.emptyJob = [](qsizetype targets, qsizetype ticked, const QJsonObject &) { return targets == 0 || ticked == 0; };
        shopee.submit.overlaySec = 3600;
        shopee.submit.builderOnce = "importShopeeSplitMessageAndroidDezeTaskFromData";
        shopee.submit.builderAll = "importShopeeEveryAndroidDezeTaskFromData";
        shopee.submit.expand = amShopeeMessages();
        out << shopee;

        // Business cards forwarded to each target, each target by one phone.
        Spec card = amRow("AndroidBetchTikTokCardPage", {"DEZE_TIKTOK_CARD"});
        card.targets.cardSubtitleOnce = &S::taskPerOne;
        card.chooser.selectAll = false;
        card.chooser.firstTicks = FirstTicks::None;
        card.chooser.phoneBadge = true;
        card.submit.builderOnce = "importDezeTaskHostSplitFromAndroidData";
        card.submit.expand = [](const Job &job, const BetchEnv &env) {
            return E::importCommonHostSplitFromAndroidData(job.kind, job.jobId, job.targets,
                                                           Betch::devicesOf(job.phones), job.pacing, env);
        };
        out << card;

        // Posts from the phones: as many as the content's variants or the files make, dealt in turn.
        Spec post = amPostRow("AndroidBetchPostPage", {"DEZE_TIKTOK_POST", "DEZE_INSTAGRAM_POST", "DEZE_FACEBOOK_POST",
                                                       "DEZE_FACEBOOK_POST_REEL", "DEZE_LINKEDIN_POST"});
        post.targets.rows.removeAll(TargetsRow::Editor);
        post.submit.nameRequired = false;
        post.own.sections = [](qint64, const QString &command) {
            FormSection section;
            if (command != QLatin1String("DEZE_LINKEDIN_POST"))
                section.rows << BatchRows::positionLines();
            if (command != QLatin1String("DEZE_FACEBOOK_POST_REEL"))
                section.rows << amPicturesEach();
            return section.rows.isEmpty() ? QList<FormSection>{} : QList<FormSection>{section};
        };
        post.pacing.title = &S::sameDuring2;
        post.pacing.dailyCaption = &S::daySendNum2;
        post.submit.checks = {Check::Required};
        post.submit.contentRequired = true;
        // Only an empty content with no file has nothing to post: a content of blanks is a post
        // (its tasks carry an empty text), as is every piece of the raw split.
        post.submit.emptyJob = [](qsizetype, qsizetype ticked, const QJsonObject &form) {
            return ticked == 0
                   || (form.value(QStringLiteral("files")).toArray().isEmpty() && amText(form, "content").isEmpty());
        };
        post.submit.overlaySec = 3600;
        post.submit.builderOnce = "importDezeTaskPostFromAndroidData";
        post.submit.expand = amPosts();
        out << post;
        return out;
    }();
    return rows;
}

} // namespace Batch
