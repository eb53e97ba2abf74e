// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/inbox/transcript.h"
#include "model/wa_api_model.h"
#include "model/wa_message_send.h"

#include <QString>

#include <optional>

class BubbleRow;
class QWidget;

// The bubbles of the Business API conversation, drawn with the chat kit's bubble, message text and
// picture, file and voice views, as the WhatsApp chat draws its own.
namespace WaMessageSendExt {

// What a body is drawn as: the first part present in this order (a template wins over a text).
enum class Drawn { Template, Text, Image, Video, Sticker, Document, Audio, Unknown };
Drawn drawnKind(const std::optional<WaMessageSend> &body);

// Whether a sent bubble of the kind shows the message's delivery status beside it (videos and
// templates do not).
bool showsStatus(Drawn kind);

// The bubble of one stored message: its body (none when `content` is not a readable body) by its
// kind, on the sender's side; `closesRun` (the newest of a run from one side and one owner) gives
// it its nip. languageKey: where the chat's translation language lives.
BubbleRow *getMessageWidget(const std::optional<WaMessageSend> &body, const QString &languageKey,
                             const WaMessage &message, bool closesRun, QWidget *parent);

} // namespace WaMessageSendExt

// The rows of a Business API conversation: each message is its bubble. A row's key is the
// message's id and its status ("<id>|<status>"), so a new status draws the row again; its `before`
// names the next newer message when that one continues its run (empty: the row closes it).
class WaapiTranscriptRows : public TranscriptRows
{
public:
    explicit WaapiTranscriptRows(qint64 contactId);

    QWidget *row(const InboxMessage &message, QWidget *parent) override;
    int estimate(const InboxMessage &message, int width) const override;

    static QString rowKey(const WaMessage &message);
    static qint64 messageId(const InboxMessage &row);

private:
    qint64 m_contact;
};
