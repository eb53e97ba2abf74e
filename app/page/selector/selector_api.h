// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/file_model.h"
#include "selector_records.h"

#include <QCoro/QCoroTask>

// The list calls of the pickers that no other screen makes yet.
namespace SelectorApi {

// GET /resource/list_exts3/<storage>/<tag>/<kind>/<page>/<num>/<extensions or "all">.
QCoro::Task<ApiPage<FileModel>> apiFileCloudExtsList(qint64 storage, qint64 tag, qint64 kind, qint64 page,
                                                     qint64 num, QString exts);

} // namespace SelectorApi
