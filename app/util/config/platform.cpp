// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "platform.h"

namespace Platform {
namespace {
Mv::Platform::PluginRegistry *current = nullptr;
}

void setRegistry(Mv::Platform::PluginRegistry *registry)
{
    current = registry;
}

Mv::Platform::PluginRegistry *registry()
{
    return current;
}

} // namespace Platform
