// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_module.h"

#include "util/log/logger.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <dlfcn.h>

namespace AppModule {

void *entry(const char *file, const char *symbol, const void *anchor)
{
    static QMutex lock;
    // Module file to its handle (null when it could not be opened: it is not tried again).
    static QHash<QByteArray, void *> opened;
    const QMutexLocker hold(&lock);
    const QByteArray name(file);
    auto found = opened.constFind(name);
    if (found == opened.constEnd()) {
        void *module = nullptr;
        Dl_info self{};
        if (!dladdr(anchor, &self) || !self.dli_fname) {
            logger().error(QStringLiteral("%1 cannot be opened: the application's folder is unknown")
                               .arg(QString::fromLatin1(name)));
        } else {
            const QString path = QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absolutePath()
                + QLatin1Char('/') + QString::fromLatin1(name);
            module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!module)
                logger().error(QStringLiteral("%1 cannot be opened: %2")
                                   .arg(QString::fromLatin1(name), QString::fromLocal8Bit(dlerror())));
        }
        found = opened.insert(name, module);
    }
    if (!*found)
        return nullptr;
    void *function = dlsym(*found, symbol);
    if (!function)
        logger().error(QStringLiteral("%1 has no entry point %2")
                           .arg(QString::fromLatin1(name), QString::fromLatin1(symbol)));
    return function;
}

} // namespace AppModule
