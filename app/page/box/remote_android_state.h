// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/android_model.h"
#include "model/myt_sim_model.h"
#include "service/box/myt_api.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

// What a phone's live screen knows and does without a window: the phone, the container of its box
// that runs it once found, that container's picture and the upkeep actions on a container. The
// actions are looked up again before each press (the box may have renamed or restarted it), so
// they take the container found then. A look-up that waits finds the object gone when it was
// deleted meanwhile and changes nothing.
class RemoteAndroidState : public QObject
{
    Q_OBJECT
public:
    explicit RemoteAndroidState(const AndroidModel &phone, QObject *parent = nullptr);
    ~RemoteAndroidState() override;

    const AndroidModel &phone() const { return m_phone; }
    // The container the pictures come from; none until findContainer() found it.
    const std::optional<MytSimModel> &container() const { return m_container; }

    // The container of the phone's box with the phone's name and position; none when the box does
    // not answer or holds no such container.
    QCoro::Task<std::optional<MytSimModel>> matched();
    // Looks the container up and keeps it for the pictures; false when there is none.
    QCoro::Task<bool> findContainer();
    // The kept container's picture at the quality of the settings; an empty one while none is kept.
    QCoro::Task<MytApi::Screenshot> screenshot();

    // One container's picture at the quality of the settings.
    static QCoro::Task<MytApi::Screenshot> screenshotOf(QString box, QString fullName);

    // The upkeep actions on a container matched() found.
    // The device information reset in two steps, the operator confirming or changing the address
    // between them: first the public address the phone's proxy leads to (the phone read from its
    // record as it is now), empty when the look-up fails, which goes to the log; then the
    // language, time zone and place of the container set from the address as confirmed.
    static QCoro::Task<QString> proposedAddress(AndroidModel phone);
    static QCoro::Task<ApiResult> setAddress(MytSimModel container, QString address);
    // Every permission to the companion and the social apps; the failures listed one a line.
    static QCoro::Task<ApiResult> grantAll(MytSimModel container);
    // The companion stopped and started again, then its service and resolution; only the start
    // decides, as the stop and the settings may find nothing to do.
    static QCoro::Task<ApiResult> restartCompanion(MytSimModel container);
    // The container's screen in a native window; ends when the window closes.
    static QCoro::Task<ApiResult> openWindow(MytSimModel container);

private:
    AndroidModel m_phone;
    std::optional<MytSimModel> m_container;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
