// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/contact_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

// What the panel of one chat partner does to the contact, without a window.
class WsChatInfoState : public QObject
{
    Q_OBJECT
public:
    explicit WsChatInfoState(QString chatKey, QObject *parent = nullptr);

    const QString &key() const { return m_key; }
    // The account the chat is on.
    qint64 device() const { return m_device; }

    // Deletes the contact on the back-end, then reads the address book of the device it came from
    // afresh (a cached answer would bring it back) and removes it from the stored contacts. Ends
    // whatever became of the object; answers the deletion's answer.
    QCoro::Task<ApiResult> removeContact(ContactModel contact) const;

private:
    QString m_key;
    qint64 m_device;
};
