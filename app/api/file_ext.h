// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/file_model.h"

#include <QCoro/QCoroTask>

// Where a file of the resource library can be downloaded from.
namespace FileExt {

// A public file lies under the signed-in account's static address (no request); any other is asked
// of the back-end by its digest with the cache age sec.
QCoro::Task<ApiValue<QString>> downloadUrl(FileModel file, qint64 sec = 3600);

// The name of the file's tag as kept in the box `ftag`; empty for no tag (0) or one not kept.
QString getTagDesc(const FileModel &file);

} // namespace FileExt

namespace FileInfoExt {

// The download address of a file just uploaded, asked by its digest with the cache age sec.
QCoro::Task<ApiValue<QString>> downloadUrl(FileInfo file, qint64 sec = 600);

} // namespace FileInfoExt
