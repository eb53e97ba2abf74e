// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

// An outgoing WhatsApp chat message written as the message record's JSON writer writes it: `id`,
// `hid`, `cid`, `inout`, `mtype`, `time` when set, the one content part, `typing`, `quoteChatId`,
// `quoteMessageId`; inside the part every member, unset ones as null.
struct OutgoingWsMessage
{
    QString id;
    QString hid;
    QString cid;
    qint64 mtype = 0; // 0 text, 1 image, 5 document, 6 audio, 7 video
    qint64 time = 0;
    QString text;     // the text, or the caption
    QString url;      // the media's file digest
    QString mimetype; // documents

    QString toJson() const;
};
