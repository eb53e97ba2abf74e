// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/inbox/inbox_shell.h"

#include <memory>

// The WhatsApp chats of the browser devices as a member of the inbox template: the chat's
// message keys ("msg_<chat key>", day entries among them) are the transcript's rows, each drawn
// by WhatsApp's own row (its eight kinds with their players, maps and buttons, the reply button,
// the sender of a group message) while it is in view; a send goes out through the chat channel
// as the chat's device's account.
class WaInboxAdapter : public InboxAdapter,
                       public InboxChoices,
                       public InboxDevices,
                       public InboxComposing,
                       public InboxSendingRecord
{
public:
    QString platform() const override { return QStringLiteral("whatsapp"); }
    bool historyOpen() const override;
    QCoro::Task<bool> whenHistoryOpen() const override;

    // The device's chats (its chat list), newest first.
    QList<InboxConversation> conversations(qint64 deviceId, InboxWindow window = {}) const override;
    QStringList conversationKeys(qint64 deviceId) const override;
    // The chat of the key: its contact's or group's name (the key while the record is missing).
    std::optional<InboxConversation> conversation(const ChatKey &chat) const override;

    // The chat's message keys, newest first; none while its contact or group is not stored.
    QList<InboxMessage> messages(const ChatKey &chat, InboxWindow window = {}) const override;
    QStringList messageKeys(const ChatKey &chat) const override;

    QString languageKey(const ChatKey &chat) const override;
    void translate(const ChatKey &chat) override;

    // Text, picture, voice message, video or document, from the device's account, under the
    // chat's sending flag.
    QCoro::Task<ApiResult> send(ChatKey chat, InboxOutgoing message) override;
    // A device that is gone or names no WhatsApp account (its account not a number, or 0) sends
    // nothing, and there is nothing to tell.
    bool canSend(const ChatKey &chat) const override;
    // The device is readied by the send itself.
    bool sendsThroughDevice() const override { return false; }
    // The chat channel translates a text when translation is on, into the chat's send language.
    bool translatesOnSend() const override { return true; }

    QString avatar(const ChatKey &chat) const override;
    std::shared_ptr<TranscriptRows> rows(const InboxConversation &conversation) const override;
    void touched(const InboxConversation &conversation) override;

    // The chosen chat and device; the rows show once the chat's contact or group is stored.
    std::optional<InboxConversation> selected() const override;
    void select(const InboxConversation &conversation) override;
    QStringList selectionKeys() const override;
    void follow(QObject *context, std::function<void()> changed) const override;
    QString stamp(const InboxConversation &conversation) const override;
    qint64 device() const override;
    void selectDevice(qint64 id) override;
    QStringList deviceKeys() const override;
    // The composed text is the one the assistant and the emoji picker share.
    std::optional<Settings::Key<QString>> sharedText(const ChatKey &chat) const override;
    // The chat's sending flag, raised by every send of the chat (and left stale by one that was cut off).
    bool sending(const ChatKey &chat) const override;
    QStringList sendingKeys(const ChatKey &chat) const override;

    InboxOutgoing::Kind fileSentAs(const QString &path) const override { return fileKind(path); }

    // The device whose rows the chat shows: its record's device, else the one the key names.
    static qint64 rowDevice(const ChatKey &chat);
    // What a chosen file is sent as, by its ending (".mp4"/".mov" a video, ".mp3"/".opus" a voice
    // message, anything else a document).
    static InboxOutgoing::Kind fileKind(const QString &path);
};

// The template's settings for the WhatsApp chat: the chosen chat of the chosen account
// (`current_chat`, `current_host_ws_id`), WhatsApp's own header and rows, the quote bar over the
// composer, and the file button; touching the transcript answers the waiting chat. The send
// button's dots tell of a send on its way, so no overlay hides the chat meanwhile; a picture's
// failed upload is told as long as a video's.
namespace WaInbox {
InboxShellSpec spec();
}

// The chat pane of the WhatsApp inbox through the template.
class WaInboxPane : public InboxShell
{
    Q_OBJECT
public:
    explicit WaInboxPane(QWidget *parent = nullptr);
};

// The WhatsApp chat's screens under their own names: the pane, its message list and its composer.
using ChatBox = WaInboxPane;
using MessageBoxWs = TranscriptView;
using InputAreaWs = InboxComposer;
