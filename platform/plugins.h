// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The eighteen platform plug-in kinds the runner registers for the application library.
// Each kind is an interface; the runner's implementations live in runner/plugins/.

#include "plugin_registry.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QUrl>

namespace Mv::Platform {

// Base of every plug-in: a kind that has no implementation on this platform says so.
class MV_PLATFORM_EXPORT Plugin : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isAvailable() const { return true; }
};

class MV_PLATFORM_EXPORT AudioPlayer : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "audio_player";
    using Plugin::Plugin;
    virtual void setVolume(double volume) = 0;
    virtual void setPlaybackRate(double rate) = 0;
    virtual void play(const QUrl &source) = 0;
    virtual void stop() = 0;
};

class MV_PLATFORM_EXPORT AutoUpdater : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "auto_updater";
    using Plugin::Plugin;
    virtual void setFeedUrl(const QUrl &feed) = 0;
    virtual QUrl feedUrl() const = 0;
    virtual void setScheduledCheckInterval(int seconds) = 0;
    virtual int scheduledCheckInterval() const = 0;
    virtual void checkForUpdates() = 0;
};

class MV_PLATFORM_EXPORT DropTarget : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "drop_target";
    using Plugin::Plugin;
};

class MV_PLATFORM_EXPORT DeviceInfo : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "device_info";
    using Plugin::Plugin;
    virtual QString computerName() const = 0;
};

class MV_PLATFORM_EXPORT VideoThumbnails : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "video_thumbnails";
    using Plugin::Plugin;
    // Writes a still of the video to imagePath; false (with the reason in error) when it cannot.
    virtual bool thumbnail(const QString &videoPath, const QString &imagePath, QString *error) = 0;
};

class MV_PLATFORM_EXPORT FilePicker : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "file_picker";
    using Plugin::Plugin;
    // Empty when the user cancels. Filters are "*.xlsx"-style patterns.
    virtual QStringList pickFiles(const QString &title, const QStringList &patterns, bool multiple) = 0;
    virtual QString pickFolder(const QString &title) = 0;
    virtual QString pickSaveFile(const QString &title, const QString &suggestedName) = 0;
};

class MV_PLATFORM_EXPORT WebView : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "web_view";
    using Plugin::Plugin;
};

class MV_PLATFORM_EXPORT LocalAuth : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "local_auth";
    using Plugin::Plugin;
};

class MV_PLATFORM_EXPORT OpusPlayer : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "opus_player";
    using Plugin::Plugin;
    virtual void play(const QString &path) = 0;
    virtual void stop() = 0;
};

class MV_PLATFORM_EXPORT FolderOpener : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "folder_opener";
    using Plugin::Plugin;
    virtual bool openFolder(const QString &path) = 0;
};

struct PackageData
{
    QString appName;
    QString version;
    QString buildNumber;
};

class MV_PLATFORM_EXPORT PackageInfo : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "package_info";
    using Plugin::Plugin;
    virtual PackageData package() const = 0;
};

class MV_PLATFORM_EXPORT StandardFolders : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "standard_folders";
    using Plugin::Plugin;
    virtual QString documentsFolder() const = 0;
};

class MV_PLATFORM_EXPORT ScreenCapture : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "screen_capture";
    using Plugin::Plugin;
    // A null image when the capture was refused or failed.
    virtual QImage capture() = 0;
};

struct DisplayData
{
    QSize size; // logical pixels
    double scale = 1.0;
};

class MV_PLATFORM_EXPORT DisplayInfo : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "display_info";
    using Plugin::Plugin;
    virtual DisplayData primaryDisplay() const = 0;
};

// The domain-search database is opened in-process by the library over SQLite's C interface;
// these two kinds only report what the platform links.
class MV_PLATFORM_EXPORT SqliteAccess : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "sqlite_access";
    using Plugin::Plugin;
};

class MV_PLATFORM_EXPORT SqliteLibrary : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "sqlite_library";
    using Plugin::Plugin;
    virtual QString version() const = 0;
};

class MV_PLATFORM_EXPORT LinkOpener : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "link_opener";
    using Plugin::Plugin;
    virtual bool openUrl(const QUrl &url) = 0;
};

// Everything the library does to its one window.
// What the window shows at a start before the application library is loaded: its size, its
// background and the band across its top. Only looks: nothing in it is secret.
struct StartFrame
{
    QSize size;
    QColor background;
    QColor band;
    int bandHeight = 0;
    bool operator==(const StartFrame &) const = default;
};

class MV_PLATFORM_EXPORT WindowManager : public Plugin
{
    Q_OBJECT
public:
    static constexpr const char *Key = "window_manager";
    using Plugin::Plugin;
    // Keeps the frame the window will take at the next start, so that it can be shown at once
    // then; a window manager that cannot keep it ignores it.
    virtual void noteStartFrame(const StartFrame &frame);
    virtual QRect bounds() const = 0;
    virtual void setSize(const QSize &size) = 0;
    virtual void setMinimumSize(const QSize &size) = 0;
    virtual void setResizable(bool resizable) = 0;
    virtual bool isResizable() const = 0;
    virtual void center() = 0;
    // Centres the window, at its size, on the screen that holds the mouse pointer (the primary
    // screen when none does); a window manager that cannot tell where the pointer is centres.
    virtual void centerOnPointerScreen();
    // Brings a window in full screen, maximised or minimised back to its own frame.
    virtual void restoreNormal();
    virtual void show() = 0;
    virtual void focus() = 0;
    virtual bool isVisible() const = 0;
    virtual void setAlwaysOnTop(bool onTop) = 0;
    virtual bool isAlwaysOnTop() const = 0;
    virtual void setTitleBarHidden(bool hidden) = 0;
    virtual void minimize() = 0;
    virtual void toggleMaximized() = 0;
    virtual void close() = 0;
    // True once the window can be shown (its native handle exists).
    virtual bool isReady() const = 0;

Q_SIGNALS:
    void ready();
    void closeRequested();
    void focusChanged(bool focused);
};

} // namespace Mv::Platform
