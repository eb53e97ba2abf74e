// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "navigation.h"

#include "router.h"

#include <QPointer>

namespace Navigation {
namespace {
// Does not own the router. The QPointer turns null when the router is destroyed, so later calls do
// nothing, as before install(), instead of reaching a dead object.
QPointer<Router> installed;
}

void install(Router *router)
{
    installed = router;
}

Router *router()
{
    return installed;
}

void go(const QString &location, const QVariant &extra)
{
    if (installed)
        installed->go(location, extra);
}

void push(const QString &location, const QVariant &extra)
{
    if (installed)
        installed->push(location, extra);
}

void pop()
{
    if (installed)
        installed->pop();
}

} // namespace Navigation
