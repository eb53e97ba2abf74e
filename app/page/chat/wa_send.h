// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/browser_model.h"
#include "model/wa_message.h"

#include <QCoro/QCoroTask>
#include <QString>

// How a WhatsApp chat's message goes out through its browser device, for the chat's composer: the
// device must name its WhatsApp account and gets its task running switched on when it
// is off; the message is built from the device's account and the chat key, and posted through
// the chat channel (which adds the quoted message and translates a text when translation is on).
namespace WaSend {

struct Result
{
    enum class Step {
        Sent,         // the back-end took it
        Failed,       // the post failed (msg: the back-end's answer)
        LookupFailed, // a document's name could not be had from the file store (msg: why)
        NotReady,     // the device is unknown or names no account: nothing was posted
    };
    Step step = Step::NotReady;
    QString msg;
    bool sent() const { return step == Step::Sent; }
};

// Whether the device can send (it names its account); switches its task running on when off.
QCoro::Task<bool> readyDevice(BrowserModel device);
// An outgoing message of the kind from the device's account to the chat, stamped now.
WsMessage build(const BrowserModel &device, const QString &chatKey, qint64 mtype);

QCoro::Task<Result> text(QString chatKey, BrowserModel device, QString text);
// An uploaded file (digest) of the kind (image, document, voice, video); the chat shows it from
// the local copy at path, which is kept under the digest.
QCoro::Task<Result> media(QString chatKey, BrowserModel device, qint64 mtype, QString digest, QString path,
                          QString caption);

} // namespace WaSend
