// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_camera_flow.h"
#include "android_ext.h"
#include "api/api_result.h"
#include "model/android_model.h"
#include "model/proxy_model.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

// What one phone's dashboard knows and does without a window: the phone (read from box `android`
// at each use, as the record changes under it), the company proxy it uses once looked up, and its
// actions. A look-up that waits finds the object gone when it was deleted meanwhile and changes
// nothing; an action the screen may have left (a deletion, a stop) finishes all the same.
class AndroidInfoState : public QObject
{
    Q_OBJECT
public:
    explicit AndroidInfoState(qint64 phoneId, QObject *parent = nullptr);
    ~AndroidInfoState() override;

    qint64 phoneId() const { return m_id; }
    std::optional<AndroidModel> phone() const;
    // The proxy the phone uses; none until looked up, or when the pool holds no such proxy.
    const std::optional<ProxyModel> &proxy() const { return m_proxy; }

    // Looks up the phone's proxy in the company's pool; false when there is no phone (nothing is
    // asked then).
    QCoro::Task<bool> lookUpProxy();

    // The task-running switch.
    QCoro::Task<ApiResult> setTaskRun(bool on);
    // Start by hand (the phone is given as it was when pressed), and stop by hand, which switches
    // task running off first.
    static QCoro::Task<AndroidNotice> start(AndroidModel phone);
    QCoro::Task<ApiResult> pauseTasks();
    static QCoro::Task<AndroidNotice> stop(AndroidModel phone);
    QCoro::Task<ApiResult> reconnect();
    // The phone's record read again, accepting an answer up to age seconds old.
    QCoro::Task<> reread(qint64 age);
    // Deletes the phone; once deleted, the list forgets the choice and reads every phone again.
    QCoro::Task<ApiResult> remove();
    static QCoro::Task<> afterRemoval();
    // Points the container's camera at source; no phone: nothing.
    QCoro::Task<AndroidNotice> updateCamera(QString source, AndroidCamera::Chooser chooser);

private:
    qint64 m_id = 0;
    std::optional<ProxyModel> m_proxy;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
