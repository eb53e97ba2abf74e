// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class CountryCodePicker;
class LabelledField;
class LoginFormState;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The sign-in form: network choice, phone with its dialling code, password, and the links to
// registration and password reset.
class LoginFormPage : public QWidget
{
    Q_OBJECT
public:
    explicit LoginFormPage(QWidget *parent = nullptr);

    LoginFormState *state() const { return m_state; }
    QLineEdit *phoneField() const { return m_phone; }
    QLineEdit *passwordField() const { return m_password; }
    LabelledField *labelledPhone() const { return m_phoneField; }
    LabelledField *labelledPassword() const { return m_passwordField; }
    QPushButton *signInButton() const { return m_signIn; }
    QWidget *agreementRow() const { return m_agreementRow; }
    QCheckBox *agreeBox() const { return m_agree; }

private:
    void retranslate();
    void showRoute();
    void submit();

    LoginFormState *m_state;
    QPushButton *m_proxy;
    QPushButton *m_direct;
    QLabel *m_heading;
    QPushButton *m_register;
    CountryCodePicker *m_country;
    LabelledField *m_phoneField;
    QLineEdit *m_phone;
    // Named "Password" above or inside; asks for the password while it has the focus and is empty.
    LabelledField *m_passwordField;
    QLineEdit *m_password;
    QWidget *m_agreementRow;
    QCheckBox *m_agree;
    QPushButton *m_agreement;
    QPushButton *m_signIn;
    QPushButton *m_reset;
};
