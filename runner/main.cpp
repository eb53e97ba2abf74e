// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "guarded_application.h"
#include "main_window.h"
#include "quit_signals.h"
#include "register_plugins.h"
#include "start_frame.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLibrary>
#include <QThreadPool>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <graphics.h>
#include <host.h>
#include <plugin_registry.h>

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <thread>

int main(int argc, char *argv[])
{
    // Without graphics hardware, OpenGL is left out of an X display (unless the user chose its
    // integration): only the web engine would load it, for pages it composites as well without.
    if (!Mv::Platform::hasGraphicsHardware() && qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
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
    // Mapping and relocating the application library and the libraries it needs is the longest
    // step before it runs: a thread of its own does it while the start frame paints. It starts
    // once the window is shown, because the loader's lock also holds up every thread started
    // meanwhile, and showing the window starts one. The library's static initialisers make only
    // plain values (texts, tables, resources), none tied to a thread. Loaded, the library starts
    // on that thread what its start will wait for (MV_APP_PREPARE). The load below then finds the
    // library loaded, and tells any failure as before.
    //
    // Then that thread starts the painter's helpers. Qt's raster painter splits a fill of more
    // than about a hundred spans (an antialiased rounded rectangle a few dozen pixels high) over
    // the global thread pool and waits for the parts; the first screen's paint would otherwise
    // start each of those threads on the window's thread while it waits (four for the sign-in
    // window and for the hall). Started here they wait idle, off the window's thread. The pool
    // itself is made on the window's thread, which it belongs to.
    const QString libraryPath = QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("libmorvane_app.so"));
    static constexpr int PainterHelpers = 4;
    QThreadPool *pool = QThreadPool::globalInstance();
    // The font configuration (fontconfig's XML files, 4.5 ms of the window's thread) is read on a
    // third thread, started first, while the start frame paints; the font database is set up
    // from it after. Read there it costs about a millisecond of processor time more, and slows
    // the loading beside it a little, which shows where the start frame paints sooner than the
    // library loads (the sign-in window's, a third of the hall's size).
    std::thread fontConfig;
    std::thread preload;
    showStartFrame(window, *registry.get<Mv::Platform::WindowManager>(), note, [&] {
        try {
            fontConfig = std::thread([] { FcInit(); });
        } catch (const std::system_error &) {
            // The font database reads it itself.
        }
        try {
            preload = std::thread([path = QFile::encodeName(libraryPath), pool] {
                if (void *loaded = dlopen(path.constData(), RTLD_LAZY))
                    if (auto prepare = reinterpret_cast<MvAppPrepare>(dlsym(loaded, MV_APP_PREPARE)))
                        prepare();
                for (int i = std::min(PainterHelpers, pool->maxThreadCount()); i > 0; --i)
                    pool->start([] { });
            });
        } catch (const std::system_error &) {
            // No thread to be had: the library is loaded below, as without a start frame.
        }
    });
    // Asked for before that thread is done, the font database would read the configuration again.
    if (fontConfig.joinable())
        fontConfig.join();
    if (preload.joinable()) {
        // Meanwhile, what the first screen of any library needs and the start frame did not: the
        // font database. (Not the image readers: asking which formats they read loads every reader
        // plug-in, which no first screen needs.)
        QFontDatabase::families();
        preload.join();
    }

    QLibrary library(libraryPath);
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
