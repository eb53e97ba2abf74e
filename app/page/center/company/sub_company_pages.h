// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"
#include "model/company_model.h"
#include "sub_companies.h"

#include <QWidget>

#include <memory>
#include <optional>

struct Form;

// The registration form of a sub-company; it stays open for the next one after a success.
class SubAddPage : public QWidget
{
    Q_OBJECT
public:
    explicit SubAddPage(QWidget *parent = nullptr);
    ~SubAddPage() override;
    Form &form() const { return *m_form; }
    QCoro::Task<> submit();

private:
    std::unique_ptr<Form> m_form;
};

// Moves part of the own balance to one sub-company; closes itself after a success.
class SubBalanceChargePage : public QWidget
{
    Q_OBJECT
public:
    explicit SubBalanceChargePage(CompanyModel sub, QWidget *parent = nullptr);
    ~SubBalanceChargePage() override;
    Form &form() const { return *m_form; }
    QCoro::Task<> submit();

Q_SIGNALS:
    void transferred();

private:
    CompanyModel m_sub;
    std::unique_ptr<Form> m_form;
};

// The sub-companies, 50 to a page: register, transfer, refresh and delete. Only a company that
// may manage sub-companies sees the list.
class SubListPage : public SubScreenStack
{
    Q_OBJECT
public:
    explicit SubListPage(QWidget *parent = nullptr);

    ListPage<CompanyModel> *list() const { return m_list; }
    void openRegistration();
    void openTransfer();
    QCoro::Task<> deleteItem();

private:
    // The one ticked sub-company; none or several show "please select one" and answer nothing.
    std::optional<CompanyModel> tickedOne();

    ListPage<CompanyModel> *m_list = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
