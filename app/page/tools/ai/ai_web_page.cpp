// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_web_page.h"

#include "ai_download.h"
#include "ai_widgets.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "util/config/deployment.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"

#include <generated/l10n.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QShowEvent>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>

namespace AiWeb {

// Built once on the first call and kept to the program's end, so references into it stay valid.
// The values fill Service by position: page class, key, title, host, path and query.
const QList<Service> &services()
{
    static const QList<Service> list = {
        {QStringLiteral("ChatGPTPage"), QStringLiteral("chatgpt"), QStringLiteral("ChatGPT"), QStringLiteral("chatgpt.com"),
         QStringLiteral("/"), {}},
        {QStringLiteral("DeepSeekPage"), QStringLiteral("deepseek"), QStringLiteral("DeepSeek"),
         QStringLiteral("chat.deepseek.com"), QStringLiteral("/"), {}},
        {QStringLiteral("DoubaoPage"), QStringLiteral("doubao"), QStringLiteral("Doubao"), QStringLiteral("www.doubao.com"),
         QStringLiteral("/chat/"), {}},
        {QStringLiteral("GeminiPage"), QStringLiteral("gemini"), QStringLiteral("Gemini"), QStringLiteral("gemini.google.com"),
         QStringLiteral("/app"), {}},
        {QStringLiteral("GrokPage"), QStringLiteral("grok"), QStringLiteral("Grok"), QStringLiteral("grok.com"),
         QStringLiteral("/"), QStringLiteral("referrer=website")},
        {QStringLiteral("KimiPage"), QStringLiteral("kimi"), QStringLiteral("Kimi"), QStringLiteral("www.kimi.com"),
         QStringLiteral("/"), {}},
        {QStringLiteral("WpsPage"), QStringLiteral("wps"), QString::fromUtf8("WPS 灵犀"), QStringLiteral("lingxi.wps.cn"),
         QStringLiteral("/"), {}},
        {QStringLiteral("YuanbaoPage"), QStringLiteral("yuanbao"), QStringLiteral("Huawei Xiaoyi"),
         QStringLiteral("xiaoyi.huawei.com"), QStringLiteral("/chat/"), {}},
    };
    return list;
}

const Service &service(const QString &pageClass)
{
    for (const Service &s : services())
        if (s.pageClass == pageClass)
            return s;
    // Where assertions are compiled out, an unknown class gets the first service, so the reference
    // returned is a real one in either case.
    Q_ASSERT_X(false, "AiWeb::service", "no such page");
    return services().first();
}

// Without a given host the address is the service's own over https. With one, its scheme, host and
// port are kept and its path is replaced by "/web/", the key and the service's path, such as
// "/web/doubao/chat/", so one host can serve all services side by side.
QUrl startAddress(const Service &service, const QString &standinHost)
{
    QUrl url;
    if (standinHost.isEmpty()) {
        url.setScheme(QStringLiteral("https"));
        url.setHost(service.host);
        url.setPath(service.path);
    } else {
        url = QUrl(standinHost);
        url.setPath(QStringLiteral("/web/") + service.key + service.path);
    }
    if (!service.query.isEmpty())
        url.setQuery(service.query);
    return url;
}

// A list of what may open: http and https with a host, in any frame. Other schemes, such as file
// or data, are refused.
bool allowsNavigation(const QUrl &url, bool mainFrame)
{
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return true;
    // Pages fill embedded frames through about:blank and about:srcdoc, so refusing these would
    // break parts of a site. The page's main frame may not go there.
    if (!mainFrame && scheme == QLatin1String("about"))
        return url.path() == QLatin1String("blank") || url.path() == QLatin1String("srcdoc");
    return false;
}

// Whether an origin belongs to the service the page was opened for: same scheme, same port, and
// the same host or one below it.
bool servesOrigin(const QUrl &start, const QUrl &origin)
{
    if (!origin.isValid() || origin.scheme().compare(start.scheme(), Qt::CaseInsensitive) != 0)
        return false;
    // A port left out counts as the scheme's usual one, so an origin that spells out 443 still
    // matches an https start without a port.
    const auto port = [](const QUrl &u) { return u.port(u.scheme().toLower() == QLatin1String("https") ? 443 : 80); };
    if (port(start) != port(origin))
        return false;
    QString site = start.host().toLower();
    if (site.startsWith(QLatin1String("www.")))
        site = site.mid(4);
    const QString host = origin.host().toLower();
    // The dot is part of the comparison, so "mysite.test" does not pass for "site.test". An empty
    // start host matches nothing.
    return !site.isEmpty() && (host == site || host.endsWith(QLatin1Char('.') + site));
}

bool asksOperator(WebSurface::Device device)
{
    return device != WebSurface::Device::Other;
}

// The name the site suggests comes first, then the last part of the address's path, so
// "/files/a.pdf" gives "a.pdf", then a fixed word. The caller therefore gets a name in every case.
QString downloadName(const QString &suggested, const QUrl &url)
{
    if (const std::optional<QString> name = AiDownload::safeName(suggested.trimmed()))
        return *name;
    if (const std::optional<QString> name = AiDownload::safeName(url.path().section(QLatin1Char('/'), -1)))
        return *name;
    return QStringLiteral("download");
}

// The number goes before the last suffix: when "a.tar.gz" exists, "a.tar (2).gz" is tried, then
// "a.tar (3).gz". The path is looked up, not reserved; the rename and copy in settle() do not
// overwrite a file that appears in between.
QString freePath(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    QString path = dir.filePath(name);
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
    return path;
}

} // namespace AiWeb

namespace {

QString deviceText(WebSurface::Device device)
{
    switch (device) {
    case WebSurface::Device::Camera: return S::webDeviceCamera();
    case WebSurface::Device::Microphone: return S::webDeviceMicrophone();
    // Here this stands for camera and microphone together: permission() turns Other away before
    // anything is asked.
    default: return S::webDeviceBoth();
    }
}

QToolButton *barButton(char32_t glyph, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(Icons::faIcon(glyph, 16, Theme::Primary));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(34, 34);
    return button;
}

// The debug item of the view's menu: a developer's aid, shown as is in every language.
const QString SpecialTitle = QStringLiteral("Special");
constexpr int SpecialItem = 1;

} // namespace

AiWebPage::AiWebPage(const AiWeb::Service &service, QWidget *parent)
    : QWidget(parent)
    , m_service(service)
    , m_start(AiWeb::startAddress(service, Deployment::current().aiWebHost))
{
    setObjectName(service.pageClass);
    // Set before the view is built, since a site may ask as soon as it loads. The parameters are
    // taken by value because the coroutine goes on after its caller has returned.
    askPermission = [](QWidget *context, QUrl origin, WebSurface::Device device) -> QCoro::Task<bool> {
        const QString host = origin.host();
        co_return co_await ConfirmDialog::ask(
            context, [host] { return host; }, [host, device] { return S::webDeviceAsk(host, deviceText(device)); },
            &S::webAllow);
    };
    askFolder = AiWidgets::chooseFolder;

    auto *column = BoxLayout::column(this, {}, 0);
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("aiWebBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(bar, Theme::Look::AiWebBar);
    auto *row = BoxLayout::row(bar, {16, 6, 10, 6}, 2);
    auto *title = new QLabel(m_service.title, bar);
    title->setObjectName(QStringLiteral("aiWebTitle"));
    AiWidgets::makeHeading(title);
    row->addWidget(title, 1);
    m_home = barButton(Icons::Fa::House, QStringLiteral("webHome"), bar);
    m_back = barButton(Icons::Fa::ArrowLeft, QStringLiteral("webBack"), bar);
    m_forward = barButton(Icons::Fa::ArrowRight, QStringLiteral("webForward"), bar);
    m_refresh = barButton(Icons::Fa::RotateRight, QStringLiteral("webRefresh"), bar);
    for (QToolButton *button : {m_home, m_back, m_forward, m_refresh})
        row->addWidget(button);
    column->addWidget(bar);

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("webProgress"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(3);
    column->addWidget(m_bar);

    // The buttons test for a view because there may be none: it could not be created, or hideEvent
    // gave it back. Home goes to the service's start, not to the address kept for coming back.
    connect(m_home, &QToolButton::clicked, this, [this] {
        if (m_surface)
            m_surface->load(m_start);
    });
    connect(m_back, &QToolButton::clicked, this, [this] {
        if (m_surface)
            m_surface->back();
    });
    connect(m_forward, &QToolButton::clicked, this, [this] {
        if (m_surface)
            m_surface->forward();
    });
    connect(m_refresh, &QToolButton::clicked, this, [this] {
        if (m_surface)
            m_surface->reload();
    });
    // Last, because the view is added to the column under the title bar and the progress line,
    // which must be in it by then. Without a view a label takes its place and the buttons do
    // nothing.
    if (!buildSurface(m_start)) {
        auto *none = new QLabel(this);
        Tr::text(none, &S::webUnavailable);
        none->setObjectName(QStringLiteral("webUnavailable"));
        none->setAlignment(Qt::AlignCenter);
        Theme::setLook(none, Theme::Look::MutedText);
        column->addWidget(none, 1);
    }
}

// Used by the constructor and again by showEvent after a release. False means that no view could
// be created; nothing was added to the layout then.
bool AiWebPage::buildSurface(const QUrl &address)
{
    WebSurface::Options options = WebSurfaces::sharedOptions();
    options.autoplay = true;
    m_surface = WebSurfaces::create(options, this);
    if (!m_surface)
        return false;
    // The cast reaches the addWidget that takes a stretch, which QLayout lacks. It holds as long
    // as the page's layout is the column made in the constructor.
    static_cast<QVBoxLayout *>(layout())->addWidget(m_surface->widget(), 1);
    WebSurface::Hooks hooks;
    hooks.progress = [this](int percent) { showProgress(percent); };
    hooks.navigation = [](const QUrl &url, bool mainFrame) {
        const bool allowed = AiWeb::allowsNavigation(url, mainFrame);
        if (!allowed)
            logger().info(QStringLiteral("AI web page: refused to open a %1 address").arg(url.scheme()));
        return allowed;
    };
    hooks.permission = [this](const QUrl &origin, WebSurface::Device device, std::function<void(bool)> answer) {
        permission(origin, device, std::move(answer));
    };
    hooks.download = [this](const QString &suggested, const QUrl &url) { return downloadStarts(suggested, url); };
    hooks.downloadEnded = [this](const QString &path, bool complete) { downloadEnds(path, complete); };
    hooks.console = [](const QString &message) { logger().info(QStringLiteral("AI web page: %1").arg(message)); };
    hooks.menu = [this](QMenu *menu, const QString &linkOrMedia) {
        logger().info(QStringLiteral("onCreateContextMenu"));
        logger().info(linkOrMedia);
        this->menu(menu, linkOrMedia);
    };
    // The hooks go in before the load, so that the first address already passes the navigation
    // rule and its progress is shown.
    m_surface->setHooks(std::move(hooks));
    m_surface->load(address);
    return true;
}

void AiWebPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // m_released is set by hideEvent alone, so a page that never had a view does not try to create
    // one each time it is shown.
    if (m_released && !m_surface) {
        m_released = false;
        buildSurface(m_resume);
    }
}

// Leaving the page gives its view (and the site's renderer) back; it comes back at the address it
// showed. A view with a download under way or a question open for its site is kept: both reach it.
void AiWebPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, as when the window is minimised; the page
    // was not left, so its view stays.
    if (event->spontaneous() || !m_surface || !m_waiting.isEmpty())
        return;
    // A download that has ended no longer needs the view, even while its folder is still being
    // asked for: its file is complete or given up, and settle() works without the view.
    for (const Download &download : std::as_const(m_downloads))
        if (!download.ended)
            return;
    // Read before the view is deleted. A view that has no address yet comes back at the service's
    // start.
    m_resume = m_surface->url().isEmpty() ? m_start : m_surface->url();
    // The hooks go first, so that nothing the view does while being deleted calls into the page.
    // The pointer is cleared after it because the buttons, showEvent and the destructor test it
    // for null.
    m_surface->setHooks({});
    delete m_surface->widget();
    m_surface = nullptr;
    m_released = true;
}

AiWebPage::~AiWebPage()
{
    // The view outlives this part of the page a little; it reaches nothing of it from now on.
    if (m_surface)
        m_surface->setHooks({});
    // A download that ended while its folder was still being asked for has no owner left.
    for (const Download &download : std::as_const(m_downloads))
        if (download.ended)
            QFile::remove(download.partial);
}

void AiWebPage::showProgress(int percent)
{
    // 45 gives 0.45 and a visible line; 100 or more gives exactly 1.0 and hides it. A percentage
    // out of range is brought to the nearest end.
    m_progress = std::clamp(percent, 0, 100) / 100.0;
    m_bar->setValue(std::clamp(percent, 0, 100));
    m_bar->setVisible(m_progress < 1.0);
}

// Answers at once when the device or origin is not one to ask about, or when the operator has
// already decided; otherwise the answer waits in m_waiting until ask() has the decision.
void AiWebPage::permission(const QUrl &origin, WebSurface::Device device, std::function<void(bool)> answer)
{
    if (!AiWeb::asksOperator(device) || !AiWeb::servesOrigin(m_start, origin)) {
        logger().info(QStringLiteral("AI web page: denied a device to %1").arg(origin.host()));
        answer(false);
        return;
    }
    // Origin and device together, so a yes to the microphone does not open the camera.
    const QString key = origin.toString() + QLatin1Char('|') + QString::number(int(device));
    // A no is remembered like a yes, for as long as the page lives, also across a release of its
    // view.
    if (const auto known = m_answers.constFind(key); known != m_answers.constEnd()) {
        answer(*known);
        return;
    }
    // Must be read before the next line, whose operator[] creates the entry. The first request
    // opens the question; later ones for the same key join its list, so the operator is asked
    // once.
    const bool asking = m_waiting.contains(key);
    m_waiting[key].append(std::move(answer));
    if (!asking)
        ask(origin, device, key);
}

// The parameters are copies because the caller's references may be gone by the time the operator
// answers.
QCoro::Task<> AiWebPage::ask(QUrl origin, WebSurface::Device device, QString key)
{
    std::weak_ptr<int> alive = m_alive;
    const bool allowed = co_await askPermission(this, origin, device);
    // When the page was deleted during the question, its members are gone too and must not be
    // touched.
    if (alive.expired())
        co_return;
    m_answers.insert(key, allowed);
    // The answer is stored and the list taken out before the callbacks run: a callback that leads
    // to a new request then finds the answer and does not change the list being walked.
    const QList<std::function<void(bool)>> waiting = m_waiting.take(key);
    for (const auto &answer : waiting)
        answer(allowed);
}

// Returns the path the view writes to. The file grows in the cache while the operator is still
// choosing a folder, so the download need not wait for the dialog.
QString AiWebPage::downloadStarts(const QString &suggested, const QUrl &url)
{
    const QString partials = Tools::ensureFolder(QDir(Tools::cachePath()).filePath(QStringLiteral("ai_web/downloads")));
    Download download;
    download.name = AiWeb::downloadName(suggested, url);
    // The page's address in memory keeps pages that live at the same time apart, the counter the
    // downloads of one page. An earlier run of the program may have left a file of the same name,
    // hence the removal.
    download.partial = QDir(partials).filePath(QStringLiteral("%1-%2.part").arg(quintptr(this)).arg(++m_downloadCount));
    QFile::remove(download.partial);
    // The entry must be in place before chooseFolder starts: the coroutine runs at once up to its
    // first wait and looks the entry up when the folder is known.
    m_downloads.insert(download.partial, download);
    chooseFolder(download.partial);
    return download.partial;
}

QCoro::Task<> AiWebPage::chooseFolder(QString partial)
{
    std::weak_ptr<int> alive = m_alive;
    const std::optional<QString> folder = co_await askFolder(this);
    if (alive.expired() || !m_downloads.contains(partial))
        co_return;
    // This reference is not to be used after settle(), which may remove the entry.
    Download &download = m_downloads[partial];
    download.folder = folder;
    // A cancelled dialog gives no folder, which looks just like a folder not yet chosen; this flag
    // tells the two apart.
    download.asked = true;
    settle(partial);
}

// The end of the download and the choice of the folder come in either order. Each notes its part
// and calls settle(), and the later one brings the file to its place.
void AiWebPage::downloadEnds(const QString &partial, bool complete)
{
    if (!m_downloads.contains(partial))
        return;
    Download &download = m_downloads[partial];
    download.ended = true;
    download.complete = complete;
    settle(partial);
}

void AiWebPage::settle(const QString &partial)
{
    // A copy, since the entry is removed below while its name and folder are still needed.
    const Download download = m_downloads.value(partial);
    if (!download.asked || !download.ended)
        return;
    m_downloads.remove(partial);
    // No folder means the operator cancelled: the file is dropped without a message, even if it
    // arrived whole.
    if (!download.folder || download.folder->isEmpty()) {
        QFile::remove(partial);
        return;
    }
    const QString target = AiWeb::freePath(*download.folder, download.name);
    // A name with folder parts in it could lead out of the chosen folder. Such a target is not
    // written and ends in the failure message below.
    const bool inside = QFileInfo(target).absoluteDir() == QDir(*download.folder);
    if (download.complete && inside && QFile::rename(partial, target)) {
        Tools::showOkToast(S::webSaved(QFileInfo(target).fileName()), {this});
        return;
    }
    // The second way when renaming failed. A copy leaves its source in place, so the partial file
    // is removed separately.
    if (download.complete && inside && QFile::copy(partial, target)) {
        QFile::remove(partial);
        Tools::showOkToast(S::webSaved(QFileInfo(target).fileName()), {this});
        return;
    }
    // Reached when the download broke off, the target lay outside the folder, or both ways of
    // moving failed. The message gives the download's own name, while the success message gives
    // the final one, such as "a (2).pdf".
    QFile::remove(partial);
    Tools::showFailToast(S::webNotSaved(download.name), {this});
}

void AiWebPage::menu(QMenu *menu, const QString &)
{
    logger().info(m_surface->selectedText());
    // The view may have put its own entries in already; the line sets them apart and is left out
    // when the menu is empty.
    if (!menu->isEmpty())
        menu->addSeparator();
    QAction *special = menu->addAction(SpecialTitle);
    special->setData(SpecialItem);
    connect(special, &QAction::triggered, this, [this] {
        logger().info(QStringLiteral("onContextMenuActionItemClicked: %1 %2").arg(SpecialItem).arg(SpecialTitle));
        logger().info(QStringLiteral("Menu item Special clicked!"));
        logger().info(m_surface->selectedText());
        m_surface->clearFocus();
    });
    // Having the page as context ends the connection when the page is deleted before the menu.
    connect(menu, &QMenu::aboutToHide, this, [] { logger().info(QStringLiteral("onHideContextMenu")); });
}
