// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "template_list_state.h"

#include "api/bus_api_wa.h"

namespace {

QCoro::Task<PageAnswer<WaTemplateRow>> templatesOf(qint64 account)
{
    const ApiPage<WaTemplate> answer = co_await BusApi::apiWaTemplateList(account, 0);
    PageAnswer<WaTemplateRow> page{answer.ok, answer.msg, {}, 0};
    for (const WaTemplate &t : answer.list)
        page.rows << WaTemplateRow{{}, t};
    page.total = int(page.rows.size());
    co_return page;
}

QCoro::Task<ApiResult> removeAndSync(qint64 account, qint64 templateId)
{
    const ApiResult answer = co_await BusApi::apiWaTemplateDel(templateId);
    if (answer.ok)
        co_await BusApi::apiWaTemplateSync(account);
    co_return answer;
}

} // namespace

WaTemplateListState::WaTemplateListState(qint64 accountId, QObject *parent)
    : QObject(parent)
    , m_id(accountId)
{
}

QCoro::Task<PageAnswer<WaTemplateRow>> WaTemplateListState::fetch() const
{
    return templatesOf(m_id);
}

QCoro::Task<ApiResult> WaTemplateListState::sync() const
{
    return BusApi::apiWaTemplateSync(m_id);
}

QCoro::Task<ApiResult> WaTemplateListState::remove(qint64 templateId) const
{
    return removeAndSync(m_id, templateId);
}
