// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#if defined(MV_PLATFORM_LIBRARY)
#define MV_PLATFORM_EXPORT Q_DECL_EXPORT
#else
#define MV_PLATFORM_EXPORT Q_DECL_IMPORT
#endif

namespace Mv::Platform {

// The registry the runner fills before the application library's entry runs. Each plug-in is
// registered once under its key, in the order the runner chooses; the library looks plug-ins up
// by their interface type.
class MV_PLATFORM_EXPORT PluginRegistry
{
public:
    PluginRegistry() = default;
    PluginRegistry(const PluginRegistry &) = delete;
    PluginRegistry &operator=(const PluginRegistry &) = delete;
    ~PluginRegistry();

    // Takes ownership. A second plug-in under the same key is refused (returns false).
    bool add(const QString &key, QObject *plugin);
    QObject *find(const QString &key) const;
    QStringList keys() const { return m_order; }

    template<typename T>
    T *get() const
    {
        return qobject_cast<T *>(find(QString::fromLatin1(T::Key)));
    }

private:
    QHash<QString, QObject *> m_plugins;
    QStringList m_order;
};

} // namespace Mv::Platform
