// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// A device label of the company, mirrored in the box `label` under its id.
struct LabelModel : SelectModel
{
    qint64 id = 0;
    QString name;
    qint64 createAt = 0;
    qint64 uid = 0;

    MV_RECORD(LabelModel, 143,
              MV_FIELD(id, "id", 0, Record::BoxRequired),
              MV_FIELD(name, "name", 1),
              MV_FIELD(createAt, "create_at", 2),
              MV_FIELD(uid, "uid", 3))
};
