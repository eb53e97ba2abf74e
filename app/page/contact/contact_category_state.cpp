// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_category_state.h"

#include "api/contact_group_api.h"
#include "websocket/sync.h"

ContactCategoryState::ContactCategoryState(QObject *parent)
    : QObject(parent)
{
}

ContactCategoryState::~ContactCategoryState() = default;

QCoro::Task<bool> ContactCategoryState::load(qint64 cacheAge)
{
    const std::weak_ptr<int> alive = m_alive;
    QList<ContactGroupModel> categories = co_await Sync::syncContactGroupType(cacheAge);
    if (alive.expired())
        co_return false;
    m_categories = std::move(categories);
    co_return true;
}

QCoro::Task<ApiResult> ContactCategoryState::remove(qint64 id)
{
    return ContactGroupApi::apiContactGroupDel({id});
}

std::optional<ContactGroupModel> ContactCategoryState::draft(const QString &name, const QString &colour) const
{
    if (name.isEmpty() || m_sending)
        return std::nullopt;
    ContactGroupModel category;
    category.name = name;
    category.color = colour;
    return category;
}

QCoro::Task<ApiResult> ContactCategoryState::add(ContactGroupModel category)
{
    const std::weak_ptr<int> alive = m_alive;
    m_sending = true;
    const ApiResult answer = co_await ContactGroupApi::apiContactGroupAdd(std::move(category));
    if (alive.expired())
        co_return answer;
    m_sending = false;
    // The stored categories follow; the list reads them once the form closes.
    if (answer.ok)
        Sync::syncContactGroupType(0);
    co_return answer;
}
