// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "four_key_calls.h"
#include "model/label_model.h"

#include <QCoro/QCoroTask>

// The company's device labels under /label. A successful list that holds every label replaces the
// box `label` with them; a page of a longer list adds its labels to the box, so that the labels of
// other pages stay known to the device screens.
namespace LabelApi {

inline constexpr FourKeyCalls::Group<LabelModel> labels{"/label", &Boxes::labels, FourKeyCalls::Whole::Sync};

} // namespace LabelApi

// The labels of the ad material: the same four fields as a device label, kept in no box.
namespace AdvLabelApi {

QCoro::Task<ApiResult> apiAdvLabelAdd(LabelModel label);
QCoro::Task<ApiResult> apiAdvLabelMod(LabelModel label);

} // namespace AdvLabelApi
