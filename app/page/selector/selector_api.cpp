// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "selector_api.h"

#include "api/api_calls.h"
#include "api/api_path.h"

namespace SelectorApi {

QCoro::Task<ApiPage<AdvLabelModel>> apiAdvLabelList(qint64 page, qint64 num, qint64 sec)
{
    return Api::getPage<AdvLabelModel>(Api::path("/adv_label/list", page, num), sec);
}

QCoro::Task<ApiPage<WhatsappCardModel>> apiWsCardList(qint64 page, qint64 num)
{
    return Api::getPage<WhatsappCardModel>(Api::path("/bus/ws_card/list", page, num));
}

QCoro::Task<ApiPage<FileModel>> apiFileCloudExtsList(qint64 storage, qint64 tag, qint64 kind, qint64 page,
                                                     qint64 num, QString exts)
{
    return Api::getPage<FileModel>(Api::path("/resource/list_exts3", storage, tag, kind, page, num, exts));
}

} // namespace SelectorApi
