// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/android_sync.h"
#include "kit/pick/picker_dialog.h"
#include "model/select_model.h"
#include "util/store/settings_key.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class QWidget;

// The device state filter of the device lists: "All", "Online" or "Disonline", shown as they are in
// every language.
namespace DeviceStatue {

// The stored state, the one key the phone and browser lists also read.
inline const Settings::Key<QString> &filter = AndroidKeys::deviceFilter;

struct Row : SelectModel
{
    QString text;
};

// The three states, with the current one ticked (none when it is not one of them).
PickerSpec<Row> spec(const QString &current);
// What Submit stores: the ticked state, "All" when none is ticked. A dismissed dialog stores
// nothing, so the filter in force stays.
std::optional<QString> answer(const std::optional<QList<Row>> &picked);
// Opens the dialog preset with the stored filter and stores a changed answer.
QCoro::Task<> selectDeviceStatue(QWidget *context);

} // namespace DeviceStatue
