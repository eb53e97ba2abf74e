// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QJsonObject>
#include <QString>

// One product of the company's Marketplace catalogue (settings key `fbProducts`).
struct FbSkuModel : SelectModel
{
    qint64 id = 0; // 0: a new product
    qint64 uid = 0;
    QString imgs;
    QString title;
    double price = 0.0; // always written with a fraction
    qint64 cate = 0;
    qint64 statue = 0; // condition code
    QString desc;
    qint64 num = 0; // quantity code
    QString tag;
    QString sku;
    qint64 createAt = 0;
    qint64 updateAt = 0;
    QString brand;

    MV_RECORD(FbSkuModel, 82,
              MV_FIELD(id, "id", 0),
              MV_FIELD(uid, "uid", 1),
              MV_FIELD(imgs, "imgs", 2),
              MV_FIELD(title, "title", 3),
              MV_FIELD(price, "price", 4),
              MV_FIELD(cate, "cate", 5),
              MV_FIELD(statue, "statue", 6),
              MV_FIELD(desc, "desc", 7),
              MV_FIELD(num, "num", 8),
              MV_FIELD(tag, "tag", 9),
              MV_FIELD(sku, "sku", 10),
              MV_FIELD(createAt, "create_at", 11),
              MV_FIELD(updateAt, "update_at", 12),
              MV_FIELD(brand, "brand", 13))
};

// A Facebook account's Marketplace listing as the back-end keeps it. The application reads no
// field of it, so the object travels unchanged, like the upkeep settings.
struct FbAccountSkuModel
{
    QJsonObject values;

    static constexpr auto wholeJson() { return &FbAccountSkuModel::values; }
    MV_RECORD(FbAccountSkuModel, 84, MV_FIELD(values, nullptr, 0))
};
