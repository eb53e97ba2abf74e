// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QStringList>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;
class QTimer;
class MessageRow;

// The messages of one chat, newest at the bottom, over the chat's background picture; empty while
// the chat's record (its contact or group) is missing. Rows are made only as they come into view:
// the newest screenful first, older ones as the operator scrolls up. A change of the chat's list is
// taken once per turn of the event loop, so a burst of incoming messages redraws once.
class MessageList : public QWidget
{
    Q_OBJECT
public:
    explicit MessageList(const QString &chatKey, QWidget *parent = nullptr);

    // Rows made so far, newest first.
    QList<MessageRow *> rows() const { return m_rows; }
    QStringList entries() const { return m_entries; }
    QScrollArea *scrollArea() const { return m_scroll; }
    // Makes the next older batch of rows (what scrolling to the top does).
    void loadOlder();

    static constexpr int Batch = 30;
    // The WhatsApp chat shows the chats of browser devices.
    static constexpr qint64 DeviceKind = 1;
    // At most this many new messages are added as rows to the made ones; more rebuild the list.
    static constexpr int MaxAdded = 200;
    // Rows of one page.
    static constexpr int PageRows = 20;
    // New rows made in one turn of the event loop.
    static constexpr int RowsPerTurn = 8;

Q_SIGNALS:
    // The operator scrolled or clicked the list (the chat no longer waits for an answer); not sent
    // when the list follows new rows by itself.
    void touched();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reload();
    bool lookUpChat();
    void rebuild(int count);
    MessageRow *makeRow(int index);
    QVBoxLayout *newPage(int at);

    QString m_chatKey;
    qint64 m_deviceId;
    bool m_group;
    bool m_known = false; // the chat's record is there
    QStringList m_entries; // newest first
    QList<MessageRow *> m_rows;
    QList<QWidget *> m_pages;
    QVBoxLayout *m_newest = nullptr; // the page new messages join
    QScrollArea *m_scroll;
    QWidget *m_content;
    QVBoxLayout *m_column;
    QTimer *m_pending;
    bool m_stickToBottom = true;
    bool m_following = false; // the list moves itself to keep its place
    int m_keepFromBottom = -1; // after older rows came in: the distance from the bottom to restore
};
