// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "batch_media_scan.h"
#include "batch_page_post_rules.h"
#include "model/facebook_asset_model.h"
#include "model/task_model.h"
#include "util/tbetch/betch_records.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class BatchFrameState;
struct BetchResult;

// What the public-page post screen reads and sends, without a widget: the task kind, the pages
// held by devices hosted here (with their tags and the tag filter), the registration of the ticked
// pages' media files in the resource library, the batch job and its queue tasks. A call that fails
// leaves what there was; a state deleted while a call waits changes nothing, and the call ends.
class BatchPagePostState : public QObject
{
    Q_OBJECT
public:
    explicit BatchPagePostState(QString command, QObject *parent = nullptr);

    const QString &command() const { return m_command; }
    const std::optional<TaskModel> &kind() const;
    const QList<FacebookPageModel> &pages() const { return m_pages; }
    const QStringList &pageTags() const { return m_pageTags; }
    const QString &tagFilter() const { return m_tagFilter; }
    void setTagFilter(const QString &tag) { m_tagFilter = tag; } // empty: every tag
    int loads() const { return m_loads; }

    // Reads the task kind; true when it was read.
    QCoro::Task<bool> loadKind();
    // Reads the pages (an answer `cacheAge` seconds old serves): the tags seen so far grow, and
    // the pages listed are those hosted here of the tag filter. Empty, or the failure's text.
    QCoro::Task<QString> loadPages(qint64 cacheAge);

    struct Registration
    {
        bool whole = false; // false: cancelled part way; what was registered stays in the library
        QList<Batch::PagePost::Registered> files;
    };
    // Registers every media file of the pages' folders (by record id) in the resource library, a
    // folder scanned off the event loop; `progress` hears the count of files registered so far.
    QCoro::Task<Registration> registerFolders(QList<FacebookPageModel> pages, QHash<qint64, QString> folders,
                                              MediaScan::Cancel cancel, std::function<void(int done)> progress);
    // Creates the batch job of that name for the command's kind read afresh: its id, or why not.
    QCoro::Task<ApiValue<qint64>> createJob(QString name);
    // Makes the job's queue tasks: one per page and file, `interval` minutes apart within a page.
    QCoro::Task<BetchResult> postTasks(qint64 jobId, QList<Betch::PageMedia> map, qint64 interval);

private:
    QString m_command;
    BatchFrameState *m_kind; // the task kind, read as every batch screen reads it
    QList<FacebookPageModel> m_pages;
    QStringList m_pageTags;
    QString m_tagFilter;
    int m_loads = 0;
};
