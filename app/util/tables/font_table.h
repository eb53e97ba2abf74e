// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QStringList>

namespace Config {

// The font family names a browser profile may claim as installed. The launcher draws from it and
// joins the drawn names with ",", so no name holds a comma. Built on first use, never changed.
const QStringList &avafonts();

} // namespace Config
