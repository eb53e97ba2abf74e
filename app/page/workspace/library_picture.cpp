// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "library_picture.h"

#include "api/file_ext.h"
#include "kit/pick/picker_dialog.h"
#include "kit/pick/picker_kinds.h"
#include "kit/toast/toasts.h"

#include <QPointer>

namespace LibraryPicture {

QCoro::Task<QString> choose(QWidget *context)
{
    const QPointer<QWidget> self(context);
    PickerKinds::Documents args;
    args.single = true;
    args.exts = QStringLiteral("jpg,jpeg,png,gif");
    auto spec = PickerKinds::get().documents(args);
    const auto picked = co_await pick(context, std::move(spec));
    if (!self || !picked || picked->size() != 1)
        co_return QString();
    const FileModel file = picked->first();
    const auto address = co_await FileExt::downloadUrl(file);
    if (!self)
        co_return QString();
    if (!address.ok) {
        Tools::showFailToast(address.msg, {.context = self});
        co_return QString();
    }
    co_return address.value;
}

} // namespace LibraryPicture
