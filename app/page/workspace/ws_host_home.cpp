// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_host_home.h"

#include "workspace_keys.h"
#include "ws_chats_box_page.h"
#include "ws_contact_box_page.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "model/browser_model.h"
#include "util/store/db_util.h"
#include "websocket/ws_chat.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {

int storedTab()
{
    return WorkspaceKeys::hostHomeTab.get() >= 1 ? 1 : 0;
}

} // namespace

WsHostHome::WsHostHome(qint64 device, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The record is read once: a device that arrives later shows when it is chosen again.
    if (!DBUtil::instance->browser->record<BrowserModel>(QString::number(device)))
        return;
    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(true);
    m_tabs->addTab(new WsContactBoxPage(device, m_tabs), QString());
    m_chats = new WsChatsBoxPage(device, m_tabs);
    m_tabs->addTab(m_chats, QString());
    m_tabs->setCurrentIndex(storedTab());
    column->addWidget(m_tabs);
    const auto retranslate = [this] {
        m_tabs->setTabText(0, S::contact());
        m_tabs->setTabText(1, S::chats());
    };
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, retranslate);
    retranslate();
    connect(m_tabs, &QTabWidget::tabBarClicked, this, [](int index) {
        if (index >= 0 && WorkspaceKeys::hostHomeTab.get() != index)
            WorkspaceKeys::hostHomeTab.set(index);
    });
    WorkspaceKeys::hostHomeTab.listen(this, [this] { follow(); });
}

void WsHostHome::follow()
{
    if (m_tabs->currentIndex() != storedTab())
        m_tabs->setCurrentIndex(storedTab());
}

WsHostAccountBoxPage::WsHostAccountBoxPage(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 0);
    setMinimumWidth(300);
    WsChat::currentHostWsId.listen(this, [this] { rebuild(); });
    rebuild();
}

void WsHostAccountBoxPage::rebuild()
{
    const qint64 device = WsChat::currentHostWsId.get();
    if (device == m_device)
        return;
    m_device = device;
    delete m_home;
    m_home = nullptr;
    if (device == 0)
        return;
    m_home = new WsHostHome(device, this);
    layout()->addWidget(m_home);
}
