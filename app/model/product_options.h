// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/fb_sku_model.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The choices of a Marketplace product and how a stored product reads: its category, condition and
// inventory codes with the texts the Marketplace uses (the same in every language), the price.
namespace ProductOptions {

using Option = QPair<qint64, QString>;

const QList<Option> &categories(); // 25, code order
const QList<Option> &conditions(); // 4
const QList<Option> &inventories(); // 2

inline constexpr qint64 DefaultCategory = 7;
inline constexpr qint64 DefaultCondition = 0;
inline constexpr qint64 DefaultInventory = 1;

QString categoryText(qint64 code);  // codes outside 0..23 read "其他"
QString conditionText(qint64 code); // codes other than 0, 1, 2 read as the last condition
QString inventoryText(qint64 code); // codes other than 0 read "有货"

// The price field: empty is 0; a plain decimal number (a point, no comma, no letters) is read;
// anything else is refused so that no product goes out at a price nobody typed.
std::optional<double> parsePrice(const QString &text);
// Two decimals, as the list shows a price.
QString priceText(double price);

// The record a filled form sends.
struct Form
{
    qint64 uid = 0;
    QStringList digests;
    QString title;
    double price = 0.0;
    qint64 category = DefaultCategory;
    qint64 condition = DefaultCondition;
    qint64 inventory = DefaultInventory;
    QString desc;
    QString tag;
    QString sku;
    QString brand;
};
FbSkuModel record(const Form &form);

} // namespace ProductOptions
