// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/label_model.h"
#include "model/record.h"
#include "model/select_model.h"

#include <QString>

// The back-end's records that only the pickers read so far, as the lists answer them.

// An ad-material label and a file tag have the shape of a device label.
using AdvLabelModel = LabelModel;
using FtagModel = LabelModel;

// A contact category: the contacts of the company's devices carry its id.
struct ContactGroupModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    QString name;
    QString color; // "#RRGGBB" or "AARRGGBB"; empty: indigo
    qint64 createAt = 0;

    MV_RECORD(ContactGroupModel, 0,
              MV_FIELD(id, "id", -1),
              MV_FIELD(uid, "uid", -1),
              MV_FIELD(name, "name", -1),
              MV_FIELD(color, "color", -1),
              MV_FIELD(createAt, "create_at", -1))
};

// A stored WhatsApp business card.
struct WhatsappCardModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    QString org;
    QString nickname;
    qint64 createAt = 0;
    qint64 number = 0; // with the country code, without "+"

    MV_RECORD(WhatsappCardModel, 0,
              MV_FIELD(id, "id", -1),
              MV_FIELD(uid, "uid", -1),
              MV_FIELD(org, "org", -1),
              MV_FIELD(nickname, "nickname", -1),
              MV_FIELD(createAt, "create_at", -1),
              MV_FIELD(number, "number", -1))
};
