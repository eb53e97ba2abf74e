// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "inbox_partner.h"
#include "model/chat_key.h"
#include "service/uploads.h"
#include "util/store/settings_key.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class TranscriptRows;

// One message as the transcript shows it, whatever inbox it comes from.
struct InboxMessage
{
    // Own: a kind of the platform's own (a voice message, a map, …), drawn by the inbox's row hook
    // (TranscriptRows) with its controls.
    enum class Kind { Text, Image, Other, Own };

    QString key;           // unique in its chat: the row's identity
    bool incoming = false; // from the partner
    Kind kind = Kind::Text;
    QString text;          // the text, or the picture's address
    QString folder;        // where a picture is kept in the download cache
    bool waiting = false;  // sent, not yet handled by the device ("Waiting for execution")
    bool runStart = false; // first of a run of messages of one sender (set by the transcript)
    // Who sent it, where one side of a chat holds several senders (a run is then one sender's);
    // empty: the side alone tells.
    QString sender{};
    QString before{};      // an own kind's: the key of the message it follows, as its platform counts runs

    friend bool operator==(const InboxMessage &, const InboxMessage &) = default;
};

// One conversation as the inbox lists it.
struct InboxConversation
{
    ChatKey key;
    qint64 deviceId = 0;
    QString name;
    QString avatar;
    qint64 last = 0;   // time of its latest message (the list's order)
    bool open = true;  // the partner can be messaged

    friend bool operator==(const InboxConversation &, const InboxConversation &) = default;
};

// Which rows of a list to give: `count` rows from `first` on, counted from the newest; all from
// `first` on when count is negative.
struct InboxWindow
{
    int first = 0;
    int count = -1;

    template<typename T>
    QList<T> of(const QList<T> &newestFirst) const
    {
        if (first >= newestFirst.size())
            return {};
        return newestFirst.mid(first, count < 0 ? -1 : count);
    }
};

// What the operator sends: a text, or an uploaded file (a picture with its caption, or a voice
// message, a video or a document where the platform takes them).
struct InboxOutgoing
{
    enum class Kind { Text, Picture, Voice, Video, Document };

    QString text;
    QString pictureKey; // the uploaded file's key; empty for a text message
    Kind kind = Kind::Text;
    QString path{};     // the local file that was uploaded
};

// An entry of the tune menu of the current-account list: its label and what it runs on the chosen
// device; the first also fills an empty list.
struct InboxMenuEntry
{
    QString (*label)() = nullptr;
    std::function<QCoro::Task<ApiResult>(qint64 device)> run;
    QString (*okText)() = nullptr; // the success toast; none: the back-end's message
    // What cannot be undone is asked first (this text, answered with "Delete"); none: run at once.
    QString (*ask)() = nullptr;
    // Whether the entry acts on the chosen device (none: on any); chosen for one it does not act
    // on, it does nothing and tells nothing.
    std::function<bool(qint64 device)> offered = nullptr;
};

// What an inbox needs of its platform, in the groups its screens draw. Every inbox has the three
// groups InboxAdapter is made of: its conversation lists (InboxLists), the transcript
// (InboxTranscript) and the send (InboxSender). The others a platform implements beside
// InboxAdapter when it has them, and the screens ask for each with group<G>(); a group an adapter
// leaves out answers as its defaults do (nothing chosen, no actions, no tile). How the screens look
// is the platform's InboxShellSpec.

// The conversation lists: a device's conversations, one conversation, its picture and the line
// under its name.
class InboxLists
{
public:
    virtual ~InboxLists() = default;

    // The conversations of a device, newest first, within the window.
    virtual QList<InboxConversation> conversations(qint64 deviceId, InboxWindow window = {}) const = 0;
    // The settings keys whose change changes that list.
    virtual QStringList conversationKeys(qint64 deviceId) const = 0;
    // The stored conversation of the key, if it is listed.
    virtual std::optional<InboxConversation> conversation(const ChatKey &chat) const = 0;
    // The address of the partner's picture; empty for none.
    virtual QString avatar(const ChatKey &chat) const = 0;
    // The line under a conversation's name in the lists: its latest message as the lists show it
    // (an empty text stays an empty line); none to show the time of that message instead.
    virtual std::optional<QString> preview(const ChatKey &chat) const
    {
        Q_UNUSED(chat);
        return std::nullopt;
    }
};

// The transcript of a conversation: its messages, their translation, the rows of the platform's
// own kinds, and what opening or touching a transcript does.
class InboxTranscript
{
public:
    virtual ~InboxTranscript() = default;

    // The messages of a chat, newest first, within the window.
    virtual QList<InboxMessage> messages(const ChatKey &chat, InboxWindow window = {}) const = 0;
    // The settings keys whose change changes that list.
    virtual QStringList messageKeys(const ChatKey &chat) const = 0;
    // The settings key of the language into which the chat's incoming texts are translated.
    virtual QString languageKey(const ChatKey &chat) const = 0;
    // Asks for the translations of the chat's incoming texts (they arrive in the settings box).
    virtual void translate(const ChatKey &chat) = 0;
    // The rows of the platform's own message kinds with their controls (none: texts and pictures
    // only, painted).
    virtual std::shared_ptr<TranscriptRows> rows(const InboxConversation &conversation) const
    {
        Q_UNUSED(conversation);
        return nullptr;
    }
    // Called when a conversation's transcript is created (a history request of its own, say).
    virtual void opened(const InboxConversation &conversation) { Q_UNUSED(conversation); }
    // The operator scrolled or clicked the conversation's transcript.
    virtual void touched(const InboxConversation &conversation) { Q_UNUSED(conversation); }
};

// How a message goes out.
class InboxSender
{
public:
    virtual ~InboxSender() = default;

    // Posts a message; (true, …) only once the back-end took it.
    virtual QCoro::Task<ApiResult> send(ChatKey chat, InboxOutgoing message) = 0;
    // Whether the chat's device can send at all; false: a send stops before anything is asked,
    // with nothing told and the text left as it is.
    virtual bool canSend(const ChatKey &chat) const
    {
        Q_UNUSED(chat);
        return true;
    }
    // Uploads a picture before it is sent; its value goes out as the picture's key. By default a
    // chat attachment of the file store, named by its digest.
    virtual QCoro::Task<Tools::ChatUpload> upload(ChatKey chat, QString path)
    {
        Q_UNUSED(chat);
        return Tools::uploadChatMedia(std::move(path));
    }
    // Whether a message goes out through one of the company's devices (which must then be known and
    // have its task running switched on); false where the back-end itself delivers it.
    virtual bool sendsThroughDevice() const { return true; }
    // Whether `send` translates a text itself (with the chat's send language, when translation is
    // on); the send flow then leaves the text as the operator wrote it.
    virtual bool translatesOnSend() const { return false; }
};

// Every inbox: the platform, its lists, transcript and send, and whether the stored history they
// read is in yet.
class InboxAdapter : public InboxLists, public InboxTranscript, public InboxSender
{
public:
    // The platform's name as "imPlatform" holds it.
    virtual QString platform() const = 0;

    // Whether the stored history that the lists, their previews and the transcript read can be
    // read now without waiting: a long-used installation's messages are read from their file
    // only when first asked for. The shell and the column read none of it before (they show that
    // it is loading) and ask for it through whenHistoryOpen.
    virtual bool historyOpen() const { return true; }
    // Completes once it can be read; false when it cannot be opened (the start-up then says why).
    virtual QCoro::Task<bool> whenHistoryOpen() const { co_return true; }

    // The adapter's group G, if it implements it.
    template<typename G>
    G *find()
    {
        return dynamic_cast<G *>(this);
    }
    template<typename G>
    const G *find() const
    {
        return dynamic_cast<const G *>(this);
    }
    // The adapter's group G, or G's defaults where the adapter leaves it out.
    template<typename G>
    G &group()
    {
        G *own = find<G>();
        return own ? *own : defaults<G>();
    }
    template<typename G>
    const G &group() const
    {
        const G *own = find<G>();
        return own ? *own : defaults<G>();
    }

private:
    template<typename G>
    static G &defaults()
    {
        static G none; // a group's defaults keep no state
        return none;
    }
};

// ---- the groups an adapter may leave out ----

// The chosen conversation (none: the invitation shows), choosing one, and the settings keys the
// choice lives under.
class InboxChoices
{
public:
    virtual ~InboxChoices() = default;

    virtual std::optional<InboxConversation> selected() const { return std::nullopt; }
    virtual void select(const InboxConversation &conversation) { Q_UNUSED(conversation); }
    virtual QStringList selectionKeys() const { return {}; }
    // More that the chat pane follows (records outside the settings box): registers `changed` for
    // the life of `context`. The pane is made again when the chosen conversation's stamp changes.
    virtual void follow(QObject *context, std::function<void()> changed) const
    {
        Q_UNUSED(context);
        Q_UNUSED(changed);
    }
    virtual QString stamp(const InboxConversation &conversation) const
    {
        Q_UNUSED(conversation);
        return {};
    }
};

// The chosen device (0: none), choosing one, its settings keys and the platform's devices (ids,
// in list order).
class InboxDevices
{
public:
    virtual ~InboxDevices() = default;

    virtual qint64 device() const { return 0; }
    virtual void selectDevice(qint64 id) { Q_UNUSED(id); }
    virtual QStringList deviceKeys() const { return {}; }
    virtual QList<qint64> devices() const { return {}; }
};

// What the current-account list's controls do: read a device's conversations again, its tune
// menu, and message any user of the platform (where the look has that button).
class InboxListActions
{
public:
    virtual ~InboxListActions() = default;

    // Asks the back-end for a device's conversations again (they arrive in the settings box).
    virtual void fetchConversations(qint64 deviceId) { Q_UNUSED(deviceId); }
    // The same, always asking the back-end and answering its outcome (a pull on the list).
    virtual QCoro::Task<ApiResult> reloadConversations(qint64 deviceId)
    {
        Q_UNUSED(deviceId);
        co_return ApiResult{true, {}};
    }
    // The tune menu of the current-account list (none: no menu).
    virtual QList<InboxMenuEntry> tuneMenu() const { return {}; }
    // Opens the device task that messages any user of the platform.
    virtual void sendToAny(qint64 deviceId) { Q_UNUSED(deviceId); }
};

// The conversations of every device of the platform, merged (the all-accounts tab), the settings
// keys that list lives under, and how it is merged again.
class InboxMergedList
{
public:
    virtual ~InboxMergedList() = default;

    virtual QList<InboxConversation> allConversations() const { return {}; }
    virtual QStringList allKeys() const { return {}; }
    virtual void mergeAll() {}
};

// The header's actions: the partner's profile link, reading the conversation again and having
// its device synchronise it (the Direct header), or the tools at its right end (the Tools header).
class InboxHeaderActions
{
public:
    virtual ~InboxHeaderActions() = default;

    // The partner's profile link; empty when it cannot be made safely.
    virtual QString profileLink(const InboxConversation &conversation) const
    {
        Q_UNUSED(conversation);
        return {};
    }
    virtual QCoro::Task<ApiResult> refresh(InboxConversation conversation)
    {
        Q_UNUSED(conversation);
        co_return ApiResult{false, {}};
    }
    virtual QCoro::Task<ApiResult> forceSync(InboxConversation conversation)
    {
        Q_UNUSED(conversation);
        co_return ApiResult{false, {}};
    }
    // The tools at the header's right end where the look's header is `Tools`, from what the
    // conversation's record holds now (the shell draws them; the header is made again when the
    // chosen conversation's stamp changes).
    virtual QList<InboxTool> headerTools(const InboxConversation &conversation) const
    {
        Q_UNUSED(conversation);
        return {};
    }
};

// More of the partner in the header's tile (see InboxPartner), and what the tile's line follows:
// registers `changed` for the life of `context`; the line alone is made again on a change while
// the header shows (its messages, say), and when the language changes.
class InboxPartnerDetails
{
public:
    virtual ~InboxPartnerDetails() = default;

    virtual InboxPartner partner(const InboxConversation &conversation) const
    {
        Q_UNUSED(conversation);
        return {};
    }
    virtual void followPartner(const InboxConversation &conversation, QObject *context,
                               std::function<void()> changed) const
    {
        Q_UNUSED(conversation);
        Q_UNUSED(context);
        Q_UNUSED(changed);
    }
};

// The composer's text and files.
class InboxComposing
{
public:
    virtual ~InboxComposing() = default;

    // Where the composer keeps its text. None (the default): a draft per conversation, loaded on
    // opening. The key of a text shared with other screens (the assistant, the emoji picker): the
    // composer then starts empty and mirrors that key both ways.
    virtual std::optional<Settings::Key<QString>> sharedText(const ChatKey &chat) const
    {
        Q_UNUSED(chat);
        return std::nullopt;
    }
    // What a file chosen with the composer's file button is sent as (where the look has that
    // button): a voice message goes at once, a video or a document after its dialog.
    virtual InboxOutgoing::Kind fileSentAs(const QString &path) const
    {
        Q_UNUSED(path);
        return InboxOutgoing::Kind::Document;
    }
};

// The platform's record of the sends on their way: an adapter that has one makes the send button
// show moving dots while one is (the record's or the composer's own), and a press then says so.
class InboxSendingRecord
{
public:
    virtual ~InboxSendingRecord() = default;

    // Whether one is for the chat, and the settings keys that record lives under.
    virtual bool sending(const ChatKey &chat) const = 0;
    virtual QStringList sendingKeys(const ChatKey &chat) const = 0;
};

// Runs then on the event loop once the adapter's history is open (at once when it is), unless
// context is gone by then; never when the history cannot be opened.
void afterHistoryOpens(const std::shared_ptr<InboxAdapter> &adapter, QObject *context, std::function<void()> then);
