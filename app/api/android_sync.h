// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/android_model.h"
#include "util/store/settings_key.h"

#include <QCoro/QCoroTask>

// The settings keys the phone screens share.
namespace AndroidKeys {

inline const Settings::Key<QList<qint64>> androidIds{QStringLiteral("AndroidIds"), QList<qint64>()}; // list order
inline const Settings::Key<QString> deviceFilter{QStringLiteral("device_filter"), QStringLiteral("All")};
inline const Settings::Key<qint64> labelSel{QStringLiteral("android_label_sel"), 0};
inline const Settings::Key<QString> sortSel{QStringLiteral("android_sort_sel"), QStringLiteral("ALL")};
inline const Settings::Key<QString> boxSel{QStringLiteral("mssel"), QString()};
inline const Settings::Key<QString> funSel{QStringLiteral("androidFunSel"), QStringLiteral("tiktok")};
Settings::Key<qint64> watting(qint64 phoneId); // "android_watting_<id>", 0 when absent

} // namespace AndroidKeys

// Box `android` kept in step with the back-end. On failure the box is left as it was.
namespace AndroidSync {

// The phone in box `android`, or none.
std::optional<AndroidModel> phone(qint64 id);
// The list order: machine position, then name by code units.
void sortPhones(QList<AndroidModel> &phones);

// Replaces box `android` with the whole fleet and rewrites `AndroidIds` when the order changed. An
// answer that lands after one asked later changes nothing.
QCoro::Task<ApiResult> syncAllAndroidDevice(qint64 cTime);
// Stores the phone's record as the back-end has it now under its id; nothing for id 0.
QCoro::Task<ApiResult> androidChange(qint64 id, qint64 cTime);
// Stores the number of the phone's waiting queue tasks under `android_watting_<id>`.
QCoro::Task<ApiResult> androidWattingSync(qint64 id, qint64 cTime);

} // namespace AndroidSync
