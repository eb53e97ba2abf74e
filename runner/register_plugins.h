// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class MainWindow;

namespace Mv::Platform {
class PluginRegistry;
}

// Registers the eighteen platform plug-ins, in their fixed order, before the library's entry runs.
void registerGeneratedPlugins(Mv::Platform::PluginRegistry &registry, MainWindow *window);
