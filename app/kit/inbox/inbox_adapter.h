// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/chat_key.h"
#include "service/uploads.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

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
    bool runStart = false; // first of a run of messages in one direction (set by the transcript)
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

// What an inbox needs of its platform: where its lists live, how a message is posted, how
// incoming texts are translated. The shell (InboxShell) and its transcript draw everything else.
class InboxAdapter
{
public:
    virtual ~InboxAdapter() = default;

    // The platform's name as "imPlatform" holds it.
    virtual QString platform() const = 0;

    // The conversations of a device, newest first, within the window.
    virtual QList<InboxConversation> conversations(qint64 deviceId, InboxWindow window = {}) const = 0;
    // The settings keys whose change changes that list.
    virtual QStringList conversationKeys(qint64 deviceId) const = 0;
    // The stored conversation of the key, if it is listed.
    virtual std::optional<InboxConversation> conversation(const ChatKey &chat) const = 0;

    // The messages of a chat, newest first, within the window.
    virtual QList<InboxMessage> messages(const ChatKey &chat, InboxWindow window = {}) const = 0;
    // The settings keys whose change changes that list.
    virtual QStringList messageKeys(const ChatKey &chat) const = 0;

    // The settings key of the language into which the chat's incoming texts are translated.
    virtual QString languageKey(const ChatKey &chat) const = 0;
    // Asks for the translations of the chat's incoming texts (they arrive in the settings box).
    virtual void translate(const ChatKey &chat) = 0;

    // Posts a message; (true, …) only once the back-end took it.
    virtual QCoro::Task<ApiResult> send(ChatKey chat, InboxOutgoing message) = 0;

    // Whether a message goes out through one of the company's devices (which must then be known and
    // have its task running switched on); false where the back-end itself delivers it.
    virtual bool sendsThroughDevice() const { return true; }
    // Whether `send` translates a text itself (with the chat's send language, when translation is
    // on); the send flow then leaves the text as the operator wrote it.
    virtual bool translatesOnSend() const { return false; }
    // Whether the loading overlay covers a send; false where the composer shows its own sending
    // mark (the send button's dots) and the operator may go on reading meanwhile.
    virtual bool sendsUnderOverlay() const { return true; }
    // Whether a picture whose upload failed says so for as long as a voice message or a video does
    // (ten seconds) rather than for a toast's usual time.
    virtual bool pictureFailureStays() const { return false; }

    // Uploads a picture before it is sent; its value goes out as the picture's key. By default a
    // chat attachment of the file store, named by its digest.
    virtual QCoro::Task<Tools::ChatUpload> upload(ChatKey chat, QString path)
    {
        Q_UNUSED(chat);
        return Tools::uploadChatMedia(std::move(path));
    }

    // The address of the partner's picture; empty for none.
    virtual QString avatar(const ChatKey &chat) const = 0;

    // The line under a conversation's name in the lists: its latest message as the lists show it;
    // empty to show the time of that message instead.
    virtual QString preview(const ChatKey &chat) const
    {
        Q_UNUSED(chat);
        return {};
    }
};
