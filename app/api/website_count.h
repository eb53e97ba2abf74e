// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QtGlobal>

namespace Sync {

// Recounts the visitors of one site from the stored visitors listed under `webVisitor:<site id>`
// and stores the counts under `websiteVistorCount:<site id>`.
void countWebsite(qint64 siteId);

} // namespace Sync
