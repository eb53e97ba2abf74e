// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "web_module.h"

#include "util/log/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <dlfcn.h>
#include <graphics.h>

// Qt Gui's setter of the context every OpenGL context of the process shares with (exported, not in
// its public headers); the browser engine sets it the same way when it is loaded before the
// application object exists.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace WebModule {

namespace {

QOpenGLContext *&shareContext()
{
    static QOpenGLContext *one = nullptr;
    return one;
}

void dropShareContext()
{
    if (QOpenGLContext::globalShareContext() == shareContext())
        qt_gl_set_global_share_context(nullptr);
    delete shareContext();
    shareContext() = nullptr;
}

// The browser engine draws through OpenGL contexts shared with one global context. Qt makes that
// context while the application object is built only when asked to before, which would load the
// OpenGL driver at every start (about 100 ms under a software renderer); it is made here instead,
// once, before the engine is first loaded. Without it the engine draws nothing. Where the engine
// composites in software (`made` false) it still reads the global context's format as it starts:
// a context that is set up but not made answers that without loading any driver.
void shareOpenGLContexts(bool made)
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto *context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (made && !context->create()) {
        logger().error(QStringLiteral("web pages may show nothing: no OpenGL context could be made"));
        delete context;
        return;
    }
    shareContext() = context;
    qt_gl_set_global_share_context(context);
    qAddPostRoutine(dropShareContext);
}

// With no graphics hardware the engine composites its pages in software (its renderer and video
// decoding are software either way) and Qt Quick, which carries the engine's view, draws with its
// software adaptation; no OpenGL context is made and no driver is loaded. Both settings are read
// when the engine starts, after the module is loaded, and only where the user has not set them.
void drawWithoutOpenGL()
{
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.split(' ').contains("--disable-gpu"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags.isEmpty() ? flags : flags + ' ') + "--disable-gpu");
}

} // namespace

// It is loaded only beside the application library it was built against, already in this process:
// loading it anywhere else would bring a second copy of that library along.
void ensureLoaded()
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
    // The offscreen platform (tests, pictures) has no OpenGL to choose.
    const bool openGL = QGuiApplication::platformName() == QLatin1String("offscreen") || Mv::Platform::hasGraphicsHardware();
    if (!openGL)
        drawWithoutOpenGL();
    shareOpenGLContexts(openGL);
    QLibrary module(folder.filePath(QStringLiteral("libmorvane_webpage.so")));
    if (!module.load())
        logger().error(QStringLiteral("web pages are not available: %1").arg(module.errorString()));
}

} // namespace WebModule
