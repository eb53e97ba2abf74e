// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/wa_message.h"

#include <QWidget>

#include <optional>

class QPushButton;

// One row of the chat: a day bubble for a "Date:" entry, else the message under the store key in
// its bubble, with its time and, for a received message, a reply button that puts it in the
// quote bar. A message continues its run (no nip) when the older one has the same direction and
// neither names a sender.
class MessageRow : public QWidget
{
    Q_OBJECT
public:
    MessageRow(const QString &entry, const QString &olderEntry, const QString &languageKey, bool group, qint64 deviceId,
               QWidget *parent = nullptr);

    const QString &entry() const { return m_entry; }
    bool hasNip() const { return m_nip; }
    QPushButton *replyButton() const { return m_reply; }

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
};
