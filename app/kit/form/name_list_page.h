// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/name_form.h"
#include "kit/form/name_form_state.h"
#include "kit/form/name_kind.h"
#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"

#include <QWidget>

#include <optional>

class QLineEdit;

// The one form of every name kind, opened over its list and by the pickers' create buttons: adds a
// record or gives one a new name. An added record closes the form (a second Submit would add it
// again) unless its kind keeps it open; a new name keeps it open. A blank name its kind refuses is
// told as a warning. A Submit while the last one is still sending does nothing. The calls and the
// copy are its state's; the form forwards Submit and tells the outcome.
class NameFormPage : public NameForm
{
    Q_OBJECT
public:
    // No record: a new one of owner `uid`; otherwise a change of `record`.
    NameFormPage(const NameListKind &kind, std::optional<NameRecord> record, qint64 uid, QWidget *parent = nullptr);

    const NameFormState &state() const { return m_state; }
    QLineEdit *field() const { return nameField(); }
    QCoro::Task<> submit();

Q_SIGNALS:
    void added();

private:
    NameFormState m_state;
};

class NameListPage : public SubScreenStack
{
    Q_OBJECT
public:
    static constexpr int PageSize = 1000;

    explicit NameListPage(NameListKind kind, QWidget *parent = nullptr);

    ListPage<NameRecord> *list() const { return m_list; }
    void add();
    void change();
    QCoro::Task<> remove();

private:
    NameListKind m_kind;
    ListPage<NameRecord> *m_list = nullptr;
};
