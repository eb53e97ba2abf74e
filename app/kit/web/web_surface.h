// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QMenu;
class QWidget;

// An embedded web view as the screens see it: a widget that loads addresses and asks its owner,
// through hooks, before it navigates, grants a device, saves a download or shows its menu. The
// browser engine's side lives in the web module (web_engine_surface); nothing here needs it.
class WebSurface
{
public:
    // What a site asks to use.
    enum class Device { Camera, Microphone, CameraAndMicrophone, Other };

    struct Options
    {
        // A named profile keeps its cookies and storage in storageFolder across runs; pages of one
        // name share them. Empty: nothing is kept.
        QString profile;
        QString storageFolder;
        // Media may start without a gesture of the user.
        bool autoplay = false;
    };

    struct Hooks
    {
        // Load progress, 0 to 100.
        std::function<void(int percent)> progress;
        // Whether the view may go to the address (the main frame or an embedded frame); without
        // a hook nothing loads but what load() asks for.
        std::function<bool(const QUrl &url, bool mainFrame)> navigation;
        // A site asks for a device; answer(true) grants it. Without a hook every ask is denied.
        std::function<void(const QUrl &origin, Device device, std::function<void(bool)> answer)> permission;
        // A download begins: the full path to write it to, or empty to refuse it. Without a hook
        // every download is refused.
        std::function<QString(const QString &suggestedName, const QUrl &url)> download;
        // A download accepted above ended, written whole or not.
        std::function<void(const QString &path, bool complete)> downloadEnded;
        // The site's console lines.
        std::function<void(const QString &message)> console;
        // The context menu about to show, the view's own items in it; the hook may add its own.
        // linkOrMedia is the address under the pointer, empty when none.
        std::function<void(QMenu *menu, const QString &linkOrMedia)> menu;
    };

    virtual ~WebSurface() = default;

    virtual QWidget *widget() = 0;
    virtual void setHooks(Hooks hooks) = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void reload() = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;
    virtual QUrl url() const = 0;
    virtual QString selectedText() const = 0;
    virtual void clearFocus() = 0;
};

namespace WebSurfaces {

using Maker = WebSurface *(*)(const WebSurface::Options &options, QWidget *parent);

// Called by the engine's side as it is loaded.
void setMaker(Maker maker);

// The one profile of the application's views: sign-ins of the sites shown are kept in the cache
// folder's "ai_web" across runs (none before the start-up has found the folders: then the engine's
// default profile, which keeps nothing). Views of other options each make a profile of their own.
WebSurface::Options sharedOptions();

// A new surface (its widget a child of parent), loading the web module first when needed; none
// (logged) when the module cannot be loaded.
WebSurface *create(const WebSurface::Options &options, QWidget *parent);

} // namespace WebSurfaces
