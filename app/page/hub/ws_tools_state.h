// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/company_config_model.h"
#include "model/whatsapp_model.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>

// The calls of the WhatsApp message template list.
namespace WsTemplateList {

// Deletes the templates; answers the back-end's answer.
QCoro::Task<ApiResult> remove(QList<WsMessageTemplateModel> rows);

} // namespace WsTemplateList

// What the call settings know and do, without a window: a copy of the stored company
// configuration whose four call durations (voice min, voice max, video min, video max) are edited
// and saved as a whole.
class CallSettingState : public QObject
{
    Q_OBJECT
public:
    static constexpr int Fields = 4;

    explicit CallSettingState(QObject *parent = nullptr);

    const CompanyConfigModel &copy() const { return m_copy; }
    qint64 value(int index) const;
    // The least number of seconds a field takes.
    static qint64 bound(int index);

    // A typed text goes into the copy at once: a text that is no whole number gives the field's
    // fallback (10 for a minimum, 45 for a maximum), a number below the field's bound gives the
    // bound. Answers whether the bound was put in place of the number, which the screen warns of.
    bool edit(int index, const QString &text);

    // Sends the copy; answers the back-end's answer.
    QCoro::Task<ApiValue<QJsonValue>> save() const;

private:
    CompanyConfigModel m_copy;
};
