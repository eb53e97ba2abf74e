// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/contact_group_model.h"
#include "kit/pick/picker_dialog.h"
#include "kit/pick/picker_kinds.h"
#include "kit/toast/call_then_toast.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

// What both contact lists (a phone's address book, a browser device's WhatsApp contacts) do with
// the company's categories. `Book` is the list's book: its category filter is set through
// setCategory, its contacts moved through the static moveTo. Each returns false when the page
// went while the picker or the call was open.
namespace ContactListActions {

// The category filter chosen in the categories' picker: the chosen categories, or none (the
// dialog cancelled or nothing chosen) to clear it.
template<typename Book>
QCoro::Task<bool> chooseCategoryFilter(QWidget *page, Book &book)
{
    const QPointer<QWidget> alive(page);
    const std::optional<QList<ContactGroupModel>> chosen =
        co_await pick(page, PickerKinds::get().contactCategories({}, true));
    if (!alive)
        co_return false;
    std::optional<QList<qint64>> ids;
    if (chosen) {
        ids.emplace();
        for (const ContactGroupModel &category : *chosen)
            ids->append(category.id);
    }
    book.setCategory(ids);
    co_return true;
}

// The contacts with these ids moved to the one category chosen in the categories' picker; true
// once the move is done and the page is still there.
template<typename Book>
QCoro::Task<bool> moveToChosenCategory(QWidget *page, QList<qint64> ids)
{
    const QPointer<QWidget> alive(page);
    const std::optional<QList<ContactGroupModel>> chosen =
        co_await pick(page, PickerKinds::get().contactCategories({}, true));
    if (!alive || !chosen || chosen->isEmpty())
        co_return false;
    const qint64 category = chosen->first().id;
    const auto call = [category, ids] { return Book::moveTo(category, ids); };
    const bool done = co_await CallToast::run(page, call, {.overlay = false});
    co_return done && alive;
}

} // namespace ContactListActions
