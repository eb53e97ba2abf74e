// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "product_options.h"

#include "generated/l10n.h"

#include <QRegularExpression>

#include <cmath>

namespace ProductOptions {

const QList<Option> &categories()
{
    static const QList<Option> options{
        {0, &S::skuCateTools},
        {1, &S::skuCateFurniture},
        {2, &S::skuCateHousehold},
        {3, &S::skuCateGarden},
        {4, &S::skuCateAppliances},
        {5, &S::skuCateVideoGames},
        {6, &S::skuCateBooksFilmsMusic},
        {7, &S::skuCateLuggageBags},
        {8, &S::skuCateWomenClothing},
        {9, &S::skuCateMenClothing},
        {10, &S::skuCateJewellery},
        {11, &S::skuCateHealthBeauty},
        {12, &S::skuCatePetSupplies},
        {13, &S::skuCateBaby},
        {14, &S::skuCateToysGames},
        {15, &S::skuCateElectronics},
        {16, &S::skuCateMobilePhones},
        {17, &S::skuCateBicycles},
        {18, &S::skuCateArtsCrafts},
        {19, &S::skuCateSportsOutdoors},
        {20, &S::skuCateCarParts},
        {21, &S::skuCateMusicalInstruments},
        {22, &S::skuCateAntiques},
        {23, &S::skuCateGarageSale},
        {24, &S::skuCateOther},
    };
    return options;
}

const QList<Option> &conditions()
{
    static const QList<Option> options{
        {0, &S::skuStatueNew},
        {1, &S::skuStatueLikeNew},
        {2, &S::skuStatueGood},
        {3, &S::skuStatueFair},
    };
    return options;
}

const QList<Option> &inventories()
{
    static const QList<Option> options{{0, &S::skuNumSingle}, {1, &S::skuNumInStock}};
    return options;
}

QString categoryText(qint64 code)
{
    return code >= 0 && code <= 23 ? categories().at(code).text() : categories().last().text();
}

QString conditionText(qint64 code)
{
    return code >= 0 && code <= 2 ? conditions().at(code).text() : conditions().last().text();
}

QString inventoryText(qint64 code)
{
    return code == 0 ? inventories().first().text() : inventories().last().text();
}

std::optional<double> parsePrice(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    static const QRegularExpression plain(QStringLiteral(R"(^\d+(\.\d+)?$)"));
    if (!plain.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double price = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(price))
        return std::nullopt;
    return price;
}

QString priceText(double price)
{
    return QString::number(price, 'f', 2);
}

FbSkuModel record(const Form &form)
{
    FbSkuModel product;
    product.uid = form.uid;
    product.imgs = form.digests.join(QLatin1Char(','));
    product.title = form.title;
    product.price = form.price;
    product.cate = form.category;
    product.statue = form.condition;
    product.desc = form.desc;
    product.num = form.inventory;
    product.tag = form.tag;
    product.sku = form.sku;
    product.brand = form.brand;
    return product;
}

} // namespace ProductOptions
