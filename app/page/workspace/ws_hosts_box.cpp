// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_hosts_box.h"

#include "workspace_keys.h"
#include "ws_host_sync.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "util/service/launcher/browser_device_sync.h"
#include "util/store/db_util.h"
#include "util/store/settings.h"
#include "util/view/theme.h"
#include "websocket/ws_chat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int DeviceRole = Qt::UserRole + 1;

QList<BrowserModel> storedDevices()
{
    QList<BrowserModel> devices;
    for (qint64 id : Settings::browserIds.get())
        if (const auto d = DBUtil::instance->browser->record<BrowserModel>(QString::number(id)))
            devices.append(*d);
    return devices;
}

} // namespace

QList<BrowserModel> wsHostsShown(const QList<BrowserModel> &devices, const QString &search)
{
    QList<BrowserModel> shown;
    for (const BrowserModel &d : devices) {
        if (d.target != 1 && d.target != 14)
            continue;
        if (!search.isEmpty() && !d.nick.contains(search, Qt::CaseInsensitive)
            && !d.account.contains(search, Qt::CaseInsensitive) && !d.uuid.contains(search, Qt::CaseInsensitive))
            continue;
        shown.append(d);
    }
    return shown;
}

WsHostsBox::WsHostsBox(QWidget *parent)
    : QWidget(parent)
    , m_count(new QLabel(this))
    , m_search(new QLineEdit(this))
    , m_list(new QListWidget(this))
    , m_refresh(new QPushButton(this))
{
    setFixedWidth(280);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 0);
    auto *row = new QHBoxLayout;
    m_count->setObjectName(QStringLiteral("Muted"));
    row->addWidget(m_count);
    m_search->setClearButtonEnabled(true);
    m_search->setText(WorkspaceKeys::searchWsHost.get());
    row->addWidget(m_search, 1);
    column->addLayout(row);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setIconSize(QSize(10, 10));
    column->addWidget(m_list, 1);
    m_refresh->setObjectName(QStringLiteral("Primary"));
    column->addWidget(m_refresh, 0, Qt::AlignHCenter);
    column->addStretch();

    connect(m_search, &QLineEdit::textEdited, this,
            [](const QString &text) { WorkspaceKeys::searchWsHost.set(text); });
    connect(m_list, &QListWidget::itemClicked, this,
            [](QListWidgetItem *item) { choose(item->data(DeviceRole).toLongLong()); });
    connect(m_refresh, &QPushButton::clicked, this, [this] {
        m_refresh->setEnabled(false);
        [](QPointer<QPushButton> button) -> QCoro::Task<> {
            co_await Sync::syncAllBrowserDevice(5);
            if (button)
                button->setEnabled(true);
        }(m_refresh);
    });
    const auto retranslate = [this] {
        m_search->setPlaceholderText(S::searchFilter());
        m_refresh->setText(S::deviceFresh());
    };
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, retranslate);
    retranslate();

    Settings::browserIds.listen(this, [this] { rebuild(); });
    WorkspaceKeys::searchWsHost.listen(this, [this] {
        if (m_search->text() != WorkspaceKeys::searchWsHost.get())
            m_search->setText(WorkspaceKeys::searchWsHost.get());
        rebuild();
    });
    DBUtil::instance->browser->listen({}, this, [this] { rebuild(); });
    WsChat::currentHostWsId.listen(this, [this] { markCurrent(); });
    rebuild();
}

void WsHostsBox::choose(qint64 device)
{
    if (WsChat::currentHostWsId.get() == device)
        WsChat::currentHostWsId.remove();
    else
        WsHostSync::changeHost(device);
}

void WsHostsBox::rebuild()
{
    const QList<BrowserModel> shown = wsHostsShown(storedDevices(), WorkspaceKeys::searchWsHost.get());
    m_count->setText(QString::number(shown.size()));
    m_list->setVisible(!shown.isEmpty());
    m_refresh->setVisible(shown.isEmpty());
    m_list->clear();
    for (const BrowserModel &d : shown) {
        const QString title = d.nick.isEmpty() ? d.name : d.nick;
        const QString subtitle = d.account.isEmpty() ? d.host : QLatin1Char('+') + d.account;
        auto *item = new QListWidgetItem(title + QLatin1Char('\n') + subtitle, m_list);
        QPixmap dot(10, 10);
        dot.fill(d.isOnline ? Theme::Online : Theme::Offline);
        item->setIcon(QIcon(dot));
        item->setSizeHint(QSize(0, 57));
        item->setData(DeviceRole, d.id);
    }
    markCurrent();
}

void WsHostsBox::markCurrent()
{
    const qint64 current = WsChat::currentHostWsId.get();
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        item->setSelected(item->data(DeviceRole).toLongLong() == current);
    }
}
