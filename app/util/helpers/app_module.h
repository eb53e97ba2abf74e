// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// Modules of the application (shared objects such as libmorvane_qr.so) that hold a library the
// first screen does not need. They lie beside the library holding this code and are opened the
// first time one of their entry points is asked for, with their symbols kept to themselves, and
// stay open for the rest of the run.
namespace AppModule {

// The entry point of the module file (a file name, no folder), or null when the module cannot be
// opened or lacks it (that is logged). `anchor` is any function of the caller's library: the
// module is looked for in that library's folder. Safe to call from any thread.
void *entry(const char *file, const char *symbol, const void *anchor);

} // namespace AppModule
