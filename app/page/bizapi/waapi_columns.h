// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "kit/widgets/category_chip.h"
#include "waapi_lists.h"

#include <QCoro/QCoroTask>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QStackedLayout;
class QTabBar;
class QToolButton;
class QVBoxLayout;
class SimpleSearch;

// One sender number of the number list, painted: its country's flag and the number in bold, its
// account's name under it, and at the right end the button that opens the account's screen. The
// chosen number's row is highlighted.
class WaapiHostCard : public CardDelegate<WaapiNumberList::Row>
{
    Q_OBJECT
public:
    static constexpr int Height = 56;

    // Where a row shows the number, the account's name and the account's button.
    struct Places
    {
        QRect number;
        QRect account;
        QRect tune;
    };
    static Places placesOf(const QRect &row);

    explicit WaapiHostCard(QObject *parent = nullptr);

protected:
    std::optional<QString> cardTip(const QStyleOptionViewItem &option, const WaapiNumberList::Row &row,
                                   const QPoint &at) const override;
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const WaapiNumberList::Row &row) const override;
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
    CardList<WaapiNumberList::Row> *list() const { return m_cards; }
    // The number ids of the rows, in order.
    QList<qint64> shownNumbers() const { return m_shown; }
    QWidget *emptyState() const { return m_empty; }

private:
    void reload();
    void tap(const QModelIndex &index, const QPoint &pos);

    SimpleSearch *m_search;
    QLabel *m_counter;
    CardList<WaapiNumberList::Row> *m_cards;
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

// The chip of the category filter both lists share; hidden while the filter names no stored
// category, its close mark clearing the filter.
class WaapiFilterChip : public CategoryChip
{
    Q_OBJECT
public:
    explicit WaapiFilterChip(Mark mark, QWidget *parent = nullptr);

    void refresh();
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
    WaapiFilterChip *chip() const { return m_chip; }
    // Starts a chat with the contact: opens it on the chats tab and lists it.
    void startChat(qint64 contactId);

private:
    void reload();

    void tap(const QModelIndex &index, const QPoint &pos);

    WaapiContactList m_list;
    SimpleSearch *m_search;
    WaapiFilterChip *m_chip;
    CardList<WaContact> *m_cards;
    QPushButton *m_sync;
    QList<qint64> m_shown;
};

// One chat of a sender number's chat list, painted: the contact's name in bold (the number in the
// tip) with its category's label and the muted mark, the time of the last message at the right;
// under them the flag of the number's country and the last message. A tick at the top left marks
// a selected chat, a bar on the right edge the open one.
class WaapiChatCard : public CardDelegate<WaContact>
{
    Q_OBJECT
public:
    static constexpr int Height = 56;

    // Where a row shows each of its parts; an empty rect for a part it does not show.
    struct Places
    {
        QRect tick;
        QRect name;
        QRect mark;
        QRect mute;
        QRect time;
        QRect under; // the second line: the flag, then the message
    };
    static Places placesOf(const QRect &row, const WaContact &contact, bool selected);

    explicit WaapiChatCard(QObject *parent = nullptr);

    // The chats drawn ticked and the chat drawn open.
    void setMarks(QList<qint64> selected, qint64 open);

protected:
    std::optional<QString> cardTip(const QStyleOptionViewItem &option, const WaContact &contact,
                                   const QPoint &at) const override;
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const WaContact &contact) const override;

private:
    QList<qint64> m_selected;
    qint64 m_open = 0;
};

// The chats opened on a sender number, filtered like the contacts; selecting chats (a held press,
// or a click while some are selected) shows the batch bar: category, mute, delete.
class WaChatsBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit WaChatsBoxPage(qint64 numberId, QWidget *parent = nullptr);

    SimpleSearch *searchField() const { return m_search; }
    CardList<WaContact> *list() const { return m_cards; }
    QList<qint64> shownChats() const { return m_shown; }
    QWidget *batchBar() const { return m_batch; }
    // While the batch bar and the search change places: the one coming in, growing.
    QWidget *barTransition() const { return m_barTransition; }
    WaapiFilterChip *chip() const { return m_chip; }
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
    QPointer<QWidget> m_barTransition;
    std::optional<bool> m_batchShown;
    WaapiFilterChip *m_chip;
    WaapiChatCard *m_card;
    CardList<WaContact> *m_cards;
    QList<qint64> m_shown;
};
