// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "company_model.h"

// What the screens show of a company record.
namespace CompanyExt {

// The state in the current language: "Normal", "Delete", "Close", "Verify", or "unknown:<n>".
QString getStatue(const CompanyModel &company);

} // namespace CompanyExt
