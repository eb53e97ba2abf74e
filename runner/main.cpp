// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "guarded_application.h"
#include "main_window.h"
#include "quit_signals.h"
#include "register_plugins.h"
#include "start_frame.h"

#include <host.h>
#include <plugin_registry.h>

#include <QApplication>
#include <QDir>
#include <QLibrary>

#include <cstdio>

int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    // Closing the one window ends the application; so does a request to end the process.
    QApplication::setQuitOnLastWindowClosed(true);
    QuitSignals quitSignals;

    MainWindow window;
    Mv::Platform::PluginRegistry registry;
    registerGeneratedPlugins(registry, &window);
    // The window shows at once in the frame the library noted at the last start; the library,
    // loaded next, fills it.
    const StartFrameNote note =
        StartFrameNote::forDocuments(registry.get<Mv::Platform::StandardFolders>()->documentsFolder());
    window.setStartFrameNote(note);
    showStartFrame(window, *registry.get<Mv::Platform::WindowManager>(), note);

    QLibrary library(QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("libmorvane_app.so")));
    if (!library.load()) {
        std::fprintf(stderr, "morvane: cannot load the application library: %s\n", qPrintable(library.errorString()));
        return 1;
    }
    auto entry = reinterpret_cast<MvAppEntry>(library.resolve(MV_APP_ENTRY));
    if (!entry) {
        std::fprintf(stderr, "morvane: the application library has no entry point\n");
        return 1;
    }

    MvHost host{MV_HOST_ABI, window.hostView(), &registry};
    if (const int code = entry(&host); code != 0)
        return code;
    // Without a start frame the window stays hidden until the library shows it.
    return app.exec();
}
