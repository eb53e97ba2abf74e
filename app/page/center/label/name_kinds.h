// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/name_list_page.h"

// The company centre's name lists.
namespace NameKinds {

NameListKind labels();      // device labels
NameListKind proxyGroups(); // groups of the proxy pool

} // namespace NameKinds
