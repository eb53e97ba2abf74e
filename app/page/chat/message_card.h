// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/wa_message.h"

#include <QWidget>

// The content of one bubble, chosen by the message's kind: text, image, contact cards, location,
// sticker, document, voice, video; any other kind shows the unsupported-format text with the
// message's JSON so that nothing is lost from view.
class MessageCard : public QWidget
{
    Q_OBJECT
public:
    // deviceKind: 1 a browser device (what the WhatsApp chat shows), 0 a phone; it says which
    // device command asks for a missing file.
    MessageCard(const WsMessage &message, qint64 deviceId, bool outgoing, const QString &languageKey,
                QWidget *parent = nullptr, qint64 deviceKind = 1);

    // The kind actually drawn: the message's mtype, or -1 for the unsupported form.
    int drawnKind() const { return m_kind; }

private:
    int m_kind = -1;
};
