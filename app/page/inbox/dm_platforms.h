// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/inbox/inbox_adapter.h"
#include "kit/inbox/inbox_shell.h"
#include "model/im_model.h"

#include <QJsonObject>
#include <QString>

#include <functional>

// The direct-message inboxes of the browser devices: one row per platform, everything in which
// the five differ. The shell, transcript and composer are the inbox template's.
struct DmPlatform
{
    QString platform;       // "imPlatform" and the send path's last part
    qint64 target = 0;      // the devices' platform code
    QString infix;          // of the settings keys: fb, ins, tk, twitter, vk
    QString prefix;         // of the screens' names: Fb, Ins, Tk, Twitter, Vk
    QString chatPane;       // the chat pane's screen name
    QString profileOrigin;  // the site the partner's profile link starts with
    QString profilePath;    // what comes between the origin and the partner's id
    QString command;        // DEZE_<COMMAND>_SYNC_TALK_CONTENT / _USER / _MESSENGER
    QString (*notMessageable)() = nullptr; // the bar's text when a partner cannot be messaged
    bool sendsName = false;     // the send record carries the partner's name (six keys)
    bool facebookRules = false; // header over 390, the partner's name on one line, send languages 130 wide with a blank
    bool historyOnOpen = false; // a transcript asks for the conversation's history when made
    QString icon;               // the platform's mark (a resource path)
    // Posts a message's body (as sendBody makes it) through the platform's send call; left out, the
    // body goes to the platform's send path by its name, as is.
    QCoro::Task<ApiResult> (*post)(QJsonObject body) = nullptr;

    QString deviceKey() const { return QStringLiteral("browser_device_%1_save_sel").arg(infix); }
    QString conversationKey() const { return QStringLiteral("browser_%1_contact_sel").arg(infix); }
    QString forceSyncTask() const { return QStringLiteral("DEZE_%1_SYNC_TALK_CONTENT").arg(command); }
    QString contactSyncTask() const { return QStringLiteral("DEZE_%1_SYNC_TALK_USER").arg(command); }
    QString messengerTask() const { return QStringLiteral("DEZE_%1_MESSENGER").arg(command); }
    // The screens beside the chat pane: the conversation column and the device column.
    QString columnScreen() const { return prefix + QStringLiteral("ContactHomeBoxPage"); }
    QString devicesScreen() const { return prefix + QStringLiteral("HostBox"); }
    // The partner's profile link: the id is written as one path segment, so that no id can point
    // the link at another site; empty for an empty id.
    QString profileLink(const QString &user) const;
};

namespace DmPlatforms {

// The five rows, in the workspace's order.
const QList<DmPlatform> &all();
const DmPlatform *byPlatform(const QString &platform);

// The body posted for a message of a conversation.
QJsonObject sendBody(const DmPlatform &row, const ImUserModel &conversation, const InboxOutgoing &message);
// How an InboxShell of the platform looks.
InboxShellSpec shellSpec(const DmPlatform &row);

} // namespace DmPlatforms

// The adapter of one platform's inbox over the stored lists "imUser:<device>" and
// "imRecord:<conversation>".
class DmInboxAdapter :
    public InboxAdapter,
    public InboxChoices,
    public InboxDevices,
    public InboxListActions,
    public InboxMergedList,
    public InboxHeaderActions,
    public InboxComposing
{
public:
    explicit DmInboxAdapter(DmPlatform row) : m_row(std::move(row)) {}

    const DmPlatform &row() const { return m_row; }
    QString platform() const override { return m_row.platform; }
    QList<InboxConversation> conversations(qint64 deviceId, InboxWindow window = {}) const override;
    QStringList conversationKeys(qint64 deviceId) const override;
    std::optional<InboxConversation> conversation(const ChatKey &chat) const override;
    QList<InboxMessage> messages(const ChatKey &chat, InboxWindow window = {}) const override;
    QStringList messageKeys(const ChatKey &chat) const override;
    QString languageKey(const ChatKey &chat) const override;
    void translate(const ChatKey &chat) override;
    // A platform with history on opening asks the back-end for the conversation's messages.
    void opened(const InboxConversation &conversation) override;
    QCoro::Task<ApiResult> send(ChatKey chat, InboxOutgoing message) override;
    QString avatar(const ChatKey &chat) const override;
    // The newest stored message: its text, "Send a picture" for a picture, "Me: …" for a sent one;
    // "no recent message" when none is stored.
    std::optional<QString> preview(const ChatKey &chat) const override;

    // The chosen conversation and device live under the row's settings keys.
    std::optional<InboxConversation> selected() const override;
    void select(const InboxConversation &conversation) override;
    QStringList selectionKeys() const override { return {m_row.conversationKey()}; }
    qint64 device() const override;
    void selectDevice(qint64 id) override;
    QStringList deviceKeys() const override;
    // The company's browser devices of the row's platform.
    QList<qint64> devices() const override;
    QCoro::Task<ApiResult> reloadConversations(qint64 deviceId) override;
    QList<InboxConversation> allConversations() const override;
    QStringList allKeys() const override;
    void mergeAll() override;
    // Synchronise the contacts, the account (and, with Facebook's rules, clear every conversation).
    QList<InboxMenuEntry> tuneMenu() const override;
    void sendToAny(qint64 deviceId) override;
    QString profileLink(const InboxConversation &conversation) const override;
    QCoro::Task<ApiResult> refresh(InboxConversation conversation) override;
    QCoro::Task<ApiResult> forceSync(InboxConversation conversation) override;
    // The text being composed is one for every inbox ("input"): a composer starts empty, mirrors
    // it, and the send call empties it.
    std::optional<Settings::Key<QString>> sharedText(const ChatKey &chat) const override;

    static InboxConversation toConversation(const ImUserModel &user);
    static InboxMessage toMessage(const ImMessageModel &message);

private:
    std::optional<ImUserModel> stored(const ChatKey &chat) const;
    // The platform code whose merged list the all-accounts tab shows: the chosen device's.
    qint64 mergedTarget() const;

    DmPlatform m_row;
};
