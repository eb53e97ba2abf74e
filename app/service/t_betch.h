// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/android_model.h"
#include "util/tbetch/betch_devices.h"
#include "util/tbetch/betch_expand.h"

#include <QCoro/QCoroTask>
#include <QHash>

// The batch-job scheduler: expands a batch job (util/tbetch) and submits its queue tasks. Every
// operation switches task running on for the devices, posts the tasks in chunks of 200 (mail: 5)
// and then asks the back-end to recount the job, whatever the post gave.
struct BetchResult
{
    bool ok = false;
    QString msg;         // "Success", or the error of the request that failed
    qint64 accepted = 0; // tasks the back-end took: on a failure part-way, those of the chunks before
    qint64 skipped = 0;  // targets that gave no task (WhatsApp: file or device not found)
};

namespace TBetch {

using Betch::Device;
using Betch::devicesOf;
using TBetchExpand::Expansion;

QCoro::Task<BetchResult> submit(qint64 jobId, Expansion expansion, qint64 chunk = 200);
// A job made a piece at a time: its devices switched on, then each piece made off the window's
// thread and posted in chunks of `chunk` before the next piece is made, so that memory holds one
// piece at a time; then the recount, whatever the posts gave. `accepted` counts over all pieces.
QCoro::Task<BetchResult> submitStream(qint64 jobId, std::shared_ptr<TBetchExpand::TaskStream> stream,
                                      qint64 chunk = 200, qsizetype piece = 10000);

// Browser messages, comments, live comments, links and upkeep.
QCoro::Task<BetchResult> importDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                const QList<Betch::MessageTarget> &targets,
                                                const QList<BrowserModel> &devices, const Pacing &pacing,
                                                const QString &ed = QStringLiteral("one"),
                                                const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importEveryDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                     const QList<Betch::MessageTarget> &targets,
                                                     const QList<BrowserModel> &devices, const Pacing &pacing,
                                                     const QString &ed, const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskCommentFromData(qint64 jobId, const TaskModel &kind,
                                                       const QList<Betch::CommentTarget> &targets,
                                                       const QList<BrowserModel> &devices, const Pacing &pacing,
                                                       const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskAllCommentFromData(qint64 jobId, const TaskModel &kind,
                                                          const QList<Betch::CommentTarget> &targets,
                                                          const QList<BrowserModel> &devices, const Pacing &pacing,
                                                          const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importLiveCommonDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                          const QList<Betch::LiveTarget> &targets,
                                                          const QList<BrowserModel> &devices, const Pacing &pacing,
                                                          const QString &ed, const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importEveryLiveCommonDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                               const QList<Betch::LiveTarget> &targets,
                                                               const QList<BrowserModel> &devices, const Pacing &pacing,
                                                               const QString &ed,
                                                               const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskHostSplitFromData(qint64 jobId, const TaskModel &kind, const QStringList &links,
                                                         const QList<BrowserModel> &devices, const Pacing &pacing,
                                                         const QString &ed = QStringLiteral("one"),
                                                         const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskHostFromData(qint64 jobId, const TaskModel &kind, const QStringList &links,
                                                    const QList<BrowserModel> &devices, const Pacing &pacing,
                                                    const QString &ed, const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskHostViewFromData(qint64 jobId, const TaskModel &kind, const QStringList &links,
                                                        const QList<BrowserModel> &devices, qint64 sec, bool thumb,
                                                        const QString &text, const Pacing &pacing,
                                                        const BetchEnv &env = BetchEnv::system());
// The remarks name the devices as the local box `browser` holds them.
QCoro::Task<BetchResult> importDezeTaskFromUserData(qint64 jobId, const TaskModel &kind,
                                                    const QList<QPair<qint64, QList<Betch::MessageTarget>>> &byDevice,
                                                    const Pacing &pacing, const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskGroupChatMessageFromData(qint64 jobId, const TaskModel &kind,
                                                                const QList<Betch::ChatPair> &pairs,
                                                                const Pacing &pacing,
                                                                const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskGroupPostPositionFromData(qint64 jobId, const TaskModel &kind,
                                                                 const QList<Betch::GroupPostPair> &pairs,
                                                                 const Pacing &pacing, bool annoy,
                                                                 const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskHostSplitListenFromData(
    qint64 jobId, const TaskModel &kind, const QStringList &links, const QList<BrowserModel> &devices, qint64 interval,
    qint64 days, qint64 dayStart, qint64 dayEnd, qint64 num, qint64 startDay, const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskChartFromData(qint64 jobId, const TaskModel &kind, const QStringList &links,
                                                     const QList<BrowserModel> &devices, qint64 days, qint64 timeOfDay,
                                                     const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskHostInfoFromData(qint64 jobId, const TaskModel &kind,
                                                        const QList<BrowserModel> &devices, const QString &covers,
                                                        const QString &avatars, const QString &sign,
                                                        const QString &place);
QCoro::Task<BetchResult> importDezeTaskEmptyFromData(qint64 jobId, const TaskModel &kind,
                                                     const QList<BrowserModel> &devices);

// The resource-library files of the digests, looked up once each (answers up to 600 s old
// allowed); a digest the library does not know maps to none.
QCoro::Task<QHash<QString, std::optional<FileModel>>> lookUpFiles(QStringList digests);

// WhatsApp messages: every file is looked up in the resource library first (once per digest,
// answers up to 600 s old allowed); the contact and group batches read the devices of the box
// `browser`.
QCoro::Task<BetchResult> importDezeTaskFromWsData(qint64 jobId, TaskModel kind, QList<Betch::MessageTarget> targets,
                                                  QList<BrowserModel> devices, Pacing pacing,
                                                  BetchEnv env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskWsContactPostFromData(qint64 jobId, TaskModel kind, QList<Betch::WsPair> pairs,
                                                             qint64 min, qint64 max, qint64 dayMax, qint64 startDay,
                                                             BetchEnv env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskWsGroupPostFromData(qint64 jobId, TaskModel kind, QList<Betch::WsPair> pairs,
                                                           qint64 min, qint64 max, qint64 dayMax, qint64 startDay,
                                                           BetchEnv env = BetchEnv::system());

// Android phones.
QCoro::Task<BetchResult> importEveryAndroidDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                            const QList<Betch::MessageTarget> &targets,
                                                            const QList<AndroidModel> &phones, const Pacing &pacing,
                                                            const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importSplitMessageAndroidDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                                   const QList<Betch::MessageTarget> &targets,
                                                                   const QList<AndroidModel> &phones,
                                                                   const Pacing &pacing,
                                                                   const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskAllAndroidCommentFromData(qint64 jobId, const TaskModel &kind,
                                                                 const QList<Betch::CommentTarget> &targets,
                                                                 const QList<AndroidModel> &phones,
                                                                 const Pacing &pacing,
                                                                 const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskAndroidCommentFromData(qint64 jobId, const TaskModel &kind,
                                                              const QList<Betch::CommentTarget> &targets,
                                                              const QList<AndroidModel> &phones, const Pacing &pacing,
                                                              const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskHostFromAndroidData(qint64 jobId, const TaskModel &kind,
                                                           const QStringList &links, const QList<AndroidModel> &phones,
                                                           const Pacing &pacing,
                                                           const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskHostSplitFromAndroidData(qint64 jobId, const TaskModel &kind,
                                                                const QStringList &links,
                                                                const QList<AndroidModel> &phones, const Pacing &pacing,
                                                                const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importSplitAndroidDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                            const QList<Betch::TikTokMessageTarget> &targets,
                                                            const QList<AndroidModel> &phones, const Pacing &pacing,
                                                            const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importShopeeEveryAndroidDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                                  const QList<Betch::ShopeeTarget> &targets,
                                                                  const QList<AndroidModel> &phones,
                                                                  const Pacing &pacing,
                                                                  const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importShopeeSplitMessageAndroidDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                                         const QList<Betch::ShopeeTarget> &targets,
                                                                         const QList<AndroidModel> &phones,
                                                                         const Pacing &pacing,
                                                                         const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskGroupPostPositionAndroidFromData(qint64 jobId, const TaskModel &kind,
                                                                        const QList<Betch::AndroidGroupPost> &records,
                                                                        const Pacing &pacing, bool annoy,
                                                                        const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskPostFromAndroidData(qint64 jobId, const TaskModel &kind,
                                                           const QList<Betch::AndroidPost> &records,
                                                           const Pacing &pacing,
                                                           const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskAndroidHostInfoFromData(qint64 jobId, const TaskModel &kind,
                                                               const QList<AndroidModel> &phones, const QString &covers,
                                                               const QString &avatars, const QString &sign);

// Publishing, pages, search visits and live sync.
QCoro::Task<BetchResult> importDezeTaskMailSendFromData(qint64 jobId, const TaskModel &kind,
                                                        const QList<Betch::MailRecord> &mails,
                                                        const QList<BrowserModel> &devices, qint64 min, qint64 max,
                                                        qint64 dayMax, const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskPageCreateFromData(qint64 jobId, const TaskModel &kind,
                                                          const QList<Betch::PageRecord> &pages,
                                                          const QList<BrowserModel> &devices, const Pacing &pacing,
                                                          const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskPublicPagePostFromData(qint64 jobId, const TaskModel &kind,
                                                              const QList<Betch::PageMedia> &pages,
                                                              qint64 intervalMinutes,
                                                              const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskPinterestPostSplitFromData(qint64 jobId, const TaskModel &kind,
                                                                  const QList<Betch::PinRecord> &pins,
                                                                  const QList<BrowserModel> &devices,
                                                                  const Pacing &pacing,
                                                                  const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskPostSplitFromData(qint64 jobId, const TaskModel &kind,
                                                         const QList<Betch::PostContent> &posts,
                                                         const QList<BrowserModel> &devices, const Pacing &pacing,
                                                         const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskVkPostSplitFromData(qint64 jobId, const TaskModel &kind,
                                                           const QList<Betch::VkPostContent> &posts,
                                                           const QList<BrowserModel> &devices, const Pacing &pacing,
                                                           const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskPostPositionSplitFromData(qint64 jobId, const TaskModel &kind,
                                                                 const QList<Betch::PositionedPost> &posts,
                                                                 const QList<BrowserModel> &devices,
                                                                 const Pacing &pacing,
                                                                 const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskRedditPostFromData(qint64 jobId, const TaskModel &kind,
                                                          const QList<Betch::RedditRecord> &posts,
                                                          const QList<BrowserModel> &devices, const Pacing &pacing,
                                                          const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskSeoFromData(qint64 jobId, const TaskModel &kind, const Betch::SeoRecord &visit,
                                                   const QList<BrowserModel> &devices, qint64 min, qint64 max,
                                                   const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskGroupSharePostFromData(qint64 jobId, const TaskModel &kind,
                                                              const QStringList &links,
                                                              const QList<Betch::ShareGroup> &groups, qint64 min,
                                                              qint64 max, qint64 dayMax, qint64 startDay,
                                                              const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importEverySyncLiveCommonDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                                   const QList<Betch::LiveCopy> &records,
                                                                   const QList<BrowserModel> &devices,
                                                                   const Pacing &pacing, const QString &ed,
                                                                   const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importSyncLiveCommonDezeTaskFromData(qint64 jobId, const TaskModel &kind,
                                                              const QList<Betch::LiveCopy> &records,
                                                              const QList<BrowserModel> &devices, const Pacing &pacing,
                                                              const QString &ed,
                                                              const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskQuentaGroupPostPositionFromData(qint64 jobId, const TaskModel &kind,
                                                                       const QList<Betch::QuentaGroupPost> &records,
                                                                       qint64 min, qint64 max, qint64 dayMax,
                                                                       const BetchEnv &env = BetchEnv::system());
QCoro::Task<BetchResult> importDezeTaskQuentaPostPositionSplitFromData(qint64 jobId, const TaskModel &kind,
                                                                       const QList<Betch::PositionedPost> &posts,
                                                                       const QList<BrowserModel> &devices, qint64 min,
                                                                       qint64 max,
                                                                       const BetchEnv &env = BetchEnv::system());

} // namespace TBetch
