// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "local_picture.h"

#include "api/file_api.h"
#include "api/file_ext.h"
#include "generated/l10n.h"
#include "kit/ask/ask.h"
#include "service/uploads.h"

#include <QFileInfo>

namespace LocalPicture {
namespace {

constexpr int PictureKind = 2; // the library's kind of pictures

Picker &picker()
{
    static Picker installed;
    return installed;
}

} // namespace

void setPicker(Picker p)
{
    picker() = std::move(p);
}

QCoro::Task<QString> pick(QWidget *parent)
{
    if (picker())
        return picker()(parent);
    QStringList patterns;
    for (const QString &ext : Extensions)
        patterns << QStringLiteral("*.") + ext;
    return Ask::openFile(parent, {S::selectFile(), QString(),
                                  QStringLiteral("%1 (%2)").arg(S::selectImg(), patterns.join(QLatin1Char(' ')))});
}

QCoro::Task<Uploaded> upload(QString path)
{
    const QFileInfo file(path);
    if (!Extensions.contains(file.suffix().toLower()))
        co_return Uploaded{{}, S::formatErr(), false};
    if (file.size() > LimitMb * 1'048'576)
        co_return Uploaded{{}, S::uploadLimit(LimitMb), false};
    const UploadResult uploaded = co_await Tools::uploadFile(true, false, path, PictureKind, LimitMb);
    if (!uploaded.ok || !uploaded.file) {
        const bool unexplained = uploaded.msg.isEmpty();
        co_return Uploaded{{}, unexplained ? S::b70() : uploaded.msg, unexplained};
    }
    const QString md5 = uploaded.file->md5;
    const auto found = co_await FileApi::apiFileByMd5s(md5);
    if (!found.ok || found.value.isEmpty())
        co_return Uploaded{{}, S::b70(), true};
    const FileModel first = found.value.first();
    const auto address = co_await FileExt::downloadUrl(first);
    if (!address.ok)
        co_return Uploaded{{}, address.msg, false};
    co_return Uploaded{address.value, {}, false};
}

} // namespace LocalPicture
