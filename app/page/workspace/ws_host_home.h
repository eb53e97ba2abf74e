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

// The chosen account's header over its home: avatar with the WhatsApp or Business mark, the nick
// (or name) and "+" and the number (or the host) after the country's flag, whose tip names the
// country. A click opens the account's panel.
class WsHostHeader : public QWidget
{
    Q_OBJECT
public:
    explicit WsHostHeader(qint64 device, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {280, 57}; }
    // The title and subtitle shown ("" while the device is not stored).
    QStringList texts() const;
    // Where the country's flag was painted last (empty when none shows).
    QRect flagRect() const { return m_flag; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    qint64 m_device;
    QRect m_flag;
};

// The account pane: the header and the home of the chosen account (`current_host_ws_id`), made
// afresh for each account; nothing while no account is chosen.
class WsHostAccountBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit WsHostAccountBoxPage(QWidget *parent = nullptr);

    WsHostHome *home() const { return m_home; }
    WsHostHeader *header() const { return m_header; }

private:
    void rebuild();

    qint64 m_device = -1;
    WsHostHeader *m_header = nullptr;
    WsHostHome *m_home = nullptr;
};
