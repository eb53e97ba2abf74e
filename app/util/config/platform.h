// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <plugins.h>

// The plug-ins the runner registered, reachable from anywhere in the library once the entry has
// handed them over.
namespace Platform {

void setRegistry(Mv::Platform::PluginRegistry *registry);
Mv::Platform::PluginRegistry *registry();

// The plug-in of a kind, or null when there is no registry or no such plug-in.
template<typename T>
T *plugin()
{
    return registry() ? registry()->get<T>() : nullptr;
}

} // namespace Platform
