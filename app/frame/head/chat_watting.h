// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "websocket/waiting_queue.h"

#include <QSet>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QScrollArea;

// The head bar's pending-chat strip: how many chats wait for an answer (`watting_chat`) and one
// avatar per waiting chat, newest at the left; a click opens the chat in the workspace. Entries
// that cannot be drawn leave the queue as the strip redraws. It takes the bar's remaining width.
class ChatWatting : public QWidget
{
    Q_OBJECT
public:
    explicit ChatWatting(QWidget *parent = nullptr);

    QString countText() const;
    // The avatar items in queue order; each is named after its entry.
    QList<QWidget *> items() const;
    // Opens the entry's conversation as a click on its item does.
    void open(const WaitingQueue::Item &item);

private:
    void refresh();

    QLabel *m_title;
    QLabel *m_count;
    QScrollArea *m_scroll;
    QWidget *m_row;
    QHBoxLayout *m_rowLayout;
    QSet<qint64> m_missingContacts; // Business API contacts drawn empty, awaited in the box
};
