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
// The state the dialog answers: the ticked one, "All" when none is ticked, and "All" too when the
// dialog is dismissed (Cancel, a click beside it), which so clears a filter in force.
QString answer(const std::optional<QList<Row>> &picked);
// Opens the dialog preset with the stored filter and stores the answer when it differs.
QCoro::Task<> selectDeviceStatue(QWidget *context);

} // namespace DeviceStatue
