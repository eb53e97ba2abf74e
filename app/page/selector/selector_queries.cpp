// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "selector_queries.h"

#include "api/adv_api.h"
#include "api/country_phone_api.h"
#include "api/ftag_api.h"
#include "api/label_api.h"
#include "api/wa_link_api.h"
#include "api/whatsapp_api.h"
#include "kit/pick/picker_kinds.h"
#include "selector_api.h"

namespace SelectorQueries {

using Selectors::CountryKind;
using Selectors::LabelKind;

QCoro::Task<ApiValue<QList<CountryModel>>> serviceCountries(CountryKind kind)
{
    if (kind == CountryKind::ProxyCountry)
        return CountryPhoneApi::apiAllProxyCountry();
    return CountryPhoneApi::apiAllSmsCountry();
}

QCoro::Task<ApiPage<LabelModel>> labels(LabelKind kind)
{
    if (kind == LabelKind::Device)
        co_return co_await LabelApi::labels.list(1, 10000);
    if (kind == LabelKind::AdMaterial)
        co_return co_await AdvLabelApi::apiAdvLabelList(10000, 1);
    const ApiPage<FtagModel> tags = co_await FtagApi::tags.list(1, 10000);
    ApiPage<LabelModel> answer{tags.ok, tags.msg, tags.total, {}};
    for (const FtagModel &t : tags.list) {
        LabelModel label;
        label.id = t.id;
        label.name = t.name;
        label.createAt = t.createAt;
        label.uid = t.uid;
        answer.list << label;
    }
    co_return answer;
}

QCoro::Task<ApiPage<WhatsappCardModel>> cards(int page, int pageSize)
{
    return WsCardApi::apiWsCardList(page, pageSize);
}

QCoro::Task<ApiPage<FileModel>> documents(qint64 storage, qint64 tag, qint64 kind, int page, int pageSize, QString exts)
{
    return SelectorApi::apiFileCloudExtsList(storage, tag, kind, page, pageSize, std::move(exts));
}

QCoro::Task<ApiPage<WsMessageTemplateModel>> templates(int page)
{
    return WhatsappApi::apiWsMessageTemplateList(page);
}

} // namespace SelectorQueries
