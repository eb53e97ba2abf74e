// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "browser_contact_book.h"
#include "contact_book_list.h"
#include "model/contact_model.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class QLineEdit;

// The WhatsApp contacts of one browser device, 30 a page, filtered by category (-1: any): change
// category, add, import, refresh and delete.
class ContactBrowserListPage : public ContactBookList<BrowserContactBook>
{
    Q_OBJECT
public:
    explicit ContactBrowserListPage(qint64 browserId, QWidget *parent = nullptr);

    qint64 categoryFilter() const { return m_book.category(); }

    void add();
    void import();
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
