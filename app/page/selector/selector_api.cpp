// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "selector_api.h"

#include "api/api_calls.h"
#include "api/api_path.h"

namespace SelectorApi {

QCoro::Task<ApiPage<FileModel>> apiFileCloudExtsList(qint64 storage, qint64 tag, qint64 kind, qint64 page,
                                                     qint64 num, QString exts)
{
    return Api::getPage<FileModel>(Api::path("/resource/list_exts3", storage, tag, kind, page, num, exts));
}

} // namespace SelectorApi
