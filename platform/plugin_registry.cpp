// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "plugin_registry.h"

namespace Mv::Platform {

PluginRegistry::~PluginRegistry()
{
    // Reverse order: later plug-ins may use earlier ones while they shut down.
    for (auto it = m_order.crbegin(); it != m_order.crend(); ++it)
        delete m_plugins.value(*it);
}

bool PluginRegistry::add(const QString &key, QObject *plugin)
{
    if (!plugin || m_plugins.contains(key))
        return false;
    m_plugins.insert(key, plugin);
    m_order.append(key);
    return true;
}

QObject *PluginRegistry::find(const QString &key) const
{
    return m_plugins.value(key);
}

} // namespace Mv::Platform
