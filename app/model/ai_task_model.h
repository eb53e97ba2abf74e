// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// An AI image task as the back-end describes one. Registered with the box store so that values of
// the type can be kept in a box; nothing of this program makes one yet.
struct AiImgModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    qint64 taskId = 0;
    qint64 width = 0;
    qint64 height = 0;
    qint64 imageNum = 0;
    QString url;
    qint64 changeDegree = 0;
    QString taskStatus;
    qint64 taskProgress = 0;
    QString imgs;
    qint64 createAt = 0;
    QString prompt;

    MV_RECORD(AiImgModel, 90,
              MV_FIELD(id, "id", 0, Record::Required),
              MV_FIELD(uid, "uid", 1, Record::Required),
              MV_FIELD(taskId, "task_id", 2, Record::Required),
              MV_FIELD(width, "width", 3, Record::Required),
              MV_FIELD(height, "height", 4, Record::Required),
              MV_FIELD(imageNum, "image_num", 5, Record::Required),
              MV_FIELD(url, "url", 6, Record::BoxRequired),
              MV_FIELD(changeDegree, "change_degree", 7, Record::Required),
              MV_FIELD(taskStatus, "task_status", 8, Record::BoxRequired),
              MV_FIELD(taskProgress, "task_progress", 9, Record::Required),
              MV_FIELD(imgs, "imgs", 10),
              MV_FIELD(createAt, "create_at", 11),
              MV_FIELD(prompt, "prompt", 12))
};

// An AI video task, as AiImgModel.
struct AiVideoModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    qint64 taskId = 0;
    QString config;
    QString taskStatus;
    qint64 taskProgress = 0;
    QString url;
    qint64 createAt = 0;
    QString msg;

    MV_RECORD(AiVideoModel, 91,
              MV_FIELD(id, "id", 0, Record::Required),
              MV_FIELD(uid, "uid", 1, Record::Required),
              MV_FIELD(taskId, "task_id", 2, Record::Required),
              MV_FIELD(config, "config", 3, Record::BoxRequired),
              MV_FIELD(taskStatus, "task_status", 4, Record::Required),
              MV_FIELD(taskProgress, "task_progress", 5, Record::Required),
              MV_FIELD(url, "url", 6, Record::JsonRequired),
              MV_FIELD(createAt, "create_at", 7),
              MV_FIELD(msg, "msg", 8))
};
