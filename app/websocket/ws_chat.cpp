// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_chat.h"

#include "api/api_box.h"
#include "api/api_screens.h"
#include "api/bus_api_wa.h"
#include "api/whatsapp_api.h"
#include "api/whatsapp_sync.h"
#include "chat_intake.h"
#include "chat_translations.h"
#include "generated/l10n.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "model/whatsapp_model.h"
#include "msg_id.h"
#include "translation_requests.h"
#include "util/box/box_write_group.h"
#include "util/helpers/app_owned.h"
#include "util/log/logger.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "util/tables/sys_languages.h"
#include "util/text/clock.h"
#include "waiting_queue.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace WsChat {
namespace {

// What every incoming message looks up, kept between messages: the WhatsApp device of each host
// account (the first of `BrowserIds`) and the chat keys of each device's contact and group lists.
// Each is read anew after a write of what it came from, so a message costs a few hash lookups
// instead of a walk over the fleet and over the device's contacts.
class Lookups : public QObject
{
public:
    static Lookups &instance() { return appOwned<Lookups>(); }

    std::optional<WsMessageExt::DeviceAccount> device(const QString &account)
    {
        bind();
        if (!m_devices) {
            m_devices.emplace();
            for (const qint64 id : Settings::browserIds.get())
                if (const auto d = Boxes::browsers().find(id);
                    d && (d->target == 1 || d->target == 14) && !m_devices->contains(d->account))
                    m_devices->insert(d->account, WsMessageExt::DeviceAccount{d->id, d->account, d->target});
        }
        const auto found = m_devices->constFind(account);
        if (found == m_devices->cend())
            return std::nullopt;
        return found.value();
    }

    bool knows(const QString &listKey, const QString &chatKey)
    {
        bind();
        auto list = m_known.find(listKey);
        if (list == m_known.end()) {
            const QStringList keys = Settings::Key<QStringList>{listKey, QStringList()}.get();
            list = m_known.insert(listKey, QSet<QString>(keys.cbegin(), keys.cend()));
        }
        return list->contains(chatKey);
    }

private:
    friend Lookups &appOwned<Lookups>();
    using QObject::QObject;

    void bind()
    {
        Box *settings = &Settings::box();
        if (settings == m_settings.data() && m_browsersWatch)
            return;
        QObject::disconnect(m_settingsWatch);
        QObject::disconnect(m_browsersWatch);
        m_settings = settings;
        m_devices.reset();
        m_known.clear();
        m_settingsWatch = connect(settings, &Box::changed, this, [this](const QStringList &keys) {
            for (const QString &key : keys) {
                if (key == Settings::browserIds.name())
                    m_devices.reset();
                m_known.remove(key);
            }
        });
        m_browsersWatch = Boxes::browsers().listenKeys(this, [this](const QList<qint64> &) { m_devices.reset(); });
    }

    QPointer<Box> m_settings;
    QMetaObject::Connection m_settingsWatch;
    QMetaObject::Connection m_browsersWatch;
    std::optional<QHash<QString, WsMessageExt::DeviceAccount>> m_devices;
    QHash<QString, QSet<QString>> m_known;
};

// How many records of a chat's history reach the store in one turn of the event loop.
constexpr qsizetype HistorySlice = 2'000;

Settings::Key<QStringList> conversationKey(const QString &chatKey)
{
    return {Topic::conversation(chatKey), QStringList()};
}

// Writes the chat's contact or group record again so that the views of that chat redraw.
void touchChatRecord(const QString &chatKey)
{
    if (WsMessageExt::isGroupKey(chatKey)) {
        if (const auto group = Boxes::chatGroups().find(chatKey))
            Boxes::chatGroups().put(chatKey, *group);
    } else {
        WsChat::noticeContactChange(chatKey);
    }
}

} // namespace

namespace {

QString firstText(const WsMessage &m)
{
    return textOf(m);
}

void replaceFirstText(WsMessage &m, const QString &text)
{
    if (m.conversation && !m.conversation->text.isEmpty())
        m.conversation->text = text;
    else if (m.image && !m.image->caption.value_or(QString()).isEmpty())
        m.image->caption = text;
    else if (m.document && !m.document->caption.value_or(QString()).isEmpty())
        m.document->caption = text;
    else if (m.video && !m.video->caption.value_or(QString()).isEmpty())
        m.video->caption = text;
}

std::function<void()> &sentSound()
{
    static std::function<void()> play;
    return play;
}

QCoro::Task<> syncChatOf(QString chatKey)
{
    const qint64 device = WsMessageExt::deviceIdOf(chatKey);
    if (WsMessageExt::isGroupKey(chatKey))
        co_await Sync::syncAllChatGroupByNumber(device, 20);
    else
        co_await Sync::syncAllContactByNumber(device, 20);
}

// The time that ends a message's store key.
qint64 chatEntryTime(QStringView key)
{
    return key.mid(key.lastIndexOf(QLatin1Char(':')) + 1).toLongLong();
}

// What putting storeKey into the chat's list (newest first, days after their messages) adds in
// front of it, when it goes in front: nothing when the list holds it already, the key alone on the
// newest message's day, else the key and its day. No answer when the key belongs further down.
std::optional<QVariantList> frontOf(const QString &listKey, const QString &storeKey)
{
    const qint64 time = chatEntryTime(storeKey);
    const QDate day = QDateTime::fromSecsSinceEpoch(time, QTimeZone::systemTimeZone()).date();
    const QVariantList withDay = {storeKey, QString(DatePrefix + day.toString(QStringLiteral("yyyy-MM-dd")))};
    const QVariant stored = Settings::box().get(listKey);
    if (stored.typeId() != QMetaType::QVariantList)
        return stored.isValid() ? std::nullopt : std::optional<QVariantList>(withDay);
    const QVariantList list = stored.toList();
    if (list.isEmpty())
        return withDay;
    const QVariant &head = list.first();
    if (head.typeId() != QMetaType::QString || head.toString().startsWith(DatePrefix))
        return std::nullopt;
    const qint64 newest = chatEntryTime(head.toString());
    if (newest > time)
        return std::nullopt;
    // Only messages of the same second can be this one. Already first, nothing changes; further
    // down, the rebuild brings it first among them.
    for (const QVariant &entry : list) {
        const QString key = entry.toString();
        if (key.startsWith(DatePrefix))
            continue;
        if (chatEntryTime(key) != time)
            break;
        if (key == storeKey)
            return &entry == &list.first() ? std::optional<QVariantList>(QVariantList()) : std::nullopt;
    }
    if (QDateTime::fromSecsSinceEpoch(newest, QTimeZone::systemTimeZone()).date() == day)
        return QVariantList{storeKey};
    return withDay;
}

// Messages their chats may take now, in the order they came: each stored, its chat queued as
// waiting unless muted or the message sent. Each chat asks once for its texts still without a
// translation (its new ones and those it waits for), and each chat's card is told once.
void land(const QList<ChatIntake::Incoming> &messages)
{
    const QStringList muted = chatMute.get();
    QStringList chats; // in the order they first came
    QHash<QString, QStringList> texts;
    for (const ChatIntake::Incoming &incoming : messages) {
        const QString &chatKey = incoming.chatKey;
        const WsMessage &message = incoming.message;
        try {
            store(chatKey, message);
        } catch (const std::exception &e) {
            logger().warning(QStringLiteral("channel command 300 dropped: %1").arg(QString::fromUtf8(e.what())));
            continue;
        }
        if (!texts.contains(chatKey)) {
            chats << chatKey;
            texts.insert(chatKey, QStringList());
        }
        if (message.inout && !muted.contains(chatKey))
            WaitingQueue::pushWattingChat(chatKey);
        if (const QString text = firstText(message); message.inout && !text.isEmpty())
            texts[chatKey] << text;
    }
    for (const QString &chatKey : std::as_const(chats)) {
        try {
            ChatTranslations::messagesCame(chatKey, texts.value(chatKey));
            touchChatRecord(chatKey);
        } catch (const std::exception &e) {
            logger().warning(QStringLiteral("channel command 300: the chat %1 not told: %2").arg(chatKey, QString::fromUtf8(e.what())));
        }
    }
}

// Lets a worker release what a worker made: a long chat's records freed on the window's thread
// would hold it as long as making them took.
template<typename T>
void releaseLater(std::shared_ptr<T> made)
{
    QThreadPool::globalInstance()->start([made = std::move(made)]() mutable { made.reset(); });
}

ChatIntake &intake()
{
    static ChatIntake chats(ChatIntake::Hooks{
        [](const QString &chatKey) {
            const qint64 device = WsMessageExt::deviceIdOf(chatKey);
            const QString list = WsMessageExt::isGroupKey(chatKey) ? Topic::hostWsChatGroup(device)
                                                                   : Topic::hostWsContact(device);
            return Lookups::instance().knows(list, chatKey);
        },
        [](QString chatKey) -> QCoro::Task<> { co_await syncChatOf(chatKey); },
        [](const QList<ChatIntake::Incoming> &messages) {
            // Messages that land together (a slice of those that waited for their device): their
            // writes reach the files as one.
            const BoxWriteGroup::Collect together;
            land(messages);
        }});
    return chats;
}

} // namespace

QStringList withDays(const QStringList &entries, const QTimeZone &zone)
{
    struct Entry
    {
        qint64 time;
        const QString *key;
    };
    std::vector<Entry> keys;
    keys.reserve(entries.size());
    QSet<QStringView> seen;
    seen.reserve(entries.size());
    for (const QString &e : entries) {
        if (e.startsWith(DatePrefix) || seen.contains(e))
            continue;
        seen.insert(e);
        keys.push_back({chatEntryTime(e), &e});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Entry &a, const Entry &b) { return a.time > b.time; });
    QStringList out;
    out.reserve(qsizetype(keys.size()) + 64);
    // Days change rarely: the day of a time is worked out only when it leaves the current day.
    QString day;
    qint64 dayStart = 0;
    qint64 dayEnd = -1;
    for (const Entry &e : keys) {
        if (e.time < dayStart || e.time > dayEnd) {
            const QDate date = QDateTime::fromSecsSinceEpoch(e.time, zone).date();
            if (!day.isEmpty())
                out << DatePrefix + day;
            day = date.toString(QStringLiteral("yyyy-MM-dd"));
            dayStart = Tools::firstMomentOf(date, zone);
            dayEnd = Tools::firstMomentOf(date.addDays(1), zone) - 1;
        }
        out << *e.key;
    }
    if (!day.isEmpty())
        out << DatePrefix + day;
    return out;
}

std::optional<QString> chatKeyOf(const WsMessage &message)
{
    const auto device = Lookups::instance().device(WsMessageExt::numberPart(message.hid));
    if (!device)
        return std::nullopt;
    const auto key = WsMessageExt::getContactKey(message, {*device});
    if (!key)
        return std::nullopt;
    return key->chatKey;
}

void store(const QString &chatKey, const WsMessage &message)
{
    const QString storeKey = WsMessageExt::getStoreKey(message);
    Boxes::messages().put(storeKey, message);
    const auto list = conversationKey(chatKey);
    // A message no older than the chat's newest (the usual case: it just came) goes in front, with
    // a day entry when it opens a new day; the list grows where it is kept. Any other rebuilds the
    // whole list.
    if (const std::optional<QVariantList> front = frontOf(list.name(), storeKey)) {
        if (!front->isEmpty())
            Settings::box().putFirst(list.name(), *front);
        return;
    }
    QStringList entries = list.get();
    entries.prepend(storeKey);
    list.set(withDays(entries));
}

QCoro::Task<> dealWsMsg(QString data)
{
    const auto message = WsMessageExt::parse(data);
    if (!message) {
        logger().warning(QStringLiteral("channel command 300 dropped: not a message"));
        co_return;
    }
    const auto chatKey = chatKeyOf(*message);
    if (!chatKey) {
        logger().warning(QStringLiteral("channel command 300 dropped: no device holds the account"));
        co_return;
    }
    // A long-used installation's messages are read once first asked for; messages that come
    // meanwhile wait for them in the order they came.
    if (!Boxes::messages().isOpen() && !co_await Boxes::messages().whenOpen()) {
        logger().warning(QStringLiteral("channel command 300 dropped: the messages cannot be read"));
        co_return;
    }
    intake().take(*chatKey, *message);
}

QCoro::Task<ApiResult> sendMessage(QString chatKey, WsMessage message)
{
    if (!Settings::user.find())
        co_return ApiResult{false, S::plogin()};
    const qint64 device = WsMessageExt::deviceIdOf(chatKey);
    bool quoted = false;
    if (const auto quote = WsMessageExt::parseQuote(quoteMessage.get())) {
        std::optional<QString> quoteChat = quote->cid;
        if (WsMessageExt::isGroupKey(chatKey)) {
            // The group of the quoted message, which a quote still pending from another chat keeps.
            const QString groupKey = QStringLiteral("%1:g_%2").arg(device).arg(WsMessageExt::numberPart(quote->cid));
            const auto group = Boxes::chatGroups().find(groupKey);
            quoteChat = group ? std::optional<QString>(group->oid + WsMessageExt::GroupSuffix) : std::nullopt;
        }
        if (quoteChat) {
            message.quoteChatId = *quoteChat;
            message.quoteMessageId = quote->id;
            message.quoteMessage = *quote;
            quoted = true;
        }
    }
    if (trSend.get()) {
        const QString original = firstText(message);
        if (!original.isEmpty()) {
            const QString target = SysLanguages::chatSendLang(chatKey).code.toString();
            const ApiResult translated = co_await BusApi::apiTran(original, target);
            if (translated.ok) {
                replaceFirstText(message, translated.msg);
                Settings::box().put(Topic::sendTrOrigin(translated.msg), original);
            } else {
                // Sent untranslated; the operator is told why.
                logger().warning(QStringLiteral("send translation failed: %1").arg(translated.msg));
                if (ApiScreens *screens = ApiBox::screens())
                    screens->showWarnToast(translated.msg, std::chrono::seconds(5));
            }
        }
    }
    message.id = WsMessageExt::genId(message);
    emojiOpen.set(false);
    CsMsgModel frame;
    frame.id = MsgId::genMsgId();
    frame.cmd = 300;
    frame.data = WsMessageExt::toJsonText(message);
    const auto sent = co_await BusApi::apiBusSendMessage(frame);
    if (!sent.ok)
        co_return ApiResult{false, sent.msg};
    // The quote stays pending until the message carrying it went out.
    if (quoted)
        quoteMessage.set(QString());
    input.set(QString());
    if (!Boxes::messages().isOpen() && !co_await Boxes::messages().whenOpen())
        co_return ApiResult{true, S::sendSuccess()}; // sent; the start-up tells why it is not kept
    store(chatKey, message);
    if (sentSound())
        sentSound()();
    touchChatRecord(chatKey);
    co_return ApiResult{true, S::sendSuccess()};
}

void setSentSound(std::function<void()> play)
{
    sentSound() = std::move(play);
}

bool sentSoundInstalled()
{
    return bool(sentSound());
}

void toggleChatSend(const QString &chatKey, bool on)
{
    const QString flag = on ? QStringLiteral("yes|%1").arg(QDateTime::currentMSecsSinceEpoch() * 1000)
                            : QStringLiteral("no|0");
    Settings::box().put(Topic::currentChatSending(chatKey), flag);
}

bool isSending(const QString &flag, qint64 nowMicros)
{
    const QStringList parts = flag.split(QLatin1Char('|'));
    if (parts.size() != 2 || parts.at(0) != QLatin1String("yes"))
        return false;
    const qint64 since = parts.at(1).toLongLong();
    return nowMicros - since <= SendingStaleMicros;
}

QCoro::Task<ApiResult> refreshChatHistory(QString chatKey, bool preferStored, qint64 cTime)
{
    if (!Boxes::messages().isOpen() && !co_await Boxes::messages().whenOpen())
        co_return ApiResult{false, S::localDataUnreadable()};
    const auto list = conversationKey(chatKey);
    if (preferStored && !list.get().isEmpty()) {
        reqTranslateChat(chatKey);
        co_return ApiResult{true, QString()};
    }
    auto history = co_await WhatsappApi::apiWsChatHistory(WsMessageExt::deviceIdOf(chatKey),
                                                          WsMessageExt::chatJid(chatKey), cTime);
    if (!history.ok)
        co_return ApiResult{false, history.msg};
    // The store keys, the chat's list with its days and the texts to translate with their cache
    // keys are worked out on a worker (a history may be tens of thousands of messages); the
    // window's thread only hands the result to the store, whose file gets it off the window's
    // thread as well, and checks which texts still want a translation.
    struct Read
    {
        QList<QList<QPair<QString, WsMessage>>> slices; // the records, HistorySlice at a time
        QVariantList list; // as the store gives a list back
        QList<TranslationRequests::Wanted> texts;
    };
    const QString language = Settings::chatLang(chatKey).get(SysLanguages::systemLanguage());
    // The worker fills what the window's thread then hands on; the parsed history goes with the
    // worker too, so that neither is freed here.
    auto read = std::make_shared<Read>();
    co_await QtConcurrent::run([out = read, messages = std::move(history.value), language] {
        QList<QPair<QString, WsMessage>> entries;
        entries.reserve(messages.size());
        QStringList keys;
        keys.reserve(messages.size());
        QHash<QString, qsizetype> byKey; // the last message stored under each key
        for (const WsMessage &m : messages) {
            QString key = WsMessageExt::getStoreKey(m);
            keys << key;
            byKey.insert(key, entries.size());
            entries.append({std::move(key), m});
        }
        const QStringList days = withDays(keys);
        out->list.reserve(days.size());
        // The texts in the list's order, newest first, as a later look at the chat asks for them.
        QStringList texts;
        for (const QString &entry : days) {
            out->list.append(entry);
            const auto at = byKey.constFind(entry);
            if (at == byKey.cend())
                continue;
            const WsMessage &m = entries.at(*at).second;
            if (const QString text = firstText(m); m.inout && !text.isEmpty())
                texts << text;
        }
        out->texts = TranslationRequests::prepare(texts, language);
        for (qsizetype from = 0; from < entries.size(); from += HistorySlice) {
            const auto begin = entries.begin() + from;
            const auto end = entries.begin() + std::min(from + HistorySlice, entries.size());
            out->slices.append(
                QList<QPair<QString, WsMessage>>(std::make_move_iterator(begin), std::make_move_iterator(end)));
        }
    });
    // The records reach the store a slice per turn of the event loop (nothing listens to the
    // messages' box: the chat's list is what the views follow), the list once they are all in,
    // the translations on the turn after.
    for (qsizetype at = 0; at < read->slices.size(); ++at) {
        if (at > 0)
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (!Settings::isOpen())
            co_return ApiResult{false, history.msg};
        Boxes::messages().putAllLater(read->slices.at(at));
    }
    Settings::box().putAllLater({{list.name(), read->list}});
    QList<TranslationRequests::Wanted> texts = std::move(read->texts);
    // What was read goes with the worker that made it.
    releaseLater(std::move(read));
    // The chat now waits for these: the messages that come next ask only for what is new or
    // still untranslated ten seconds on.
    ChatTranslations::restart(chatKey, language, texts);
    if (!texts.isEmpty()) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        co_await TranslationRequests::requestInTurns(std::move(texts), language, Topic::chatLang(chatKey));
    }
    co_return ApiResult{true, history.msg};
}

void reqTranslateChat(const QString &chatKey)
{
    ChatTranslations::askWholeChat(chatKey);
}

void noticeContactChange(const QString &chatKey)
{
    // Contacts still being read have no view drawn from them yet: they are all drawn once in.
    const auto contacts = Boxes::contacts();
    if (!contacts.isOpen())
        return;
    if (const auto contact = contacts.find(chatKey))
        contacts.put(chatKey, *contact);
}

void noticeChatGroupChange(const QString &groupChatKey)
{
    if (const auto group = Boxes::chatGroups().find(groupChatKey))
        Boxes::chatGroups().put(groupChatKey, *group);
}

} // namespace WsChat
