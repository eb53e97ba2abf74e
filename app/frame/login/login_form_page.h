// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class CountryCodePicker;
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
    QPushButton *signInButton() const { return m_signIn; }
    QWidget *agreementRow() const { return m_agreementRow; }
    QCheckBox *agreeBox() const { return m_agree; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    // The password field reads "Password" until it has the focus, then asks for the password.
    void showPasswordPrompt();
    void showRoute();
    void submit();

    LoginFormState *m_state;
    QPushButton *m_proxy;
    QPushButton *m_direct;
    QLabel *m_heading;
    QPushButton *m_register;
    CountryCodePicker *m_country;
    QLineEdit *m_phone;
    QLineEdit *m_password;
    QWidget *m_agreementRow;
    QCheckBox *m_agree;
    QPushButton *m_agreement;
    QPushButton *m_signIn;
    QPushButton *m_reset;
};
