// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_translations.h"

#include "model/topic.h"
#include "util/helpers/app_owned.h"
#include "util/log/logger.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/tables/sys_languages.h"
#include "ws_chat_text.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <deque>

namespace ChatTranslations {
namespace {

using TranslationRequests::Wanted;

struct Asked
{
    Wanted text;
    qint64 at = 0; // seconds since the epoch
};

// One chat: the texts it waits for, in the order they were last asked for (so the ones whose ten
// seconds have passed are at the front), and their cache keys.
struct Chat
{
    QString language;
    std::deque<Asked> asked;
    QSet<QString> keys;
    bool historyRead = false;
    quint64 generation = 0; // a read of the history that started before a restart is dropped
};

class Pending : public QObject
{
public:
    static Pending &instance() { return appOwned<Pending>(); }

    // The chat in its current language: another language is another set of texts, so a chat
    // whose language changed starts empty.
    Chat &chat(const QString &chatKey, const QString &language)
    {
        bind();
        Chat &chat = m_chats[chatKey];
        if (chat.language != language) {
            chat.language = language;
            chat.asked.clear();
            chat.keys.clear();
            chat.historyRead = false;
            chat.generation = ++m_generations;
        }
        return chat;
    }

    Chat *find(const QString &chatKey)
    {
        bind();
        const auto at = m_chats.find(chatKey);
        return at == m_chats.end() ? nullptr : &at.value();
    }

    // The chat still as it was at generation (no restart, no other store meanwhile).
    Chat *same(const QString &chatKey, quint64 generation)
    {
        Chat *chat = find(chatKey);
        return chat && chat->generation == generation ? chat : nullptr;
    }

    quint64 nextGeneration() { return ++m_generations; }

    qint64 now() const { return m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch(); }

    int send(const QList<Wanted> &texts, const QString &language, const QString &chatKey) const
    {
        if (texts.isEmpty())
            return 0;
        const QString chatId = Topic::chatLang(chatKey);
        return m_sender ? m_sender(texts, language, chatId) : TranslationRequests::request(texts, language, chatId);
    }

    std::function<qint64()> m_clock;
    Sender m_sender;

private:
    friend Pending &appOwned<Pending>();
    using QObject::QObject;

    // What was kept belongs to the store it was read from: another store (another sign-in, a test
    // opening its own) starts with nothing kept.
    void bind()
    {
        Box *settings = Settings::isOpen() ? &Settings::box() : nullptr;
        if (settings == m_settings.data() && (settings || m_chats.isEmpty()))
            return;
        m_settings = settings;
        m_chats.clear();
    }

    QPointer<Box> m_settings;
    QHash<QString, Chat> m_chats;
    quint64 m_generations = 0;
};

// Puts texts just asked for behind the others.
void noteAsked(Chat &chat, const QList<Wanted> &texts, qint64 now)
{
    for (const Wanted &text : texts)
        chat.asked.push_back({text, now});
}

// Adds what the chat does not wait for yet; answers those added.
QList<Wanted> adopt(Chat &chat, const QList<Wanted> &texts)
{
    QList<Wanted> added;
    for (const Wanted &text : texts)
        if (!chat.keys.contains(text.key)) {
            chat.keys.insert(text.key);
            added.append(text);
        }
    return added;
}

// The chat's stored incoming texts, newest first (the order of the chat's list).
QStringList storedTexts(const QString &chatKey, bool *anyMessage)
{
    QStringList texts;
    *anyMessage = false;
    const Settings::Key<QStringList> list{Topic::conversation(chatKey), QStringList()};
    for (const QString &key : list.get()) {
        if (key.startsWith(WsChat::DatePrefix))
            continue;
        const auto m = Boxes::messages().find(key);
        if (!m)
            continue;
        *anyMessage = true;
        if (!m->inout)
            continue;
        if (const QString text = WsChat::textOf(*m); !text.isEmpty())
            texts << text;
    }
    return texts;
}

// Reads the chat's stored history and asks for what it holds untranslated, a slice of texts per
// turn of the event loop; the texts join what the chat waits for. whole: the whole chat was asked
// for, so what it waited for already is asked again as well.
QCoro::Task<int> readHistory(QString chatKey, QString language, quint64 generation, bool whole)
{
    if (!Boxes::messages().isOpen() && !co_await Boxes::messages().whenOpen())
        co_return 0;
    Pending &pending = Pending::instance();
    if (!pending.same(chatKey, generation))
        co_return 0;
    // The texts are read here (the store's memory is the window's); their cache keys, a digest
    // each, are made on a worker.
    bool anyMessage = false;
    QStringList texts = storedTexts(chatKey, &anyMessage);
    if (!anyMessage && whole)
        logger().info(QStringLiteral("datas is empty"));
    if (texts.isEmpty())
        co_return 0;
    const QList<Wanted> wanted = co_await QtConcurrent::run(
        [texts = std::move(texts), language] { return TranslationRequests::prepare(texts, language); });
    Chat *chat = pending.same(chatKey, generation);
    if (!chat)
        co_return 0;
    const QList<Wanted> added = adopt(*chat, wanted);
    noteAsked(*chat, added, pending.now());
    // The whole chat asks again for what it waited for already too (unless asked for within the
    // ten seconds, which the requests themselves leave out).
    const QList<Wanted> &ask = whole ? wanted : added;
    int sent = 0;
    for (qsizetype from = 0; from < ask.size(); from += TranslationRequests::TextsPerTurn) {
        if (from > 0) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
            if (!Settings::isOpen() || !pending.same(chatKey, generation))
                break;
        }
        sent += pending.send(ask.mid(from, TranslationRequests::TextsPerTurn), language, chatKey);
    }
    co_return sent;
}

} // namespace

void messagesCame(const QString &chatKey, const QStringList &texts)
{
    if (!Settings::isOpen())
        return;
    Pending &pending = Pending::instance();
    const QString language = Settings::chatLang(chatKey).get(SysLanguages::systemLanguage());
    Chat &chat = pending.chat(chatKey, language);
    const qint64 now = pending.now();
    QList<Wanted> ask = adopt(chat, TranslationRequests::prepare(texts, language));
    // What waited its ten seconds: translated meanwhile, it leaves; otherwise it is asked again.
    const Box &box = Settings::box();
    while (!chat.asked.empty() && now - chat.asked.front().at >= TranslationRequests::RepeatAfterSeconds) {
        Asked due = std::move(chat.asked.front());
        chat.asked.pop_front();
        if (box.contains(due.text.key))
            chat.keys.remove(due.text.key);
        else
            ask.append(std::move(due.text));
    }
    noteAsked(chat, ask, now);
    const bool read = std::exchange(chat.historyRead, true);
    const quint64 generation = chat.generation;
    // Sent last: a failure to send leaves what the chat waits for as it is.
    pending.send(ask, language, chatKey);
    if (!read)
        readHistory(chatKey, language, generation, false);
}

QCoro::Task<int> askWholeChat(QString chatKey)
{
    if (!Settings::isOpen())
        co_return 0;
    Pending &pending = Pending::instance();
    const QString language = Settings::chatLang(chatKey).get(SysLanguages::systemLanguage());
    Chat &chat = pending.chat(chatKey, language);
    chat.historyRead = true;
    chat.generation = pending.nextGeneration();
    co_return co_await readHistory(chatKey, language, chat.generation, true);
}

void restart(const QString &chatKey, const QString &language, const QList<Wanted> &wanted)
{
    if (!Settings::isOpen())
        return;
    Pending &pending = Pending::instance();
    Chat &chat = pending.chat(chatKey, language);
    chat.asked.clear();
    chat.keys.clear();
    chat.historyRead = true;
    chat.generation = pending.nextGeneration();
    noteAsked(chat, adopt(chat, wanted), pending.now());
}

qsizetype waiting(const QString &chatKey)
{
    const Chat *chat = Pending::instance().find(chatKey);
    return chat ? chat->keys.size() : 0;
}

bool historyRead(const QString &chatKey)
{
    const Chat *chat = Pending::instance().find(chatKey);
    return chat && chat->historyRead;
}

void setClock(std::function<qint64()> now)
{
    Pending::instance().m_clock = std::move(now);
}

void setSender(Sender send)
{
    Pending::instance().m_sender = std::move(send);
}

} // namespace ChatTranslations
