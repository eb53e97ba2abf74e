// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/name_kind.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

// What the name form does, without a window: a record of a name kind, added for an owner or given
// a new name. It works on a copy (the caller's record never changes), sends the name exactly as
// typed through its kind's calls and allows one save at a time; after a save it stays as it was, so
// a second save in add mode adds again. A kind that needs a name refuses a blank one here and
// nothing is sent; any other name goes unchecked (the back-end's answer decides). A save that waits
// finds the object gone when it was deleted meanwhile and changes nothing.
class NameFormState
{
public:
    // No record: a new one of owner `uid`; otherwise a change of `record`.
    NameFormState(NameListKind kind, std::optional<NameRecord> record, qint64 uid);
    ~NameFormState();

    const NameListKind &kind() const { return m_kind; }
    bool adding() const { return m_adding; }
    const NameRecord &working() const { return m_working; }

    // A save is under way; another is not to be started meanwhile.
    bool sending() const { return m_sending; }
    // Why `name` is not to be sent (the message to show), or nothing when it may go.
    std::optional<QString> refusal(const QString &name) const;
    // Adds or changes the record under `name`; a refused name answers the refusal without a call.
    QCoro::Task<ApiResult> save(QString name);
    // The form closes after a successful add unless its kind keeps it open; a new name keeps it.
    bool closesAfter(const ApiResult &saved) const { return saved.ok && m_adding && !m_kind.form.staysOpenAfterAdd; }

private:
    NameListKind m_kind;
    bool m_adding = true;
    NameRecord m_working;
    bool m_sending = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
