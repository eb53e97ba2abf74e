// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/file_model.h"
#include "selector_records.h"

#include <QCoro/QCoroTask>

// The list calls of the pickers that no other screen makes yet.
namespace SelectorApi {

// GET /adv_label/list/<page>/<num>.
QCoro::Task<ApiPage<AdvLabelModel>> apiAdvLabelList(qint64 page, qint64 num, qint64 sec = 2);
// GET /bus/ws_card/list/<page>/<num>, never from the cache.
QCoro::Task<ApiPage<WhatsappCardModel>> apiWsCardList(qint64 page, qint64 num);
// GET /resource/list_exts3/<storage>/<tag>/<kind>/<page>/<num>/<extensions or "all">.
QCoro::Task<ApiPage<FileModel>> apiFileCloudExtsList(qint64 storage, qint64 tag, qint64 kind, qint64 page,
                                                     qint64 num, QString exts);

} // namespace SelectorApi
