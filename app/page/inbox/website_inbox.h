// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/inbox/inbox_adapter.h"
#include "kit/inbox/inbox_shell.h"
#include "website_store.h"

#include <QString>

#include <optional>

class ScreenRegistry;

// The visitors of the company's websites, as one more member of the inbox family: the chat pane
// is the inbox shell over WebsiteInboxAdapter; the site column and the visitor column are this
// inbox's own. A visitor's chat key is "website:<visitor id>"; the "device" of the shell is the
// chosen site.
namespace WebsiteInbox {

InboxShellSpec shellSpec();

} // namespace WebsiteInbox

class WebsiteInboxAdapter :
    public InboxAdapter,
    public InboxChoices,
    public InboxDevices,
    public InboxListActions,
    public InboxHeaderActions,
    public InboxPartnerDetails,
    public InboxComposing
{
public:
    QString platform() const override { return WebsiteInbox::Platform; }
    bool historyOpen() const override;
    QCoro::Task<bool> whenHistoryOpen() const override;
    // The conversations of a site: the visitors the signed-in user serves.
    QList<InboxConversation> conversations(qint64 siteId, InboxWindow window = {}) const override;
    QStringList conversationKeys(qint64 siteId) const override;
    std::optional<InboxConversation> conversation(const ChatKey &chat) const override;
    QList<InboxMessage> messages(const ChatKey &chat, InboxWindow window = {}) const override;
    QStringList messageKeys(const ChatKey &chat) const override;
    QString languageKey(const ChatKey &chat) const override;
    void translate(const ChatKey &chat) override;
    // Sent over the client channel; (false, "Fail") while the channel is not open.
    QCoro::Task<ApiResult> send(ChatKey chat, InboxOutgoing message) override;
    bool sendsThroughDevice() const override { return false; }
    // The text shared with the other inboxes' composers and the emoji panel (`input`): a visitor's
    // composer opens empty and shows what is written there afterwards.
    std::optional<Settings::Key<QString>> sharedText(const ChatKey &chat) const override;
    QString avatar(const ChatKey &chat) const override;
    std::optional<QString> preview(const ChatKey &chat) const override;
    // Each message is its bubble, the newest of a run with its sender's picture.
    std::shared_ptr<TranscriptRows> rows(const InboxConversation &conversation) const override;

    // The chosen visitor and site; the pane follows the visitor's record and asks for the
    // translations of texts that arrive in the open chat.
    std::optional<InboxConversation> selected() const override;
    void select(const InboxConversation &conversation) override;
    QStringList selectionKeys() const override;
    void follow(QObject *context, std::function<void()> changed) const override;
    QString stamp(const InboxConversation &conversation) const override;
    void opened(const InboxConversation &conversation) override;
    // The header's tools from the visitor's record: taking or ending the talk (or the colleague
    // serving it), sync, locate and the map.
    QList<InboxTool> headerTools(const InboxConversation &conversation) const override;
    // In front, the visitor's device with its serving seat and its presence; before the address,
    // its note; under it, the country's flag, the region and the city, then the time of the
    // visitor's last activity; the note's edit button at the tile's end.
    InboxPartner partner(const InboxConversation &conversation) const override;
    void followPartner(const InboxConversation &conversation, QObject *context,
                       std::function<void()> changed) const override;
    qint64 device() const override { return WebsiteInbox::chosenSite(); }
    void selectDevice(qint64 id) override { WebsiteInbox::chooseSite(id); }
    QStringList deviceKeys() const override;
    QList<qint64> devices() const override;
    void fetchConversations(qint64 siteId) override;
    QCoro::Task<ApiResult> reloadConversations(qint64 siteId) override;

    static InboxConversation toConversation(const WebsiteVisitorModel &visitor);
    static InboxMessage toMessage(const WebsiteVisitorMessageModel &message);
};

// WebsiteChatBox (the pane), WebsiteContactHomeBoxPage (the visitors of the chosen site) and
// WebsiteHostBox (the sites with their visitor counts).
void registerWebsiteInboxScreens(ScreenRegistry &registry);
