// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_tools_state.h"

#include "api/api_keys.h"
#include "api/bus_api_company.h"
#include "api/whatsapp_api.h"
#include "kit/list/page_interface.h"

namespace WsTemplateList {

QCoro::Task<ApiResult> remove(QList<WsMessageTemplateModel> rows)
{
    return WhatsappApi::apiWsMessageTemplateDel(ListRows::ids(rows));
}

} // namespace WsTemplateList

namespace {

struct CallField
{
    qint64 CompanyConfigModel::*member;
    qint64 bound;
    qint64 fallback; // for a text that is no whole number
};

constexpr CallField CallFields[CallSettingState::Fields] = {
    {&CompanyConfigModel::callVoiceMin, 5, 10},
    {&CompanyConfigModel::callVoiceMax, 10, 45},
    {&CompanyConfigModel::callVideoMin, 5, 10},
    {&CompanyConfigModel::callVideoMax, 10, 45},
};

} // namespace

CallSettingState::CallSettingState(QObject *parent)
    : QObject(parent)
    , m_copy(ApiKeys::companyConfig.find().value_or(CompanyConfigModel{}))
{
}

qint64 CallSettingState::value(int index) const
{
    return m_copy.*CallFields[index].member;
}

qint64 CallSettingState::bound(int index)
{
    return CallFields[index].bound;
}

bool CallSettingState::edit(int index, const QString &text)
{
    const CallField &field = CallFields[index];
    bool number = false;
    const qint64 typed = text.trimmed().toLongLong(&number);
    const qint64 taken = number ? typed : field.fallback;
    const bool raised = taken < field.bound;
    m_copy.*field.member = raised ? field.bound : taken;
    return raised;
}

QCoro::Task<ApiValue<QJsonValue>> CallSettingState::save() const
{
    return BusApi::apiCompanyConfigUpdate(m_copy);
}
