// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "inbox_adapter.h"
#include "inbox_shell_spec.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

// The one send flow of the direct-message inboxes. A text is trimmed (a blank one sends
// nothing); with translation on it is translated first, the operator's own text kept under the
// translation's origin key; when the translation fails the text goes as it was written, without a
// word about it. The device's task running is switched on when it is off (a device without a
// stored record sends nothing). The message is posted through the adapter under the loading
// overlay (where the look asks for it); a failure shows the back-end's message for ten seconds (or
// in the failure toast where the look asks for it),
// and a message that went out is told with a "Success" toast where the look asks for it.
namespace InboxSend {

using Look = InboxShellSpec::SendLook;

struct Outcome
{
    bool sent = false;
    QString msg; // why not, when not sent (empty for a blank text)
};

// Whether a send of the chat is on its way (a second Enter then does nothing).
bool busy(const ChatKey &chat);

// screen: where the overlay and toasts show; nothing is shown once it is gone.
QCoro::Task<Outcome> sendText(InboxAdapter *adapter, Look look, ChatKey chat, qint64 deviceId, QString text,
                              bool translate, QString language, QPointer<QWidget> screen);
// A picture with its caption (untranslated); files over 20 MB are refused by the upload.
QCoro::Task<Outcome> sendPicture(InboxAdapter *adapter, Look look, ChatKey chat, qint64 deviceId, QString path,
                                 QString caption, QPointer<QWidget> screen);

// A voice message, a video or a document (kind), uploaded and posted as the picture is, without
// a caption.
QCoro::Task<Outcome> sendFile(InboxAdapter *adapter, Look look, ChatKey chat, qint64 deviceId, QString path,
                              InboxOutgoing::Kind kind, QPointer<QWidget> screen);

} // namespace InboxSend
