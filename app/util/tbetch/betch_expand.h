// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The expansion of one batch job into timed queue tasks: pure, from the screen's records, the
// chosen devices, the pacing and the injected clock, time zone and random source. Submission is
// the scheduler service's (util/service/t_betch.h). Text and file variants rotate over the whole
// job, one rotation per field.

#include "betch_env.h"
#include "betch_pacing.h"
#include "betch_records.h"
#include "model/browser_model.h"
#include "model/file_model.h"
#include "model/queue_task_model.h"
#include "model/task_model.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>

namespace TBetchExpand {

struct Expansion
{
    QList<CompanyQueueTaskModel> tasks;
    qint64 skipped = 0; // targets that gave no task (WhatsApp: file or device not found)
};

// A job's tasks made a piece at a time, for the submission to post each piece before the next is
// made. One thread at a time.
class TaskStream
{
public:
    virtual ~TaskStream() = default;

    // The tasks of the whole job. Exact up to `enough`; past it, the days not counted yet are
    // taken at the passes of the last day counted, so a job of absurd length is answered at once.
    virtual qint64 count(qint64 enough = std::numeric_limits<qint64>::max()) = 0;
    // The devices that get a task, in order: browser devices and phones.
    virtual QList<qint64> browsers() const = 0;
    virtual QList<qint64> phones() const = 0;
    // The next tasks, at most `most` of them; none once the whole job is made.
    virtual QList<CompanyQueueTaskModel> next(qsizetype most) = 0;
};

// The resource-library file of a digest, or none when the library does not know it.
using FileLookup = std::function<std::optional<FileModel>(const QString &digest)>;
// The device of the local box `browser`, or none.
using DeviceLookup = std::function<std::optional<BrowserModel>(qint64 deviceId)>;

// --- Browser devices: messages, comments, links (tasks with target 2). `ed` "one" gives every
// device its own timeline; anything else one timeline shared in device order.
Expansion importCommonMessageFromData(const TaskModel &kind, qint64 jobId, const QList<Betch::MessageTarget> &targets,
                                      const QList<Betch::Device> &devices, const Pacing &pacing, const QString &ed,
                                      const BetchEnv &env);
Expansion importEveryMessageFromData(const TaskModel &kind, qint64 jobId, const QList<Betch::MessageTarget> &targets,
                                     const QList<Betch::Device> &devices, const Pacing &pacing, const QString &ed,
                                     const BetchEnv &env);
Expansion importCommonCommentMessageFromData(const TaskModel &kind, qint64 jobId,
                                             const QList<Betch::CommentTarget> &targets,
                                             const QList<Betch::Device> &devices, const Pacing &pacing,
                                             const BetchEnv &env);
Expansion importCommonAllCommentMessageFromData(const TaskModel &kind, qint64 jobId,
                                                const QList<Betch::CommentTarget> &targets,
                                                const QList<Betch::Device> &devices, const Pacing &pacing,
                                                const BetchEnv &env);
Expansion importLiveCommentDezeTaskFromData(const TaskModel &kind, qint64 jobId,
                                            const QList<Betch::LiveTarget> &targets,
                                            const QList<Betch::Device> &devices, const Pacing &pacing,
                                            const QString &ed, const BetchEnv &env);
Expansion importEveryLiveCommentMessageFromData(const TaskModel &kind, qint64 jobId,
                                                const QList<Betch::LiveTarget> &targets,
                                                const QList<Betch::Device> &devices, const Pacing &pacing,
                                                const QString &ed, const BetchEnv &env);
// For WS_JOIN_GROUP the link goes to "link" and "host" is 0.
Expansion importCommonHostSplitFromData(const TaskModel &kind, qint64 jobId, const QStringList &links,
                                        const QList<Betch::Device> &devices, const Pacing &pacing, const QString &ed,
                                        const BetchEnv &env);
Expansion importCommonHostFromData(const TaskModel &kind, qint64 jobId, const QStringList &links,
                                   const QList<Betch::Device> &devices, const Pacing &pacing, const QString &ed,
                                   const BetchEnv &env);
Expansion importCommonHostViewFromData(const TaskModel &kind, qint64 jobId, const QStringList &links,
                                       const QList<Betch::Device> &devices, qint64 sec, bool thumb, const QString &text,
                                       const Pacing &pacing, const BetchEnv &env);
// Per device id, in the map's order, that device's own targets; the remark names the device as
// the local box holds it, "null" when it does not.
Expansion importCommonMessageFromUserData(const TaskModel &kind, qint64 jobId,
                                          const QList<QPair<qint64, QList<Betch::MessageTarget>>> &byDevice,
                                          const Pacing &pacing, const DeviceLookup &device, const BetchEnv &env);
Expansion importCommonGroupChatMessageFromData(const TaskModel &kind, qint64 jobId, const QList<Betch::ChatPair> &pairs,
                                               const Pacing &pacing, const BetchEnv &env);
Expansion importCommonGroupPostPositionFromData(const TaskModel &kind, qint64 jobId,
                                                const QList<Betch::GroupPostPair> &pairs, const Pacing &pacing,
                                                bool annoy, const BetchEnv &env);
Expansion importCommonHostSplitListenFromData(const TaskModel &kind, qint64 jobId, const QStringList &links,
                                              const QList<Betch::Device> &devices, qint64 interval, qint64 days,
                                              qint64 dayStart, qint64 dayEnd, qint64 num, qint64 startDay,
                                              const BetchEnv &env);
// The same tasks in the same order, made a piece at a time: a listening job of many links over
// many days is tens of millions of tasks, far more than a list in memory should hold.
std::unique_ptr<TaskStream> hostSplitListenStream(const TaskModel &kind, qint64 jobId, const QStringList &links,
                                                  const QList<Betch::Device> &devices, qint64 interval, qint64 days,
                                                  qint64 dayStart, qint64 dayEnd, qint64 num, qint64 startDay,
                                                  const BetchEnv &env);
Expansion importCommonChartFromData(const TaskModel &kind, qint64 jobId, const QStringList &links,
                                    const QList<Betch::Device> &devices, qint64 days, qint64 timeOfDay,
                                    const BetchEnv &env);
Expansion importCommonHostInfoFromData(const TaskModel &kind, qint64 jobId, const QList<Betch::Device> &devices,
                                       const QString &covers, const QString &avatars, const QString &sign,
                                       const QString &place);
Expansion importCommonEmptyFromData(const TaskModel &kind, qint64 jobId, const QList<Betch::Device> &devices);

// --- WhatsApp messages: each task carries a whole chat message. A target whose file the library
// does not know, or a pair whose device (or its account) is not in the local box, gives no task.
Expansion importCommonMessageFromWsData(const TaskModel &kind, qint64 jobId, const QList<Betch::MessageTarget> &targets,
                                        const QList<BrowserModel> &devices, const Pacing &pacing,
                                        const FileLookup &file, const BetchEnv &env);
Expansion importCommonWsContactPostFromData(const TaskModel &kind, qint64 jobId, const QList<Betch::WsPair> &pairs,
                                            qint64 min, qint64 max, qint64 dayMax, qint64 startDay,
                                            const DeviceLookup &device, const FileLookup &file, const BetchEnv &env);
Expansion importCommonWsGroupPostFromData(const TaskModel &kind, qint64 jobId, const QList<Betch::WsPair> &pairs,
                                          qint64 min, qint64 max, qint64 dayMax, qint64 startDay,
                                          const DeviceLookup &device, const FileLookup &file, const BetchEnv &env);

// --- Android phones (tasks with target 1); every phone on its own timeline.
Expansion importAndroidEveryMessageFromData(const TaskModel &kind, qint64 jobId,
                                            const QList<Betch::MessageTarget> &targets,
                                            const QList<Betch::Device> &phones, const Pacing &pacing,
                                            const BetchEnv &env);
Expansion importAndroidSplit2MessageFromData(const TaskModel &kind, qint64 jobId,
                                             const QList<Betch::MessageTarget> &targets,
                                             const QList<Betch::Device> &phones, const Pacing &pacing,
                                             const BetchEnv &env);
Expansion importAndroidCommonAllCommentMessageFromData(const TaskModel &kind, qint64 jobId,
                                                       const QList<Betch::CommentTarget> &targets,
                                                       const QList<Betch::Device> &phones, const Pacing &pacing,
                                                       const BetchEnv &env);
Expansion importAndroidCommentMessageFromData(const TaskModel &kind, qint64 jobId,
                                              const QList<Betch::CommentTarget> &targets,
                                              const QList<Betch::Device> &phones, const Pacing &pacing,
                                              const BetchEnv &env);
Expansion importCommonHostFromAndroidData(const TaskModel &kind, qint64 jobId, const QStringList &links,
                                          const QList<Betch::Device> &phones, const Pacing &pacing,
                                          const BetchEnv &env);
Expansion importCommonHostSplitFromAndroidData(const TaskModel &kind, qint64 jobId, const QStringList &links,
                                               const QList<Betch::Device> &phones, const Pacing &pacing,
                                               const BetchEnv &env);
Expansion importAndroidSplitMessageFromData(const TaskModel &kind, qint64 jobId,
                                            const QList<Betch::TikTokMessageTarget> &targets,
                                            const QList<Betch::Device> &phones, const Pacing &pacing,
                                            const BetchEnv &env);
Expansion importShopeeAndroidEveryMessageFromData(const TaskModel &kind, qint64 jobId,
                                                  const QList<Betch::ShopeeTarget> &targets,
                                                  const QList<Betch::Device> &phones, const Pacing &pacing,
                                                  const BetchEnv &env);
Expansion importShopeeAndroidSplit2MessageFromData(const TaskModel &kind, qint64 jobId,
                                                   const QList<Betch::ShopeeTarget> &targets,
                                                   const QList<Betch::Device> &phones, const Pacing &pacing,
                                                   const BetchEnv &env);
Expansion importCommonGroupPostPositionAndroidFromData(const TaskModel &kind, qint64 jobId,
                                                       const QList<Betch::AndroidGroupPost> &records,
                                                       const Pacing &pacing, bool annoy, const BetchEnv &env);
Expansion importPostMessageFromAndroidData(const TaskModel &kind, qint64 jobId,
                                           const QList<Betch::AndroidPost> &records, const Pacing &pacing,
                                           const BetchEnv &env);
Expansion importAndroidCommonHostInfoFromData(const TaskModel &kind, qint64 jobId, const QList<Betch::Device> &phones,
                                              const QString &covers, const QString &avatars, const QString &sign);

// --- Browser publishing, pages, search visits and live sync.
// From now, around the clock: at most dayMax a device and date, then the next local midnight.
Expansion importMailSendMessageFromData(const TaskModel &kind, qint64 jobId, const QList<Betch::MailRecord> &mails,
                                        const QList<Betch::Device> &devices, qint64 min, qint64 max, qint64 dayMax,
                                        const BetchEnv &env);
Expansion importCommonPageCreateFromData(const TaskModel &kind, qint64 jobId, const QList<Betch::PageRecord> &pages,
                                         const QList<Betch::Device> &devices, const Pacing &pacing,
                                         const BetchEnv &env);
Expansion importPublicPagePostFromData(const TaskModel &kind, qint64 jobId, const QList<Betch::PageMedia> &pages,
                                       qint64 intervalMinutes, const BetchEnv &env);
Expansion importCommonPinterestPostSplitFromData(const TaskModel &kind, qint64 jobId,
                                                 const QList<Betch::PinRecord> &pins,
                                                 const QList<Betch::Device> &devices, const Pacing &pacing,
                                                 const BetchEnv &env);
Expansion importCommonPostSplitFromData(const TaskModel &kind, qint64 jobId, const QList<Betch::PostContent> &posts,
                                        const QList<Betch::Device> &devices, const Pacing &pacing, const BetchEnv &env);
Expansion importCommonVkPostSplitFromData(const TaskModel &kind, qint64 jobId, const QList<Betch::VkPostContent> &posts,
                                          const QList<Betch::Device> &devices, const Pacing &pacing,
                                          const BetchEnv &env);
Expansion importCommonPostPositionSplitFromData(const TaskModel &kind, qint64 jobId,
                                                const QList<Betch::PositionedPost> &posts,
                                                const QList<Betch::Device> &devices, const Pacing &pacing,
                                                const BetchEnv &env);
Expansion importRedditPostFromData(const TaskModel &kind, qint64 jobId, const QList<Betch::RedditRecord> &posts,
                                   const QList<Betch::Device> &devices, const Pacing &pacing, const BetchEnv &env);
Expansion importCommonSeoFromData(const TaskModel &kind, qint64 jobId, const Betch::SeoRecord &visit,
                                  const QList<Betch::Device> &devices, qint64 min, qint64 max, const BetchEnv &env);
Expansion importCommonGroupPostShareFromData(const TaskModel &kind, qint64 jobId, const QStringList &links,
                                             const QList<Betch::ShareGroup> &groups, qint64 min, qint64 max,
                                             qint64 dayMax, qint64 startDay, const BetchEnv &env);
Expansion importEverySyncLiveCommentMessageFromData(const TaskModel &kind, qint64 jobId,
                                                    const QList<Betch::LiveCopy> &records,
                                                    const QList<Betch::Device> &devices, const Pacing &pacing,
                                                    const QString &ed, const BetchEnv &env);
Expansion importSyncLiveCommentDezeTaskFromData(const TaskModel &kind, qint64 jobId,
                                                const QList<Betch::LiveCopy> &records,
                                                const QList<Betch::Device> &devices, const Pacing &pacing,
                                                const QString &ed, const BetchEnv &env);
Expansion importQuentaGroupPostPositionFromData(const TaskModel &kind, qint64 jobId,
                                                const QList<Betch::QuentaGroupPost> &records, qint64 min, qint64 max,
                                                qint64 dayMax, const BetchEnv &env);
Expansion importQuentaPostPositionSplitFromData(const TaskModel &kind, qint64 jobId,
                                                const QList<Betch::PositionedPost> &posts,
                                                const QList<Betch::Device> &devices, qint64 min, qint64 max,
                                                const BetchEnv &env);

// The whole-day window of the WhatsApp, share and quenta batches: 00:00:01 to 23:59:50.
inline constexpr qint64 WholeDayStart = 1;
inline constexpr qint64 WholeDayEnd = 86390;

} // namespace TBetchExpand
