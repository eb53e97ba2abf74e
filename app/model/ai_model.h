// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QString>

// One model installed on the local model server, as the assistant lists it (settings key
// `aiModels`).
struct AiModel
{
    QString name;     // the model's name on the server; what `ai_model_sel` holds
    QString fullName; // the name shown in the list
    QString size;     // "4.36 GB": two decimals and a unit from B to YB in steps of 1024
    qint64 last = 0;  // the model's last change on the server, seconds since 1970

    MV_RECORD(AiModel, 115,
              MV_FIELD(name, "name", 0),
              MV_FIELD(fullName, "full_name", 1),
              MV_FIELD(size, "size", 2),
              MV_FIELD(last, "last", 3))
};

// One message of the assistant's conversation (settings key `aiAssient`, newest first).
struct AiHistoryModel
{
    QString role; // "system", "user", "assistant" or "tool"
    QString content;
    // Set on the newest message of a run of messages of one role; not stored.
    bool show = false;

    MV_RECORD(AiHistoryModel, 116,
              MV_FIELD(role, "role", 0),
              MV_FIELD(content, "content", 1))
};
