// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/proxy_entry.h"
#include "proxy_form_kinds.h"

#include <functional>

// The state of one proxy editor form: the working entry of its kind, read once from the entry
// text, and what each field of the kind's table shows. Every edit changes the entry and hands it
// back at once; nothing is validated.
class ProxyFormState
{
public:
    using OnChange = std::function<void(const ProxyEntry::Entry &)>;

    // A kind outside the table gives a form without fields.
    ProxyFormState(qint64 ptype, const QString &content, OnChange onChange = {});

    qint64 kind() const { return m_kind; }
    const std::vector<ProxyForm::Field> &fields() const { return *m_fields; }
    bool valid() const { return m_schema != nullptr; }

    // The text could not be read by this kind: the form shows its defaults.
    bool readFailed() const { return m_readFailed; }
    // A stored entry (not a new proxy's empty text) could not be read, and an edit has since
    // replaced it with the defaults plus the edits: saving would lose what it held.
    bool replacesUnreadable() const { return m_unreadableStored && m_edited; }
    bool unreadableStored() const { return m_unreadableStored; }

    // What field `index` shows: a text for text-like fields and choices ("" for no choice), a
    // boolean for switches.
    QJsonValue shown(int index) const;
    // An edit of field `index`: a text for text-like fields and choices (empty: no choice), a
    // boolean for switches.
    void edit(int index, const QJsonValue &input);

    const ProxyEntry::Entry &entry() const { return m_entry; }
    QString entryText() const { return ProxyEntry::toText(m_entry); }
    QString name() const { return m_entry.value("name").toString(); }

private:
    // The entry or option record that holds the field's value; nullptr when the option is absent.
    const ProxyEntry::Entry *holder(const ProxyForm::Field &field) const;
    QJsonValue valueOf(const ProxyForm::Field &field) const;

    qint64 m_kind = 0;
    const std::vector<ProxyForm::Field> *m_fields = nullptr;
    const ProxyEntry::Schema *m_schema = nullptr;
    ProxyEntry::Entry m_entry;
    OnChange m_onChange;
    bool m_readFailed = false;
    bool m_unreadableStored = false;
    bool m_edited = false;
};
