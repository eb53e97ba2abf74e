// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/form_builder.h"
#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"
#include "model/wa_api_model.h"
#include "wa_number_book.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

// The sender numbers of one Business API account: every number in one table (the pager counts
// pages of 50), with the number's contacts, registration, a refresh and deletion in the tool bar.
// The contacts and the registration form open over the list.
class WaNumberListPage : public SubScreenStack
{
    Q_OBJECT
public:
    explicit WaNumberListPage(qint64 accountId, QWidget *parent = nullptr);

    qint64 accountId() const { return m_book.accountId(); }
    ListPage<WaNumber> *list() const { return m_list; }

    QCoro::Task<> load();
    // The contacts of the one ticked number.
    void openContacts();
    // The registration form; the list loads again once it has closed.
    void add();
    // Deletes the one ticked number, without a question.
    QCoro::Task<> removeTicked();

private:
    WaNumberBook m_book;
    ListPage<WaNumber> *m_list = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// Registers one sender number under an account. The number must be digits (a leading "+" is
// dropped); a successful registration closes the form.
class WaNumberAdd : public QWidget
{
    Q_OBJECT
public:
    explicit WaNumberAdd(qint64 accountId, QWidget *parent = nullptr);

    QLineEdit *numberField() const;
    QPushButton *submitButton() const { return m_submit; }
    QCoro::Task<> submit();

Q_SIGNALS:
    // Registered: the form is done.
    void closed();

private:
    WaNumberDraft m_draft;
    Form m_form;
    QPushButton *m_submit = nullptr;
};
