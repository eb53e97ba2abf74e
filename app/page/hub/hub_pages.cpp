// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "hub_pages.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/empty_state.h"
#include "kit/widgets/platform_widgets.h"
#include "kit/widgets/side_menu_shell.h"
#include "kit/widgets/tile_button.h"
#include "page/routes/navigation.h"
#include "page/routes/page_route.h"
#include "page/routes/screen_registry.h"
#include "util/store/settings.h"
#include "ws_tools.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace PlatformWidgets;

namespace {

// The heading card: "Device Statistics", then the browser line with the count at its right end.
QWidget *heading(QLabel *&count, QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("deviceHeading"));
    Theme::setLook(card, Theme::Look::HubHeading);
    auto *column = BoxLayout::column(card, {16, 10, 16, 10});
    // Sizes by style sheet: the application's sheet sets the labels' font.
    auto *caption = new QLabel(card);
    Tr::text(caption, &S::deviceCount);
    Theme::setLook(caption, Theme::Look::HubCaption);
    column->addWidget(caption, 0, Qt::AlignRight);
    auto *line = new QHBoxLayout;
    auto *logo = new QLabel(card);
    logo->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(20, Icons::FaStyle::Brands), Icons::Brand::Chrome, 22,
                                       Theme::Primary, logo->devicePixelRatioF()));
    line->addWidget(logo);
    auto *browsers = new QLabel(card);
    Tr::text(browsers, &S::fingerprintBrowser);
    line->addWidget(browsers);
    line->addStretch(1);
    count = new QLabel(QStringLiteral("0"), card);
    count->setObjectName(QStringLiteral("deviceCount"));
    Theme::setLook(count, Theme::Look::HubCount);
    line->addWidget(count);
    column->addLayout(line);
    return card;
}

} // namespace

HubCardPage::HubCardPage(const HubCards::Menu &menu, QWidget *parent)
    : QWidget(parent)
    , m_menu(menu)
{
    setObjectName(QString::fromLatin1(menu.screen));
    auto *column = BoxLayout::column(this, {12, 8, 12, 8});
    column->addWidget(heading(m_countLabel, this));

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *list = new QWidget(scroll);
    auto *grid = new QGridLayout(list);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setSpacing(8);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    for (int i = 0; i < menu.cards->size(); ++i) {
        const PlatformTile &card = menu.cards->at(i);
        auto *button = new TileButton(card, list, [&card] { return HubCards::cardTitle(card); });
        button->setObjectName(QStringLiteral("card%1").arg(i + 1));
        connect(button, &QAbstractButton::clicked, this, [this, i] { runCard(i); });
        grid->addWidget(button, i / 2, i % 2);
        m_cards << button;
    }
    grid->setRowStretch(int((menu.cards->size() + 1) / 2), 1);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);

    // Counted once: devices synchronised later show in a page made anew.
    QTimer::singleShot(300, this, [this] {
        m_count = HubCards::countDevice(m_menu.codes);
        m_countLabel->setText(QString::number(m_count));
        Q_EMIT counted();
    });
}

QCoro::Task<> HubCardPage::runCard(int index)
{
    const TileTap tap = m_menu.cards->at(index).tap;
    switch (tap.kind) {
    case TileTap::Go:
        Navigation::go(QString::fromLatin1(tap.target));
        break;
    case TileTap::Push:
        Navigation::push(QString::fromLatin1(tap.target));
        break;
    case TileTap::NoFunction:
        Tools::showInfoToast(S::funMain(), {.context = this});
        break;
    case TileTap::Open: {
        RouteState state;
        state.location = QString::fromLatin1(tap.target);
        state.arguments.insert(QStringLiteral("cmd"), QString::fromLatin1(tap.command));
        QWidget *screen = ScreenRegistry::instance().build(QString::fromLatin1(tap.target), state);
        co_await Tools::defaultPageRoute(this, screen);
        break;
    }
    case TileTap::Article:
        break;
    }
}

HubPage::HubPage(const HubCards::Hub &hub, QWidget *parent)
    : QWidget(parent)
    , m_hub(hub)
{
    setObjectName(QString::fromLatin1(hub.screen));
    m_column = BoxLayout::column(this, {}, 0);
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("headerBar"));
    auto *row = BoxLayout::row(bar, {16, 10, 16, 6});
    auto *title = new QLabel(QString::fromLatin1(hub.title), bar);
    title->setObjectName(QStringLiteral("PageTitle"));
    row->addWidget(title);
    row->addStretch(1);
    m_tabs = new QTabBar(bar);
    m_tabs->setObjectName(QStringLiteral("segments"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    Tr::tab(m_tabs, m_tabs->addTab(QString()), &S::robots);
    Tr::tab(m_tabs, m_tabs->addTab(QString()), &S::fetch);
    Tr::tab(m_tabs, m_tabs->addTab(QString()), &S::filter);
    row->addWidget(m_tabs);
    row->addStretch(1);
    if (const HubCards::Hub::Action &action = hub.action; action.name) {
        m_action = textButton(action.glyph, action.text(), bar);
        Tr::text(m_action, action.text);
        m_action->setObjectName(QString::fromLatin1(action.name));
        const QString location = QString::fromLatin1(action.location);
        connect(m_action, &QAbstractButton::clicked, this, [location] { Navigation::go(location); });
        row->addWidget(m_action);
    }
    m_column->addWidget(bar);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) { choose(Segment(index)); });
    rebuild();
}

void HubPage::choose(Segment segment)
{
    if (segment == m_segment && m_body)
        return;
    m_segment = segment;
    if (m_tabs->currentIndex() != int(segment))
        m_tabs->setCurrentIndex(int(segment)); // comes back here, finds the segment chosen
    rebuild();
}

HubCardPage *HubPage::cardPage() const
{
    return qobject_cast<HubCardPage *>(m_body);
}

void HubPage::rebuild()
{
    delete m_body;
    const char *screen = m_segment == Batch ? m_hub.batch : m_segment == Fetch ? m_hub.fetch : m_hub.filter;
    const HubCards::Menu *menu = screen ? HubCards::menu(QString::fromLatin1(screen)) : nullptr;
    if (menu)
        m_body = new HubCardPage(*menu, this);
    else
        m_body = new EmptyState(this);
    m_column->addWidget(m_body, 1);
}

namespace {

SideMenuShell::Spec rail()
{
    const char32_t glyphs[HubCards::RailRows] = {
        Icons::Brand::Facebook,  Icons::Brand::Instagram, Icons::Fa::Music,       Icons::Brand::YouTube,
        Icons::Brand::Reddit,    Icons::Brand::Twitter,   Icons::Brand::WhatsApp, Icons::Brand::LinkedIn,
        Icons::Brand::Pinterest, Icons::Fa::At,           Icons::Brand::Vk,       Icons::Brand::Chrome};
    const bool brand[HubCards::RailRows] = {true, true, false, true, true, true, true, true, true, false, true, true};
    const char *titles[HubCards::RailRows] = {"Facebook", "Instagram", "TikTok",   "Youtube", "Reddit", "Twitter",
                                              "WhatsApp", "LinkedIn",  "Pinterest", "Threads", "VK",     "Browser"};
    SideMenuShell::Spec spec{&S::robots, &Settings::betchTabSel, {}};
    spec.chosenGround = Theme::ChosenGrey;
    for (int i = 0; i < HubCards::RailRows; ++i) {
        const QString key = QString::fromLatin1(HubCards::hubs().at(i).platform);
        spec.entries << SideMenuShell::Entry{key, QString::fromLatin1(titles[i]), nullptr, nullptr, glyphs[i],
                                             QStringLiteral("/betch/") + key, brand[i]};
    }
    spec.go = [](const QString &route) { Navigation::go(route); };
    return spec;
}

} // namespace

void registerHubScreens(ScreenRegistry &registry)
{
    registry.addFrame(QStringLiteral("BetchBoxPage"), [](QWidget *content, const RouteState &, QWidget *parent) {
        return new SideMenuShell(rail(), content, parent);
    });
    for (const HubCards::Hub &hub : HubCards::hubs())
        registry.add(QString::fromLatin1(hub.screen), [&hub](const RouteState &) { return new HubPage(hub); });
    registerWsToolScreens(registry);
}
