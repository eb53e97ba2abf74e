// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/name_form.h"
#include "model/label_model.h"
#include "name_change_state.h"

#include <QCoro/QCoroTask>

// The editor of a named item of the company: a device label or an ad-material label (file tags
// have the tag list's form).
// It works on a copy (the caller's record never changes by typing), sends the name exactly as
// typed (an ad-material label's empty name is refused with a warning), and stays open after a
// save; a second Submit in add mode adds again. The calls and the copy are its state's; the form
// forwards Submit and tells the outcome.
class NameChangePage : public NameForm
{
    Q_OBJECT
public:
    using Kind = NameChangeState::Kind;

    // add: a new item of owner `uid`; otherwise a change of `item`.
    NameChangePage(Kind kind, bool add, const LabelModel &item, qint64 uid, QWidget *parent = nullptr);

    const NameChangeState &state() const { return m_state; }
    QCoro::Task<> submit();

private:
    NameChangeState m_state;
};
