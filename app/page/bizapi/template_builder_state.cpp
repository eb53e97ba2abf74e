// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "template_builder_state.h"

#include "api/bus_api_wa.h"

#include <generated/l10n.h>

#include <QJsonArray>

namespace {

QCoro::Task<ApiResult> addAndSync(QString category, WaTemplateComponents components, qint64 account, QString language,
                                  QString name)
{
    const ApiResult added = co_await BusApi::apiWaTemplateAdd(category, std::move(components), account, language, name);
    if (added.ok)
        co_await BusApi::apiWaTemplateSync(account);
    co_return added;
}

} // namespace

WaTemplateBuilderState::WaTemplateBuilderState(qint64 accountId, QString category)
    : m_account(accountId)
    , m_category(std::move(category))
{
}

std::optional<QString> WaTemplateBuilderState::refusal() const
{
    // The name rule under the name field is a hint: the provider's review judges the name.
    if (!m_draft.complete())
        return S::pifm();
    return std::nullopt;
}

QCoro::Task<ApiResult> WaTemplateBuilderState::submit() const
{
    return addAndSync(m_category, m_draft.components(), m_account, m_draft.languageCode(), m_draft.name);
}
