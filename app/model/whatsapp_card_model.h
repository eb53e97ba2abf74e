// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// A stored WhatsApp business card. Only its number must be given; a value of another kind than its
// key's is not read.
struct WhatsappCardModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    QString org;
    QString nickname;
    qint64 createAt = 0;
    qint64 number = 0; // with the country code, without "+"

    MV_RECORD(WhatsappCardModel, 0,
              MV_FIELD(id, "id", -1, Record::Strict),
              MV_FIELD(uid, "uid", -1, Record::Strict),
              MV_FIELD(org, "org", -1, Record::Strict),
              MV_FIELD(nickname, "nickname", -1, Record::Strict),
              MV_FIELD(createAt, "create_at", -1, Record::Strict),
              MV_FIELD(number, "number", -1, Record::Required | Record::Strict))
};
