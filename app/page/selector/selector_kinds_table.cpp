// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "selector_kinds.h"

namespace Selectors {

const PickerKinds &kinds()
{
    static const PickerKinds table{.browsers = &browsers,
                                   .phones = &phones,
                                   .proxies = &proxies,
                                   .proxyGroups = &proxyGroups,
                                   .taskKinds = &taskKinds,
                                   .labels = &labels,
                                   .storedLabels = &storedLabels,
                                   .countries = &countries,
                                   .contactCategories = &contactCategories,
                                   .documents = &documents,
                                   .products = &products,
                                   .templates = &templates,
                                   .cards = &cards};
    return table;
}

} // namespace Selectors
