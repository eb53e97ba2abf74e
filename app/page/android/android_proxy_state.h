// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/android_api.h"
#include "api/api_result.h"
#include "model/android_app_model.h"
#include "model/android_model.h"
#include "model/proxy_model.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

// The per-app proxy screen without its window: the screen's copy of the phone, its apps with their
// switches, the target proxy and the pre-proxies, and the body Save sends. The pool look-up only
// fills what is shown: Save sends the ids of the copy, which change only when the operator picks,
// so a failed or short look-up never erases the phone's proxy.
struct AndroidProxyState
{
    AndroidModel phone;
    QList<AndroidAppModel> apps; // `proxy` is the row's switch, shown as the row's tick (`selected`)
    std::optional<ProxyModel> target;
    QList<ProxyModel> pres;

    // The pre-proxy ids of the record: each piece of `pre_proxy_id` parsed (0 when not a number).
    static QList<qint64> preIds(const QString &preProxyId);
    // The apps sorted by name in code-unit order, each row ticked while its app is proxied.
    void setApps(QList<AndroidAppModel> list);
    // Fills target and pre-proxies from the pool; a target not in the pool leaves the target.
    void applyPool(const QList<ProxyModel> &pool);
    void setTarget(std::optional<ProxyModel> proxy);
    void setPres(QList<ProxyModel> list);
    void toggle(qsizetype row);
    // The switch of the app on row turned on or off.
    void setProxied(qsizetype row, bool on);

    DeviceApi::ProxyApps body() const;
};

// The per-app proxy screen's calls, over its state: the phone's apps and the company's pool looked
// up, the choices saved, the apps listed afresh on the phone and an app granted inside the phone's
// container. A look-up that waits finds the object gone when it was deleted meanwhile and changes
// nothing.
class AndroidProxyWork : public QObject
{
    Q_OBJECT
public:
    explicit AndroidProxyWork(qint64 phoneId, QObject *parent = nullptr);
    ~AndroidProxyWork() override;

    AndroidProxyState &state() { return m_state; }

    // The phone's apps (answers up to cTime seconds old), sorted into the state on success.
    QCoro::Task<ApiResult> loadApps(qint64 cTime);
    // The company's pool, filling the shown proxies on success.
    QCoro::Task<ApiResult> lookUpProxies(qint64 cTime);
    // Sends the state's body (read when called).
    QCoro::Task<ApiResult> save();
    // The phone's record read again; the state's copy of the phone follows it.
    QCoro::Task<> rereadPhone();
    // Has the phone list its apps afresh.
    QCoro::Task<ApiResult> syncApps();
    // Grants every permission to package inside the container of the phone's box that has the
    // phone's name and position: "No device found" when there is none, "Success" once granted.
    QCoro::Task<ApiResult> grant(QString package);

private:
    qint64 m_id = 0;
    AndroidProxyState m_state;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
