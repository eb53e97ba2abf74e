// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "company_form_state.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QWidget>

#include <functional>
#include <memory>

class ListBar;
struct Form;
struct FormSpec;

// The four company setting forms (face recognition, notification e-mail, password, translation):
// one pattern, a table per form. Each sends one back-end call (CompanyFormState's) and stays open
// with what was typed.
namespace CompanyForms {

struct Table
{
    Kind kind;
    QString screen;           // the registry name and the page's object name
    QString (*title)();
    FormSpec (*fields)();
};

const Table &table(Kind kind);

} // namespace CompanyForms

class CompanyModPage : public QWidget
{
    Q_OBJECT
public:
    explicit CompanyModPage(CompanyForms::Kind kind, QWidget *parent = nullptr);
    ~CompanyModPage() override;

    QJsonObject value() const;
    QCoro::Task<> submit();
    CompanyFormState *formState() const { return m_state; }

private:
    const CompanyForms::Table &m_table;
    CompanyFormState *m_state;
    std::unique_ptr<Form> m_form;
};
