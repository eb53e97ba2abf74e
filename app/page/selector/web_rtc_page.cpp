// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "web_rtc_page.h"

#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/web/web_engine_profile.h"
#include "kit/web/web_page_loader.h"
#include "kit/widgets/box_layouts.h"
#include "util/log/logger.h"
#include "util/net/web_links.h"
#include "web_page_rules.h"

#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWebEngineContextMenuRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Holds the page to the rules: which addresses load, which go to the system once confirmed, and
// which origins get the devices they ask for.
class RulePage : public QWebEnginePage
{
public:
    RulePage(QUrl opened, QWidget *owner)
        : QWebEnginePage(WebEngineProfile::shared(), owner)
        , m_opened(std::move(opened))
        , m_owner(owner)
    {
        connect(this, &QWebEnginePage::featurePermissionRequested, this,
                [this](const QUrl &origin, QWebEnginePage::Feature feature) {
                    const bool granted = WebPageRules::grants(m_opened, origin);
                    setFeaturePermission(origin, feature,
                                         granted ? QWebEnginePage::PermissionGrantedByUser
                                                 : QWebEnginePage::PermissionDeniedByUser);
                });
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        switch (WebPageRules::navigation(url)) {
        case WebPageRules::Navigation::Load:
            return true;
        case WebPageRules::Navigation::Confirm:
            confirmAndOpen(url);
            return false;
        case WebPageRules::Navigation::Refuse:
            break;
        }
        return false;
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &message, int, const QString &) override
    {
        logger().info(QStringLiteral("web page: %1").arg(message));
    }

private:
    QCoro::Task<> confirmAndOpen(QUrl url)
    {
        QPointer<QWidget> owner = m_owner;
        const QString text = url.toString();
        const bool yes = co_await ConfirmDialog::ask(
            owner, &S::notice, [text] { return text; }, &S::open);
        if (yes && owner)
            Tools::launchWebURL(text);
    }

    QUrl m_opened;
    QPointer<QWidget> m_owner;
};

// The page registers itself where it is loaded: in its module, or in a program that links it.
const bool Registered = [] {
    WebPageLoader::setMaker([](const QString &address, QWidget *parent) {
        auto *page = new WebRtcPage(address, parent);
        return WebPageLoader::Made{page, page};
    });
    return true;
}();

// The debug item's title: a developer's aid, shown as is in every interface language.
const QString SpecialTitle = QStringLiteral("Special");

} // namespace

WebRtcPage::WebRtcPage(const QString &address, QWidget *parent)
    : QWidget(parent)
    , m_opened(QUrl(address))
    , m_bar(new QProgressBar(this))
    , m_view(new QWebEngineView(this))
{
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    m_bar->setMaximumHeight(3);
    auto *layout = BoxLayout::column(this, {}, 0);
    layout->addWidget(m_bar);
    layout->addWidget(m_view, 1);
    m_view->setPage(new RulePage(m_opened, this));
    connect(m_view, &QWebEngineView::loadProgress, this, &WebRtcPage::showProgress);
    connect(m_view, &QWebEngineView::loadStarted, this, [this] { showProgress(0); });
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { contextMenu()->popup(m_view->mapToGlobal(at)); });
    if (WebPageRules::navigation(m_opened) == WebPageRules::Navigation::Load)
        m_view->load(m_opened);
}

void WebRtcPage::showProgress(int percent)
{
    const double progress = WebPageRules::progress(percent);
    m_bar->setValue(percent);
    m_bar->setVisible(WebPageRules::barShown(progress));
}

QMenu *WebRtcPage::contextMenu()
{
    QWebEngineContextMenuRequest *hit = m_view->lastContextMenuRequest();
    QMenu *menu = hit ? m_view->createStandardContextMenu() : new QMenu(m_view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    logger().info(QStringLiteral("onCreateContextMenu"));
    logger().info(hit ? (hit->linkUrl().isEmpty() ? hit->mediaUrl() : hit->linkUrl()).toString() : QString());
    logger().info(m_view->selectedText());
    if (!menu->isEmpty())
        menu->addSeparator();
    QAction *special = menu->addAction(SpecialTitle);
    special->setData(SpecialItem);
    connect(special, &QAction::triggered, this, [this] { itemClicked(SpecialItem, SpecialTitle); });
    connect(menu, &QMenu::aboutToHide, this, [] { logger().info(QStringLiteral("onHideContextMenu")); });
    return menu;
}

void WebRtcPage::itemClicked(int id, const QString &title)
{
    logger().info(QStringLiteral("onContextMenuActionItemClicked: %1 %2").arg(id).arg(title));
    if (id != SpecialItem)
        return;
    logger().info(QStringLiteral("Menu item Special clicked!"));
    logger().info(m_view->selectedText());
    m_view->clearFocus();
}
