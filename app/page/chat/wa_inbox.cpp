// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_inbox.h"

#include "generated/l10n.h"
#include "kit/inbox/transcript.h"
#include "kit/widgets/plain_tip.h"
#include "message_row.h"
#include "model/contact_model.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "model/whatsapp_model.h"
#include "util/helpers/chat_avatar.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "wa_send.h"
#include "websocket/waiting_queue.h"
#include "websocket/ws_chat.h"

#include <QDateTime>

#include <algorithm>

namespace {

constexpr qint64 WaBrowserDevice = 1; // the WhatsApp chat shows the chats of browser devices

QStringList waEntries(const ChatKey &chat)
{
    return Settings::box().get(Topic::conversation(chat.text())).toStringList();
}

// The chat's stored contact; nothing while a long-used installation's contacts are still being
// read (the pane and the list wait for them, and are made again once they are in).
std::optional<ContactModel> storedContact(const ChatKey &chat)
{
    const auto contacts = Boxes::contacts();
    return contacts.isOpen() ? contacts.find(chat.text()) : std::nullopt;
}

// Whether the chat's contact or group is stored (its rows show only then).
std::optional<qint64> waRecordDevice(const ChatKey &chat)
{
    if (chat.isGroup()) {
        if (const auto group = Boxes::chatGroups().find(chat.text()))
            return group->browserId;
    } else if (const auto contact = storedContact(chat)) {
        return contact->browserId;
    }
    return std::nullopt;
}

// WhatsApp's own rows: day rows, bubbles of every kind with their controls, reply buttons.
class WaTranscriptRows : public TranscriptRows
{
public:
    explicit WaTranscriptRows(const ChatKey &chat)
        : m_chat(chat.text())
        , m_group(chat.isGroup())
        , m_device(WaInboxAdapter::rowDevice(chat))
    {
    }

    QWidget *row(const InboxMessage &message, QWidget *parent) override
    {
        return new MessageRow(message.key, message.before, Topic::chatLang(m_chat), m_group, m_device, WaBrowserDevice,
                              parent);
    }

    // By the message's kind, as its bubble usually comes out; the row's own widget corrects it.
    int estimate(const InboxMessage &message, int width) const override
    {
        if (message.key.startsWith(WsChat::DatePrefix))
            return 34;
        const std::optional<WsMessage> m = Boxes::messages().find(message.key);
        if (!m)
            return 4;
        const int frame = 34 + (m->quoteMessage ? 30 : 0);
        switch (m->mtype) {
        case WsKind::Text: {
            // What the bubble lays out: at most its longest text and the ellipsis.
            const int chars =
                m->conversation ? int(std::min(m->conversation->text.size(), PlainText::MaxBubbleLength + 1)) : 0;
            const int perLine = std::max(20, std::min(width - 140, 300) / 8);
            return frame + 20 * std::max(1, (chars + perLine - 1) / perLine);
        }
        case WsKind::Image:
        case WsKind::Sticker:
        case WsKind::Video:
            return frame + 190;
        case WsKind::Location:
            return frame + 230;
        case WsKind::Document:
            return frame + 60;
        case WsKind::Audio:
            return frame + 44;
        case WsKind::Contact:
            return frame + 50 * std::max<int>(1, m->contact ? int(m->contact->contacts.contacts.size()) : 1);
        default:
            return frame + 120;
        }
    }

private:
    QString m_chat;
    bool m_group;
    qint64 m_device;
};

qint64 waMessageKind(InboxOutgoing::Kind kind)
{
    switch (kind) {
    case InboxOutgoing::Kind::Picture:
        return WsKind::Image;
    case InboxOutgoing::Kind::Voice:
        return WsKind::Audio;
    case InboxOutgoing::Kind::Video:
        return WsKind::Video;
    case InboxOutgoing::Kind::Document:
        return WsKind::Document;
    case InboxOutgoing::Kind::Text:
        break;
    }
    return WsKind::Text;
}

} // namespace

qint64 WaInboxAdapter::rowDevice(const ChatKey &chat)
{
    const std::optional<qint64> device = waRecordDevice(chat);
    return device && *device != 0 ? *device : chat.deviceId();
}

InboxOutgoing::Kind WaInboxAdapter::fileKind(const QString &path)
{
    if (path.endsWith(QLatin1String(".mp4")) || path.endsWith(QLatin1String(".mov")))
        return InboxOutgoing::Kind::Video;
    if (path.endsWith(QLatin1String(".mp3")) || path.endsWith(QLatin1String(".opus")))
        return InboxOutgoing::Kind::Voice;
    return InboxOutgoing::Kind::Document;
}

QList<InboxConversation> WaInboxAdapter::conversations(qint64 deviceId, InboxWindow window) const
{
    QList<InboxConversation> rows;
    for (const QString &key : Settings::box().get(Topic::hostWsChatContact(deviceId)).toStringList())
        if (const auto c = conversation(ChatKey::parse(key)))
            rows << *c;
    return window.of(rows);
}

QStringList WaInboxAdapter::conversationKeys(qint64 deviceId) const
{
    return {Topic::hostWsChatContact(deviceId)};
}

std::optional<InboxConversation> WaInboxAdapter::conversation(const ChatKey &chat) const
{
    if (chat.kind() != ChatKey::Kind::Contact && chat.kind() != ChatKey::Kind::Group)
        return std::nullopt;
    InboxConversation c;
    c.key = chat;
    c.deviceId = chat.deviceId();
    c.name = chat.text();
    if (chat.isGroup()) {
        if (const auto group = Boxes::chatGroups().find(chat.text()))
            c.name = group->name;
    } else if (const auto contact = storedContact(chat)) {
        c.name = contact->name.isEmpty() ? WsMessageExt::numberPart(chat.text()) : contact->name;
    }
    c.avatar = avatar(chat);
    return c;
}

QList<InboxMessage> WaInboxAdapter::messages(const ChatKey &chat, InboxWindow window) const
{
    if (!waRecordDevice(chat))
        return {};
    const QStringList entries = waEntries(chat);
    QList<InboxMessage> rows;
    rows.reserve(entries.size());
    // Newest first; each row knows the message before it (day entries do not break a run).
    QString before;
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        InboxMessage m;
        m.key = entries.at(i);
        m.kind = InboxMessage::Kind::Own;
        m.before = before;
        if (!m.key.startsWith(WsChat::DatePrefix))
            before = m.key;
        rows.prepend(m);
    }
    return window.of(rows);
}

QStringList WaInboxAdapter::messageKeys(const ChatKey &chat) const
{
    return {Topic::conversation(chat.text()), Topic::chatLang(chat.text())};
}

QString WaInboxAdapter::languageKey(const ChatKey &chat) const
{
    return Topic::chatLang(chat.text());
}

void WaInboxAdapter::translate(const ChatKey &chat)
{
    WsChat::reqTranslateChat(chat.text());
}

QString WaInboxAdapter::avatar(const ChatKey &chat) const
{
    return Tools::wsAvatarUrl(chat.text());
}

bool WaInboxAdapter::canSend(const ChatKey &chat) const
{
    const std::optional<BrowserModel> device = Boxes::browsers().find(chat.deviceId());
    bool number = false;
    return device && device->account.toLongLong(&number) != 0 && number;
}

QCoro::Task<ApiResult> WaInboxAdapter::send(ChatKey chat, InboxOutgoing message)
{
    const std::optional<BrowserModel> device = Boxes::browsers().find(chat.deviceId());
    if (!device)
        co_return ApiResult{false, S::deviceNotFound()};
    const QString key = chat.text();
    // The flag is up from the start of the post to its end, whatever happened.
    WsChat::toggleChatSend(key, true);
    const BrowserModel from = *device;
    const QString caption = message.kind == InboxOutgoing::Kind::Picture ? message.text : QString();
    const WaSend::Result sent =
        message.kind == InboxOutgoing::Kind::Text
            ? co_await WaSend::text(key, from, message.text)
            : co_await WaSend::media(key, from, waMessageKind(message.kind), message.pictureKey, message.path, caption);
    WsChat::toggleChatSend(key, false);
    if (sent.step == WaSend::Result::Step::NotReady)
        co_return ApiResult{false, S::deviceNotFound()};
    co_return ApiResult{sent.sent(), sent.msg};
}

std::optional<InboxConversation> WaInboxAdapter::selected() const
{
    const QString chat = WsChat::currentChat.get();
    if (chat.isEmpty() || WsChat::currentHostWsId.get() == 0)
        return std::nullopt;
    return conversation(ChatKey::parse(chat));
}

void WaInboxAdapter::select(const InboxConversation &conversation)
{
    WsChat::currentChat.set(conversation.key.text());
}

QStringList WaInboxAdapter::selectionKeys() const
{
    return {WsChat::currentChat.name(), WsChat::currentHostWsId.name()};
}

// A record that comes later (a contact still being synchronised) makes the pane again.
void WaInboxAdapter::follow(QObject *context, std::function<void()> changed) const
{
    Boxes::contacts().listen({}, context, changed);
    Boxes::chatGroups().listen({}, context, changed);
}

QString WaInboxAdapter::stamp(const InboxConversation &conversation) const
{
    return waRecordDevice(conversation.key) ? QStringLiteral("stored") : QString();
}

qint64 WaInboxAdapter::device() const
{
    return WsChat::currentHostWsId.get();
}

void WaInboxAdapter::selectDevice(qint64 id)
{
    WsChat::currentHostWsId.set(id);
}

QStringList WaInboxAdapter::deviceKeys() const
{
    return {WsChat::currentHostWsId.name()};
}

std::optional<Settings::Key<QString>> WaInboxAdapter::sharedText(const ChatKey &chat) const
{
    Q_UNUSED(chat);
    return WsChat::input;
}

bool WaInboxAdapter::sending(const ChatKey &chat) const
{
    return WsChat::isSending(Settings::box().get(Topic::currentChatSending(chat.text())).toString(),
                             QDateTime::currentMSecsSinceEpoch() * 1000);
}

QStringList WaInboxAdapter::sendingKeys(const ChatKey &chat) const
{
    return {Topic::currentChatSending(chat.text())};
}

std::shared_ptr<TranscriptRows> WaInboxAdapter::rows(const InboxConversation &conversation) const
{
    return std::make_shared<WaTranscriptRows>(conversation.key);
}

// Touching the transcript answers the waiting chat.
void WaInboxAdapter::touched(const InboxConversation &conversation)
{
    WaitingQueue::popWattingChat(conversation.key.text());
}

InboxShellSpec WaInbox::spec()
{
    InboxShellSpec spec;
    spec.header = InboxShellSpec::Header::Chat;
    spec.aboveComposer = InboxShellSpec::Bar::Quote;
    spec.fileButton = true;
    spec.sendLook = {.overlay = false,
                     .longFailures = {InboxOutgoing::Kind::Voice, InboxOutgoing::Kind::Video, InboxOutgoing::Kind::Picture}};
    return spec;
}

WaInboxPane::WaInboxPane(QWidget *parent)
    : InboxShell(std::make_shared<WaInboxAdapter>(), WaInbox::spec(), parent)
{
    setObjectName(QStringLiteral("WaInboxPane"));
}

// The chats are listed from the contacts and shown from the messages.
bool WaInboxAdapter::historyOpen() const
{
    return Boxes::allOpen(Boxes::messages(), Boxes::contacts());
}

QCoro::Task<bool> WaInboxAdapter::whenHistoryOpen() const
{
    return Boxes::whenAllOpen(Boxes::messages(), Boxes::contacts());
}
