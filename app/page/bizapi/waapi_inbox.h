// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/inbox/inbox_adapter.h"
#include "kit/inbox/inbox_shell.h"
#include "model/wa_api_model.h"
#include "model/wa_message_send.h"
#include "waapi_store.h"

#include <QString>

#include <functional>
#include <optional>

class ScreenRegistry;

// The WhatsApp Business API inbox: the company's sender numbers, each number's contacts and chats,
// and the open chat over the inbox shell. A chat is one contact of a sender number; its chat key is
// "im:<contact id>" (the key its send language is kept under), its messages are listed under
// "wa_msg_<contact id>" and translated into the language under "waapi:<contact id>".
namespace WaapiInbox {

// A message in one line of text: the text itself, what a template shows (its stored definition
// with its own example values, or "Template Message [<name>]"), a document's name, or what kind of
// medium it is.
QString bodyText(const WaMessage &message, const std::optional<WaMessageSend> &body);

InboxShellSpec shellSpec();

} // namespace WaapiInbox

namespace WaContactExt {

// The time of the chat's newest message in its message form; empty without one or at 0.
QString lastMsgTime(const WaContact &contact);
// One line for the chat's newest message: "Me : " before one sent, then its text or its kind.
QString lastMsgDesc(const WaContact &contact);
// Whether the chat is muted (its id in `chat_mute`).
bool isMuted(const WaContact &contact);

} // namespace WaContactExt

class WaapiInboxAdapter :
    public InboxAdapter,
    public InboxChoices,
    public InboxDevices,
    public InboxHeaderActions,
    public InboxPartnerDetails,
    public InboxComposing
{
public:
    QString platform() const override { return WaapiInbox::Platform; }
    bool historyOpen() const override;
    QCoro::Task<bool> whenHistoryOpen() const override;
    // The chats of a sender number (`wachats:<number id>`).
    QList<InboxConversation> conversations(qint64 numberId, InboxWindow window = {}) const override;
    QStringList conversationKeys(qint64 numberId) const override;
    std::optional<InboxConversation> conversation(const ChatKey &chat) const override;
    QList<InboxMessage> messages(const ChatKey &chat, InboxWindow window = {}) const override;
    QStringList messageKeys(const ChatKey &chat) const override;
    QString languageKey(const ChatKey &chat) const override;
    void translate(const ChatKey &chat) override;
    // Posted to the contact's account from its sender number; the chat is read again after.
    QCoro::Task<ApiResult> send(ChatKey chat, InboxOutgoing message) override;
    bool sendsThroughDevice() const override { return false; }
    // A text and a picture's caption are translated here: a failed translation sends them as typed.
    bool translatesOnSend() const override { return true; }
    // A medium goes as a public address, and only once the contact's sender number is known.
    QCoro::Task<Tools::ChatUpload> upload(ChatKey chat, QString path) override;
    // A chosen file goes by its ending: a voice message, a video or a document.
    InboxOutgoing::Kind fileSentAs(const QString &path) const override;
    // The text shared with the other inboxes' composers and the emoji panel (`input`): a chat's
    // composer opens empty and shows what is written there afterwards.
    std::optional<Settings::Key<QString>> sharedText(const ChatKey &chat) const override;
    QString avatar(const ChatKey &chat) const override;
    std::optional<QString> preview(const ChatKey &chat) const override;
    std::shared_ptr<TranscriptRows> rows(const InboxConversation &conversation) const override;
    InboxPartner partner(const InboxConversation &conversation) const override;
    // Sync and locate at the header's right end.
    QList<InboxTool> headerTools(const InboxConversation &conversation) const override;
    void followPartner(const InboxConversation &conversation, QObject *context,
                       std::function<void()> changed) const override;

    // The chosen chat and sender number; the pane follows the contact's record (a new name or
    // category, the record gone) and the mute list.
    std::optional<InboxConversation> selected() const override;
    void select(const InboxConversation &conversation) override;
    QStringList selectionKeys() const override;
    void follow(QObject *context, std::function<void()> changed) const override;
    QString stamp(const InboxConversation &conversation) const override;
    void opened(const InboxConversation &conversation) override;
    qint64 device() const override;
    void selectDevice(qint64 id) override;
    QStringList deviceKeys() const override;
    QList<qint64> devices() const override;

    static InboxConversation toConversation(const WaContact &contact);
    // A message's row: its bubble (WaapiTranscriptRows), keyed by its id and status.
    static QList<InboxMessage> toMessages(const WaMessage &message);
};

// WaapiChatBox (the chat pane), WaapiHostBox (the sender numbers) and WaapiHomeBoxPage (the chosen
// number's contacts and chats).
void registerBizApiInboxScreens(ScreenRegistry &registry);
