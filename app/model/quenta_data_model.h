// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>
#include <QStringList>

// One property listing of the listing box "quenta4", stored under its Id. Its text is the text of
// every post made from it; its media digests are the posts' media reference.
struct QuentaDataModel : SelectModel
{
    qint64 id = 0;
    QString propertyId;
    QString quentaInfo;
    QString propertyLabel; // "Sale", "Rent" or "Rent and Sale"
    QStringList imageList;
    QStringList videoList;
    QString md5;
    qint64 publishAt = 0;
    qint64 updateAt = 0; // seconds, or milliseconds when it has 12 digits or more
    QStringList imageListMd5;
    QStringList videoListMd5;
    bool send = false;
    QStringList imageListPath;
    QStringList videoListPath;

    MV_RECORD(QuentaDataModel, 156,
              MV_FIELD(id, "Id", 0, Record::BoxRequired),
              MV_FIELD(propertyId, "PropertyId", 1, Record::BoxRequired),
              MV_FIELD(quentaInfo, "QuentaInfo", 2, Record::BoxRequired),
              MV_FIELD(propertyLabel, "PropertyLabel", 3, Record::BoxRequired),
              MV_FIELD(imageList, "ImageList", 4, Record::BoxRequired),
              MV_FIELD(videoList, "VideoList", 5, Record::BoxRequired),
              MV_FIELD(md5, "Md5", 7),
              MV_FIELD(publishAt, "publishAt", 8),
              MV_FIELD(updateAt, "updateAt", 9),
              MV_FIELD(imageListMd5, "ImageListMd5", 10, Record::BoxRequired),
              MV_FIELD(videoListMd5, "VideoListMd5", 11, Record::BoxRequired),
              MV_FIELD(send, "Send", 12, Record::BoxRequired),
              MV_FIELD(imageListPath, "ImageListPath", 13),
              MV_FIELD(videoListPath, "VideoListPath", 14))
};
