// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "name_form_state.h"

NameFormState::NameFormState(NameListKind kind, std::optional<NameRecord> record, qint64 uid)
    : m_kind(std::move(kind))
    , m_adding(!record)
{
    if (record) {
        m_working = *record; // a copy: the list's row keeps its name until the list reloads
    } else {
        m_working.uid = uid;
    }
}

NameFormState::~NameFormState() = default;

std::optional<QString> NameFormState::refusal(const QString &name) const
{
    if (m_kind.form.blankRefusal && name.trimmed().isEmpty())
        return m_kind.form.blankRefusal();
    return std::nullopt;
}

QCoro::Task<ApiResult> NameFormState::save(QString name)
{
    if (const std::optional<QString> refused = refusal(name))
        co_return ApiResult{false, *refused};
    const std::weak_ptr<int> alive = m_alive;
    m_working.name = std::move(name);
    // The call and the record go by value: the state may be gone before the answer.
    const auto call = m_adding ? m_kind.add : m_kind.change;
    m_sending = true;
    const ApiResult answer = co_await call(m_working);
    if (!alive.expired())
        m_sending = false;
    co_return answer;
}
