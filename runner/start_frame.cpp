// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "start_frame.h"

#include "main_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

bool showStartFrame(MainWindow &window, Mv::Platform::WindowManager &manager, const StartFrameNote &note,
                    const std::function<void()> &whilePainting)
{
    const std::optional<Mv::Platform::StartFrame> frame = note.read();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!frame || !screen || frame->size.width() > screen->availableGeometry().width()
        || frame->size.height() > screen->availableGeometry().height())
        return false;
    window.setStartFrame(*frame);
    // Where the library's start puts it, so that the window does not move when the library shows it.
    manager.centerOnPointerScreen();
    window.show();
    if (whilePainting)
        whilePainting();
    // The first paint comes with the window's first exposure, a few events away.
    QElapsedTimer waited;
    waited.start();
    while (!window.painted() && waited.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return true;
}
