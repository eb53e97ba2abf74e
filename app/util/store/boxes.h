// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/box/box.h"
#include "util/box/box_write_group.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>
#include <utility>

// The record boxes as screens and services see them: one typed table per record family, keyed by
// the record's whole-number id or by the family's own key (a chat key, an account number, a
// profile's uuid), instead of a box pointer and a key text.
//
// A table is a value and never null. The start-up opens the store before the first screen is
// built and closes it when the application object goes, after the last screen, so a screen or a
// service never checks whether the store is open. Before it is open (a unit test that opens none,
// the kit gallery) and after it is closed, a table reads as empty (find() gives nothing, all() an
// empty list), listening does nothing, and a write is dropped and logged as a warning.
namespace BoxKey {
inline QString text(qint64 id)
{
    return QString::number(id);
}
inline const QString &text(const QString &key)
{
    return key;
}
template<class K>
K from(const QString &text);
template<>
inline qint64 from<qint64>(const QString &text)
{
    return text.toLongLong();
}
template<>
inline QString from<QString>(const QString &text)
{
    return text;
}
template<class K>
QList<K> from(const QStringList &texts)
{
    QList<K> out;
    out.reserve(texts.size());
    for (const QString &text : texts)
        out.append(from<K>(text));
    return out;
}
// Logs a write that finds the store closed (see above).
void dropped(const char *box, const QString &key);
} // namespace BoxKey

// T is a record type (complete where the table is used); K is qint64 or QString.
template<class T, class K = qint64>
class RecordBox
{
public:
    using Entry = QPair<K, T>;

    RecordBox(Box *box, const char *name)
        : m_box(box)
        , m_name(name)
    {
    }

    // The record stored under the key, or nothing.
    std::optional<T> find(const K &key) const { return m_box ? m_box->record<T>(BoxKey::text(key)) : std::nullopt; }
    bool contains(const K &key) const { return m_box && m_box->contains(BoxKey::text(key)); }
    // Every record of the table, in the box's key order.
    QList<T> all() const { return m_box ? m_box->records<T>() : QList<T>(); }
    QList<K> keys() const { return m_box ? BoxKey::from<K>(m_box->keys()) : QList<K>(); }
    qsizetype size() const { return m_box ? m_box->size() : 0; }

    // Whether a read now finds the table's content without waiting for its box to open (a
    // table of no open store reads as empty at once: true).
    bool isOpen() const { return !m_box || m_box->isOpen(); }
    // Completes once the table can be read without waiting. A large history (the chats'
    // messages) is read from its file only when first asked for: a screen or a service that reads
    // or writes one awaits this first. False when its box could not be opened (the start-up says
    // why) or no store is open.
    QCoro::Task<bool> whenOpen() const
    {
        Box *box = m_box; // the table may be a temporary: nothing of it is read after the wait
        if (!box)
            co_return false;
        try {
            co_await box->whenOpen();
        } catch (const BoxError &) {
            co_return false;
        }
        co_return true;
    }
    // Runs then once the table can be read without waiting (at once when it can), unless context
    // is gone by then; never when its box cannot be opened. For what is drawn from it: a
    // view that reads nothing of a table still opening (isOpen) is drawn again then.
    void onceOpen(QObject *context, std::function<void()> then) const
    {
        if (isOpen()) {
            then();
            return;
        }
        [](RecordBox table, QPointer<QObject> context, std::function<void()> then) -> QCoro::Task<> {
            const bool open = co_await table.whenOpen();
            if (open && context)
                then();
        }(*this, context, std::move(then));
    }

    // Writes throw BoxError when the box cannot store them, as every box write does.
    void put(const K &key, const T &record) const
    {
        if (writable(key))
            m_box->putRecord(BoxKey::text(key), record);
    }
    // Several records in one transaction.
    void putAll(const QList<Entry> &entries) const
    {
        if (!entries.isEmpty() && writable(entries.first().first))
            m_box->putAll(variants(entries));
    }
    // The same for a large write (a synchronisation of thousands): read at once, written to the
    // file off the window's thread (Box::putAllLater).
    void putAllLater(const QList<Entry> &entries) const
    {
        if (!entries.isEmpty() && writable(entries.first().first))
            m_box->putAllLater(variants(entries));
    }
    // The same with the entries already in the box's form (values(), made on a worker for a list of
    // tens of thousands).
    void putValuesLater(const QList<QPair<QString, QVariant>> &values) const
    {
        if (!values.isEmpty() && writable(BoxKey::from<K>(values.first().first)))
            m_box->putAllLater(values);
    }
    // Entries in the box's form, for putValuesLater; touches nothing but the entries.
    static QList<QPair<QString, QVariant>> values(const QList<Entry> &entries) { return variants(entries); }
    // The table's whole content replaced in one transaction (a synchronisation).
    void replaceAll(const QList<Entry> &entries) const
    {
        if (writable(K()))
            m_box->replaceAll(variants(entries));
    }
    // The table brought to exactly these entries, for a synchronisation that answers the whole
    // list: the keys it no longer holds are removed, and only the records that differ from the
    // stored ones are written, off the window's thread as putAllLater writes. Listeners hear the
    // keys that changed (the removed ones, then the written ones); an answer equal to what is
    // stored writes nothing. The table keeps the entries' order (of a key given twice, its first
    // place and its last record). A box keeps its keys in the order they were first stored, so a
    // new order is reached by moving: the stored keys from the first one out of place on are
    // removed and written again, in the answer's order, behind the ones in place (also off the
    // window's thread). Returns the keys removed or written, each once.
    QList<K> syncAll(const QList<Entry> &entries) const
    {
        if (!writable(entries.isEmpty() ? K() : entries.first().first))
            return {};
        // The keys in their first place, each with its last record.
        QList<QPair<QString, T>> given;
        given.reserve(entries.size());
        QHash<QString, qsizetype> placeOf;
        placeOf.reserve(entries.size());
        for (const Entry &entry : entries) {
            QString text = BoxKey::text(entry.first);
            const auto at = placeOf.constFind(text);
            if (at != placeOf.cend()) {
                given[*at].second = entry.second;
                continue;
            }
            placeOf.insert(text, given.size());
            given.append({std::move(text), entry.second});
        }
        // The stored keys that stay, in their stored order; those before the first one out of
        // place keep their place (the answer's first `inPlace` keys).
        const QStringList stored = m_box->keys();
        QStringList gone;
        QStringList staying;
        staying.reserve(stored.size());
        for (const QString &key : stored)
            (placeOf.contains(key) ? staying : gone).append(key);
        qsizetype inPlace = 0;
        while (inPlace < staying.size() && staying.at(inPlace) == given.at(inPlace).first)
            ++inPlace;
        const QStringList moved = staying.mid(inPlace);
        QList<QPair<QString, QVariant>> written;
        for (qsizetype i = 0; i < given.size(); ++i) {
            const auto &[key, record] = given.at(i);
            if (i < inPlace) {
                std::optional<T> old;
                try {
                    old = m_box->record<T>(key);
                } catch (const BoxError &) {
                    // A stored value that cannot be read is written again.
                }
                if (old && *old == record)
                    continue;
            }
            written.append({key, QVariant::fromValue(record)});
        }
        if (!gone.isEmpty())
            m_box->removeAll(gone);
        {
            // The moved keys leave memory here and their rows go with the worker's write of
            // their new places (the removal is collected, and putAllLater takes it along).
            BoxWriteGroup::Collect collect;
            if (!moved.isEmpty())
                m_box->removeAll(moved);
            if (!written.isEmpty())
                m_box->putAllLater(written);
        }
        QStringList changed = gone;
        changed.reserve(gone.size() + written.size());
        for (const auto &entry : std::as_const(written))
            changed.append(entry.first);
        return BoxKey::from<K>(changed);
    }
    void remove(const K &key) const
    {
        if (writable(key))
            m_box->remove(BoxKey::text(key));
    }
    void removeAll(const QList<K> &keys) const
    {
        if (keys.isEmpty() || !writable(keys.first()))
            return;
        QStringList texts;
        texts.reserve(keys.size());
        for (const K &key : keys)
            texts.append(BoxKey::text(key));
        m_box->removeAll(texts);
    }
    void clear() const
    {
        if (writable(K()))
            m_box->clear();
    }

    // Calls listener after every write or delete of one of the keys, on the event loop; no keys
    // listens to the whole table. Ends with context.
    QMetaObject::Connection listen(const QList<K> &keys, QObject *context, std::function<void()> listener) const
    {
        if (!m_box)
            return {};
        QStringList texts;
        for (const K &key : keys)
            texts.append(BoxKey::text(key));
        return m_box->listen(texts, context, std::move(listener));
    }
    // Calls listener with the keys of every write or delete (all keys for a clear or a
    // replacement). Ends with context.
    QMetaObject::Connection listenKeys(QObject *context, std::function<void(const QList<K> &)> listener,
                                       Qt::ConnectionType type = Qt::AutoConnection) const
    {
        if (!m_box)
            return {};
        return QObject::connect(
            m_box, &Box::changed, context,
            [listener = std::move(listener)](const QStringList &keys) { listener(BoxKey::from<K>(keys)); }, type);
    }

private:
    bool writable(const K &key) const
    {
        if (m_box)
            return true;
        BoxKey::dropped(m_name, BoxKey::text(key));
        return false;
    }
    static QList<QPair<QString, QVariant>> variants(const QList<Entry> &entries)
    {
        QList<QPair<QString, QVariant>> out;
        out.reserve(entries.size());
        for (const Entry &entry : entries)
            out.append({BoxKey::text(entry.first), QVariant::fromValue(entry.second)});
        return out;
    }

    Box *m_box;
    const char *m_name;
};

struct AndroidModel;
struct BrowserModel;
struct ChatGroupModel;
struct ContactGroupModel;
struct ContactModel;
struct CountryModel;
struct FBrowserModel;
struct FtagModel;
struct LabelModel;
struct ManagerModel;
struct ProxyGroupModel;
struct SimLaunchModel;
struct WaContact;
struct WaMessage;
struct WaTemplate;
struct WebsiteModel;
struct WebsiteUserModel;
struct WebsiteVisitorMessageModel;
struct WebsiteVisitorModel;
struct WsConfig;
struct WsMessage;

namespace Boxes {

// Devices: browser devices, their local profiles (by uuid), cloud phones, the company's computers
// and the phones' launch log.
RecordBox<BrowserModel> browsers();           // "browser"
RecordBox<FBrowserModel, QString> profiles(); // "fbrowser"
RecordBox<AndroidModel> phones();             // "android"
RecordBox<ManagerModel> managers();           // "manager"
RecordBox<SimLaunchModel> launchLog();        // "sim_launch_log"
// Lists copied from the back-end.
RecordBox<LabelModel> labels();                   // "label"
RecordBox<ProxyGroupModel> proxyGroups();         // "proxyGroup"
RecordBox<FtagModel> ftags();                     // "ftag"
RecordBox<CountryModel> countries();              // "country"
RecordBox<ContactGroupModel> contactCategories(); // "contactCategory"
// WhatsApp: contacts and groups by chat key ("<device>_<jid>"), messages by their store key,
// account settings by account number.
RecordBox<ContactModel, QString> contacts();     // "contact"
RecordBox<ChatGroupModel, QString> chatGroups(); // "wsChatGroup"
RecordBox<WsMessage, QString> messages();        // "wsMsg"
RecordBox<WsConfig, QString> accountConfigs();   // "wsConfig"
// The WhatsApp Business API: contacts, messages, and templates by "<account id>_<name>".
RecordBox<WaContact> waContacts();            // "waContact"
RecordBox<WaMessage> waMessages();            // "waMsg"
RecordBox<WaTemplate, QString> waTemplates(); // "waTemplate"
// Website chat: sites, their seats, visitors and visitors' messages.
RecordBox<WebsiteModel> websites();                             // "website"
RecordBox<WebsiteUserModel> websiteSeats();                     // "websiteUser"
RecordBox<WebsiteVisitorModel> websiteVisitors();               // "websiteVisitor"
RecordBox<WebsiteVisitorMessageModel> websiteVisitorMessages(); // "websiteVisitorMessage"

// The back-end client's response cache (addresses to answers). Like the settings box, reaching it
// before the store is open is a programming error: throws BoxError.
Box &responseCache(); // "apiRespCache"

// Whether every table given reads without waiting.
template<class... Tables>
bool allOpen(const Tables &...tables)
{
    return (tables.isOpen() && ...);
}

// Completes once every table given can be read: all are asked for at once, so that a long-used
// installation's tables are read side by side. False when any of them cannot be opened.
template<class... Tables>
QCoro::Task<bool> whenAllOpen(Tables... tables)
{
    std::array<QCoro::Task<bool>, sizeof...(Tables)> asked{tables.whenOpen()...};
    bool open = true;
    for (QCoro::Task<bool> &table : asked) {
        const bool opened = co_await std::move(table);
        open = open && opened;
    }
    co_return open;
}

} // namespace Boxes
