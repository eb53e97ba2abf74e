// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "web_page_loader.h"

#include "kit/web/web_module.h"

namespace WebPageLoader {

namespace {

// Pages are built through one maker kept in a function-local static; with none set, create() loads
// the module and then reads the maker again.
Maker &maker()
{
    static Maker one = nullptr;
    return one;
}

} // namespace

void setMaker(Maker m)
{
    maker() = m;
}

Made create(const QString &address, QWidget *parent)
{
    if (!maker())
        WebModule::ensureLoaded();
    return maker() ? maker()(address, parent) : Made{};
}

} // namespace WebPageLoader
