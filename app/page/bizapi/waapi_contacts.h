// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/form_builder.h"
#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"
#include "model/wa_api_model.h"
#include "wa_contact_book.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <memory>
#include <optional>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace WaapiContacts {

// Opens the editor of the stored contact in the workspace, in place of the conversation, once the
// click that asked for it is over.
void openEditor(qint64 contactId);

} // namespace WaapiContacts

// The contacts of one Business API sender number, 50 a page as the back-end pages them, with a
// category filter (-1: every category). Category change, setting, add, refresh and delete stand in
// the tool bar; the editor opens over the list, which loads again once it has closed.
class WaContactListPage : public SubScreenStack
{
    Q_OBJECT
public:
    WaContactListPage(qint64 numberId, qint64 accountId, QWidget *parent = nullptr);

    qint64 numberId() const { return m_book.numberId(); }
    qint64 accountId() const { return m_book.accountId(); }
    qint64 categoryFilter() const { return m_book.category(); }
    ListPage<WaContact> *list() const { return m_list; }
    QToolButton *categoryButton() const { return m_categoryButton; }

    QCoro::Task<> load();
    // Asks for the filter's category; a dialog closed without one shows every category again.
    QCoro::Task<> chooseCategoryFilter();
    QCoro::Task<> changeCategory();
    // The editor of the one ticked contact, holding the list's own record.
    void change();
    void add();
    // Deletes the ticked contacts, without a question.
    QCoro::Task<> removeTicked();

private:
    void redrawFilter();

    WaContactBook m_book;
    ListPage<WaContact> *m_list = nullptr;
    QToolButton *m_categoryButton = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// Adds a contact to a sender number or changes the name and number of one. Whatever the answer,
// the number's contacts are read again; the page stays open. Once a contact is added the page
// changes that contact, so that a second Submit does not add it twice.
class WaContactChangePage : public QWidget
{
    Q_OBJECT
public:
    // The contact to change, when given; otherwise the stored contact of contactId, if any; otherwise
    // the page adds one.
    WaContactChangePage(qint64 accountId, qint64 numberId, qint64 contactId,
                        std::optional<WaContact> given = std::nullopt, QWidget *parent = nullptr);

    // The contact being changed; none while the page adds one.
    const std::optional<WaContact> &contact() const { return m_draft.contact(); }
    QLineEdit *nameField() const;
    QLineEdit *numberField() const;
    QPushButton *submitButton() const { return m_submit; }
    QCoro::Task<> submit();

    // Shown in the workspace in place of the conversation: a back arrow, and the choice of a chat,
    // lead back to the conversation.
    void leadBackToWorkspace();
    QToolButton *backButton() const { return m_back; }

private:
    WaContactDraft m_draft;
    Form m_form;
    QHBoxLayout *m_head = nullptr;
    QToolButton *m_back = nullptr;
    QPushButton *m_submit = nullptr;
    bool m_sending = false;
};
