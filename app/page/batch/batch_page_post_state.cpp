// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_page_post_state.h"

#include "api/bus_api_facebook.h"
#include "api/file_api.h"
#include "api/task_api.h"
#include "batch_frame_state.h"
#include "service/launcher/browser_ext_launch.h"
#include "service/t_betch.h"
#include "service/uploads.h"
#include "util/store/boxes.h"

#include <QCoro/QCoroFuture>
#include <QFileInfo>
#include <QPointer>

namespace {

constexpr qint64 PagePostFileLimitMb = 1073741824;

bool pagePostHostedHere(qint64 deviceId)
{
    const std::optional<BrowserModel> device = Boxes::browsers().find(deviceId);
    return device && BrowserExt::isLocal(*device);
}

} // namespace

BatchPagePostState::BatchPagePostState(QString command, QObject *parent)
    : QObject(parent)
    , m_command(std::move(command))
    , m_kind(new BatchFrameState(m_command, this))
{
}

const std::optional<TaskModel> &BatchPagePostState::kind() const
{
    return m_kind->kind();
}

QCoro::Task<bool> BatchPagePostState::loadKind()
{
    return m_kind->loadKind();
}

QCoro::Task<QString> BatchPagePostState::loadPages(qint64 cacheAge)
{
    const QPointer<BatchPagePostState> self(this);
    const ApiValue<QList<FacebookPageModel>> answer = co_await BusApi::apiFacebookAllPage(cacheAge);
    if (!answer.ok)
        co_return answer.msg;
    if (!self)
        co_return QString();
    Batch::PagePost::addTags(m_pageTags, answer.value);
    m_pages = Batch::PagePost::listed(answer.value, m_tagFilter, pagePostHostedHere);
    ++m_loads;
    co_return QString();
}

QCoro::Task<BatchPagePostState::Registration> BatchPagePostState::registerFolders(
    QList<FacebookPageModel> pages, QHash<qint64, QString> folders, MediaScan::Cancel cancel,
    std::function<void(int done)> progress)
{
    Registration out;
    int done = 0;
    for (const FacebookPageModel &page : std::as_const(pages)) {
        const QString folder = folders.value(page.id);
        if (!QFileInfo(folder).isDir())
            continue;
        const QList<MediaScan::File> files = co_await MediaScan::scanLater(folder, cancel);
        for (const MediaScan::File &file : files) {
            if (cancel->load())
                co_return out;
            const UploadResult registered = co_await Tools::uploadFile(false, true, file.path, 2, PagePostFileLimitMb);
            if (cancel->load())
                co_return out;
            if (!registered.ok)
                continue;
            const qint64 fileId = registered.file ? registered.file->id : 0;
            co_await FileApi::apiFileTagSaveLocalChange(fileId, 0, file.path, false);
            // The library's digest, else the content's own as the scan read it.
            QString md5 = registered.file ? registered.file->md5 : QString();
            if (md5.isEmpty())
                md5 = file.md5;
            if (!md5.isEmpty())
                co_await FileApi::apiFileByMd5s(md5, 0);
            out.files.append({page.pageId, page.deviceId, md5});
            ++done;
            if (progress)
                progress(done);
        }
        if (cancel->load())
            co_return out;
    }
    out.whole = true;
    co_return out;
}

QCoro::Task<ApiValue<qint64>> BatchPagePostState::createJob(QString name)
{
    const QString command = m_command;
    const ApiValue<TaskModel> kind = co_await TaskApi::apiTaskDetail(command, 3600);
    if (!kind.ok)
        co_return ApiValue<qint64>{false, kind.msg, 0};
    TimerTaskModel record;
    record.name = std::move(name);
    record.taskId = kind.value.id;
    co_return co_await TaskApi::apiTimerTaskAdd(record);
}

QCoro::Task<BetchResult> BatchPagePostState::postTasks(qint64 jobId, QList<Betch::PageMedia> map, qint64 interval)
{
    // The kind read at opening names the tasks (Submit refuses without one).
    const TaskModel kind = m_kind->kind().value_or(TaskModel{});
    co_return co_await TBetch::importDezeTaskPublicPagePostFromData(jobId, kind, std::move(map), interval);
}
