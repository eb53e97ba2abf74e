// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "store_pages.h"

#include "api/browser_api.h"
#include "api/task_api.h"
#include "fb_host_page.h"
#include "generated/l10n.h"
#include "kit/pick/device_statue_select.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/bold_label.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/device_state_chip.h"
#include "kit/widgets/simple_search.h"
#include "model/platform_code.h"
#include "model/topic.h"
#include "page/routes/navigation.h"
#include "page/routes/screen_registry.h"
#include "page/task/device_queue_page.h"
#include "product_create_page.h"
#include "product_list_page.h"
#include "product_publish_page.h"
#include "store_pages_state.h"
#include "util/config/deployment.h"
#include "util/net/web_links.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/text/tools_text.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *iconButton(char32_t glyph, Tr::Make tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(Icons::faIcon(glyph, 14, Theme::Icon));
    Tr::toolTip(button, std::move(tip));
    button->setAutoRaise(true);
    return button;
}

// A button of a panel's head: its glyph, its tip and what a click does.
struct HeadButton
{
    char32_t glyph;
    Tr::Make tip;
    std::function<void()> clicked;
};

// A panel of the product manager: its column, headed by the bold title and the buttons.
QVBoxLayout *panelColumn(QWidget *panel, Tr::Make title, const QList<HeadButton> &buttons)
{
    auto *column = new QVBoxLayout(panel);
    auto *head = new QHBoxLayout;
    head->addWidget(boldLabel(std::move(title), Theme::Px::CardTitle, panel));
    head->addStretch();
    for (const HeadButton &b : buttons) {
        QToolButton *button = iconButton(b.glyph, b.tip, panel);
        QObject::connect(button, &QToolButton::clicked, panel, b.clicked);
        head->addWidget(button);
    }
    column->addLayout(head);
    return column;
}

// A band that reports clicks and double clicks.
class Band : public QLabel
{
public:
    explicit Band(QWidget *parent)
        : QLabel(parent)
    {
        m_pending.setSingleShot(true);
        QObject::connect(&m_pending, &QTimer::timeout, this, [this] {
            if (clicked)
                clicked();
        });
    }
    std::function<void()> clicked;
    std::function<void()> doubleClicked;

protected:
    // A click counts once no double click can follow; the release that ends a double click is no
    // click of its own.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        if (m_double) {
            m_double = false;
            return;
        }
        m_pending.start(QApplication::doubleClickInterval());
    }
    void mouseDoubleClickEvent(QMouseEvent *) override
    {
        m_pending.stop();
        m_double = true;
        if (doubleClicked)
            doubleClicked();
    }

private:
    QTimer m_pending;
    bool m_double = false;
};

std::function<void(const QString &)> &locationOpener()
{
    static std::function<void(const QString &)> open;
    return open;
}

QList<CompanyQueueTaskModel> storedPublications(qint64 device)
{
    QList<CompanyQueueTaskModel> out;
    for (const QVariant &v : Settings::Key<QVariantList>(Topic::fbAccountProductsPublicsh(device), QVariantList()).get())
        if (v.canConvert<CompanyQueueTaskModel>())
            out << v.value<CompanyQueueTaskModel>();
    return out;
}

} // namespace

QList<BrowserModel> marketAccounts(const QString &search, const QString &onlineFilter)
{
    std::optional<bool> online;
    if (onlineFilter != QLatin1String("All"))
        online = onlineFilter == QLatin1String("Online");
    const QString q = search.toLower();
    QList<BrowserModel> out;
    for (qint64 id : Settings::browserIds.get()) {
        const std::optional<BrowserModel> b = Boxes::browsers().find(id);
        if (!b || b->target != PlatformCode::Facebook || !b->market)
            continue;
        if (!q.isEmpty() && !b->nick.toLower().contains(q) && !b->name.toLower().contains(q)
            && !b->uuid.toLower().contains(q))
            continue;
        if (online && b->isOnline != *online)
            continue;
        out << *b;
    }
    return out;
}

StoreBoxPage::StoreBoxPage(QWidget *content, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StoreBoxPage"));
    auto *row = BoxLayout::row(this, {}, 0);
    auto *menu = new QWidget(this);
    menu->setFixedWidth(280);
    auto *column = BoxLayout::column(menu, {});
    auto *head = new QHBoxLayout;
    head->setContentsMargins(8, 8, 8, 8);
    QToolButton *back = iconButton(Icons::Fa::ArrowLeft, &S::back, menu);
    connect(back, &QToolButton::clicked, this, [] { Navigation::go(QStringLiteral("/betch/facebook")); });
    QToolButton *help = iconButton(Icons::Fa::Book, &S::store, menu);
    connect(help, &QToolButton::clicked, this, [] {
        Tools::launchWebURL(Deployment::current().webHost + QStringLiteral("/blog/zh/facebook/fb_store_info.html"));
    });
    head->addWidget(back);
    head->addWidget(boldLabel(&S::store, Theme::Px::MenuTitle, menu));
    head->addStretch();
    head->addWidget(help);
    column->addLayout(head);

    m_entries = new QListWidget(menu);
    m_entries->setObjectName(QStringLiteral("storeEntries"));
    m_entries->setFrameShape(QFrame::NoFrame);
    m_entries->setFixedHeight(2 * 40 + 4);
    // The highlighted entry on the theme's tinted ground, as in the other side menus.
    QPalette tint = m_entries->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        tint.setColor(group, QPalette::Highlight, Theme::Row);
        tint.setColor(group, QPalette::HighlightedText, Theme::Ink);
    }
    m_entries->setPalette(tint);
    auto *create = new QListWidgetItem(Icons::faIcon(Icons::Fa::Plus, 16, Theme::Primary), S::productAdd(), m_entries);
    create->setData(Qt::UserRole, QStringLiteral("fb_create"));
    auto *list = new QListWidgetItem(Icons::faIcon(Icons::Fa::List, 16, Theme::Primary), S::productList(), m_entries);
    Tr::bind(m_entries, "entries", [this] {
        m_entries->item(0)->setText(S::productAdd());
        m_entries->item(1)->setText(S::productList());
    });
    list->setData(Qt::UserRole, QStringLiteral("fb_product_list"));
    create->setSizeHint(QSize(0, 40));
    list->setSizeHint(QSize(0, 40));
    connect(m_entries, &QListWidget::itemClicked, this, [](QListWidgetItem *item) {
        Navigation::go(QStringLiteral("/store/") + item->data(Qt::UserRole).toString());
    });
    column->addWidget(m_entries);

    m_accounts = new FbHostPage([this](qint64 id) { openAccount(id); }, FbHost::saveSel.get(), {}, menu);
    column->addWidget(m_accounts, 1);

    // The search bar: the count of accounts shown, the search, and the online filter chip in it.
    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(8, 4, 8, 8);
    m_count = boldLabel(QStringLiteral("0"), Theme::Px::Body, menu);
    m_count->setObjectName(QStringLiteral("accountCount"));
    m_filterChip = new QToolButton;
    m_filterChip->setObjectName(QStringLiteral("deviceFilter"));
    m_filterChip->setCursor(Qt::PointingHandCursor);
    m_search = new SimpleSearch({.hint = S::searchContactFilter(),
                                 .onSubmit =
                                     [this](const QString &text) {
                                         if (text != FbHost::search.get())
                                             FbHost::search.set(text);
                                         m_search->clearFocus();
                                     },
                                 .onTapOutside = [this] { m_search->clearFocus(); },
                                 .suffix = m_filterChip},
                                menu);
    m_search->setText(FbHost::search.get());
    Tr::toolTip(m_search, &S::searchContactFilter);
    Tr::placeholder(m_search, &S::searchContactFilter);
    m_search->setFixedHeight(42);
    connect(m_search, &QLineEdit::textChanged, this, [](const QString &text) {
        if (text != FbHost::search.get())
            FbHost::search.set(text);
    });
    connect(m_filterChip, &QToolButton::clicked, this, [this] {
        m_search->clearFocus();
        DeviceStatue::selectDeviceStatue(this);
    });
    searchRow->addWidget(m_count);
    searchRow->addWidget(m_search, 1);
    column->addLayout(searchRow);
    row->addWidget(menu);
    auto *edge = new QFrame(this);
    edge->setFrameShape(QFrame::VLine);
    row->addWidget(edge);
    if (content)
        row->addWidget(content, 1);

    FbHost::search.listen(this, [this] { redraw(); });
    DeviceStatue::filter.listen(this, [this] { redraw(); });
    FbHost::saveSel.listen(this, [this] { redraw(); });
    Settings::browserIds.listen(this, [this] { redraw(); });
    Settings::storeTabSel.listen(this, [this] { redraw(); });
    redraw();
}

QLineEdit *StoreBoxPage::search() const
{
    return m_search;
}

void StoreBoxPage::redraw()
{
    const QString tab = Settings::storeTabSel.get();
    for (int i = 0; i < m_entries->count(); ++i)
        m_entries->item(i)->setSelected(m_entries->item(i)->data(Qt::UserRole).toString() == tab);
    const QString filter = DeviceStatue::filter.get();
    const QList<BrowserModel> accounts = marketAccounts(m_search->text(), filter);
    m_count->setText(QString::number(accounts.size()));
    QList<qint64> ids;
    for (const BrowserModel &b : accounts)
        ids << b.id;
    m_accounts->setAccounts(ids, FbHost::saveSel.get());
    const DeviceStateChip::Face face = DeviceStateChip::of(filter.isEmpty() ? QStringLiteral("All") : filter);
    m_filterChip->setText(face.text);
    Theme::setLook(m_filterChip, Theme::Look::FilterChip, face.colour);
}

void StoreBoxPage::openAccount(qint64 id)
{
    const QPointer<StoreBoxPage> self = this;
    Settings::storeTabSel.set(QString());
    FbHost::saveSel.set(id);
    if (self)
        Navigation::go(QStringLiteral("/store/product_manager/%1").arg(id));
}

MarketLocationPanel::MarketLocationPanel(qint64 deviceId, QWidget *parent)
    : QWidget(parent)
    , m_device(deviceId)
{
    setObjectName(QStringLiteral("BrowserMarketLocationPage"));
    const QString form = QStringLiteral("/store/product_manager/%1/location").arg(deviceId);
    QVBoxLayout *column =
        panelColumn(this, &S::productLocation, {{Icons::Fa::Gear, &S::setting, [form] { Navigation::go(form); }}});
    auto *band = new Band(this);
    band->setTextFormat(Qt::PlainText); // the location as the operator typed it
    band->setFixedHeight(70);
    band->setCursor(Qt::PointingHandCursor);
    band->setAlignment(Qt::AlignCenter);
    band->setAutoFillBackground(true);
    QPalette light = band->palette();
    light.setColor(QPalette::Window, Theme::Row);
    band->setPalette(light);
    setBoldType(band, Theme::Px::BandValue);
    band->clicked = [form] { MarketLocationPanel::openForm(form); };
    band->doubleClicked = [this] {
        const std::optional<BrowserModel> b = Boxes::browsers().find(m_device);
        QApplication::clipboard()->setText(b ? b->location : QString());
        Tools::showOkToast(S::copySuccess(), {.context = this});
    };
    m_location = band;
    column->addWidget(band);
    Boxes::browsers().listen({deviceId}, this, [this] { redraw(); });
    redraw();
}

void MarketLocationPanel::setFormOpener(std::function<void(const QString &)> open)
{
    locationOpener() = std::move(open);
}

void MarketLocationPanel::openForm(const QString &location)
{
    if (locationOpener())
        locationOpener()(location);
    else
        Navigation::go(location);
}

QString MarketLocationPanel::shown() const
{
    return m_location->text();
}

void MarketLocationPanel::redraw()
{
    const std::optional<BrowserModel> b = Boxes::browsers().find(m_device);
    if (b && !b->location.isEmpty()) // the account's own location, in no language
        Tr::text(m_location, [location = b->location] { return location; });
    else
        Tr::text(m_location, &S::productNoLocation);
}

WaitingPublishPanel::WaitingPublishPanel(qint64 deviceId, QWidget *parent)
    : QWidget(parent)
    , m_device(deviceId)
{
    setObjectName(QStringLiteral("BrowserWattingMarketPublishPage"));
    const QString list = QStringLiteral("/store/product_manager/%1/watting").arg(deviceId);
    QVBoxLayout *column = panelColumn(this, &S::productWattingUpload,
                                      {{Icons::Fa::ArrowsRotate, &S::settingFresh, [this] { load(3); }},
                                       {Icons::Fa::ArrowRight, &S::deviceTask, [list] { Navigation::go(list); }}});
    m_count = boldLabel(QStringLiteral("0"), Theme::Px::BandFigure, this);
    m_count->setFixedHeight(70);
    m_count->setAlignment(Qt::AlignCenter);
    column->addWidget(m_count);
    Settings::Key<QVariantList>(Topic::fbAccountProductsPublicsh(deviceId), QVariantList()).listen(this, [this] { redraw(); });
    redraw();
    load(600);
    m_timer = new QTimer(this);
    m_timer->setInterval(std::chrono::seconds(300));
    connect(m_timer, &QTimer::timeout, this, [this] { load(100); });
    m_timer->start();
}

int WaitingPublishPanel::pending() const
{
    int count = 0;
    for (const CompanyQueueTaskModel &t : storedPublications(m_device))
        if (t.status < 2)
            ++count;
    return count;
}

QCoro::Task<> WaitingPublishPanel::load(int cacheAge)
{
    const std::weak_ptr<int> alive = m_alive;
    const qint64 device = m_device;
    const bool read = co_await StorePagesState::readPublications(device, cacheAge);
    if (!alive.expired() && read)
        redraw();
}

void WaitingPublishPanel::redraw()
{
    m_count->setText(QString::number(pending()));
}

ProductManagerPage::ProductManagerPage(qint64 deviceId, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FbProductManager"));
    const std::optional<BrowserModel> b = Boxes::browsers().find(deviceId);
    auto *column = new QVBoxLayout(this);
    QLabel *title = b ? boldLabel(b->nick, Theme::Px::PageTitle, this)
                      : boldLabel(&S::productManager, Theme::Px::PageTitle, this);
    title->setObjectName(QStringLiteral("managerTitle"));
    title->setTextFormat(Qt::PlainText); // the account's nick, as written
    column->addWidget(title);
    auto *panels = new QFrame(this);
    panels->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(panels);
    row->setSpacing(8);
    row->addWidget(new MarketLocationPanel(deviceId, panels), 1);
    row->addWidget(new WaitingPublishPanel(deviceId, panels), 1);
    column->addWidget(panels);
    column->addWidget(new ProductPublishPage(ProductPublishPage::singleAccount(deviceId), this), 1);
}

LocationChangePage::LocationChangePage(qint64 deviceId, QWidget *parent)
    : QWidget(parent)
    , m_device(deviceId)
{
    setObjectName(QStringLiteral("FbLocationChange"));
    auto *column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto *bar = new QHBoxLayout;
    bar->addWidget(boldLabel(&S::productLocation, Theme::Px::PageTitle, this));
    bar->addStretch();
    auto *save = new QPushButton(Icons::faIcon(Icons::Fa::Check, 14, Theme::Primary), QString(), this);
    Tr::text(save, &S::submit);
    connect(save, &QPushButton::clicked, this, [this] { submit(); });
    bar->addWidget(save);
    column->addLayout(bar);
    const std::optional<BrowserModel> b = Boxes::browsers().find(deviceId);
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("positionLabel"));
    Tr::text(label, &S::position);
    label->setFixedWidth(380);
    column->addWidget(label);
    m_field = new QLineEdit(b ? b->location : QString(), this);
    m_field->setObjectName(QStringLiteral("position"));
    SimpleSearch::keepOneLine(m_field); // a pasted location of several lines comes in as one line
    m_field->addAction(Icons::faIcon(Icons::Fa::Font, 14, Theme::Icon), QLineEdit::LeadingPosition);
    m_field->setFixedWidth(380);
    column->addWidget(m_field);
    // The explanation in a card of the field's width.
    auto *card = new QFrame(this);
    card->setFrameShape(QFrame::StyledPanel);
    card->setFixedWidth(380);
    auto *cardColumn = new QVBoxLayout(card);
    auto *desc = new QLabel(card);
    desc->setObjectName(QStringLiteral("positionHelp"));
    Tr::text(desc, &S::productLocationDesc);
    desc->setWordWrap(true);
    cardColumn->addWidget(desc);
    column->addSpacing(10);
    column->addWidget(card);
    column->addStretch();
}

QCoro::Task<> LocationChangePage::submit()
{
    const QString location = m_field->text().trimmed();
    if (location.isEmpty()) {
        Tools::showWarnToast(S::pifm(), {.context = this});
        co_return;
    }
    const qint64 device = m_device;
    const auto save = [device, location] { return StorePagesState::saveLocation(device, location); };
    co_await CallToast::run(this, save);
}

void registerStoreScreens(ScreenRegistry &registry)
{
    const QString device = QStringLiteral("deviceId");
    registry.addFrame(QStringLiteral("StoreBoxPage"), [](QWidget *content, const RouteState &, QWidget *parent) {
        return new StoreBoxPage(content, parent);
    });
    registry.add(QStringLiteral("FbProductCreate"),
                 [](const RouteState &, QWidget *parent) { return new ProductCreatePage(parent); });
    registry.add(QStringLiteral("FbProductList"),
                 [](const RouteState &, QWidget *parent) { return new ProductListPage(parent); });
    registry.add(QStringLiteral("FbProductManager"), [device](const RouteState &s) {
        return new ProductManagerPage(s.arguments.value(device).toLongLong());
    });
    registry.add(QStringLiteral("FbPublishWatting"), [device](const RouteState &s) {
        return new DeviceQueuePage(DeviceQueueKind::publishWaiting(), s.arguments.value(device).toLongLong());
    });
    registry.add(QStringLiteral("FbLocationChange"), [device](const RouteState &s) {
        return new LocationChangePage(s.arguments.value(device).toLongLong());
    });
}
