// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/record.h"
#include "model/select_model.h"

#include <QString>

// A stored WhatsApp business card: the contact a WhatsApp message can share.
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
              MV_FIELD(number, "number", -1, Record::JsonRequired))
};

// A click-to-chat (shunt) link entry: the number behind a link, its greeting and its visit counter.
struct WaLinkModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    qint64 count = 0;
    qint64 number = 0;      // without the country code
    qint64 countryCode = 0; // the dialling code, without "+"
    QString greet;
    qint64 at = 0;

    WaLinkModel() = default;
    WaLinkModel(qint64 countryCode, QString greet, qint64 number)
        : number(number)
        , countryCode(countryCode)
        , greet(std::move(greet))
    {
    }

    MV_RECORD(WaLinkModel, 0,
              MV_FIELD(id, "id", -1),
              MV_FIELD(uid, "uid", -1),
              MV_FIELD(count, "count", -1),
              MV_FIELD(number, "number", -1),
              MV_FIELD(countryCode, "country_code", -1),
              MV_FIELD(greet, "greet", -1),
              MV_FIELD(at, "at", -1))
};
