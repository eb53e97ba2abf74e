// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "web_page_loader.h"

#include "util/log/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <dlfcn.h>

namespace WebPageLoader {

namespace {

Maker &maker()
{
    static Maker one = nullptr;
    return one;
}

// Loads the module once; it registers its maker while loading. It is loaded only beside the
// application library it was built against, already in this process: loading it anywhere else
// would bring a second copy of that library along.
void loadModule()
{
    static bool tried = false;
    if (tried)
        return;
    tried = true;
    const QDir folder(QCoreApplication::applicationDirPath());
    const QByteArray application = QFile::encodeName(folder.filePath(QStringLiteral("libmorvane_app.so")));
    void *loaded = dlopen(application.constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (!loaded) {
        logger().error(QStringLiteral("web pages are not available: the application library is not loaded from %1")
                           .arg(folder.path()));
        return;
    }
    dlclose(loaded); // only a look: the runner holds it
    QLibrary module(folder.filePath(QStringLiteral("libmorvane_webpage.so")));
    if (!module.load())
        logger().error(QStringLiteral("web pages are not available: %1").arg(module.errorString()));
}

} // namespace

void setMaker(Maker m)
{
    maker() = m;
}

Made create(const QString &address, QWidget *parent)
{
    if (!maker())
        loadModule();
    return maker() ? maker()(address, parent) : Made{};
}

} // namespace WebPageLoader
