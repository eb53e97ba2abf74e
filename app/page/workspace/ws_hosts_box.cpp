// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_hosts_box.h"

#include "chat_list_rules.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "host_card_delegate.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/chat_icons.h"
#include "kit/list/device_card_tap.h"
#include "kit/list/device_column.h"
#include "kit/list/pull_refresh.h"
#include "kit/pick/device_statue_select.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/empty_state.h"
#include "kit/widgets/simple_search.h"
#include "page/routes/navigation.h"
#include "service/launcher/browser_device_sync.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/text/tools_text.h"
#include "websocket/ws_chat.h"
#include "workspace_keys.h"
#include "ws_host_sync.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

QList<BrowserModel> storedDevices()
{
    QList<BrowserModel> devices;
    QSet<qint64> seen;
    for (qint64 id : Settings::browserIds.get()) {
        if (seen.contains(id))
            continue; // one card per device, however often the id is listed
        seen.insert(id);
        if (const auto d = Boxes::browsers().find(id))
            devices.append(*d);
    }
    return devices;
}

// The state chip, sized before the search field takes it in at its end.
QPushButton *hostsStateChip(QWidget *parent)
{
    auto *chip = new QPushButton(parent);
    chip->setObjectName(QStringLiteral("StateChip"));
    chip->setCursor(Qt::PointingHandCursor);
    chip->setFixedSize(WsHostsBox::StateChipWidth, 20);
    return chip;
}

} // namespace

WsHostsBox::WsHostsBox(QWidget *parent)
    : QWidget(parent)
    , m_count(new QLabel(this))
    , m_state(hostsStateChip(this))
    , m_search(new SimpleSearch({.suffix = m_state}, this))
    , m_cards(new CardList<BrowserModel>([](const BrowserModel &d) { return QString::number(d.id); },
                                         new HostCardDelegate, this))
{
    const auto [column, row] = DeviceColumn::frame(this, m_count, QStringLiteral("HostCount"));
    m_search->setClearButtonEnabled(true);
    m_search->setText(WorkspaceKeys::searchWsHost.get());
    row->addWidget(m_search, 1);

    // Avatars arrive after the first paint.
    m_cards->redrawOn(&AvatarPictures::instance(), &AvatarPictures::arrived);
    m_cards->setPull([] { return Sync::syncAllBrowserDevice(30); }); // how old a device list a pull accepts
    // A refused pull is told as information: the list stays as it was.
    m_cards->pull()->setFailureToast(PullRefresh::FailureToast::Information);
    // The refresh starts the device list's sync and stands disabled until it ends.
    auto *empty = new NoAccountState([this] {
        m_refresh->setEnabled(false);
        [](QPointer<QPushButton> button) -> QCoro::Task<> {
            co_await Sync::syncAllBrowserDevice(3);
            if (button)
                button->setEnabled(true);
        }(m_refresh);
    });
    m_refresh = empty->button();
    m_cards->setEmptyState(empty);
    column->addWidget(m_cards, 1);

    DeviceColumn::followTaps(m_cards, this, &HostCardDelegate::hit, [](const QString &to) { Navigation::go(to); },
                             &WsHostsBox::choose);
    connect(m_search, &QLineEdit::textEdited, this, [](const QString &text) {
        if (WorkspaceKeys::searchWsHost.get() != text)
            WorkspaceKeys::searchWsHost.set(text);
    });
    connect(m_search, &QLineEdit::returnPressed, this, [this] { m_search->clearFocus(); });
    connect(m_state, &QPushButton::clicked, this, [this] {
        m_search->clearFocus();
        DeviceStatue::selectDeviceStatue(this);
    });
    const auto retranslate = [this] { m_search->setPlaceholderText(S::searchFilter()); };
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, retranslate);
    retranslate();

    Settings::browserIds.listen(this, [this] { rebuild(); });
    DeviceStatue::filter.listen(this, [this] {
        refreshChip();
        rebuild();
    });
    WorkspaceKeys::searchWsHost.listen(this, [this] {
        if (m_search->text() != WorkspaceKeys::searchWsHost.get())
            m_search->setText(WorkspaceKeys::searchWsHost.get());
        rebuild();
    });
    Boxes::browsers().listenKeys(this, [this](const QList<qint64> &ids) { devicesChanged(ids); },
                                 Qt::QueuedConnection);
    WsChat::currentHostWsId.listen(this, [this] { m_cards->redraw(); });
    refreshChip();
    rebuild();
}

QList<qint64> WsHostsBox::shown() const
{
    QList<qint64> ids;
    for (const BrowserModel &d : m_cards->rows())
        ids.append(d.id);
    return ids;
}

void WsHostsBox::choose(qint64 device)
{
    if (WsChat::currentHostWsId.get() == device)
        WsChat::currentHostWsId.remove();
    else
        WsHostSync::changeHost(device);
}

void WsHostsBox::refreshChip()
{
    const QString state = DeviceStatue::filter.get();
    DeviceColumn::showState(m_state, QStringLiteral("StateChip"), state, 10, 6);
}

void WsHostsBox::devicesChanged(const QList<qint64> &ids)
{
    const QString search = WorkspaceKeys::searchWsHost.get();
    const QString state = DeviceStatue::filter.get();
    DeviceColumn::devicesChanged(
        m_cards, ids, [&](const BrowserModel &d) { return !ChatListRules::hostsShown({d}, search, state).isEmpty(); },
        [this] { rebuild(); });
}

void WsHostsBox::rebuild()
{
    const QList<BrowserModel> devices = storedDevices();
    const QString state = DeviceStatue::filter.get();
    m_count->setText(QString::number(ChatListRules::hostCount(devices, m_search->text(), state)));
    m_cards->setRows(ChatListRules::hostsShown(devices, WorkspaceKeys::searchWsHost.get(), state));
}
