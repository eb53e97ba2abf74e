// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/tables/dial_codes.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>

#include <chrono>

// The registration and the password reset share one form; they differ in the calls they make and
// in what a success stores.
class RegFormState : public QObject
{
    Q_OBJECT
public:
    enum class Mode {
        Register,
        Reset
    };

    explicit RegFormState(Mode mode, QObject *parent = nullptr);

    Mode mode() const { return m_mode; }
    QString phoneText;
    QString code;
    QString password;
    DialCountry country;

    qint64 phoneNumber() const;
    int countdown() const { return m_countdown; }

    // Asks for an SMS code for the typed number; from a success on, 30 s pass before the next.
    QCoro::Task<> requestSms();
    QCoro::Task<> submitApply();

    // How long the form waits after a success before it returns to the login screen.
    std::chrono::milliseconds backDelay{3000};

Q_SIGNALS:
    void changed();
    void warning(const QString &text);
    void failure(const QString &text);
    void success(const QString &text);
    void passwordCleared();

private:
    Mode m_mode;
    int m_countdown = 0;
    QTimer m_tick;
};
