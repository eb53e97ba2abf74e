// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_category_pick.h"

#include "model/contact_group_model.h"
#include "picker_dialog.h"
#include "picker_kinds.h"

namespace ContactCategoryPick {

QCoro::Task<std::optional<qint64>> one(QWidget *context)
{
    PickerSpec<ContactGroupModel> spec = PickerKinds::get().contactCategories({}, true);
    const std::optional<QList<ContactGroupModel>> chosen = co_await pick(context, std::move(spec));
    if (!chosen || chosen->isEmpty())
        co_return std::nullopt;
    co_return chosen->first().id;
}

} // namespace ContactCategoryPick
