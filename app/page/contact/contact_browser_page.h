// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "browser_contact_book.h"

#include "model/contact_model.h"
#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"

#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>

class QLineEdit;
class QToolButton;

// The WhatsApp contacts of one browser device, 30 a page, filtered by category (-1: any): change
// category, add, import, refresh and delete.
class ContactBrowserListPage : public SubScreenStack
{
    Q_OBJECT
public:
    explicit ContactBrowserListPage(qint64 browserId, QWidget *parent = nullptr);

    ListPage<ContactModel> *list() const { return m_list; }
    qint64 categoryFilter() const { return m_book.category(); }
    // The category filter's button: the chosen category's name, "Any category" while none.
    QString categoryText() const;
    QToolButton *categoryButton() const { return m_categoryButton; }

    QCoro::Task<> load(int cacheAge = CacheAge::PageChange);
    QCoro::Task<> chooseCategoryFilter();
    QCoro::Task<> changeCategory();
    QCoro::Task<> removeTicked();
    void add();
    void import();

private:
    BrowserContactBook m_book;
    ListPage<ContactModel> *m_list = nullptr;
    QToolButton *m_categoryButton = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// Adds one WhatsApp contact to a browser device; stays open with its input for the next one.
class ContactBrowserChangePage : public QWidget
{
    Q_OBJECT
public:
    explicit ContactBrowserChangePage(qint64 browserId, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    QLineEdit *numberField() const { return m_number; }
    QCoro::Task<> submit();

private:
    BrowserContactBook m_book;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_number = nullptr;
    bool m_sending = false;
};
