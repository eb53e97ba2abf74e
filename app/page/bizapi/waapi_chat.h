// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "kit/inbox/inbox_adapter.h"
#include "model/wa_api_model.h"
#include "service/uploads.h"

#include <QCoro/QCoroTask>

#include <optional>

// What the Business API chat pane does with one chat, without a window: the sender number the
// contact is reached from, the kind a chosen file goes as, the sends (a text translated into the
// chat's send language when translation is on, a medium uploaded first) and the chat read again.
// Nothing is sent while the contact's sender number is not stored (a medium is uploaded first and
// then refused at its send). Each call keeps
// what it needs in its own frame, so one that waits while the value is gone still ends as it began.
class WaapiChat
{
public:
    explicit WaapiChat(qint64 contactId)
        : m_id(contactId)
    {
    }

    qint64 contactId() const { return m_id; }
    // The stored sender number of the contact; none when the contact or the number is not stored.
    std::optional<WaNumber> sender() const;

    // The kind a chosen file goes as, by its ending (letter case counting): an ".mp3" or ".opus"
    // file a voice message ("audio", sent at once), an ".mp4" or ".mov" file a video, any other a
    // document.
    static InboxOutgoing::Kind fileKind(const QString &path);

    // A text, or a medium by its public address: a picture with the text as its caption, a video
    // and a document with an empty caption, a voice message with its address alone. With
    // translation on, a text or a caption goes in the chat's send language, and as typed when the
    // translation fails.
    QCoro::Task<ApiResult> send(InboxOutgoing message) const;
    // A medium's public address; the chat's sender number is looked up only at the send.
    QCoro::Task<Tools::ChatUpload> upload(QString path) const;
    // Reads the chat's messages again from the back-end.
    QCoro::Task<ApiResult> sync() const;

private:
    qint64 m_id;
};
