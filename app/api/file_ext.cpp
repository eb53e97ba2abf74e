// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "file_ext.h"

#include "file_api.h"
#include "model/ftag_model.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

namespace FileExt {

QCoro::Task<ApiValue<QString>> downloadUrl(FileModel file, qint64 sec)
{
    if (file.isPublic) {
        const std::optional<LoginModel> user = Settings::user.find();
        co_return ApiValue<QString>{true, QString(),
                                    (user ? user->staticUrl : QString()) + QLatin1Char('/') + file.path};
    }
    co_return co_await FileApi::apiFileUrlByMd5(file.md5, sec);
}

QString getTagDesc(const FileModel &file)
{
    if (file.tag == 0)
        return {};
    const std::optional<FtagModel> tag = Boxes::ftags().find(file.tag);
    return tag ? tag->name : QString();
}

} // namespace FileExt

namespace FileInfoExt {

QCoro::Task<ApiValue<QString>> downloadUrl(FileInfo file, qint64 sec)
{
    return FileApi::apiFileUrlByMd5(file.md5, sec);
}

} // namespace FileInfoExt
