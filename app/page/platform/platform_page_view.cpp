// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The widgets of the device page, built anew from the device's record at each change; their
// texts follow the language.
#include "browser_ext_views.h"
#include "generated/l10n.h"
#include "header_layout.h"
#include "kit/ask/ask.h"
#include "kit/chat/ws_avatar.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/entry_menu.h"
#include "kit/widgets/one_line_label.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/platform_widgets.h"
#include "kit/widgets/tile_button.h"
#include "kit/widgets/toggle_switch.h"
#include "model/platform_code.h"
#include "page/browser/browser_remote.h"
#include "page/routes/navigation.h"
#include "platform_page.h"
#include "platform_page_state.h"
#include "service/launcher/browser_ext_device.h"
#include "websocket/device_watting.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace PlatformWidgets;

namespace {

const QColor Green = Theme::Online;
const QColor Grey = Theme::Offline;

QString under(qint64 id, const char *segment)
{
    return QStringLiteral("/browser/%1/%2").arg(id).arg(QLatin1String(segment));
}

// A label cut to a width; a name gives it the style sheet's look of that name, which it is cut in.
QLabel *elided(const QString &text, int width, QWidget *parent, const QString &name = {})
{
    auto *label = new QLabel(parent);
    if (!name.isEmpty()) {
        label->setObjectName(name);
        label->ensurePolished();
    }
    label->setTextFormat(Qt::PlainText);
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, width));
    label->setToolTip(PlainTip::of(text));
    return label;
}

QWidget *glyphLabel(char32_t glyph, const QColor &color, Tr::Make tip, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(14), glyph, 16, color, label->devicePixelRatioF()));
    if (tip)
        Tr::toolTip(label, [tip = std::move(tip)] { return PlainTip::of(tip()); });
    return label;
}

} // namespace

QWidget *PlatformPage::buildEmpty()
{
    auto *empty = new QWidget;
    auto *column = new QVBoxLayout(empty);
    column->addStretch();
    auto *leaf = new QLabel(empty);
    leaf->setFixedSize(120, 120);
    leaf->setPixmap(QPixmap(QStringLiteral(":/assets/img/leaf.png")));
    leaf->setScaledContents(true);
    column->addWidget(leaf, 0, Qt::AlignHCenter);
    auto *text = new QLabel(empty);
    Tr::text(text, &S::selectOneItem);
    text->setObjectName(QStringLiteral("EmptyText"));
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addStretch();
    return empty;
}

QWidget *PlatformPage::buildBody(const BrowserModel &device)
{
    auto *body = new QWidget;
    auto *column = BoxLayout::column(body, {12, 8, 12, 8});
    column->addWidget(buildHeaderBar(device));
    column->addWidget(buildCard(device));
    auto *columns = new QHBoxLayout;
    columns->addWidget(buildLiveColumn(device), 1);
    columns->addWidget(buildTiles());
    column->addLayout(columns, 1);
    refreshWaiting();
    refreshProxyText();
    return body;
}

void PlatformPage::addAction(QWidget *bar, char32_t glyph, const QString &key, Tr::Make text, std::function<void()> tap)
{
    QAbstractButton *button = textButton(glyph, QString(), bar);
    Tr::text(button, std::move(text));
    button->setObjectName(key);
    connect(button, &QAbstractButton::clicked, this, [tap = std::move(tap)] { tap(); });
    bar->layout()->addWidget(button);
    m_actions.insert(key, button);
    m_actionOrder << key;
}

QWidget *PlatformPage::buildHeaderBar(const BrowserModel &device)
{
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("headerBar"));
    auto *row = new HeaderLayout(bar);
    if (m_spec.header == PlatformPageSpec::Header::Account)
        row->addWidget(Badge::ofPlatform(device.target, Theme::Primary, 24, bar));
    // The actions move below the title rather than shorten it, so it is cut with an ellipsis only
    // where the header alone is narrower than the name; the narrowest still shows 180 px of it.
    auto *title = new OneLineLabel(device.name, 180, bar);
    title->setObjectName(QStringLiteral("PageTitle"));
    title->setToolTip(PlainTip::of(device.name));
    row->addWidget(title);
    row->endLead();

    const auto profile = m_state->profile();
    if (profile && !profile->headless)
        addAction(bar, Icons::Fa::WindowRestore, QStringLiteral("showWindow"), &S::showWindow, [this] { windowTop(); });
    auto addPageButtons = [&] {
        for (const PlatformPageSpec::Button &b : m_spec.buttons) {
            if (b.shown && !b.shown(device))
                continue;
            const QString key = QString::fromLatin1(b.label);
            const Tr::Make text = b.fixedLabel ? Tr::Make([key] { return key; })
                                               : Tr::Make([key] { return S::text(key); });
            const QString location = under(m_id, b.segment);
            addAction(bar, Icons::Fa::FileLines, key, text, [location] { Navigation::go(location); });
        }
    };
    if (!m_spec.buttonsAfterTask)
        addPageButtons();
    if (m_spec.sync != PlatformPageSpec::Sync::None)
        addAction(bar, Icons::Fa::RightLeft, QStringLiteral("syncAccount"), &S::syncAccount, [this] { syncAccount(); });
    addAction(bar, Icons::Fa::ListCheck, QStringLiteral("task"), &S::task,
              [this] { Navigation::go(under(m_id, "browser_deze_tasks")); });
    if (m_spec.buttonsAfterTask)
        addPageButtons();
    addAction(bar, Icons::Fa::Gear, QStringLiteral("setting"), &S::setting, [this] { openSetting(); });
    addAction(bar, Icons::Fa::ArrowsRotate, QStringLiteral("settingFresh"), &S::settingFresh,
              [this] { refreshDevice(); });

    auto *more = new QToolButton(bar);
    more->setObjectName(QStringLiteral("more"));
    more->setIcon(Icons::faIcon(Icons::Fa::EllipsisVertical, 16, Theme::Icon));
    more->setAutoRaise(true);
    more->setPopupMode(QToolButton::InstantPopup);
    auto *popup = new EntryMenu(more);
    auto entry = [&](const char *value, Tr::Make text) {
        QAction *a = popup->addAction(QString());
        Tr::text(a, std::move(text));
        a->setData(QString::fromLatin1(value));
        connect(a, &QAction::triggered, this, [this, value] { menu(QString::fromLatin1(value)); });
        m_menu << a;
    };
    if (m_spec.facebook)
        entry("homepage", &S::fbpage);
    entry("cleanFinger", &S::resetFinger);
    if (m_spec.facebook)
        entry("relogin", &S::relogin2);
    entry("delete", &S::delete_);
    // Destroys the device: in red, its mark and its text.
    m_menu.last()->setIcon(Icons::faIcon(Icons::Fa::Trash, 16, Theme::Danger));
    EntryMenu::setLook(m_menu.last(), EntryMenu::Look::Danger);
    Ask::buttonMenu(more, popup);
    row->addWidget(more);
    return bar;
}

QWidget *PlatformPage::buildCard(const BrowserModel &device)
{
    auto *card = new QFrame;
    card->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(card);
    const bool account = m_spec.header == PlatformPageSpec::Header::Account;
    if (account) {
        // The account's picture; a person mark while there is none or it is not fetched yet. The
        // page is built anew when the record's avatar changes.
        WsAvatar::Options options;
        options.width = 48;
        auto *avatar =
            new WsAvatar(m_spec.whatsAppAvatar ? BrowserExt::wsAvatarUrl(device) : device.avatar, options, card);
        avatar->setObjectName(QStringLiteral("accountAvatar"));
        row->addWidget(avatar);
    } else
        row->addWidget(Badge::ofPlatform(device.target, Theme::Primary, 48, card));

    auto *info = new QVBoxLayout;
    auto *first = new QHBoxLayout;
    if (account) {
        if (!device.nick.isEmpty()) {
            QLabel *nick = elided(device.nick, 180, card, QStringLiteral("PlatformAccountName"));
            first->addWidget(nick);
        }
    } else {
        QLabel *name = elided(device.name, 180, card, QStringLiteral("PlatformDeviceName"));
        first->addWidget(name);
    }
    first->addWidget(new Chip(QString::number(device.index), Theme::Text, Theme::Line, card));
    if (device.proxyId != 0) {
        if (m_spec.preset && !device.preProxyId.isEmpty()) {
            auto *preset = new Chip(QStringLiteral("PRESET"), Theme::OnDark, Green, card);
            preset->setObjectName(QStringLiteral("preset"));
            m_delay = preset;
        } else {
            auto *delay = new Chip(QStringLiteral("%1 ms").arg(device.proxyDelay), Theme::OnDark, Green, card);
            delay->setObjectName(QStringLiteral("delay"));
            delay->setCursor(Qt::PointingHandCursor);
            connect(delay, &Chip::clicked, this, [this] {
                if (const auto d = m_state->device())
                    Tools::showInfoToast(BrowserExt::refreshDelay(*d), {.context = this});
            });
            m_delay = delay;
        }
        first->addWidget(m_delay);
        m_proxyLabel = new QLabel(card);
        m_proxyLabel->setTextFormat(Qt::PlainText); // the proxy's name as it was written
        first->addWidget(m_proxyLabel);
    }
    first->addStretch();
    info->addLayout(first);
    info->addWidget(buildSecondLine(device));
    row->addLayout(info, 1);

    auto *switchBox = new QHBoxLayout;
    auto *taskTurn = new QLabel(card);
    Tr::text(taskTurn, &S::taskTurn);
    switchBox->addWidget(taskTurn);
    m_taskSwitch = new ToggleSwitch(card);
    Tr::toolTip(m_taskSwitch, &S::taskTurn);
    m_taskSwitch->setObjectName(QStringLiteral("taskRun"));
    m_taskSwitch->setChecked(device.taskRun);
    connect(m_taskSwitch, &QCheckBox::clicked, this, [this](bool on) { switchTaskRun(on); });
    switchBox->addWidget(m_taskSwitch);
    row->addLayout(switchBox);
    row->addStretch();

    auto *startStop = new QToolButton(card);
    startStop->setObjectName(device.isOnline ? QStringLiteral("stop") : QStringLiteral("start"));
    startStop->setIcon(device.isOnline ? Icons::faIcon(Icons::Fa::Stop, 28, Theme::Danger)
                                       : Icons::faIcon(Icons::Fa::Play, 28, Green));
    startStop->setIconSize({36, 36});
    startStop->setAutoRaise(true);
    startStop->setCursor(Qt::PointingHandCursor);
    Tr::toolTip(startStop, device.isOnline ? &S::ctsp : &S::ctst);
    connect(startStop, &QToolButton::clicked, this, [this] { startOrStop(); });
    m_startStop = startStop;
    row->addWidget(startStop);
    return card;
}

QWidget *PlatformPage::buildSecondLine(const BrowserModel &device)
{
    auto *line = new QWidget;
    auto *row = BoxLayout::row(line, {});
    if (m_spec.facebook && !device.home.isEmpty()) {
        auto *home = new QToolButton(line);
        home->setObjectName(QStringLiteral("copyHome"));
        home->setIcon(Icons::faIcon(Icons::Fa::House, 14, Green));
        home->setAutoRaise(true);
        Tr::toolTip(home, &S::copyMainPage);
        const QString address = device.home;
        connect(home, &QToolButton::clicked, this, [this, address] {
            QGuiApplication::clipboard()->setText(address);
            Tools::showOkToast(S::copySuccess(), {.context = this});
        });
        m_homeMark = home;
        row->addWidget(home);
    }
    if (QWidget *host = BrowserExt::getManagerStatue(device, line))
        row->addWidget(host);
    if (m_spec.facebook && device.market)
        row->addWidget(glyphLabel(Icons::Fa::CartShopping, Green, &S::store, line));
    row->addWidget(glyphLabel(Icons::Fa::Wifi, device.isOnline ? Green : Grey, {}, line));
    if (QWidget *chip = BrowserExt::labelItem(device, line, false))
        row->addWidget(chip);
    if (m_spec.facebook && device.target == PlatformCode::Facebook) {
        QLabel *kind = coloured(QString(), device.pubPage ? Green : Theme::Text, true, line);
        Tr::text(kind,
                 [pub = device.pubPage] { return (pub ? S::publicPage() : S::personPage()) + QStringLiteral("●"); });
        row->addWidget(kind);
    }
    auto *id = coloured(QStringLiteral("ID:%1").arg(device.id), Theme::Text, true, line);
    row->addWidget(id);
    auto *waiting = new QPushButton(line);
    waiting->setFlat(true);
    waiting->setCursor(Qt::PointingHandCursor);
    Tr::toolTip(waiting, &S::clickFreshRpa);
    auto *waitingRow = BoxLayout::row(waiting, {2, 0, 2, 0});
    m_waiting = coloured(QString(), Theme::Plain, true, waiting);
    m_waiting->setObjectName(QStringLiteral("waiting"));
    m_waiting->setAttribute(Qt::WA_TransparentForMouseEvents);
    waitingRow->addWidget(m_waiting);
    waiting->setMinimumWidth(70);
    connect(waiting, &QPushButton::clicked, this, [this] { DeviceWatting::browserWattingSync(m_id, 5); });
    row->addWidget(waiting);
    QLabel *uuid = elided(device.uuid, 260, line);
    uuid->setObjectName(QStringLiteral("Muted"));
    row->addWidget(uuid);
    row->addStretch();
    return line;
}

QWidget *PlatformPage::buildLiveColumn(const BrowserModel &device)
{
    auto *live = new QWidget;
    auto *column = BoxLayout::column(live, {});
    auto *remote = new BrowserRemote(device.id, live);
    remote->setMinimumHeight(260);
    column->addWidget(remote, 1);
    if (const auto profile = m_state->profile()) {
        auto *mode = new QPushButton(live);
        Tr::text(mode, profile->headless ? &S::changeNoHeadless : &S::changeHeadless);
        mode->setObjectName(QStringLiteral("Primary"));
        connect(mode, &QPushButton::clicked, this, [this] { switchWindowMode(); });
        m_windowMode = mode;
        column->addWidget(mode, 0, Qt::AlignLeft);
    }
    auto *notice = new QFrame(live);
    notice->setFrameShape(QFrame::StyledPanel);
    auto *noticeColumn = new QVBoxLayout(notice);
    auto *head = new QHBoxLayout;
    head->addWidget(glyphLabel(Icons::Fa::TriangleExclamation, Theme::Warning, {}, notice));
    QLabel *heading = coloured(QString(), Theme::Ink, true, notice);
    Tr::text(heading, &S::notice);
    head->addWidget(heading);
    head->addStretch();
    noticeColumn->addLayout(head);
    auto *text = new QLabel(notice);
    Tr::text(text, &S::bwinnotice);
    text->setWordWrap(true);
    noticeColumn->addWidget(text);
    column->addWidget(notice);
    // Below a notice panel, which keeps its height, the rest of the column stays empty.
    column->addStretch();
    return live;
}

QWidget *PlatformPage::buildTiles()
{
    auto *scroll = new QScrollArea;
    scroll->setFixedWidth(550);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *list = new QWidget;
    auto *column = BoxLayout::column(list, {0, 0, 8, 0}, 4);
    if (m_spec.tiles) {
        for (int i = 0; i < m_spec.tiles->size(); ++i) {
            auto *tile = new TileButton(m_spec.tiles->at(i), list);
            tile->setObjectName(QStringLiteral("tile%1").arg(i + 1));
            connect(tile, &QPushButton::clicked, this, [this, i] { runTile(i); });
            column->addWidget(tile);
            m_tiles << tile;
        }
    }
    column->addStretch();
    scroll->setWidget(list);
    return scroll;
}
