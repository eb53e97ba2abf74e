// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>

// The signed-in session and its one writer. Sign-in stores the login record, its id, the phone
// number, the password digest and the country in one transaction, connects the client and manager
// channels and starts the synchronisations that follow; sign-out clears the record and closes the
// client channel. The router and the frames follow `changed`.
class Session : public QObject
{
    Q_OBJECT
public:
    static Session &instance();

    // A login record is stored.
    static bool signedIn();

    // Signs in with the phone number (dial code first) and the digest of the password. A failure
    // stores nothing of the session and carries the message to show; one of the client channel,
    // after a good login call, puts back what the sign-in had stored and starts no synchronisation.
    QCoro::Task<ApiResult> signIn(QString passwordDigest, qint64 phone, QString countryCode);
    // Uploads the chat lists, clears the login record and signs out at the back-end; the client
    // channel closes once the back-end has agreed. Phone, digest, country and uid stay for the next
    // sign-in's form.
    QCoro::Task<ApiResult> signOut();
    // A session kept from an earlier run: its company settings are fetched once.
    void resume();
    // The session has ended, however it ended (sign-out, or the back-end's 401): the end hook closes
    // whatever the screens still show of it, then `changed(false)` follows.
    void end();
    // What the screens do when a session ends; installed at start-up.
    static void setEndHook(std::function<void()> hook);
    static bool endHookInstalled();

Q_SIGNALS:
    void changed(bool signedIn);

private:
    Session() = default;
};
