// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QString>

// One help article or notice published by the back-end (Markdown text).
struct HelpModel
{
    qint64 id = 0;
    QString title;
    QString text;
    qint64 createAt = 0;
    QString lang;
    bool show = true; // false hides it from the help centre and the unread count
    QString tag;
    QString platform;
    qint64 sort = 0;

    MV_RECORD(HelpModel, 33,
              MV_FIELD(id, "id", 0, Record::BoxRequired),
              MV_FIELD(title, "title", 1, Record::Required),
              MV_FIELD(text, "text", 2, Record::BoxRequired),
              MV_FIELD(createAt, "create_at", 3, Record::BoxRequired),
              MV_FIELD(lang, "lang", 4, Record::Required),
              MV_FIELD(show, "show", 5, Record::BoxRequired),
              MV_FIELD(tag, "tag", 6),
              MV_FIELD(platform, "platform", 7),
              MV_FIELD(sort, "sort", 8))
};
