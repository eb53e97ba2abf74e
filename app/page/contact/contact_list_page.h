// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "contact_book_list.h"
#include "model/contact_model.h"
#include "phone_contact_book.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;

// The address book of one phone, 30 contacts a page, with the state, source, WhatsApp and
// category filters (-1: any). Import, category management, category change, change, add, sync,
// refresh and delete stand in the tool bar.
class ContactListPage : public ContactBookList<PhoneContactBook>
{
    Q_OBJECT
public:
    explicit ContactListPage(qint64 phoneId, QWidget *parent = nullptr);

    qint64 phoneId() const { return m_book.phoneId(); }
    qint64 stateFilter() const { return m_book.filter(PhoneContactBook::Filter::State); }
    qint64 sourceFilter() const { return m_book.filter(PhoneContactBook::Filter::Source); }
    qint64 whatsappFilter() const { return m_book.filter(PhoneContactBook::Filter::Whatsapp); }
    qint64 categoryFilter() const { return m_book.filter(PhoneContactBook::Filter::Category); }
    QComboBox *stateBox() const { return m_stateBox; }
    QComboBox *sourceBox() const { return m_sourceBox; }
    QComboBox *whatsappBox() const { return m_whatsappBox; }

    QCoro::Task<> sync();
    void change();
    void add();

private:
    void redrawFilters() override;

    QComboBox *m_stateBox = nullptr;
    QComboBox *m_sourceBox = nullptr;
    QComboBox *m_whatsappBox = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// Adds a contact to a phone or changes the name and number of one. A save marks it pending upgrade
// (statue 1) and stays open; the record given is changed only once the back-end took the change.
class ContactChangePage : public QWidget
{
    Q_OBJECT
public:
    ContactChangePage(qint64 deviceId, std::optional<ContactModel> contact, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    QLineEdit *numberField() const { return m_number; }
    QCoro::Task<> submit();

Q_SIGNALS:
    // The contact as the back-end now holds it, after a successful change.
    void saved(const ContactModel &contact);

private:
    qint64 m_deviceId = 0;
    std::optional<ContactModel> m_contact;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_number = nullptr;
    bool m_sending = false;
};
