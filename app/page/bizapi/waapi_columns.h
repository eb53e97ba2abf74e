// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "waapi_lists.h"

#include <QCoro/QCoroTask>
#include <QFrame>
#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class QTabBar;
class QVBoxLayout;
class SimpleSearch;

// One row of the Business API lists: a card that tells a click from a press held half a second.
class WaapiRow : public QFrame
{
    Q_OBJECT
public:
    explicit WaapiRow(QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();
    void held();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    class QTimer *m_hold;
    bool m_heldFired = false;
};

// The sender numbers of every account: a count, a search by digits and one row per number whose
// account is stored; a row chooses the number, its tune button opens the account's screen.
class WaapiHostBox : public QWidget
{
    Q_OBJECT
public:
    explicit WaapiHostBox(QWidget *parent = nullptr);

    SimpleSearch *searchField() const { return m_search; }
    QLabel *counter() const { return m_counter; }
    // The number ids of the rows, in order.
    QList<qint64> shownNumbers() const { return m_shown; }
    QWidget *emptyState() const { return m_empty; }

private:
    void reload();
    void storeSearch();

    SimpleSearch *m_search;
    QLabel *m_counter;
    QScrollArea *m_scroll;
    QWidget *m_cards = nullptr;
    QWidget *m_empty;
    QList<qint64> m_shown;
};

// The chosen number's column: its header and the two tabs, contacts and chats. It takes no width
// while no stored number of a stored account is chosen.
class WaapiHomeBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit WaapiHomeBoxPage(QWidget *parent = nullptr);

    QTabBar *tabs() const { return m_tabs; }
    class WaapiContactBoxPage *contacts() const { return m_contacts; }
    class WaChatsBoxPage *chats() const { return m_chats; }
    qint64 shownNumber() const { return m_number; }

private:
    void rebuild();
    void followTab();

    QVBoxLayout *m_column;
    QWidget *m_body = nullptr;
    QTabBar *m_tabs = nullptr;
    QStackedLayout *m_pages = nullptr;
    WaapiContactBoxPage *m_contacts = nullptr;
    WaChatsBoxPage *m_chats = nullptr;
    qint64 m_number = -1;
};

// The contacts of a sender number, filtered by the category and a search; a row's button starts a
// chat with the contact.
class WaapiContactBoxPage : public QWidget
{
    Q_OBJECT
public:
    WaapiContactBoxPage(qint64 numberId, qint64 accountId, QWidget *parent = nullptr);

    SimpleSearch *searchField() const { return m_search; }
    QList<qint64> shownContacts() const { return m_shown; }
    QPushButton *syncButton() const { return m_sync; }
    QLabel *chip() const { return m_chip; }
    // Starts a chat with the contact: opens it on the chats tab and lists it.
    void startChat(qint64 contactId);

private:
    void reload();

    void tap(const QModelIndex &index, const QPoint &pos);

    WaapiContactList m_list;
    SimpleSearch *m_search;
    QLabel *m_chip;
    CardList<WaContact> *m_cards;
    QPushButton *m_sync;
    QList<qint64> m_shown;
};

// The chats opened on a sender number, filtered like the contacts; selecting chats (a held press,
// or a click while some are selected) shows the batch bar: category, mute, delete.
class WaChatsBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit WaChatsBoxPage(qint64 numberId, QWidget *parent = nullptr);

    SimpleSearch *searchField() const { return m_search; }
    QList<qint64> shownChats() const { return m_shown; }
    QWidget *batchBar() const { return m_batch; }
    QList<qint64> selection() const;
    void toggle(qint64 contactId);
    void open(qint64 contactId);
    // The batch bar's actions on the selection.
    QCoro::Task<> batchCategory();
    void batchMute();
    void batchDelete();

private:
    void reload();
    void refreshBar();

    WaapiChatList m_list;
    SimpleSearch *m_search;
    QWidget *m_searchRow;
    QWidget *m_batch;
    QLabel *m_count;
    QLabel *m_chip;
    QScrollArea *m_scroll;
    QWidget *m_cards = nullptr;
    QList<qint64> m_shown;
};
