// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "t_betch.h"

#include "api/bus_api_batch.h"
#include "api/file_api.h"
#include "api/task_api.h"
#include "util/store/boxes.h"

#include <QCoro/QCoroFuture>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

namespace TBetch {

namespace E = TBetchExpand;

QCoro::Task<BetchResult> submit(qint64 jobId, Expansion expansion, qint64 chunk)
{
    const BusApi::BatchSubmission sent = co_await BusApi::apiBusSendBetchTask(std::move(expansion.tasks), chunk);
    co_await TaskApi::apiTimerTaskFreshDetail(jobId); // its answer changes nothing here
    co_return BetchResult{sent.ok, sent.msg, sent.accepted, expansion.skipped};
}

QCoro::Task<BetchResult> submitStream(qint64 jobId, std::shared_ptr<TBetchExpand::TaskStream> stream, qint64 chunk,
                                      qsizetype piece)
{
    co_await BusApi::apiBusTaskRunOn(stream->browsers(), stream->phones());
    BetchResult result{true, QString(), 0, 0};
    for (bool first = true;; first = false) {
        QList<CompanyQueueTaskModel> tasks =
            co_await QtConcurrent::run([stream, piece] { return stream->next(piece); });
        // A job without a task is still posted once, as an empty list, as a whole one would be.
        const bool last = tasks.isEmpty();
        if (last && !first)
            break;
        const BusApi::BatchSubmission sent = co_await BusApi::apiBusPostBetchTask(std::move(tasks), chunk);
        result.accepted += sent.accepted;
        result.msg = sent.msg;
        if (!sent.ok) {
            result.ok = false;
            break;
        }
        if (last)
            break;
    }
    co_await TaskApi::apiTimerTaskFreshDetail(jobId); // its answer changes nothing here
    co_return result;
}

namespace {

std::optional<BrowserModel> storedBrowser(qint64 deviceId)
{
    return Boxes::browsers().find(deviceId);
}

} // namespace

// Looks up every digest the expansion asks for, once each, one after another.
QCoro::Task<QHash<QString, std::optional<FileModel>>> lookUpFiles(QStringList digests)
{
    QHash<QString, std::optional<FileModel>> found;
    for (const QString &digest : std::as_const(digests)) {
        const ApiValue<QList<FileModel>> files = co_await FileApi::apiFileByMd5s(digest, 600);
        found.insert(digest,
                     files.ok && !files.value.isEmpty() ? std::optional<FileModel>(files.value.first()) : std::nullopt);
    }
    co_return found;
}

namespace {

// Runs a WhatsApp expansion twice: first to learn which files its picks name (the picks do not
// depend on the lookups), then with the files found.
template<typename Expand>
QCoro::Task<BetchResult> withFiles(qint64 jobId, Expand expand)
{
    QStringList wanted;
    expand([&wanted](const QString &digest) -> std::optional<FileModel> {
        if (!wanted.contains(digest))
            wanted << digest;
        return std::nullopt;
    });
    const QHash<QString, std::optional<FileModel>> found = co_await lookUpFiles(wanted);
    co_return co_await submit(jobId, expand([&found](const QString &digest) { return found.value(digest); }));
}

} // namespace

QCoro::Task<BetchResult> importDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                const QList<Betch::MessageTarget> &targets,
                                                const QList<BrowserModel> &devices, const Pacing &pacing,
                                                const QString &ed, const BetchEnv &env)
{
    return submit(jobId, E::importCommonMessageFromData(kind, jobId, targets, devicesOf(devices), pacing, ed, env));
}

QCoro::Task<BetchResult> importEveryDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                     const QList<Betch::MessageTarget> &targets,
                                                     const QList<BrowserModel> &devices, const Pacing &pacing,
                                                     const QString &ed, const BetchEnv &env)
{
    return submit(jobId, E::importEveryMessageFromData(kind, jobId, targets, devicesOf(devices), pacing, ed, env));
}

QCoro::Task<BetchResult> importDezeTaskCommentFromData(qint64 jobId, const TaskModel &kind,
                                                       const QList<Betch::CommentTarget> &targets,
                                                       const QList<BrowserModel> &devices, const Pacing &pacing,
                                                       const BetchEnv &env)
{
    return submit(jobId, E::importCommonCommentMessageFromData(kind, jobId, targets, devicesOf(devices), pacing, env));
}

QCoro::Task<BetchResult> importDezeTaskAllCommentFromData(qint64 jobId, const TaskModel &kind,
                                                          const QList<Betch::CommentTarget> &targets,
                                                          const QList<BrowserModel> &devices, const Pacing &pacing,
                                                          const BetchEnv &env)
{
    return submit(jobId,
                  E::importCommonAllCommentMessageFromData(kind, jobId, targets, devicesOf(devices), pacing, env));
}

QCoro::Task<BetchResult> importLiveCommonDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                          const QList<Betch::LiveTarget> &targets,
                                                          const QList<BrowserModel> &devices, const Pacing &pacing,
                                                          const QString &ed, const BetchEnv &env)
{
    return submit(jobId,
                  E::importLiveCommentDezeTaskFromData(kind, jobId, targets, devicesOf(devices), pacing, ed, env));
}

QCoro::Task<BetchResult> importEveryLiveCommonDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                               const QList<Betch::LiveTarget> &targets,
                                                               const QList<BrowserModel> &devices, const Pacing &pacing,
                                                               const QString &ed, const BetchEnv &env)
{
    return submit(jobId,
                  E::importEveryLiveCommentMessageFromData(kind, jobId, targets, devicesOf(devices), pacing, ed, env));
}

QCoro::Task<BetchResult> importDezeTaskHostSplitFromData(qint64 jobId, const TaskModel &kind, const QStringList &links,
                                                         const QList<BrowserModel> &devices, const Pacing &pacing,
                                                         const QString &ed, const BetchEnv &env)
{
    return submit(jobId, E::importCommonHostSplitFromData(kind, jobId, links, devicesOf(devices), pacing, ed, env));
}

QCoro::Task<BetchResult> importDezeTaskHostFromData(qint64 jobId, const TaskModel &kind, const QStringList &links,
                                                    const QList<BrowserModel> &devices, const Pacing &pacing,
                                                    const QString &ed, const BetchEnv &env)
{
    return submit(jobId, E::importCommonHostFromData(kind, jobId, links, devicesOf(devices), pacing, ed, env));
}

QCoro::Task<BetchResult> importDezeTaskHostViewFromData(qint64 jobId, const TaskModel &kind, const QStringList &links,
                                                        const QList<BrowserModel> &devices, qint64 sec, bool thumb,
                                                        const QString &text, const Pacing &pacing, const BetchEnv &env)
{
    return submit(
        jobId, E::importCommonHostViewFromData(kind, jobId, links, devicesOf(devices), sec, thumb, text, pacing, env));
}

QCoro::Task<BetchResult> importDezeTaskFromUserData(qint64 jobId, const TaskModel &kind,
                                                    const QList<QPair<qint64, QList<Betch::MessageTarget>>> &byDevice,
                                                    const Pacing &pacing, const BetchEnv &env)
{
    return submit(jobId, E::importCommonMessageFromUserData(kind, jobId, byDevice, pacing, storedBrowser, env));
}

QCoro::Task<BetchResult> importDezeTaskGroupChatMessageFromData(qint64 jobId, const TaskModel &kind,
                                                                const QList<Betch::ChatPair> &pairs,
                                                                const Pacing &pacing, const BetchEnv &env)
{
    return submit(jobId, E::importCommonGroupChatMessageFromData(kind, jobId, pairs, pacing, env));
}

QCoro::Task<BetchResult> importDezeTaskGroupPostPositionFromData(qint64 jobId, const TaskModel &kind,
                                                                 const QList<Betch::GroupPostPair> &pairs,
                                                                 const Pacing &pacing, bool annoy, const BetchEnv &env)
{
    return submit(jobId, E::importCommonGroupPostPositionFromData(kind, jobId, pairs, pacing, annoy, env));
}

QCoro::Task<BetchResult> importDezeTaskHostSplitListenFromData(qint64 jobId, const TaskModel &kind,
                                                               const QStringList &links,
                                                               const QList<BrowserModel> &devices, qint64 interval,
                                                               qint64 days, qint64 dayStart, qint64 dayEnd, qint64 num,
                                                               qint64 startDay, const BetchEnv &env)
{
    return submit(jobId, E::importCommonHostSplitListenFromData(kind, jobId, links, devicesOf(devices), interval, days,
                                                                dayStart, dayEnd, num, startDay, env));
}

QCoro::Task<BetchResult> importDezeTaskChartFromData(qint64 jobId, const TaskModel &kind, const QStringList &links,
                                                     const QList<BrowserModel> &devices, qint64 days, qint64 timeOfDay,
                                                     const BetchEnv &env)
{
    return submit(jobId, E::importCommonChartFromData(kind, jobId, links, devicesOf(devices), days, timeOfDay, env));
}

QCoro::Task<BetchResult> importDezeTaskHostInfoFromData(qint64 jobId, const TaskModel &kind,
                                                        const QList<BrowserModel> &devices, const QString &covers,
                                                        const QString &avatars, const QString &sign,
                                                        const QString &place)
{
    return submit(jobId, E::importCommonHostInfoFromData(kind, jobId, devicesOf(devices), covers, avatars, sign, place));
}

QCoro::Task<BetchResult> importDezeTaskEmptyFromData(qint64 jobId, const TaskModel &kind,
                                                     const QList<BrowserModel> &devices)
{
    return submit(jobId, E::importCommonEmptyFromData(kind, jobId, devicesOf(devices)));
}

QCoro::Task<BetchResult> importDezeTaskFromWsData(qint64 jobId, TaskModel kind, QList<Betch::MessageTarget> targets,
                                                  QList<BrowserModel> devices, Pacing pacing, BetchEnv env)
{
    co_return co_await withFiles(jobId, [&](const E::FileLookup &file) {
        return E::importCommonMessageFromWsData(kind, jobId, targets, devices, pacing, file, env);
    });
}

QCoro::Task<BetchResult> importDezeTaskWsContactPostFromData(qint64 jobId, TaskModel kind, QList<Betch::WsPair> pairs,
                                                             qint64 min, qint64 max, qint64 dayMax, qint64 startDay,
                                                             BetchEnv env)
{
    co_return co_await withFiles(jobId, [&](const E::FileLookup &file) {
        return E::importCommonWsContactPostFromData(kind, jobId, pairs, min, max, dayMax, startDay, storedBrowser, file,
                                                    env);
    });
}

QCoro::Task<BetchResult> importDezeTaskWsGroupPostFromData(qint64 jobId, TaskModel kind, QList<Betch::WsPair> pairs,
                                                           qint64 min, qint64 max, qint64 dayMax, qint64 startDay,
                                                           BetchEnv env)
{
    co_return co_await withFiles(jobId, [&](const E::FileLookup &file) {
        return E::importCommonWsGroupPostFromData(kind, jobId, pairs, min, max, dayMax, startDay, storedBrowser, file,
                                                  env);
    });
}

QCoro::Task<BetchResult> importEveryAndroidDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                            const QList<Betch::MessageTarget> &targets,
                                                            const QList<AndroidModel> &phones, const Pacing &pacing,
                                                            const BetchEnv &env)
{
    return submit(jobId, E::importAndroidEveryMessageFromData(kind, jobId, targets, devicesOf(phones), pacing, env));
}

QCoro::Task<BetchResult> importSplitMessageAndroidDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                                   const QList<Betch::MessageTarget> &targets,
                                                                   const QList<AndroidModel> &phones,
                                                                   const Pacing &pacing, const BetchEnv &env)
{
    return submit(jobId, E::importAndroidSplit2MessageFromData(kind, jobId, targets, devicesOf(phones), pacing, env));
}

QCoro::Task<BetchResult> importDezeTaskAllAndroidCommentFromData(qint64 jobId, const TaskModel &kind,
                                                                 const QList<Betch::CommentTarget> &targets,
                                                                 const QList<AndroidModel> &phones,
                                                                 const Pacing &pacing, const BetchEnv &env)
{
    return submit(
        jobId, E::importAndroidCommonAllCommentMessageFromData(kind, jobId, targets, devicesOf(phones), pacing, env));
}

QCoro::Task<BetchResult> importDezeTaskAndroidCommentFromData(qint64 jobId, const TaskModel &kind,
                                                              const QList<Betch::CommentTarget> &targets,
                                                              const QList<AndroidModel> &phones, const Pacing &pacing,
                                                              const BetchEnv &env)
{
    return submit(jobId, E::importAndroidCommentMessageFromData(kind, jobId, targets, devicesOf(phones), pacing, env));
}

QCoro::Task<BetchResult> importDezeTaskHostFromAndroidData(qint64 jobId, const TaskModel &kind,
                                                           const QStringList &links, const QList<AndroidModel> &phones,
                                                           const Pacing &pacing, const BetchEnv &env)
{
    return submit(jobId, E::importCommonHostFromAndroidData(kind, jobId, links, devicesOf(phones), pacing, env));
}

QCoro::Task<BetchResult> importDezeTaskHostSplitFromAndroidData(qint64 jobId, const TaskModel &kind,
                                                                const QStringList &links,
                                                                const QList<AndroidModel> &phones, const Pacing &pacing,
                                                                const BetchEnv &env)
{
    return submit(jobId, E::importCommonHostSplitFromAndroidData(kind, jobId, links, devicesOf(phones), pacing, env));
}

QCoro::Task<BetchResult> importSplitAndroidDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                            const QList<Betch::TikTokMessageTarget> &targets,
                                                            const QList<AndroidModel> &phones, const Pacing &pacing,
                                                            const BetchEnv &env)
{
    return submit(jobId, E::importAndroidSplitMessageFromData(kind, jobId, targets, devicesOf(phones), pacing, env));
}

QCoro::Task<BetchResult> importShopeeEveryAndroidDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                                  const QList<Betch::ShopeeTarget> &targets,
                                                                  const QList<AndroidModel> &phones,
                                                                  const Pacing &pacing, const BetchEnv &env)
{
    return submit(jobId,
                  E::importShopeeAndroidEveryMessageFromData(kind, jobId, targets, devicesOf(phones), pacing, env));
}

QCoro::Task<BetchResult> importShopeeSplitMessageAndroidDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                                         const QList<Betch::ShopeeTarget> &targets,
                                                                         const QList<AndroidModel> &phones,
                                                                         const Pacing &pacing, const BetchEnv &env)
{
    return submit(jobId,
                  E::importShopeeAndroidSplit2MessageFromData(kind, jobId, targets, devicesOf(phones), pacing, env));
}

QCoro::Task<BetchResult> importDezeTaskGroupPostPositionAndroidFromData(qint64 jobId, const TaskModel &kind,
                                                                        const QList<Betch::AndroidGroupPost> &records,
                                                                        const Pacing &pacing, bool annoy,
                                                                        const BetchEnv &env)
{
    return submit(jobId, E::importCommonGroupPostPositionAndroidFromData(kind, jobId, records, pacing, annoy, env));
}

QCoro::Task<BetchResult> importDezeTaskPostFromAndroidData(qint64 jobId, const TaskModel &kind,
                                                           const QList<Betch::AndroidPost> &records,
                                                           const Pacing &pacing, const BetchEnv &env)
{
    return submit(jobId, E::importPostMessageFromAndroidData(kind, jobId, records, pacing, env));
}

QCoro::Task<BetchResult> importDezeTaskAndroidHostInfoFromData(qint64 jobId, const TaskModel &kind,
                                                               const QList<AndroidModel> &phones, const QString &covers,
                                                               const QString &avatars, const QString &sign)
{
    return submit(jobId, E::importAndroidCommonHostInfoFromData(kind, jobId, devicesOf(phones), covers, avatars, sign));
}

QCoro::Task<BetchResult> importDezeTaskMailSendFromData(qint64 jobId, const TaskModel &kind,
                                                        const QList<Betch::MailRecord> &mails,
                                                        const QList<BrowserModel> &devices, qint64 min, qint64 max,
                                                        qint64 dayMax, const BetchEnv &env)
{
    return submit(jobId,
                  E::importMailSendMessageFromData(kind, jobId, mails, devicesOf(devices), min, max, dayMax, env), 5);
}

QCoro::Task<BetchResult> importDezeTaskPageCreateFromData(qint64 jobId, const TaskModel &kind,
                                                          const QList<Betch::PageRecord> &pages,
                                                          const QList<BrowserModel> &devices, const Pacing &pacing,
                                                          const BetchEnv &env)
{
    return submit(jobId, E::importCommonPageCreateFromData(kind, jobId, pages, devicesOf(devices), pacing, env));
}

QCoro::Task<BetchResult> importDezeTaskPublicPagePostFromData(qint64 jobId, const TaskModel &kind,
                                                              const QList<Betch::PageMedia> &pages,
                                                              qint64 intervalMinutes, const BetchEnv &env)
{
    return submit(jobId, E::importPublicPagePostFromData(kind, jobId, pages, intervalMinutes, env));
}

QCoro::Task<BetchResult> importDezeTaskPinterestPostSplitFromData(qint64 jobId, const TaskModel &kind,
                                                                  const QList<Betch::PinRecord> &pins,
                                                                  const QList<BrowserModel> &devices,
                                                                  const Pacing &pacing, const BetchEnv &env)
{
    return submit(jobId, E::importCommonPinterestPostSplitFromData(kind, jobId, pins, devicesOf(devices), pacing, env));
}

QCoro::Task<BetchResult> importDezeTaskPostSplitFromData(qint64 jobId, const TaskModel &kind,
                                                         const QList<Betch::PostContent> &posts,
                                                         const QList<BrowserModel> &devices, const Pacing &pacing,
                                                         const BetchEnv &env)
{
    return submit(jobId, E::importCommonPostSplitFromData(kind, jobId, posts, devicesOf(devices), pacing, env));
}

QCoro::Task<BetchResult> importDezeTaskVkPostSplitFromData(qint64 jobId, const TaskModel &kind,
                                                           const QList<Betch::VkPostContent> &posts,
                                                           const QList<BrowserModel> &devices, const Pacing &pacing,
                                                           const BetchEnv &env)
{
    return submit(jobId, E::importCommonVkPostSplitFromData(kind, jobId, posts, devicesOf(devices), pacing, env));
}

QCoro::Task<BetchResult> importDezeTaskPostPositionSplitFromData(qint64 jobId, const TaskModel &kind,
                                                                 const QList<Betch::PositionedPost> &posts,
                                                                 const QList<BrowserModel> &devices,
                                                                 const Pacing &pacing, const BetchEnv &env)
{
    return submit(jobId, E::importCommonPostPositionSplitFromData(kind, jobId, posts, devicesOf(devices), pacing, env));
}

QCoro::Task<BetchResult> importDezeTaskRedditPostFromData(qint64 jobId, const TaskModel &kind,
                                                          const QList<Betch::RedditRecord> &posts,
                                                          const QList<BrowserModel> &devices, const Pacing &pacing,
                                                          const BetchEnv &env)
{
    return submit(jobId, E::importRedditPostFromData(kind, jobId, posts, devicesOf(devices), pacing, env));
}

QCoro::Task<BetchResult> importDezeTaskSeoFromData(qint64 jobId, const TaskModel &kind, const Betch::SeoRecord &visit,
                                                   const QList<BrowserModel> &devices, qint64 min, qint64 max,
                                                   const BetchEnv &env)
{
    return submit(jobId, E::importCommonSeoFromData(kind, jobId, visit, devicesOf(devices), min, max, env));
}

QCoro::Task<BetchResult> importDezeTaskGroupSharePostFromData(qint64 jobId, const TaskModel &kind,
                                                              const QStringList &links,
                                                              const QList<Betch::ShareGroup> &groups, qint64 min,
                                                              qint64 max, qint64 dayMax, qint64 startDay,
                                                              const BetchEnv &env)
{
    return submit(jobId,
                  E::importCommonGroupPostShareFromData(kind, jobId, links, groups, min, max, dayMax, startDay, env));
}

QCoro::Task<BetchResult> importEverySyncLiveCommonDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                                   const QList<Betch::LiveCopy> &records,
                                                                   const QList<BrowserModel> &devices,
                                                                   const Pacing &pacing, const QString &ed,
                                                                   const BetchEnv &env)
{
    return submit(
        jobId, E::importEverySyncLiveCommentMessageFromData(kind, jobId, records, devicesOf(devices), pacing, ed, env));
}

QCoro::Task<BetchResult> importSyncLiveCommonDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                              const QList<Betch::LiveCopy> &records,
                                                              const QList<BrowserModel> &devices, const Pacing &pacing,
                                                              const QString &ed, const BetchEnv &env)
{
    return submit(jobId,
                  E::importSyncLiveCommentDezeTaskFromData(kind, jobId, records, devicesOf(devices), pacing, ed, env));
}

QCoro::Task<BetchResult> importDezeTaskQuentaGroupPostPositionFromData(qint64 jobId, const TaskModel &kind,
                                                                       const QList<Betch::QuentaGroupPost> &records,
                                                                       qint64 min, qint64 max, qint64 dayMax,
                                                                       const BetchEnv &env)
{
    return submit(jobId, E::importQuentaGroupPostPositionFromData(kind, jobId, records, min, max, dayMax, env));
}

QCoro::Task<BetchResult> importDezeTaskQuentaPostPositionSplitFromData(qint64 jobId, const TaskModel &kind,
                                                                       const QList<Betch::PositionedPost> &posts,
                                                                       const QList<BrowserModel> &devices, qint64 min,
                                                                       qint64 max, const BetchEnv &env)
{
    return submit(jobId,
                  E::importQuentaPostPositionSplitFromData(kind, jobId, posts, devicesOf(devices), min, max, env));
}

} // namespace TBetch
