// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/company_model.h"

#include <QJsonObject>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

class ListBar;
struct Form;
struct FormSpec;

// The four company setting forms (face recognition, notification e-mail, password, translation):
// one pattern, a table per form. Each sends one back-end call and stays open with what was typed.
namespace CompanyForms {

enum class Kind { Ai, Email, Password, Tran };

// The check before sending: the warning to show, or an empty text to send.
using Check = QString (*)(const QJsonObject &value);
// The call for the checked value; the stored company record gives what the form does not show.
using Send = QCoro::Task<ApiResult> (*)(QJsonObject value, CompanyModel stored);

struct Table
{
    Kind kind;
    QString screen;           // the registry name and the page's object name
    QString (*title)();
    FormSpec (*fields)();
    QJsonObject (*start)(const CompanyModel &stored);
    Check check;
    Send send;
};

const Table &table(Kind kind);

// The rule of a new account password: 6 to 32 characters, no blank, at least one ASCII letter
// and one digit. An empty text gives "Please enter complete information!", a broken rule
// "Contains at least 1 letter, 1 number length 6 to 32!", an acceptable one an empty text.
QString passwordProblem(const QString &password);

} // namespace CompanyForms

class CompanyModPage : public QWidget
{
    Q_OBJECT
public:
    explicit CompanyModPage(CompanyForms::Kind kind, QWidget *parent = nullptr);
    ~CompanyModPage() override;

    QJsonObject value() const;
    QCoro::Task<> submit();

private:
    const CompanyForms::Table &m_table;
    CompanyModel m_stored;
    std::unique_ptr<Form> m_form;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
