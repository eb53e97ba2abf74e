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
};

constexpr CallField CallFields[CallSettingState::Fields] = {
    {&CompanyConfigModel::callVoiceMin, 5},
    {&CompanyConfigModel::callVoiceMax, 10},
    {&CompanyConfigModel::callVideoMin, 5},
    {&CompanyConfigModel::callVideoMax, 10},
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
    const bool taken = number && typed >= field.bound;
    m_valid[index] = taken;
    if (taken)
        m_copy.*field.member = typed;
    return taken;
}

CallSettingState::Check CallSettingState::check() const
{
    Check out;
    for (int i = 0; i < Fields; ++i)
        if (!m_valid.at(i)) {
            out.field = i;
            return out;
        }
    out.minOverMax = m_copy.callVoiceMin > m_copy.callVoiceMax || m_copy.callVideoMin > m_copy.callVideoMax;
    return out;
}

QCoro::Task<ApiValue<QJsonValue>> CallSettingState::save() const
{
    return BusApi::apiCompanyConfigUpdate(m_copy);
}
