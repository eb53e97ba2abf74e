// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/contact_group_model.h"
#include "model/ftag_model.h"
#include "model/label_model.h"
#include "model/record.h"
#include "model/select_model.h"

#include <QString>

// The back-end's records that only the pickers read so far, as the lists answer them.

// An ad-material label has the shape of a device label.
using AdvLabelModel = LabelModel;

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
