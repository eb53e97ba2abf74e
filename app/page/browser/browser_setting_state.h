// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/browser_model.h"
#include "model/fbrowser_model.h"
#include "model/proxy_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The settings of one browser device: the local launch profile when this computer hosts it,
// otherwise the device record on the back-end. Save starts from the stored record, so only the
// fields edited here change. A copy runs a save while the form may close; a state deleted while
// one of its calls waits is left untouched when the answer comes.
class BrowserSettingState
{
public:
    explicit BrowserSettingState(qint64 deviceId);

    // Reads the record and the profile and fills the fields.
    void initState();
    // The pool's proxies that the record names (target proxy, pre-proxies in pool order).
    void parseProxyInfo(const QList<ProxyModel> &pool);
    // Reads the pool (for a device with a stored record) and takes the proxies it names.
    QCoro::Task<> loadProxies();
    // Reads the labels again, so that the label's name can show.
    static QCoro::Task<> loadLabels();
    // Called at every rebuild: a device hosted elsewhere, or an emptied field, shows the start
    // page of the chosen target.
    void fillStartPage();
    void chooseLangMode(const QString &mode);
    void chooseProxy(std::optional<ProxyModel> proxy);
    void choosePreProxies(QList<ProxyModel> chosen);

    struct Outcome
    {
        bool ok = false;
        QString message; // the warning, or "Success"
    };
    QCoro::Task<Outcome> change();
    // After a save, refused or not: the device is read again from the back-end.
    QCoro::Task<> reloadDevice();

    qint64 id;
    std::optional<BrowserModel> record;
    std::optional<FBrowserModel> profile;
    std::optional<ProxyModel> proxy;
    QList<ProxyModel> preProxies;
    QString home, name, cookie, login, lang;
    QString langsel = QStringLiteral("hand");
    qint64 target = 0;
    qint64 label = 0;
    QString timezone;
    bool blockSource = false;
    bool fixView = true;
    bool headless = false;

private:
    // What a save writes: the proxies shown once the pool was read or the operator chose them;
    // until then the ones stored, which an empty field would otherwise wipe.
    qint64 proxyId() const;
    QString preProxyText() const;
    // The stored record with the fields of this form.
    BrowserModel changedRecord() const;

    // Whether this object is still there after a wait; a copy has its own.
    struct Alive
    {
        std::shared_ptr<int> token = std::make_shared<int>(0);
        Alive() = default;
        Alive(const Alive &) {}
        Alive &operator=(const Alive &) { return *this; }
    };
    Alive m_alive;
    bool m_proxyKnown = false;
    bool m_preProxiesKnown = false;
};
