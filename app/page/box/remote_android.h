// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/toast/call_then_toast.h"
#include "model/android_model.h"
#include "model/myt_sim_model.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class RemoteAndroidState;
class ScreenPoller;
class ScreenView;
class QButtonGroup;

// The live screen of a phone's container: the picture fetched from its box every vquick-th tick
// of 150 ms, taps, swipes and the three keys sent to the phone on the client channel, a native
// window, the two refresh settings and three upkeep actions on the container.
class RemoteAndroid : public QWidget
{
    Q_OBJECT
public:
    explicit RemoteAndroid(const AndroidModel &phone, QWidget *parent = nullptr);

    RemoteAndroidState *state() const { return m_state; }
    ScreenView *view() const { return m_view; }
    ScreenPoller *poller() const { return m_poller; }
    bool online() const { return m_online; }

    QCoro::Task<> resetDevice();
    QCoro::Task<> grantPriv();
    QCoro::Task<> rebotApp();

protected:
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    using ContainerCall = std::function<QCoro::Task<ApiResult>(MytSimModel)>;

    QCoro::Task<> currentDevice();
    // The phone's container looked up afresh, then the call on it: with its outcome told as
    // `told` says, or untold. "No device found" when the box holds no such container.
    QCoro::Task<> onContainer(ContainerCall call, std::optional<CallToast::Options> told);
    // The container of the phone shown, or none once the operator is told that none matches; the
    // caller checks that the panel still exists.
    QCoro::Task<std::optional<MytSimModel>> matchedContainer();
    void send(int cmd, const QString &data);
    QWidget *selector(QString (*label)(), const QList<QPair<qint64, QString>> &values, bool smooth);

    AndroidModel m_phone;
    bool m_online = false;
    ScreenView *m_view = nullptr;
    ScreenPoller *m_poller = nullptr;
    RemoteAndroidState *m_state = nullptr;
};
