// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "selector_kinds.h"

namespace Selectors {

const PickerKinds &kinds()
{
    static const PickerKinds table = [] {
        PickerKinds t;
        t.browsers = &browsers;
        t.phones = &phones;
        t.proxies = &proxies;
        t.proxyGroups = &proxyGroups;
        t.taskKinds = &taskKinds;
        t.labels = &labels;
        t.storedLabels = &storedLabels;
        t.countries = &countries;
        t.contactCategories = &contactCategories;
        t.documents = &documents;
        t.products = &products;
        t.templates = &templates;
        t.cards = &cards;
        return t;
    }();
    return table;
}

} // namespace Selectors
