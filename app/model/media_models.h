// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QString>

// The picked media of the media tools, kept as lists in the settings box.

// A video or picture of the video mix: during > 0 is a video of that many seconds, 0 a picture.
struct VideoMaterial
{
    QString name;
    double during = 0;
    QString path;
    QString thumb; // a still one second in for a video, the picture itself for a picture

    MV_RECORD(VideoMaterial, 108,
              MV_FIELD(name, "name", 0, Record::BoxRequired),
              MV_FIELD(during, "during", 4, Record::BoxRequired),
              MV_FIELD(path, "path", 2, Record::BoxRequired),
              MV_FIELD(thumb, "thumb", 3, Record::BoxRequired))
};

// A sound file, or a watermark picture (during 0).
struct AudioFile
{
    QString name;
    double during = 0;
    QString path;

    MV_RECORD(AudioFile, 107,
              MV_FIELD(name, "name", 0, Record::BoxRequired),
              MV_FIELD(during, "during", 3),
              MV_FIELD(path, "path", 2, Record::BoxRequired))
};

// A picked file with its preview picture.
struct AudioSel
{
    QString name;
    QString thumb;
    QString path;

    MV_RECORD(AudioSel, 106,
              MV_FIELD(name, "name", 0, Record::BoxRequired),
              MV_FIELD(thumb, "thumb", 1, Record::BoxRequired),
              MV_FIELD(path, "path", 2, Record::BoxRequired))
};

