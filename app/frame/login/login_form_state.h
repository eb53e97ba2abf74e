// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/tables/dial_codes.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <optional>

// What the login form holds and does, without the widgets: its fields, the checks of the sign-in
// and the sign-in itself with what follows a success.
class LoginFormState : public QObject
{
    Q_OBJECT
public:
    explicit LoginFormState(QObject *parent = nullptr);

    QString phoneText;
    QString password;
    bool agree = false;
    bool china = false;
    DialCountry country;

    // The opening steps: chosen country, prefilled phone, closed client channel, stored agreement.
    void open();

    // The input checks of the sign-in, in order; the first warning, or nothing when the input may
    // be sent. May shorten phoneText (a dial code typed before a blank).
    std::optional<QString> check();
    qint64 phoneNumber() const;

    // Signs in through the session and, on success, goes to the workspace. Warnings and failures
    // are emitted.
    QCoro::Task<> submitApply();

    // The network route chosen in the form.
    static QString route();
    static QCoro::Task<> setRoute(QString route);

    // The user agreement asked for where the China check says so: its title as the form shows it,
    // the warning of a sign-in without it, and its page on the maker's web site.
    static QString agreementTitle();
    static QString agreementWarning();
    static QString agreementAddress();

Q_SIGNALS:
    void warning(const QString &text);
    void failure(const QString &text);
    void signedIn();
};
