// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/browser_model.h"
#include "model/fbrowser_model.h"
#include "model/proxy_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What the three creation forms fill in: one profile, one per name line, one per 2FA account line.
struct BrowserCreateForm
{
    enum class Kind {
        Single,
        Mut,
        TwoFa
    };
    Kind kind = Kind::Single;

    // Device options shared by the three forms.
    qint64 target = 2;
    QString website;
    qint64 label = 0;
    QList<ProxyModel> preProxies;
    bool blockSource = false;
    bool headless = false;
    bool fixView = true;
    QString langsel = QStringLiteral("hand");
    QString lang = QStringLiteral("en-US");

    // Single form.
    QString name;
    std::optional<ProxyModel> proxy;
    QString cookie;
    QString timezone;
    // Batch forms.
    QString names;                   // one device per line
    QString cookies;                 // one cookie per line, or none
    QString accounts;                // 2FA lines
    QList<ProxyModel> targetProxies; // one drawn per device

    // The defaults, with the website at the default target's start page.
    static BrowserCreateForm defaults(Kind kind);
    // Choosing a target puts its start page into the website.
    void chooseTarget(qint64 code);
    // Choosing "hand" with an empty language puts "en-US" back.
    void chooseLangMode(const QString &mode);
};

namespace BrowserCreateRules {

// Names and cookies: line breaks and "||" separate items; empty and repeated items are dropped;
// items are not trimmed.
QStringList splitItems(const QString &text);
// 2FA account lines: one per line break (full-width bars read as "|"); empty lines dropped,
// repeated lines kept.
QStringList splitAccountLines(const QString &text);

// The device name and the login text of an account line; none for fewer than three fields.
struct Account
{
    QString name;
    QString login;
};
std::optional<Account> parseAccount(const QString &line);

// The launch profile of one device of the form: the options, name, uuid, host and time.
FBrowserModel profile(const BrowserCreateForm &form, const QString &name, const QString &host);

} // namespace BrowserCreateRules

// Runs a creation: checks the inputs, registers each device with the back-end, stores its
// profile, refreshes the device list and says what happened. Inputs are kept after a refusal and
// the names, cookies or account lines emptied after a run.
class BrowserCreateState
{
public:
    struct Outcome
    {
        enum class Kind {
            Warn,
            Ok,
            Summary
        };
        Kind kind = Kind::Warn;
        QString text;
        int created = 0;
        int failed = 0;
    };

    // Draws a proxy from the list (tests fix it); the default is uniform.
    static void setDraw(std::function<int(int count)> draw);

    static QCoro::Task<Outcome> create(BrowserCreateForm *form, QString host);

private:
    static QCoro::Task<Outcome> createSingle(BrowserCreateForm *form, QString host);
    static QCoro::Task<Outcome> createMut(BrowserCreateForm *form, QString host);
    static QCoro::Task<Outcome> create2fa(BrowserCreateForm *form, QString host);
};
