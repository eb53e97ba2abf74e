// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "name_change_state.h"

#include "api/label_api.h"
#include "generated/l10n.h"

namespace {

QCoro::Task<ApiResult> saveNamed(NameChangeState::Kind kind, bool add, LabelModel item)
{
    if (kind == NameChangeState::Kind::DeviceLabel)
        co_return add ? co_await LabelApi::labels.add(item) : co_await LabelApi::labels.mod(item);
    co_return add ? co_await AdvLabelApi::apiAdvLabelAdd(item) : co_await AdvLabelApi::apiAdvLabelMod(item);
}

} // namespace

NameChangeState::NameChangeState(Kind kind, bool add, const LabelModel &item, qint64 uid)
    : m_kind(kind)
    , m_add(add)
{
    if (add) {
        m_working.uid = uid;
    } else {
        // A copy through the record's JSON form: nothing of the caller's record is shared.
        m_working = Record::fromJson<LabelModel>(Record::toJson(item));
    }
}

NameChangeState::~NameChangeState() = default;

std::optional<QString> NameChangeState::refusal(const QString &name) const
{
    if (m_kind == Kind::AdMaterialLabel && name.trimmed().isEmpty())
        return S::b54();
    return std::nullopt;
}

QCoro::Task<ApiResult> NameChangeState::save(QString name)
{
    if (const std::optional<QString> refused = refusal(name))
        co_return ApiResult{false, *refused};
    const std::weak_ptr<int> alive = m_alive;
    m_working.name = std::move(name);
    m_sending = true;
    const ApiResult answer = co_await saveNamed(m_kind, m_add, m_working);
    if (!alive.expired())
        m_sending = false;
    co_return answer;
}
