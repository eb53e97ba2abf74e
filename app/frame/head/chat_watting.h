// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "websocket/waiting_queue.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class WaitingItem;

// The head bar's pending-chat strip: how many chats wait for an answer (`watting_chat`) and one
// avatar per waiting chat, newest at the left; a click opens the chat in the workspace. Entries
// that cannot be drawn leave the queue as the strip draws them. It takes the bar's remaining width
// and scrolls sideways within it; items are made for the entries on screen and a page beyond. A
// burst of messages costs each message the entry it moved.
class ChatWatting : public QWidget
{
    Q_OBJECT
public:
    // How many more items the strip draws each time it is scrolled near its end: a widest bar
    // shows about twenty, and a burst of new chats draws every item it holds again.
    static constexpr qsizetype Page = 32;
    static constexpr int RefreshEveryMs = 100;

    explicit ChatWatting(QWidget *parent = nullptr);

    QString countText() const;
    // The avatar items in queue order; each is named after its entry.
    QList<QWidget *> items() const;
    // Opens the entry's conversation as a click on its item does.
    void open(const WaitingQueue::Item &item);

private:
    // Redraws once, in the next event-loop turn (during a burst: a tenth of a second after the
    // last redraw), however many changes come before it; `all` draws every entry again, else only
    // the entries that changed.
    void refreshLater(bool all);
    void refresh(bool all);
    QWidget *makeItem(const WaitingQueue::Item &item);
    static void discard(QWidget *shown);

    QLabel *m_title;
    QLabel *m_count;
    QScrollArea *m_scroll;
    QWidget *m_row;
    QHBoxLayout *m_rowLayout;
    // What is drawn: the entries in queue order, each one's widget in the row (the item, or the
    // tip around it) and its item. An entry already drawn keeps its widget while the queue
    // changes around it; only entries new to the strip, or moved to its front, are drawn anew.
    QStringList m_drawn;
    QHash<QString, QWidget *> m_shown;
    QHash<QString, const WaitingItem *> m_items;
    QSet<qint64> m_missingContacts; // Business API contacts drawn empty, awaited in the box
    // Only the entries up to here have items: a page more as the operator scrolls towards the
    // end, so a long queue costs a message the items on screen, not the whole queue.
    qsizetype m_limit = 0;
    bool m_refreshPosted = false;
    bool m_refreshAll = false;
    QElapsedTimer m_sinceRefresh; // a burst redraws the strip at most once per RefreshEveryMs
};
