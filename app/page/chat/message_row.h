// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/wa_message.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

// One row of the chat: a day bubble for a "Date:" entry, else the message under the store key in
// its bubble, with its time and, for a received message of a browser device (device kind 1), a
// reply button that puts it in the quote bar. A message continues its run (no nip) when the older
// one has the same direction and neither names a sender.
class MessageRow : public QWidget
{
    Q_OBJECT
public:
    MessageRow(const QString &entry, const QString &olderEntry, const QString &languageKey, bool group, qint64 deviceId,
               qint64 deviceKind, QWidget *parent = nullptr);

    const QString &entry() const { return m_entry; }
    bool hasNip() const { return m_nip; }
    QPushButton *replyButton() const { return m_reply; }
    // The sender's name over a group message that starts a run; null otherwise.
    QLabel *senderLabel() const { return m_sender; }
    // The day of a day row, or the time of a message.
    QLabel *timeLabel() const { return m_time; }

    // The bubble's side and whether it has a nip (for drawing and tests).
    static bool continuesRun(const WsMessage &message, const std::optional<WsMessage> &older);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_entry;
    bool m_nip = false;
    bool m_outgoing = false;
    QWidget *m_bubble = nullptr;
    QPushButton *m_reply = nullptr;
    QLabel *m_sender = nullptr;
    QLabel *m_time = nullptr;
};
