// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/android_model.h"

#include <QString>

#include <QCoro/QCoroTask>

// The back-end's side of a container: binding it as a phone of this computer, and renaming the
// bound phone.
namespace BoxPhoneCalls {

// POST /robot_android_op/update_myt: the container (device id, short name, box, position) as a
// phone managed by this computer (the record of box `manager` whose uuid is this computer's).
QCoro::Task<ApiResult> setTarget(QString deviceId, QString name, QString box, qint64 position);
// POST /robot_android_op/update_target with the phone's fields and the new name.
QCoro::Task<ApiResult> modTarget(AndroidModel phone, QString name);

} // namespace BoxPhoneCalls
