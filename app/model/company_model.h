// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// The customer company under which a user signs in; stored under the settings key `company` (the
// signed-in company) and `parent` (its parent), and listed as sub-companies.
//
// The JSON form requires the account keys; a box record needs only its password and phone, and
// reads the other account fields as their defaults when they are absent.
struct CompanyModel : SelectModel
{
    qint64 id = 0;
    QString password; // as the back-end returns it; never read here
    qint64 loginLast = 0;
    qint64 phone = 0;
    qint64 statue = 0; // 0 normal, 1 deleted, 2 closed, 3 awaiting verification
    qint64 createAt = 0;
    double balance = 0.0; // US dollars
    qint64 parent = 0;
    bool isProxy = false;
    qint64 realPort = 10; // browsers one computer runs at the same time
    qint64 coin = 0;
    qint64 fun = 0;
    bool notice = false; // e-mail notifications; on for a stored record that lacks the field
    QString email;
    QString trApi;
    QString trSec;
    QString aiId;
    QString aiKey;
    QString aiSec;
    qint64 during = 0; // seconds between two browser launches
    QString gpt;

    static void boxDefaults(CompanyModel &company) { company.notice = true; }

    MV_RECORD(CompanyModel, 200,
              MV_FIELD(id, "id", 0, Record::JsonRequired),
              MV_FIELD(password, "password", 1, Record::Required),
              MV_FIELD(loginLast, "login_last", 2, Record::JsonRequired),
              MV_FIELD(phone, "phone", 3, Record::Required),
              MV_FIELD(statue, "statue", 4, Record::JsonRequired),
              MV_FIELD(createAt, "create_at", 5, Record::JsonRequired),
              MV_FIELD(balance, "balance", 8, Record::JsonRequired),
              MV_FIELD(parent, "parent", 9, Record::JsonRequired),
              MV_FIELD(isProxy, "is_proxy", 10, Record::JsonRequired),
              MV_FIELD(realPort, "real_port", 12),
              MV_FIELD(coin, "coin", 14),
              MV_FIELD(fun, "fun", 15),
              MV_FIELD(notice, "notice", 16),
              MV_FIELD(email, "email", 17),
              MV_FIELD(trApi, "tr_api", 18),
              MV_FIELD(trSec, "tr_sec", 19),
              MV_FIELD(aiId, "ai_id", 20),
              MV_FIELD(aiKey, "ai_key", 21),
              MV_FIELD(aiSec, "ai_sec", 22),
              MV_FIELD(during, "during", 23),
              MV_FIELD(gpt, "gpt", 24))
};
