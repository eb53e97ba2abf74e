// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "chat_list_rules.h"
#include "kit/list/card_list.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class LabelChip;
class QLineEdit;
class QPushButton;
class QToolButton;

// The contacts tab of one WhatsApp account: its address book (`allContact:<device>`), narrowed by
// the search text and the contact category. A card opens the contact's panel (or, for a number
// without WhatsApp, its edit page); its chat button opens the chat on the chats tab.
class WsContactBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit WsContactBoxPage(qint64 device, QWidget *parent = nullptr);

    QLineEdit *searchField() const { return m_search; }
    // The category filter's button, at the search field's end.
    QToolButton *labelButton() const { return m_labelButton; }
    LabelChip *labelChip() const { return m_chip; }
    CardList<QString> *cards() const { return m_cards; }
    QListView *list() const { return m_cards->view(); }
    PullRefresh *pullRefresh() const { return m_cards->pull(); }
    QPushButton *syncButton() const { return m_sync; }
    QStringList shown() const;

    // A click on the card of key at pos (inside the row's rect).
    void clickCard(const QString &contactKey, bool onChatButton);
    static void chatWith(const QString &contactKey);

private:
    void rebuild();
    QCoro::Task<> queueTask(QString command, QString title);

    qint64 m_device;
    // The device's contacts as the search reads them, read again after a change of the list or
    // of one of its records.
    QList<ChatListRules::Person> m_people;
    bool m_peopleRead = false;
    QToolButton *m_menu;
    QToolButton *m_labelButton; // inside the search field, at its end
    QLineEdit *m_search;
    QToolButton *m_manage;
    LabelChip *m_chip;
    CardList<QString> *m_cards;
    QPushButton *m_sync;
};
