// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <functional>
#include <optional>

class QWidget;

// The chat lists of the Business API sender numbers ("wachats:<number id>", contact ids, the most
// recently added first) and what their batch bar does to many chats at once.
namespace WaChats {

// Puts the contact first in the number's chat list; a contact already listed keeps its place.
void pushWaPersonChats(qint64 numberId, qint64 contactId);
// Removes the contacts from the number's chat list (their contacts and messages stay).
void popWaPersonChats(qint64 numberId, const QList<qint64> &contactIds);
// Each contact id, as decimal text, in or out of `chat_mute`.
void batchToggleWaMute(const QList<qint64> &contactIds);

// Moves the contacts into the category on the back-end (an id whose contact is not stored goes
// as 0); on success the stored contacts carry it. Answers the call's result.
QCoro::Task<ApiResult> moveWaContactsToCategory(QList<qint64> contactIds, qint64 category);
// Asks for one contact category (nothing ticked) and moves the contacts into it. A dismissed
// picker changes nothing; a failure is not shown.
QCoro::Task<> batchUpdateWaCategory(QList<qint64> contactIds, QWidget *context);

// The category picker is the screens' (installed at start-up): the chosen category id, or none
// when dismissed. Without one nothing is asked and nothing moves.
using CategoryPicker = std::function<QCoro::Task<std::optional<qint64>>(QWidget *context)>;
void setCategoryPicker(CategoryPicker picker);
bool categoryPickerInstalled();
// Asks the installed picker for one category; none when dismissed or without a picker.
QCoro::Task<std::optional<qint64>> askCategory(QWidget *context);

} // namespace WaChats
