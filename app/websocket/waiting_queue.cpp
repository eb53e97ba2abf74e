// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "waiting_queue.h"

#include "api/browser_im.h"
#include "api/wa_contact_api.h"
#include "model/chat_key.h"
#include "util/helpers/app_owned.h"
#include "util/helpers/chat_avatar.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <list>

namespace WaitingQueue {
namespace {

std::function<void()> &noticeSound()
{
    static std::function<void()> play;
    return play;
}

// The queue in memory: the entries in order and each one's place, so that moving an entry to the
// front or taking it out costs the same at any length. Bound to the settings box it was read from;
// a store opened anew is read anew.
class Queue : public QObject
{
    Q_OBJECT
public:
    static Queue &instance() { return appOwned<Queue>(); }

    bool bind()
    {
        Box *box = Settings::isOpen() ? &Settings::box() : nullptr;
        if (box == m_box.data() && (box || !m_bound))
            return box != nullptr;
        QObject::disconnect(m_listening);
        m_box = box;
        m_bound = box != nullptr;
        m_settle.stop();
        m_dirty = false;
        m_dirtySince.invalidate();
        load(box ? Settings::wattingChat.get() : QStringList());
        m_written = box ? Settings::wattingChat.get() : QStringList();
        if (box)
            m_listening = Settings::wattingChat.listen(this, [this] { stored(); });
        return box != nullptr;
    }

    void push(const QString &entry)
    {
        if (!bind())
            return;
        const auto at = m_places.constFind(entry);
        if (at == m_places.cend()) {
            m_order.push_front(entry);
            m_places.insert(entry, m_order.begin());
        } else if (at.value() != m_order.begin()) {
            m_order.splice(m_order.begin(), m_order, at.value());
        } else {
            return;
        }
        changedHere();
    }

    void pop(const QString &entry)
    {
        if (!bind())
            return;
        const auto at = m_places.constFind(entry);
        if (at == m_places.cend())
            return;
        m_order.erase(at.value());
        m_places.remove(entry);
        changedHere();
    }

    void replace(const QStringList &queue)
    {
        if (!bind())
            return;
        load(queue);
        changedHere();
    }

    QStringList entries()
    {
        QStringList out;
        if (!bind())
            return out;
        out.reserve(qsizetype(m_places.size()));
        for (const QString &entry : m_order)
            out.append(entry);
        return out;
    }

    qsizetype size() { return bind() ? m_places.size() : 0; }

    void flush()
    {
        m_settle.stop();
        if (!m_dirty)
            return;
        // Changes made in a store that has closed since are not written into the one open now
        // (another session's, or the same reopened): that store's own queue is read from it when
        // the queue is next used.
        if (Box *box = Settings::isOpen() ? &Settings::box() : nullptr; !box || box != m_box.data()) {
            m_dirty = false;
            m_dirtySince.invalidate();
            return;
        }
        // Someone else's write that this queue has not heard of yet wins over what it holds.
        if (const QStringList now = Settings::wattingChat.get(); now != m_written) {
            adopt(now);
            return;
        }
        m_dirty = false;
        m_dirtySince.invalidate();
        m_written = entries();
        Settings::wattingChat.set(m_written);
    }

Q_SIGNALS:
    void changed();

private:
    friend Queue &appOwned<Queue>();
    explicit Queue(QObject *parent)
        : QObject(parent)
    {
        m_settle.setSingleShot(true);
        connect(&m_settle, &QTimer::timeout, this, [this] { flush(); });
    }

    void load(const QStringList &queue)
    {
        m_order.clear();
        m_places.clear();
        for (const QString &entry : queue) {
            if (m_places.contains(entry))
                continue;
            m_order.push_back(entry);
            m_places.insert(entry, std::prev(m_order.end()));
        }
    }

    void changedHere()
    {
        m_dirty = true;
        if (!m_dirtySince.isValid())
            m_dirtySince.start();
        const qint64 left = MaxDelayMs - m_dirtySince.elapsed();
        m_settle.start(int(std::clamp<qint64>(left, 0, SettleMs)));
        Q_EMIT changed();
    }

    // A write of the key heard (after it, on the event loop): ours (nothing to do), or anyone
    // else's, which replaces the queue.
    void stored()
    {
        if (!Settings::isOpen() || &Settings::box() != m_box.data())
            return;
        if (const QStringList now = Settings::wattingChat.get(); now != m_written)
            adopt(now);
    }

    void adopt(const QStringList &now)
    {
        m_written = now;
        m_settle.stop();
        m_dirty = false;
        m_dirtySince.invalidate();
        load(now);
        Q_EMIT changed();
    }

    QPointer<Box> m_box;
    bool m_bound = false;
    QMetaObject::Connection m_listening;
    std::list<QString> m_order;
    QHash<QString, std::list<QString>::iterator> m_places;
    QStringList m_written; // what the settings box holds as far as this queue knows
    bool m_dirty = false;
    QElapsedTimer m_dirtySince;
    QTimer m_settle;
};

} // namespace

void pushWattingChat(const QString &entry)
{
    Queue::instance().push(entry);
    if (noticeSound())
        noticeSound()();
}

void popWattingChat(const QString &entry)
{
    Queue::instance().pop(entry);
}

QStringList entries()
{
    return Queue::instance().entries();
}

qsizetype size()
{
    return Queue::instance().size();
}

void replace(const QStringList &queue)
{
    Queue::instance().replace(queue);
}

void flush()
{
    Queue::instance().flush();
}

QMetaObject::Connection listen(QObject *context, std::function<void()> listener)
{
    return QObject::connect(&Queue::instance(), &Queue::changed, context, std::move(listener));
}

void setNoticeSound(std::function<void()> play)
{
    noticeSound() = std::move(play);
}

bool noticeSoundInstalled()
{
    return bool(noticeSound());
}

} // namespace WaitingQueue

namespace WaitingQueue {
namespace {

qint64 numberOf(const QString &text)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? n : 0;
}

} // namespace

void reloadContacts(qint64 account)
{
    // A reload under way belongs to the store it was asked in: one cut off when that store closed
    // (its answer never comes back) does not hold back the reloads of the next one.
    static QHash<qint64, QPointer<Box>> running;
    Box *box = Settings::isOpen() ? &Settings::box() : nullptr;
    if (const auto it = running.constFind(account); it != running.constEnd() && *it && it->data() == box)
        return;
    running.insert(account, box);
    [](qint64 account, QPointer<Box> asked) -> QCoro::Task<> {
        co_await Sync::syncAllWaContactByNumber(account, 0);
        if (running.value(account) == asked)
            running.remove(account);
    }(account, box);
}

std::optional<Entry> parse(const QString &text)
{
    Entry entry;
    entry.text = text;
    if (text.startsWith(QLatin1String("im"))) {
        const QStringList parts = text.split(QLatin1Char(','));
        if (parts.size() != 3)
            return std::nullopt;
        entry.kind = Kind::DirectMessage;
        entry.device = numberOf(parts.at(1));
        entry.partner = numberOf(parts.at(2));
        return entry;
    }
    if (text.startsWith(QLatin1String("website"))) {
        const QStringList parts = text.split(QLatin1Char(','));
        if (parts.size() != 2)
            return std::nullopt;
        entry.kind = Kind::Website;
        entry.visitor = numberOf(parts.at(1));
        return entry;
    }
    if (text.startsWith(QLatin1String("waapi"))) {
        const QStringList parts = text.split(QLatin1Char(','));
        if (parts.size() != 2)
            return std::nullopt;
        const QStringList ids = parts.at(1).split(QLatin1Char('|'));
        if (ids.size() != 2)
            return std::nullopt;
        entry.kind = Kind::BusinessApi;
        entry.account = numberOf(ids.at(0));
        entry.contact = numberOf(ids.at(1));
        return entry;
    }
    entry.kind = Kind::WhatsApp;
    entry.device = numberOf(text.section(QLatin1Char(':'), 0, 0));
    entry.group = ChatKey::parse(text).isGroup();
    return entry;
}

std::optional<Item> resolve(const QString &text)
{
    const std::optional<Entry> entry = parse(text);
    if (!entry)
        return std::nullopt;
    Item item;
    item.entry = *entry;
    switch (entry->kind) {
    case Kind::WhatsApp:
        item.avatar = Tools::wsAvatarUrl(text);
        return item;
    case Kind::DirectMessage: {
        const auto device = Boxes::browsers().find(entry->device);
        if (!device)
            return std::nullopt;
        QList<ImUserModel> matches;
        // The conversation's id written in decimal must equal the entry's third part as it stands.
        const QString partner = text.section(QLatin1Char(','), 2);
        for (const ImUserModel &user : ImLists::users(entry->device))
            if (QString::number(user.id) == partner)
                matches.append(user);
        if (matches.size() != 1)
            return std::nullopt;
        item.device = *device;
        item.partner = matches.first();
        return item;
    }
    case Kind::Website: {
        const auto visitor = Boxes::websiteVisitors().find(entry->visitor);
        if (!visitor)
            return std::nullopt;
        if (visitor->userId != 0) {
            const auto seat = Boxes::websiteSeats().find(visitor->userId);
            const std::optional<LoginModel> user = Settings::user.find();
            if (!seat || !user || seat->uid != user->id)
                return std::nullopt;
        }
        item.visitor = *visitor;
        return item;
    }
    case Kind::BusinessApi:
        // No contact while a long-used installation's contacts are still being read: the strip
        // draws the entry again once they are in.
        if (Boxes::waContacts().isOpen())
            item.contact = Boxes::waContacts().find(entry->contact);
        return item;
    }
    return std::nullopt;
}

QList<Item> items()
{
    const QStringList queue = entries();
    QList<Item> out;
    QStringList kept;
    for (const QString &text : queue) {
        std::optional<Item> item = resolve(text);
        if (!item)
            continue;
        if (item->entry.kind == Kind::BusinessApi && !item->contact && Boxes::waContacts().isOpen())
            reloadContacts(item->entry.account);
        kept.append(text);
        out.append(std::move(*item));
    }
    if (kept.size() != queue.size())
        replace(kept);
    return out;
}

QString discText(const Item &item)
{
    if (!item.contact)
        return QString();
    return QString::number(item.contact->number).right(3);
}

QString tipText(const Item &item)
{
    const QString name = item.contact ? item.contact->name : QString();
    if (!name.isEmpty())
        return name;
    return QStringLiteral("+") + (item.contact ? QString::number(item.contact->number) : QString());
}

} // namespace WaitingQueue

#include "waiting_queue.moc"
