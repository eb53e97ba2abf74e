// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// One movement of the company's balance (US dollars); for a recharge its id is the charge id.
struct BalanceModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    qint64 io = 0;   // 0 in, 1 out
    qint64 cate = 0; // 0 automatic recharge, 1 manual recharge, 2 manual deduction, 3 SMS consumption
    QString attach;
    double money = 0.0;
    double moneySure = 0.0;
    double preBalance = 0.0;
    double balance = 0.0;
    qint64 statue = 0; // 0 submitted, 1 processing, 2 success, 3 fail
    qint64 createAt = 0;
    qint64 source = 0;

    MV_RECORD(BalanceModel, 0,
              MV_FIELD(id, "id", -1, Record::Required),
              MV_FIELD(uid, "uid", -1, Record::Required),
              MV_FIELD(io, "io", -1, Record::Required),
              MV_FIELD(cate, "cate", -1, Record::Required),
              MV_FIELD(attach, "attach", -1, Record::Required),
              MV_FIELD(money, "money", -1, Record::Required),
              MV_FIELD(moneySure, "money_sure", -1, Record::Required),
              MV_FIELD(preBalance, "pre_balance", -1, Record::Required),
              MV_FIELD(balance, "balance", -1, Record::Required),
              MV_FIELD(statue, "statue", -1, Record::Required),
              MV_FIELD(createAt, "create_at", -1, Record::Required),
              MV_FIELD(source, "source", -1, Record::Required))
};

// A recharge just ordered: its charge id and the page on which the user pays.
struct ChargeOrder
{
    qint64 chargeId = 0;
    QString payUrl;
    bool operator==(const ChargeOrder &) const = default;
};
