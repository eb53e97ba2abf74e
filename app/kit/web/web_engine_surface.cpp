// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The browser engine's side of WebSurface; built into the web module only.
#include "web_engine_profile.h"
#include "web_surface.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <memory>

namespace {

WebSurface::Device deviceOf(QWebEnginePage::Feature feature)
{
    switch (feature) {
    case QWebEnginePage::MediaVideoCapture: return WebSurface::Device::Camera;
    case QWebEnginePage::MediaAudioCapture: return WebSurface::Device::Microphone;
    case QWebEnginePage::MediaAudioVideoCapture: return WebSurface::Device::CameraAndMicrophone;
    default: return WebSurface::Device::Other;
    }
}

class HookPage : public QWebEnginePage
{
public:
    HookPage(QWebEngineProfile *profile, WebSurface::Hooks *hooks, QObject *parent)
        : QWebEnginePage(profile ? profile : QWebEngineProfile::defaultProfile(), parent)
        , m_hooks(hooks)
    {
        connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl &origin, Feature feature) {
            QPointer<HookPage> self = this;
            auto answer = [self, origin, feature](bool granted) {
                if (self)
                    self->setFeaturePermission(origin, feature, granted ? PermissionGrantedByUser : PermissionDeniedByUser);
            };
            if (m_hooks->permission)
                m_hooks->permission(origin, deviceOf(feature), answer);
            else
                answer(false);
        });
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        return m_hooks->navigation && m_hooks->navigation(url, isMainFrame);
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &message, int, const QString &) override
    {
        if (m_hooks->console)
            m_hooks->console(message);
    }

private:
    WebSurface::Hooks *m_hooks;
};

// A page shown full screen at its own request: a window of its own over the whole screen holds the
// page until the page leaves full screen (Escape asks it to), then gives it back to its view.
class FullScreenView : public QWebEngineView
{
public:
    explicit FullScreenView(QWebEngineView *owner)
        : m_owner(owner)
    {
        setObjectName(QStringLiteral("webFullScreen"));
        auto *leave = new QAction(this);
        leave->setShortcut(Qt::Key_Escape);
        connect(leave, &QAction::triggered, this, [this] { triggerPageAction(QWebEnginePage::ExitFullScreen); });
        addAction(leave);
        setPage(owner->page());
        showFullScreen();
    }

    ~FullScreenView() override { giveBack(); }

    // The page goes back to its view; this window only waits to be deleted.
    void giveBack()
    {
        if (m_owner && page())
            m_owner->setPage(page());
        m_owner = nullptr;
        hide();
    }

private:
    QPointer<QWebEngineView> m_owner;
};

class EngineSurface : public QWebEngineView, public WebSurface
{
public:
    EngineSurface(const WebSurface::Options &options, QWidget *parent)
        : QWebEngineView(parent)
    {
        QWebEngineProfile *profile = WebEngineProfile::of(options);
        auto *page = new HookPage(profile, &m_hooks, this);
        setPage(page);
        QWebEngineSettings *settings = page->settings();
        settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, !options.autoplay);
        settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
        // The engine would hand addresses of schemes it does not know (mail, apps) to the system
        // after a click; nothing leaves the view that way.
        settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        connect(this, &QWebEngineView::loadProgress, this, [this](int percent) {
            if (m_hooks.progress)
                m_hooks.progress(percent);
        });
        connect(this, &QWebEngineView::loadStarted, this, [this] {
            if (m_hooks.progress)
                m_hooks.progress(0);
        });
        connect(page->profile(), &QWebEngineProfile::downloadRequested, this, [this](QWebEngineDownloadRequest *request) {
            if (request->page() == QWebEngineView::page())
                download(request);
        });
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) { showMenu(at); });
        connect(page, &QWebEnginePage::fullScreenRequested, this,
                [this](QWebEngineFullScreenRequest request) { fullScreen(std::move(request)); });
    }

    ~EngineSurface() override
    {
        // The page is ours: it comes back before the view goes.
        m_fullScreen.reset();
    }

    QWidget *widget() override { return this; }
    void setHooks(Hooks hooks) override { m_hooks = std::move(hooks); }
    void load(const QUrl &url) override { QWebEngineView::load(url); }
    void back() override { QWebEngineView::back(); }
    void forward() override { QWebEngineView::forward(); }
    void reload() override { QWebEngineView::reload(); }
    bool canGoBack() const override { return history()->canGoBack(); }
    bool canGoForward() const override { return history()->canGoForward(); }
    QUrl url() const override { return QWebEngineView::url(); }
    QString selectedText() const override { return QWebEngineView::selectedText(); }
    void clearFocus() override { QWidget::clearFocus(); }

private:
    void download(QWebEngineDownloadRequest *request)
    {
        const QString path = m_hooks.download ? m_hooks.download(request->suggestedFileName(), request->url()) : QString();
        if (path.isEmpty()) {
            request->cancel();
            return;
        }
        const QFileInfo target(path);
        request->setDownloadDirectory(target.absolutePath());
        request->setDownloadFileName(target.fileName());
        QPointer<EngineSurface> self = this;
        // The end as the state tells it (the finished flag can change before the state does).
        connect(request, &QWebEngineDownloadRequest::stateChanged, this, [self, path](QWebEngineDownloadRequest::DownloadState state) {
            if (!self || !self->m_hooks.downloadEnded || state == QWebEngineDownloadRequest::DownloadRequested ||
                state == QWebEngineDownloadRequest::DownloadInProgress)
                return;
            self->m_hooks.downloadEnded(path, state == QWebEngineDownloadRequest::DownloadCompleted);
        });
        request->accept();
    }

    void fullScreen(QWebEngineFullScreenRequest request)
    {
        request.accept();
        if (request.toggleOn()) {
            if (!m_fullScreen)
                m_fullScreen = std::make_unique<FullScreenView>(this);
        } else if (m_fullScreen) {
            // Asked from the window's own Escape too: it goes once that has returned.
            FullScreenView *view = m_fullScreen.release();
            view->giveBack();
            view->deleteLater();
        }
    }

    void showMenu(const QPoint &at)
    {
        QWebEngineContextMenuRequest *hit = lastContextMenuRequest();
        QMenu *menu = hit ? createStandardContextMenu() : new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QString under = hit ? (hit->linkUrl().isEmpty() ? hit->mediaUrl() : hit->linkUrl()).toString() : QString();
        if (m_hooks.menu)
            m_hooks.menu(menu, under);
        menu->popup(mapToGlobal(at));
    }

    Hooks m_hooks;
    std::unique_ptr<FullScreenView> m_fullScreen;
};

// The surface registers itself where it is loaded: in the web module, or in a program that links it.
const bool Registered = [] {
    WebSurfaces::setMaker([](const WebSurface::Options &options, QWidget *parent) -> WebSurface * {
        return new EngineSurface(options, parent);
    });
    return true;
}();

} // namespace
