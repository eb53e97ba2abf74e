// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_keys.h"

namespace ApiKeys {
namespace {

const QString ComfyuiKey = QStringLiteral("comfyui");

} // namespace

QList<ComfyuiItemModel> comfyui()
{
    QList<ComfyuiItemModel> items;
    for (const QVariant &item : Settings::box().get(ComfyuiKey).toList())
        if (item.metaType() == QMetaType::fromType<ComfyuiItemModel>())
            items.append(item.value<ComfyuiItemModel>());
    return items;
}

void setComfyui(const QList<ComfyuiItemModel> &items)
{
    QVariantList list;
    list.reserve(items.size());
    for (const ComfyuiItemModel &item : items)
        list.append(QVariant::fromValue(item));
    Settings::box().put(ComfyuiKey, list);
}

} // namespace ApiKeys
