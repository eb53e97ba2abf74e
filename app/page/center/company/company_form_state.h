// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/company_model.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace CompanyForms {

enum class Kind { Ai, Email, Password, Tran };

// The rule of a new account password: 6 to 32 characters, no blank, at least one ASCII letter
// and one digit. An empty text gives "Please enter complete information!", a broken rule
// "Contains at least 1 letter, 1 number length 6 to 32!", an acceptable one an empty text.
QString passwordProblem(const QString &password);

} // namespace CompanyForms

// What one company setting form (face recognition, notification e-mail, password, translation)
// does, without a window: its first values from the stored company record, the check before it
// sends, the company's secrets it waits for (the face recognition form only) and its one call.
// A wait finds the object gone when it was deleted meanwhile and changes nothing.
class CompanyFormState : public QObject
{
    Q_OBJECT
public:
    using Kind = CompanyForms::Kind;
    explicit CompanyFormState(Kind kind, QObject *parent = nullptr);
    ~CompanyFormState() override;

    Kind kind() const { return m_kind; }
    const CompanyModel &stored() const { return m_stored; }

    // The form's first values: the stored record's (never the password).
    QJsonObject start() const;
    // The warning to show before sending; an empty text: the values may go.
    QString problem(const QJsonObject &typed) const;

    // The face recognition form sends the company's model, a secret the stored record leaves out:
    // until this run has the company's answer it is not known, and an empty one would wipe it, so
    // it is asked for first (it may also have come since the form opened). The failure to show,
    // or none when the record to send with is ready.
    QCoro::Task<std::optional<QString>> prepare();
    // The call of the typed values with the record as it now stands; it keeps its own copies.
    std::function<QCoro::Task<ApiResult>()> call(const QJsonObject &typed) const;

private:
    Kind m_kind;
    CompanyModel m_stored;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
