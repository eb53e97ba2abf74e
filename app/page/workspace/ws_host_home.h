// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class QTabWidget;
class WsChatsBoxPage;

// The home of one WhatsApp account: the contacts tab and the chats tab. The tab follows
// `hostHomeTab`, so a click elsewhere that writes it switches the tab; both pages stay alive, so
// their search text and scroll position survive a switch. A device unknown when the home is made
// shows nothing.
class WsHostHome : public QWidget
{
    Q_OBJECT
public:
    explicit WsHostHome(qint64 device, QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    WsChatsBoxPage *chats() const { return m_chats; }

private:
    void follow();

    QTabWidget *m_tabs = nullptr;
    WsChatsBoxPage *m_chats = nullptr;
};

// The account pane: the home of the chosen account (`current_host_ws_id`), made afresh for each
// account.
class WsHostAccountBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit WsHostAccountBoxPage(QWidget *parent = nullptr);

    WsHostHome *home() const { return m_home; }

private:
    void rebuild();

    qint64 m_device = -1;
    WsHostHome *m_home = nullptr;
};
