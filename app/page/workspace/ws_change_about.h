// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "account_edit_page.h"

#include <QCoro/QCoroTask>

class QLabel;
class QLineEdit;

// The about-text page of an account: the text field filled from the stored settings, Submit sending
// it to the device (command 242, then 243 to read the account again). While a `WS_ABOUT` task
// waits on the device the page offers to cancel it instead. Text the operator typed is kept when
// the stored settings or the pending task change.
class WsChangeAbout : public AccountEditPage
{
    Q_OBJECT
public:
    WsChangeAbout(qint64 device, const QString &number, QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    // The word after the field.
    QLabel *suffix() const { return m_suffix; }
    QCoro::Task<> submit() override;

private:
    void refresh() override;

    QLineEdit *m_field;
    QLabel *m_suffix;
    bool m_edited = false;
};
