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
// Nothing is uploaded or sent while the contact's sender number is not stored. Each call keeps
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

    // The kind a chosen file goes as: an ".mp3" or ".opus" file "audio", an ".mp4" or ".mov" file
    // "video", any other "document".
    static QString mediaKind(const QString &path);
    // An audio file goes at once; a video or a document is shown in its dialog first.
    static bool goesAtOnce(const QString &kind) { return kind == QLatin1String("audio"); }

    // A text, or a picture by its public address with the text as its caption. With translation
    // on, the text goes in the chat's send language, and as typed when the translation fails.
    QCoro::Task<ApiResult> send(InboxOutgoing message) const;
    // Uploads the file (a public address) and sends it; kinds: image, video, document, audio.
    QCoro::Task<ApiResult> sendMedia(QString kind, QString path, QString caption) const;
    // A picture's public address, only once the sender number is known.
    QCoro::Task<Tools::ChatUpload> upload(QString path) const;
    // Reads the chat's messages again from the back-end.
    QCoro::Task<ApiResult> sync() const;

private:
    qint64 m_id;
};
