// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/pick/picker_dialog.h"
#include "model/contact_group_model.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <functional>
#include <optional>

class QWidget;

// Picks one contact category from the box `contactCategory`, as a list of the picker family: the
// ticked row is the choice, and unticking it leaves none (0). Submit answers the choice, Cancel
// nothing. "Add New Category" goes to the category form in place of the current screen.
namespace ContactCategorySelectPage {

// The dialog, opening with `selected` ticked (0: none).
PickerSpec<ContactGroupModel> spec(qint64 selected);
// What Submit answers: the ticked category's id, 0 when none is ticked; an id opened with that
// the box does not hold is answered as it came. A dismissed dialog answers nothing.
std::optional<qint64> answer(const std::optional<QList<ContactGroupModel>> &picked);

// Shows the picker centred over the window of context; answers the chosen id (0 for none), or
// nothing when it is cancelled or closed.
QCoro::Task<std::optional<qint64>> ask(QWidget *context, qint64 selected);

// Where "Add New Category" leads; installed at start-up.
using AddCategory = std::function<void()>;
void setAddCategory(AddCategory open);
bool addCategoryInstalled();

} // namespace ContactCategorySelectPage
