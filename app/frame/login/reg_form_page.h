// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "reg_form_state.h"

#include <QWidget>

class CountryCodePicker;
class LabelledField;
class QLabel;
class QLineEdit;
class QPushButton;

// The form of the registration and of the password reset: phone with dialling code, SMS code with
// its send button and countdown, password, submit.
class RegFormPage : public QWidget
{
    Q_OBJECT
public:
    explicit RegFormPage(RegFormState::Mode mode, QWidget *parent = nullptr);

    RegFormState *state() const { return m_state; }
    QLineEdit *phoneField() const { return m_phone; }
    QLineEdit *codeField() const { return m_code; }
    QLineEdit *passwordField() const { return m_password; }
    LabelledField *labelledPhone() const { return m_phoneField; }
    LabelledField *labelledPassword() const { return m_passwordField; }
    QPushButton *sendButton() const { return m_send; }
    QPushButton *submitButton() const { return m_submit; }

private:
    void retranslate();
    void showCountdown();

    RegFormState *m_state;
    QLabel *m_heading;
    QPushButton *m_back;
    CountryCodePicker *m_country;
    LabelledField *m_phoneField;
    QLineEdit *m_phone;
    QLineEdit *m_code;
    QPushButton *m_send;
    LabelledField *m_passwordField;
    QLineEdit *m_password;
    QPushButton *m_submit;
};

// The registration screen and the password reset screen: each centres its form.
class RegBoxpage : public QWidget
{
    Q_OBJECT
public:
    explicit RegBoxpage(QWidget *parent = nullptr);
};

class ResetBoxpage : public QWidget
{
    Q_OBJECT
public:
    explicit ResetBoxpage(QWidget *parent = nullptr);
};
