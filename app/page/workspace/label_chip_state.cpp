// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "label_chip_state.h"

#include "api/contact_group_api.h"

namespace {

constexpr qint64 CategoryCacheSeconds = 600;

} // namespace

LabelChipState::LabelChipState(QObject *parent)
    : QObject(parent)
{
}

LabelChipState::~LabelChipState() = default;

QCoro::Task<LabelChipState::Lookup> LabelChipState::find(qint64 id)
{
    const std::weak_ptr<int> alive = m_alive;
    const int round = ++m_round;
    const ApiPage<ContactGroupModel> categories = co_await ContactGroupApi::apiContactGroupList(CategoryCacheSeconds);
    Lookup out;
    if (alive.expired() || round != m_round)
        co_return out;
    out.current = true;
    for (const ContactGroupModel &c : categories.list)
        if (c.id == id) {
            out.category = c;
            break;
        }
    co_return out;
}
