// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "four_key_calls.h"
#include "model/ftag_model.h"

// The company's file tags under /ftag. A successful list replaces the box `ftag` with the tags it
// fetched; a failure leaves the box as it was.
namespace FtagApi {

inline constexpr FourKeyCalls::Group<FtagModel> tags{"/ftag", &Boxes::ftags, FourKeyCalls::Whole::Replace};

} // namespace FtagApi
