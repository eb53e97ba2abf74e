// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/box/box.h"

// The record boxes as screens and services see them: one typed table per record family, keyed by
// the record's whole-number id, instead of a box pointer and a key text. A table is a value and
// never null; before the store is open (a unit test without a store) it reads as empty and
// ignores writes.
// T is a record type (complete where the table is used).
template<class T>
class RecordBox
{
public:
    explicit RecordBox(Box *box)
        : m_box(box)
    {
    }

    bool isOpen() const { return m_box != nullptr; }
    // The record stored under the id, or nothing.
    std::optional<T> find(qint64 id) const { return find(QString::number(id)); }
    std::optional<T> find(const QString &key) const { return m_box ? m_box->record<T>(key) : std::nullopt; }
    bool contains(qint64 id) const { return m_box && m_box->contains(QString::number(id)); }
    // Every record of the box, in the box's key order.
    QList<T> all() const { return m_box ? m_box->records<T>() : QList<T>(); }
    void put(qint64 id, const T &record) const
    {
        if (m_box)
            m_box->putRecord(QString::number(id), record);
    }
    void remove(qint64 id) const
    {
        if (m_box)
            m_box->remove(QString::number(id));
    }
    // The box itself, for listening and bulk writes; null before the store is open.
    Box *box() const { return m_box; }

private:
    Box *m_box;
};

struct AndroidModel;
struct BrowserModel;
struct ChatGroupModel;
struct ContactModel;

namespace Boxes {

RecordBox<BrowserModel> browsers(); // "browser"
RecordBox<AndroidModel> phones();   // "android"
// WhatsApp contacts and groups, keyed by chat key ("<device>_<jid>").
RecordBox<ContactModel> contacts();    // "contact"
RecordBox<ChatGroupModel> chatGroups(); // "wsChatGroup"

} // namespace Boxes
