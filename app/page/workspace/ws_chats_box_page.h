// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>

class ChatCardDelegate;
class LabelChip;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

// The chats tab of one WhatsApp account: its person chats (`chats:<device>`) or its groups
// (`wsChatGroup:<device>`), narrowed by the search text and, for persons, the contact category.
// A click opens the chat; a long press starts a selection that the batch bar labels, pins, mutes
// or removes.
class WsChatsBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit WsChatsBoxPage(qint64 device, QWidget *parent = nullptr);

    QLineEdit *searchField() const { return m_search; }
    // The category filter's button, at the search field's end.
    QToolButton *labelButton() const { return m_labelButton; }
    CardList<QString> *cards() const { return m_cards; }
    QListView *list() const { return m_cards->view(); }
    PullRefresh *pullRefresh() const { return m_cards->pull(); }
    QToolButton *personSwitch() const { return m_personMode; }
    QToolButton *groupSwitch() const { return m_groupMode; }
    QWidget *groupBar() const { return m_groupBar; }
    QPushButton *groupSyncButton() const { return m_syncGroups; }
    QWidget *batchBar() const { return m_batchBar; }
    // While the search row and the batch bar change places: the one coming in, growing.
    QWidget *toolsTransition() const { return m_toolsTransition; }
    QLabel *selectedCount() const { return m_selectedCount; }
    LabelChip *labelChip() const { return m_chip; }
    enum class Batch {
        Close,
        Label,
        Pin,
        Mute,
        Delete
    };
    QToolButton *batchButton(Batch which) const;
    // The chat keys shown, in list order.
    QStringList shown() const;

    // A tap on a card: opens the chat, or with a selection going, adds or removes it.
    void tap(const QString &chatKey);
    // A long press on a card: adds the chat to the selection or removes it.
    void hold(const QString &chatKey);

    // Opens the chat: chooses its account, makes it the current chat (reading its history when
    // it has none stored) and shows the workspace.
    static void openChat(const QString &chatKey);

private:
    bool groupMode() const;
    QStringList selection() const;
    void setSelection(const QStringList &keys) const;
    void rebuild();
    void refreshTools();
    QCoro::Task<> runBatch(Batch which);
    QCoro::Task<> syncContactsTask();

    qint64 m_device;
    QStackedWidget *m_tools;
    QPointer<QWidget> m_toolsTransition;
    std::optional<bool> m_batchShown;
    QToolButton *m_personMode;
    QToolButton *m_groupMode;
    QToolButton *m_labelButton; // inside the search field, at its end
    QLineEdit *m_search;
    QWidget *m_batchBar;
    QLabel *m_selectedCount;
    QList<QToolButton *> m_batch;
    LabelChip *m_chip;
    QWidget *m_groupBar;
    QPushButton *m_groupCreate;
    QPushButton *m_groupLink;
    ChatCardDelegate *m_delegate;
    CardList<QString> *m_cards;
    QPushButton *m_syncGroups;
};
