// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "product_options.h"

#include <QRegularExpression>

#include <cmath>

namespace ProductOptions {
namespace {

QList<Option> numbered(std::initializer_list<const char *> texts)
{
    QList<Option> out;
    qint64 code = 0;
    for (const char *text : texts)
        out << Option{code++, QString::fromUtf8(text)};
    return out;
}

} // namespace

const QList<Option> &categories()
{
    static const QList<Option> options = numbered({
        "工具", "家具", "生活用品", "园艺", "电器", "电子游戏", "书籍、电影和音乐", "行李箱包",
        "女士服装和鞋类", "男装男鞋", "珠宝与配饰", "保健/美容", "宠物用品", "婴幼儿用品", "玩具与游戏",
        "电子/电脑", "手机", "自行车", "艺术与工艺品", "运动/户外", "汽车零件", "乐器", "古董与收藏",
        "二手货甩卖", "其他",
    });
    return options;
}

const QList<Option> &conditions()
{
    static const QList<Option> options = numbered({"全新", "二手 - 几乎全新", "二手 - 成色好", "二手 - 成色尚可"});
    return options;
}

const QList<Option> &inventories()
{
    static const QList<Option> options = numbered({"仅此一件", "有货"});
    return options;
}

QString categoryText(qint64 code)
{
    return code >= 0 && code <= 23 ? categories().at(code).second : categories().last().second;
}

QString conditionText(qint64 code)
{
    return code >= 0 && code <= 2 ? conditions().at(code).second : conditions().last().second;
}

QString inventoryText(qint64 code)
{
    return code == 0 ? inventories().first().second : inventories().last().second;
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
