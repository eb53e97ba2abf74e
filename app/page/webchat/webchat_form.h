// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "kit/form/form_spec.h"
#include "model/website_model.h"
#include "util/tables/table_sheet.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QWidget>

#include <functional>

struct Form;
class QToolButton;

// Who may change a site, and where its chat script lives.
namespace WebsiteAdmin {

// The signed-in user administers the site when its admin_id is the user's id; with no stored user
// nobody does.
bool isAdmin(const WebsiteModel &site);
// The chat-script address of a site: the chat-script server's origin (the web host's scheme and
// host), "/chat/parlo.js" and the site's code as the query's "u".
QString scriptAddress(qint64 code);
// The chosen cloud file of an avatar or picture row: {"md5", "name"}, or null while none is chosen.
FieldSpec fileRow(const QString &id, FieldText label);
// A text row (one line unless lines > 0).
FieldSpec textRow(const QString &id, FieldText label, int lines = 0);

} // namespace WebsiteAdmin

// A form screen of the administration: the title and "Save" over the kit's form. Save checks that
// the form is complete ("Please enter complete information!" when not), runs the call under the
// loading overlay and, while the screen is still there, shows the outcome; success closes it.
class WebchatFormPage : public QWidget
{
    Q_OBJECT
public:
    struct Spec
    {
        MessageText title = nullptr;
        QList<FieldSpec> rows;
        QJsonObject applied;
        std::function<bool(const QJsonObject &)> complete;
        std::function<QCoro::Task<ApiResult>(QJsonObject)> save;
    };

    explicit WebchatFormPage(Spec spec, QWidget *parent = nullptr);
    ~WebchatFormPage() override;

    const Form &form() const { return *m_form; }
    QToolButton *saveButton() const { return m_save; }
    QCoro::Task<> save();

Q_SIGNALS:
    void finished(bool saved);

private:
    Spec m_spec;
    std::unique_ptr<Form> m_form;
    QToolButton *m_save;
};
