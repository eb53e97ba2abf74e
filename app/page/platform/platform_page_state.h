// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/browser_model.h"
#include "model/fbrowser_model.h"
#include "model/proxy_model.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

// The state of one device page and the rules of its controls, without widgets: the device is read
// from the boxes at each step, the page keeps only its proxy record and nothing else.
class PlatformPageState : public QObject
{
    Q_OBJECT
public:
    explicit PlatformPageState(qint64 deviceId, QObject *parent = nullptr);

    qint64 deviceId() const { return m_deviceId; }
    std::optional<BrowserModel> device() const;
    // The device's launch profile on this computer, if it is hosted here.
    std::optional<FBrowserModel> profile() const;
    const std::optional<ProxyModel> &proxy() const { return m_proxy; }
    // The waiting tasks of the device (settings key "browser_watting_<id>"), 0 when none stored.
    qint64 waiting() const;

    // True while a launch of this device runs, from this page or another page of it (the start
    // button and the window-mode relaunch share it).
    bool launching() const;

    // Reads the device's proxy record; proxyChanged follows.
    QCoro::Task<> initProxy();

    // Start: nothing (no result) while a launch of the device runs; else its answer.
    QCoro::Task<std::optional<ApiResult>> launch();
    // Stop: task execution off first (its answer not looked at), then the stop.
    QCoro::Task<ApiResult> stop();
    QCoro::Task<ApiResult> setTaskRun(bool on);
    // Restarts the profile in the other window mode; refused (no result) while a launch runs and
    // for a device not hosted here.
    QCoro::Task<std::optional<ApiResult>> switchWindowMode();
    // The local reset of the launch profile; no result for a device not hosted here.
    QCoro::Task<std::optional<ApiResult>> resetLocal();
    // The reset of the device's login state and fingerprint on the back-end.
    QCoro::Task<ApiResult> resetOnBackEnd();
    // Brings the device's window to the front.
    QCoro::Task<ApiResult> windowTop();
    // The account synchronisation (the WhatsApp one for a WhatsApp page); a queued one says so in
    // the interface language, as the queue's answer says nothing to the operator.
    QCoro::Task<ApiResult> syncAccount(bool whatsApp);
    QCoro::Task<ApiResult> relogin();
    // Reads the device's record again (answers up to 5 s old will do).
    QCoro::Task<> refresh();

Q_SIGNALS:
    void proxyChanged();

private:
    qint64 m_deviceId;
    std::optional<ProxyModel> m_proxy;
};
