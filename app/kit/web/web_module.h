// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The module that holds the browser engine's views (libmorvane_webpage.so, beside the application
// library). Its views register their makers as it loads; a program that links them in directly
// has them registered from the start and never loads it.
namespace WebModule {

// Loads the module once (later calls do nothing); a failure is logged.
void ensureLoaded();

} // namespace WebModule
