// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "picker_kinds.h"

#include <QtGlobal>

namespace {

std::optional<PickerKinds> &installedKinds()
{
    static std::optional<PickerKinds> kinds;
    return kinds;
}

} // namespace

const PickerKinds &PickerKinds::get()
{
    if (!installedKinds())
        qFatal("a picker was opened before the selector kinds were installed");
    return *installedKinds();
}

void PickerKinds::install(const PickerKinds &kinds)
{
    installedKinds() = kinds;
}

void PickerKinds::uninstall()
{
    installedKinds().reset();
}

bool PickerKinds::installed()
{
    return installedKinds().has_value();
}
