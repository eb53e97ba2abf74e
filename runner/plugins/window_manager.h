// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QPointer>
#include <plugins.h>

class MainWindow;

class QtWindowManager : public Mv::Platform::WindowManager
{
    Q_OBJECT
public:
    explicit QtWindowManager(MainWindow *window);

    QRect bounds() const override;
    void setSize(const QSize &size) override;
    void setMinimumSize(const QSize &size) override;
    void setResizable(bool resizable) override;
    bool isResizable() const override { return m_resizable; }
    void center() override;
    void centerOnPointerScreen() override;
    void restoreNormal() override;
    void show() override;
    void focus() override;
    bool isVisible() const override;
    void setAlwaysOnTop(bool onTop) override;
    bool isAlwaysOnTop() const override;
    void setTitleBarHidden(bool hidden) override;
    void minimize() override;
    void toggleMaximized() override;
    void close() override;
    bool isReady() const override { return m_ready; }
    void noteStartFrame(const Mv::Platform::StartFrame &frame) override;

    // A screen as the centring sees it: all of it, and the part windows may take.
    struct ScreenArea
    {
        QRect geometry;
        QRect available;
    };
    // Where a frame centred on the screen that holds the pointer goes: the centre of that screen's
    // available part, or of the primary screen's when no screen holds the pointer.
    static QRect centredOnPointerScreen(const QRect &frame, const QList<ScreenArea> &screens, int primary,
                                        const QPoint &pointer);

private:
    void setFlag(Qt::WindowType flag, bool on);

    QPointer<MainWindow> m_window;
    QSize m_minimum;
    bool m_resizable = true;
    bool m_ready = false;
};
