// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/web/web_surface.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QToolButton;

// The public web chats of outside AI services, each shown in its own page of the tool box.
namespace AiWeb {

struct Service
{
    QString pageClass; // the screen's name in the route table
    QString key;       // the home entry's key
    QString title;     // shown in the bar as is, in every language
    QString host;      // the service's own site
    QString path;
    QString query;
};
const QList<Service> &services();
const Service &service(const QString &pageClass);

// Where a page starts: the service's own site; with a stand-in host (the deployment's `ai_web`),
// that host under "/web/<key>" with the service's path and query.
QUrl startAddress(const Service &service, const QString &standinHost);

// Only web addresses load, in any frame; about:blank and about:srcdoc may fill an embedded frame.
// Nothing is ever handed to another program: mail, file, custom and script addresses are refused.
bool allowsNavigation(const QUrl &url, bool mainFrame);
// Whether an origin is the service's own: the start address's scheme and host (a sub-domain of its
// site counts, "www." aside) and port.
bool servesOrigin(const QUrl &start, const QUrl &origin);
// The devices a site may have once the operator allows them; anything else is denied unasked.
bool asksOperator(WebSurface::Device device);

// A downloaded file's name as it goes into the chosen folder: the suggested name's last segment,
// the address's last segment when that is unusable, else "download".
QString downloadName(const QString &suggested, const QUrl &url);
// folder/name, or "name (2).ext" and so on when a file of that name is there.
QString freePath(const QString &folder, const QString &name);

} // namespace AiWeb

// One AI service's web chat: a bar with the title and Home, Back, Forward and Refresh, a thin
// load-progress bar, and the embedded web view. The site gets the camera or the microphone only
// when it is the service's own and the operator allows it (asked once per page); a download is
// written under a safe name into a folder the operator picks.
class AiWebPage : public QWidget
{
    Q_OBJECT
public:
    explicit AiWebPage(const AiWeb::Service &service, QWidget *parent = nullptr);
    ~AiWebPage() override;

    QString title() const { return m_service.title; }
    QUrl startAddress() const { return m_start; }
    // 0 to 1.
    double progress() const { return m_progress; }
    // None when web views cannot be shown here.
    WebSurface *surface() const { return m_surface; }
    QProgressBar *progressBar() const { return m_bar; }
    QToolButton *homeButton() const { return m_home; }
    QToolButton *backButton() const { return m_back; }
    QToolButton *forwardButton() const { return m_forward; }
    QToolButton *refreshButton() const { return m_refresh; }

    // Asks the operator whether the origin may use the device (a question that refuses unless
    // allowed by default; tests answer it).
    std::function<QCoro::Task<bool>(QWidget *context, QUrl origin, WebSurface::Device device)> askPermission;
    // Asks for the folder a download goes to (the folder picker by default; tests answer it).
    std::function<QCoro::Task<std::optional<QString>>(QWidget *context)> askFolder;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Download
    {
        QString partial; // where the view writes it
        QString name;    // its name in the chosen folder
        std::optional<QString> folder;
        bool asked = false;
        bool ended = false;
        bool complete = false;
    };

    // The view, loading address; false when web views cannot be shown here.
    bool buildSurface(const QUrl &address);
    void showProgress(int percent);
    void permission(const QUrl &origin, WebSurface::Device device, std::function<void(bool)> answer);
    QCoro::Task<> ask(QUrl origin, WebSurface::Device device, QString key);
    QString downloadStarts(const QString &suggested, const QUrl &url);
    QCoro::Task<> chooseFolder(QString partial);
    void downloadEnds(const QString &partial, bool complete);
    void settle(const QString &partial);
    void menu(class QMenu *menu, const QString &linkOrMedia);

    AiWeb::Service m_service;
    QUrl m_start;
    double m_progress = 0;
    WebSurface *m_surface = nullptr;
    // Given back while the page is hidden; shown again, it returns to m_resume.
    bool m_released = false;
    QUrl m_resume;
    QProgressBar *m_bar = nullptr;
    QToolButton *m_home = nullptr;
    QToolButton *m_back = nullptr;
    QToolButton *m_forward = nullptr;
    QToolButton *m_refresh = nullptr;
    QHash<QString, bool> m_answers;                              // by origin and device
    QHash<QString, QList<std::function<void(bool)>>> m_waiting; // asks while the question is open
    QHash<QString, Download> m_downloads;                         // by partial path
    int m_downloadCount = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The eight pages, one per service.
#define MV_AI_WEB_PAGE(Name)                                                                                         \
    class Name : public AiWebPage                                                                                    \
    {                                                                                                                \
    public:                                                                                                          \
        explicit Name(QWidget *parent = nullptr)                                                                     \
            : AiWebPage(AiWeb::service(QStringLiteral(#Name)), parent)                                               \
        {                                                                                                            \
        }                                                                                                            \
    };
MV_AI_WEB_PAGE(ChatGPTPage)
MV_AI_WEB_PAGE(DeepSeekPage)
MV_AI_WEB_PAGE(DoubaoPage)
MV_AI_WEB_PAGE(GeminiPage)
MV_AI_WEB_PAGE(GrokPage)
MV_AI_WEB_PAGE(KimiPage)
MV_AI_WEB_PAGE(WpsPage)
MV_AI_WEB_PAGE(YuanbaoPage)
#undef MV_AI_WEB_PAGE
