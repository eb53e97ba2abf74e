// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/name_list_page.h"

// The kinds of the company's named records: the company centre's name lists, and the ad-material
// labels whose form the ad label picker opens (their list is the ad material's own screen).
namespace NameKinds {

NameListKind labels();      // device labels
NameListKind proxyGroups(); // groups of the proxy pool
NameListKind adLabels();    // labels of the ad material: a blank name is refused

} // namespace NameKinds
