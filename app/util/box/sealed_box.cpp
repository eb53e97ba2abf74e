// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sealed_box.h"

#include "box_damaged.h"
#include "box_write_group.h"
#include "plain_box.h"
#include "util/log/logger.h"

#include <QCborValue>
#include <QCoro/QCoroFuture>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

// The sealed plain text of a row: the key's length (32 bits, little endian), the key in UTF-8,
// then the value's box form.
QByteArray pack(const QByteArray &utf8, const QByteArray &encoded)
{
    QByteArray out;
    out.reserve(4 + utf8.size() + encoded.size());
    const quint32 length = qToLittleEndian(quint32(utf8.size()));
    out.append(reinterpret_cast<const char *>(&length), 4);
    out.append(utf8);
    out.append(encoded);
    return out;
}

// The key, and where the value's box form starts in plain.
bool unpack(const QByteArray &plain, QString &key, qsizetype &valueAt)
{
    if (plain.size() < 4)
        return false;
    const quint32 length = qFromLittleEndian<quint32>(plain.constData());
    if (length > quint32(plain.size() - 4))
        return false;
    key = QString::fromUtf8(plain.constData() + 4, qsizetype(length));
    valueAt = 4 + qsizetype(length);
    return true;
}

// A record at the top of a value starts with its tag (0xD9 0x4D 0x56), an array of two (0x82) and
// its type id; reading those few bytes tells the type without decoding the value.
std::optional<qint64> topLevelTypeId(QByteArrayView encoded)
{
    const auto *b = reinterpret_cast<const uchar *>(encoded.data());
    if (encoded.size() < 5 || b[0] != 0xD9 || b[1] != 0x4D || b[2] != 0x56 || b[3] != 0x82)
        return std::nullopt;
    const uchar head = b[4];
    if (head >> 5 != 0) // not an unsigned integer
        return -1;
    const uchar info = head & 0x1F;
    if (info < 24)
        return info;
    const int width = info == 24 ? 1 : info == 25 ? 2 : info == 26 ? 4 : info == 27 ? 8 : 0;
    if (width == 0 || encoded.size() < 5 + width)
        return -1;
    quint64 id = 0;
    for (int i = 0; i < width; ++i)
        id = (id << 8) | b[5 + i];
    return id > quint64(std::numeric_limits<int>::max()) ? -1 : qint64(id);
}

// A text or bytes this long (an answer kept for the response cache) costs more to encode, seal and
// write than a window's turn should.
constexpr qsizetype LongValue = 16 * 1024;

bool longValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().size() >= LongValue;
    case QMetaType::QByteArray:
        return value.toByteArray().size() >= LongValue;
    default:
        return false;
    }
}

} // namespace

QString SealedBox::fileName(const QString &name)
{
    return name.toLower() + QStringLiteral(".box");
}

SealedBox::SealedBox(const QString &folder, const QString &name, const QByteArray &key)
    : m_name(name)
    , m_sealer(key, name)
    , m_file(folder + QLatin1Char('/') + fileName(name), name)
{
}

std::unique_ptr<SealedBox> SealedBox::open(const QString &folder, const QString &name, const QByteArray &key)
{
    std::unique_ptr<SealedBox> box(new SealedBox(folder, name, key));
    box->m_file.open();
    const auto check = box->m_file.meta("check");
    if (check && !box->m_sealer.openCheck(*check))
        throw BoxError(QStringLiteral("box \"%1\" (%2) was sealed under another box key, or its file is damaged")
                           .arg(name, box->m_file.path()));
    box->load();
    // Written only once every row has opened under the key: a key that cannot open the rows
    // already there must never become the box's key.
    if (!check)
        box->m_file.setMeta("check", box->m_sealer.sealCheck());
    box->movePlainForm(folder);
    return box;
}

SealedBox::~SealedBox()
{
    settle();
    if (hasCollected())
        writeCollected();
}

void SealedBox::fail(const QString &key, const QString &what) const
{
    throw BoxError(QStringLiteral("box \"%1\", key \"%2\": %3").arg(m_name, key, what));
}

void SealedBox::load()
{
    m_entries.reserve(m_file.rowCount());
    // A box holds few record types: the one a row has is most often the last row's.
    qint64 knownType = -1;
    m_file.forEachRow([&](qint64 seq, QByteArrayView id, const char *data, qsizetype size) {
        auto plain = m_sealer.open(id, data, size);
        QString key;
        qsizetype valueAt = 0;
        if (!plain || !unpack(*plain, key, valueAt))
            throw BoxDamaged(QStringLiteral("box \"%1\" (%2): row %3 does not authenticate; the file is damaged")
                               .arg(m_name, m_file.path())
                               .arg(seq));
        const QByteArrayView encoded = QByteArrayView(*plain).sliced(valueAt);
        if (const auto typeId = topLevelTypeId(encoded); typeId && *typeId != knownType) {
            checkStored(key, encoded, false);
            knownType = *typeId;
        }
        // The opened row is kept whole: no copy of the value's bytes until they are decoded.
        // The rows come in their order and under unique row ids: each key is new and the last.
        m_entries.append(std::move(key), Entry{seq, std::move(*plain), qint32(valueAt), false, {}, {}});
        m_nextSeq = std::max(m_nextSeq, seq + 1);
    });
    m_entries.indexAppended();
}

void SealedBox::movePlainForm(const QString &folder)
{
    if (!PlainBox::exists(folder, m_name))
        return;
    // Set in the same transaction as the rows: plain files that could not be removed last time
    // are not read again over newer values.
    if (!m_file.meta("plainMoved")) {
        const Encoded rows = PlainBox::read(folder, m_name);
        for (const auto &[key, encoded] : rows)
            checkStored(key, encoded, true);
        QList<qint64> seqs;
        qint64 next = m_nextSeq;
        for (const auto &[key, encoded] : rows) {
            const Entry *entry = m_entries.find(key);
            seqs.append(entry ? entry->seq : next++);
        }
        inTransaction([&] {
            for (qsizetype i = 0; i < rows.size(); ++i)
                writeRow(seqs.at(i), rows.at(i).first, rows.at(i).second);
            m_file.setMeta("plainMoved", QByteArrayLiteral("1"));
        });
        for (qsizetype i = 0; i < rows.size(); ++i)
            setEntry(seqs.at(i), rows.at(i).first, rows.at(i).second);
        logger().info(QStringLiteral("box %1: %2 values moved from the plain form").arg(m_name).arg(rows.size()));
    }
    if (!PlainBox::remove(folder, m_name))
        logger().error(
            QStringLiteral("box %1: cannot remove the plain form %2").arg(m_name, PlainBox::fileName(m_name)));
}

void SealedBox::checkStored(const QString &key, QByteArrayView encoded, bool full) const
{
    if (!full) {
        const auto typeId = topLevelTypeId(encoded);
        if (typeId && !Record::Registry::instance().byId(int(*typeId)))
            fail(key, QStringLiteral("stored record of unknown type id %1").arg(*typeId));
        return;
    }
    try {
        Record::decodeAny(encoded);
    } catch (const Record::RecordError &e) {
        fail(key, QString::fromUtf8(e.what()));
    }
}

QVariant SealedBox::get(const QString &key, const QVariant &defaultValue) const
{
    const Entry *found = m_entries.find(key);
    if (!found)
        return defaultValue;
    const Entry &entry = *found;
    if (!entry.decoded) {
        try {
            entry.value = Record::decodeAny(QByteArrayView(entry.encoded).sliced(entry.offset));
        } catch (const Record::RecordError &e) {
            fail(key, QString::fromUtf8(e.what()));
        }
        entry.decoded = true;
        entry.encoded = QByteArray(); // the decoded value is all that is needed from now on
        entry.offset = 0;
    }
    return entry.value;
}

QStringList SealedBox::keys() const
{
    return m_entries.keys();
}

QByteArray SealedBox::encode(const QString &key, const QVariant &value) const
{
    try {
        return Record::encodeAny(value).toCbor();
    } catch (const Record::RecordError &e) {
        fail(key, QString::fromUtf8(e.what()));
    }
}

SealedBox::Encoded SealedBox::encodeAll(const QList<QPair<QString, QVariant>> &entries) const
{
    Encoded out;
    out.reserve(entries.size());
    for (const auto &[key, value] : entries)
        out.append({key, encode(key, value)});
    return out;
}

void SealedBox::writeRow(qint64 seq, const QString &key, const QByteArray &encoded)
{
    const QByteArray utf8 = key.toUtf8();
    const QByteArray id = m_sealer.rowId(QByteArrayView(utf8));
    m_file.upsert(seq, id, m_sealer.seal(id, pack(utf8, encoded)));
}

void SealedBox::setEntry(qint64 seq, const QString &key, const QByteArray &encoded)
{
    // A stored key keeps its sequence: the callers give it that one.
    Entry *it = m_entries.find(key);
    if (!it)
        it = &m_entries.insert(key, Entry::at(seq));
    it->encoded = encoded;
    it->offset = 0;
    it->value = QVariant();
    it->decoded = false;
    it->ids.reset();
    m_nextSeq = std::max(m_nextSeq, seq + 1);
}

template<typename Write>
void SealedBox::inTransaction(Write write)
{
    settle();
    m_file.begin();
    try {
        // Collected writes came first; the file takes them before this one.
        for (auto it = m_collected.cbegin(); it != m_collected.cend(); ++it) {
            if (it->removeFirst)
                m_file.remove(m_sealer.rowId(it.key()));
            if (it->encoded)
                writeRow(it->seq, it.key(), *it->encoded);
            else if (it->fromMemory) {
                const Entry *entry = m_entries.find(it.key());
                writeRow(it->seq, it.key(), encode(it.key(), entry ? entry->value : QVariant()));
            }
        }
        write();
        m_file.commit();
    } catch (...) {
        m_file.rollback();
        throw;
    }
    m_collected.clear();
    syncLater();
}

void SealedBox::collectPut(qint64 seq, const QString &key, const QByteArray &encoded)
{
    Collected &c = m_collected[key];
    c.encoded = encoded;
    c.fromMemory = false;
    c.seq = seq;
    BoxWriteGroup::instance().enlist(this, this);
}

void SealedBox::collectFromMemory(const QString &key, qint64 seq)
{
    Collected &c = m_collected[key];
    c.encoded.reset();
    c.fromMemory = true;
    c.seq = seq;
}

SealedBox::Entry &SealedBox::releasedEntry(const QString &key, Entry *it)
{
    if (!it) {
        it = &m_entries.insert(key, Entry::at(m_nextSeq));
        m_nextSeq = std::max(m_nextSeq, it->seq + 1);
    }
    it->value = QVariant();
    return *it;
}

void SealedBox::keepList(const QString &key, Entry &entry, QVariantList list, std::shared_ptr<QSet<qint64>> ids)
{
    entry.value = QVariant(std::move(list));
    entry.encoded = QByteArray();
    entry.offset = 0;
    entry.decoded = true;
    entry.ids = std::move(ids);
    collectFromMemory(key, entry.seq);
    BoxWriteGroup::instance().enlist(this, this);
    Q_EMIT changed({key});
}

void SealedBox::collectRemove(const QString &key)
{
    Collected &c = m_collected[key];
    c.removeFirst = true;
    c.encoded.reset();
    c.fromMemory = false;
    BoxWriteGroup::instance().enlist(this, this);
}

bool SealedBox::writeCollected()
{
    settle();
    if (m_collected.isEmpty())
        return true;
    try {
        inTransaction([] {});
        return true;
    } catch (const std::exception &e) {
        BoxWriteGroup::instance().report(m_name, QString::fromUtf8(e.what()));
        return false;
    }
}

void SealedBox::writeCollectedLater()
{
    startFlight();
}

void SealedBox::put(const QString &key, const QVariant &value)
{
    if (longValue(value)) {
        putAllLater({{key, value}});
        return;
    }
    const QByteArray encoded = encode(key, value);
    const Entry *it = m_entries.find(key);
    const qint64 seq = it ? it->seq : m_nextSeq;
    if (deferred())
        collectPut(seq, key, encoded);
    else
        inTransaction([&] { writeRow(seq, key, encoded); });
    setEntry(seq, key, encoded);
    Q_EMIT changed({key});
}

bool SealedBox::putIdFirst(const QString &key, qint64 id)
{
    QVariant stored = get(key); // decodes the entry in place
    Entry *it = m_entries.find(key);
    if (it && it->ids) {
        if (it->ids->contains(id))
            return false;
    } else if (stored.typeId() == QMetaType::QVariantList && BoxIds::holds(stored.toList(), id)) {
        return false;
    }
    if (!deferred()) {
        Box::putIdFirst(key, id);
        return true;
    }
    // The list is changed where it is kept: once only the entry holds it, no copy is made.
    QVariantList list = stored.typeId() == QMetaType::QVariantList ? stored.toList() : QVariantList();
    stored = QVariant();
    std::shared_ptr<QSet<qint64>> ids = it ? it->ids : nullptr;
    if (!ids) {
        ids = std::make_shared<QSet<qint64>>();
        ids->reserve(list.size() + 1);
        for (const QVariant &item : std::as_const(list))
            if (const auto number = BoxIds::idOf(item))
                ids->insert(*number);
    }
    Entry &entry = releasedEntry(key, it);
    list.prepend(id);
    ids->insert(id);
    keepList(key, entry, std::move(list), std::move(ids));
    return true;
}

void SealedBox::putFirst(const QString &key, const QVariantList &items)
{
    if (!deferred()) {
        Box::putFirst(key, items);
        return;
    }
    QVariant stored = get(key); // decodes the entry in place
    Entry *it = m_entries.find(key);
    // Taken out of the entry, the list is the only holder of its items: growing it copies nothing.
    QVariantList list = stored.typeId() == QMetaType::QVariantList ? stored.toList() : QVariantList();
    stored = QVariant();
    Entry &entry = releasedEntry(key, it);
    for (auto item = items.crbegin(); item != items.crend(); ++item)
        list.prepend(*item);
    keepList(key, entry, std::move(list), nullptr);
}

void SealedBox::putAll(const QList<QPair<QString, QVariant>> &entries)
{
    const Encoded encoded = encodeAll(entries);
    // A key new to the box takes the next place once, however often it appears.
    QHash<QString, qint64> planned;
    QList<qint64> seqs;
    qint64 next = m_nextSeq;
    for (const auto &[key, bytes] : encoded) {
        if (const Entry *it = m_entries.find(key))
            seqs.append(it->seq);
        else if (const auto p = planned.constFind(key); p != planned.cend())
            seqs.append(*p);
        else
            seqs.append(planned[key] = next++);
    }
    if (deferred()) {
        for (qsizetype i = 0; i < encoded.size(); ++i)
            collectPut(seqs.at(i), encoded.at(i).first, encoded.at(i).second);
    } else {
        inTransaction([&] {
            for (qsizetype i = 0; i < encoded.size(); ++i)
                writeRow(seqs.at(i), encoded.at(i).first, encoded.at(i).second);
        });
    }
    QStringList keys;
    keys.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        setEntry(seqs.at(i), encoded.at(i).first, encoded.at(i).second);
        keys.append(encoded.at(i).first);
    }
    Q_EMIT changed(keys);
}

void SealedBox::putAllLater(const QList<QPair<QString, QVariant>> &entries)
{
    if (entries.isEmpty())
        return;
    QStringList keys;
    keys.reserve(entries.size());
    // Straight to a worker when none runs; else collected, to follow the one running.
    const bool direct = !m_flying;
    QList<Flown> rows;
    if (direct)
        rows.reserve(entries.size());
    for (const auto &[key, value] : entries) {
        Entry *it = m_entries.find(key);
        if (!it)
            it = &m_entries.insert(key, Entry::at(m_nextSeq++));
        // Kept decoded: what is read needs no encoding, and the worker encodes it for the file.
        it->encoded = QByteArray();
        it->offset = 0;
        // In the form a read from the file gives: readers find the same either way.
        it->value = Record::storedForm(value);
        it->decoded = true;
        it->ids.reset();
        if (direct) {
            // A key collected before (a write group's) goes with its latest value, here.
            const auto collected = m_collected.constFind(key);
            const bool removeFirst = collected != m_collected.cend() && collected->removeFirst;
            if (collected != m_collected.cend())
                m_collected.erase(collected);
            rows.append(Flown{key, it->seq, removeFirst, std::nullopt, it->value});
        } else {
            collectFromMemory(key, it->seq);
        }
        keys.append(key);
    }
    startFlight(std::move(rows));
    Q_EMIT changed(keys);
}

namespace {

// The store's writers: a box's large writes and the journals' syncs, off the window's thread.
QThreadPool &storeWriters()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(2);
        return p;
    }();
    return *pool;
}

} // namespace

void SealedBox::waitForStoreWriters()
{
    storeWriters().waitForDone();
}

void SealedBox::startFlight(QList<Flown> rows)
{
    if (m_flying) {
        m_flyAgain = true;
        return;
    }
    if (m_collected.isEmpty() && rows.isEmpty())
        return;
    // What was collected goes first: the rows given are the later writes.
    QList<Flown> collected;
    collected.reserve(m_collected.size() + rows.size());
    for (auto it = m_collected.cbegin(); it != m_collected.cend(); ++it) {
        Flown row{it.key(), it->seq, it->removeFirst, it->encoded, std::nullopt};
        if (!it->encoded && it->fromMemory && m_entries.contains(it.key()))
            row.value = get(it.key());
        collected.append(std::move(row));
    }
    m_collected.clear();
    if (collected.isEmpty())
        collected = std::move(rows);
    else
        collected.append(std::move(rows));
    rows = std::move(collected);
    m_flying = true;
    m_flown = rows;
    if (!m_flightWatch) {
        m_flightWatch = new QFutureWatcher<QString>(this);
        connect(m_flightWatch, &QFutureWatcherBase::finished, this, [this] { landed(true); });
    }
    m_flight = QtConcurrent::run(&storeWriters(), [this, rows = std::move(rows)] { return writeFlown(rows); });
    m_flightWatch->setFuture(m_flight);
}

QString SealedBox::writeFlown(const QList<Flown> &rows)
{
    // On the worker: nothing here touches memory, which belongs to the window's thread.
    try {
        m_file.begin();
        try {
            for (const Flown &row : rows) {
                if (row.removeFirst)
                    m_file.remove(m_sealer.rowId(row.key));
                if (row.encoded)
                    writeRow(row.seq, row.key, *row.encoded);
                else if (row.value)
                    writeRow(row.seq, row.key, encode(row.key, *row.value));
            }
            m_file.commit();
        } catch (...) {
            m_file.rollback();
            throw;
        }
        BoxFile::settleJournal(m_file.path(), m_file.journalPages()->load());
        return QString();
    } catch (const std::exception &e) {
        const QString what = QString::fromUtf8(e.what());
        return what.isEmpty() ? QStringLiteral("the write failed") : what;
    }
}

void SealedBox::landed(bool startNext)
{
    if (!m_flying || !m_flight.isFinished())
        return;
    m_flying = false;
    const QString error = m_flight.result();
    const QList<Flown> flown = std::exchange(m_flown, {});
    if (!error.isEmpty()) {
        // Written again with the box's next write or the group's next flush (never at once, over
        // and over): the value memory holds now, or the key's removal.
        for (const Flown &row : flown) {
            Collected &c = m_collected[row.key];
            c.removeFirst = c.removeFirst || row.removeFirst;
            if (c.encoded || c.fromMemory)
                continue; // written since
            if (const Entry *entry = m_entries.find(row.key)) {
                c.fromMemory = true;
                c.seq = entry->seq;
            } else {
                c.removeFirst = true;
            }
        }
        BoxWriteGroup::instance().report(m_name, error);
    }
    if (m_collected.isEmpty())
        return;
    if (!error.isEmpty())
        BoxWriteGroup::instance().keep(this, this);
    else if (startNext && std::exchange(m_flyAgain, false))
        startFlight();
    else
        BoxWriteGroup::instance().enlist(this, this);
}

void SealedBox::syncLater()
{
    // Queued once: a sync that has not started yet covers every commit made before it starts.
    if (m_syncQueued->exchange(true))
        return;
    storeWriters().start([queued = m_syncQueued, path = m_file.path(), pages = m_file.journalPages()] {
        queued->store(false);
        BoxFile::settleJournal(path, pages->load());
    });
}

void SealedBox::settle()
{
    while (m_flying) {
        m_flight.waitForFinished();
        m_flyAgain = false;
        landed(false);
    }
}

QCoro::Task<> SealedBox::whenWritten()
{
    const QPointer<SealedBox> self(this);
    while (self && self->m_flying) {
        QFuture<QString> flight = self->m_flight;
        co_await flight;
        if (self)
            self->landed(true);
    }
}

void SealedBox::remove(const QString &key)
{
    if (m_entries.contains(key)) {
        if (deferred())
            collectRemove(key);
        else
            inTransaction([&] { m_file.remove(m_sealer.rowId(key)); });
        m_entries.erase(key);
    }
    Q_EMIT changed({key});
}

void SealedBox::removeAll(const QStringList &keys)
{
    QStringList present;
    for (const QString &key : keys)
        if (m_entries.contains(key))
            present.append(key);
    if (!present.isEmpty()) {
        if (deferred()) {
            for (const QString &key : std::as_const(present))
                collectRemove(key);
        } else {
            inTransaction([&] {
                for (const QString &key : std::as_const(present))
                    m_file.remove(m_sealer.rowId(key));
            });
        }
        for (const QString &key : std::as_const(present))
            m_entries.erase(key); // nothing for a key listed twice
    }
    Q_EMIT changed(keys);
}

void SealedBox::clear()
{
    const QStringList old = keys();
    inTransaction([&] { m_file.removeAll(); });
    m_entries.clear();
    m_nextSeq = 1;
    Q_EMIT changed(old);
}

void SealedBox::replaceAll(const QList<QPair<QString, QVariant>> &entries)
{
    // One entry per key: the first place it takes, the last value it is given. Every value is
    // encoded before the file is touched.
    BoxIndex<Entry> fresh;
    fresh.reserve(entries.size());
    qint64 next = 1;
    for (const auto &[key, value] : entries) {
        QByteArray bytes = encode(key, value);
        if (Entry *there = fresh.find(key))
            there->encoded = std::move(bytes);
        else
            fresh.insert(key, Entry{next++, std::move(bytes), 0, false, {}, {}});
    }
    inTransaction([&] {
        m_file.removeAll();
        fresh.forEach([&](const QString &key, const Entry &entry) { writeRow(entry.seq, key, entry.encoded); });
    });
    // The old keys, then the new ones among the given.
    QStringList changedKeys = keys();
    fresh.forEach([&](const QString &key, const Entry &) {
        if (!m_entries.contains(key))
            changedKeys.append(key);
    });
    m_entries = std::move(fresh);
    m_nextSeq = next;
    Q_EMIT changed(changedKeys);
}
