// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/tables/table_sheet.h"

#include <QWidget>

class ListBar;
class QLineEdit;
class QToolButton;

// The editor of a record that is only a name (a device label, an ad label, a file tag, a proxy
// group): a title bar with Submit, and one 400-wide field with a tag mark at its start and the kind
// of name inside it at its end. Submit calls `submitted`; the owner sends the field's text as typed.
class NameForm : public QWidget
{
    Q_OBJECT
public:
    NameForm(MessageText title, MessageText suffix, const QString &name, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_field; }
    QToolButton *submitButton() const { return m_submit; }

Q_SIGNALS:
    void submitted();

private:
    QLineEdit *m_field;
    QToolButton *m_submit;
};
