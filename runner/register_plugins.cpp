// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "register_plugins.h"

#include "plugins/media_plugins.h"
#include "plugins/placeholder_plugins.h"
#include "plugins/system_plugins.h"
#include "plugins/window_manager.h"

#include <plugin_registry.h>

namespace {

// Fills the registry with one new object for each platform interface, stored under that
// interface's Key. Each call names the interface, so the object is converted to it and a class
// that does not implement it fails to compile.
template<typename Interface>
void add(Mv::Platform::PluginRegistry &registry, Interface *plugin)
{
    // Called outside the assert, because Q_ASSERT does not evaluate its expression in release
    // builds.
    const bool added = registry.add(QString::fromLatin1(Interface::Key), plugin);
    Q_ASSERT(added);
    Q_UNUSED(added);
}

} // namespace

void registerGeneratedPlugins(Mv::Platform::PluginRegistry &registry, MainWindow *window)
{
    using namespace Mv::Platform;
    // Making this object loads no media module; that waits for the first play.
    add<AudioPlayer>(registry, new MediaAudioPlayer);
    add<AutoUpdater>(registry, new FeedAutoUpdater);
    add<DropTarget>(registry, new RegisteredDropTarget);
    add<DeviceInfo>(registry, new DesktopDeviceInfo);
    // Registered although isAvailable() is false, so finding the plug-in does not mean that
    // thumbnails can be made.
    add<VideoThumbnails>(registry, new UnavailableVideoThumbnails);
    add<FilePicker>(registry, new DialogFilePicker);
    add<WebView>(registry, new EmbeddedWebView);
    add<LocalAuth>(registry, new RegisteredLocalAuth);
    // Holds its own MediaAudioPlayer, so stopping one of the two does not stop the other.
    add<OpusPlayer>(registry, new MediaOpusPlayer);
    add<FolderOpener>(registry, new DesktopFolderOpener);
    add<PackageInfo>(registry, new DesktopPackageInfo);
    add<StandardFolders>(registry, new DesktopStandardFolders);
    add<ScreenCapture>(registry, new WindowScreenCapture);
    add<DisplayInfo>(registry, new DesktopDisplayInfo);
    add<SqliteAccess>(registry, new InProcessSqliteAccess);
    add<SqliteLibrary>(registry, new LinkedSqliteLibrary);
    add<LinkOpener>(registry, new DesktopLinkOpener);
    // The only plug-in that is given the window; its constructor connects to the window's signals
    // and queues ready() for the event loop.
    add<WindowManager>(registry, new QtWindowManager(window));
}
