// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_chats.h"

#include "api/contact_group_api.h"
#include "generated/l10n.h"
#include "model/topic.h"
#include "model/wa_api_model.h"
#include "util/store/boxes.h"
#include "util/store/settings_key.h"
#include "ws_chat.h"

namespace WaChats {

namespace {

Settings::Key<QList<qint64>> chatsOf(qint64 numberId)
{
    return {Topic::hostWaChatContact(numberId), QList<qint64>()};
}

CategoryPicker &picker()
{
    static CategoryPicker installed;
    return installed;
}

} // namespace

void pushWaPersonChats(qint64 numberId, qint64 contactId)
{
    const auto key = chatsOf(numberId);
    QList<qint64> list = key.get();
    if (list.contains(contactId))
        return;
    list.prepend(contactId);
    key.set(list);
}

void popWaPersonChats(qint64 numberId, const QList<qint64> &contactIds)
{
    const auto key = chatsOf(numberId);
    QList<qint64> list = key.get();
    list.removeIf([&](qint64 id) { return contactIds.contains(id); });
    key.set(list);
}

void batchToggleWaMute(const QList<qint64> &contactIds)
{
    QStringList muted = WsChat::chatMute.get();
    for (qint64 id : contactIds) {
        const QString text = QString::number(id);
        if (muted.contains(text))
            muted.removeAll(text);
        else
            muted.append(text);
    }
    WsChat::chatMute.set(muted);
}

QCoro::Task<ApiResult> moveWaContactsToCategory(QList<qint64> contactIds, qint64 category)
{
    // A long-used installation's contacts are read once first asked for.
    if (!Boxes::waContacts().isOpen() && !co_await Boxes::waContacts().whenOpen())
        co_return ApiResult{false, S::localDataUnreadable()};
    QList<qint64> sent;
    for (qint64 id : contactIds)
        sent.append(Boxes::waContacts().contains(id) ? id : 0);
    const ApiResult result = co_await ContactGroupApi::apiWaContactUpdateGroup(category, sent);
    if (!result.ok)
        co_return result;
    QList<QPair<qint64, WaContact>> entries;
    for (qint64 id : contactIds)
        if (auto contact = Boxes::waContacts().find(id)) {
            contact->groupId = category;
            entries.append({id, *contact});
        }
    Boxes::waContacts().putAll(entries);
    co_return result;
}

QCoro::Task<> batchUpdateWaCategory(QList<qint64> contactIds, QWidget *context)
{
    if (!picker())
        co_return;
    const CategoryPicker ask = picker();
    const std::optional<qint64> category = co_await ask(context);
    if (category)
        co_await moveWaContactsToCategory(contactIds, *category);
}

void setCategoryPicker(CategoryPicker installed)
{
    picker() = std::move(installed);
}

bool categoryPickerInstalled()
{
    return bool(picker());
}

QCoro::Task<std::optional<qint64>> askCategory(QWidget *context)
{
    if (!picker())
        co_return std::nullopt;
    const CategoryPicker ask = picker();
    co_return co_await ask(context);
}

} // namespace WaChats
