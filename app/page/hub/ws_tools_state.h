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

    // A typed text: a whole number of at least the field's bound goes into the copy. Anything else
    // leaves the copy its last good number and marks the field, which Save refuses until mended.
    // Answers whether the text was taken.
    bool edit(int index, const QString &text);
    bool valid(int index) const { return m_valid.at(index); }

    // What stands in the way of a save: a marked field (the first), or a minimum over its maximum.
    struct Check
    {
        int field = -1;          // the first marked field; -1: none
        bool minOverMax = false; // a minimum above its maximum
        bool ok() const { return field < 0 && !minOverMax; }
    };
    Check check() const;

    // Sends the copy; answers the back-end's answer.
    QCoro::Task<ApiValue<QJsonValue>> save() const;

private:
    CompanyConfigModel m_copy;
    QList<bool> m_valid = QList<bool>(Fields, true);
};
