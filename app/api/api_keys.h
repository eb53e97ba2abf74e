// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/comfyui_model.h"
#include "model/company_config_model.h"
#include "model/company_model.h"
#include "util/store/settings.h"

// Settings keys written by the back-end calls, each holding a record of the calls' own families.
namespace ApiKeys {

inline const Settings::RecordKey<CompanyModel> company{QStringLiteral("company")}; // the signed-in company
inline const Settings::RecordKey<CompanyModel> parent{QStringLiteral("parent")};   // its parent company
inline const Settings::RecordKey<CompanyConfigModel> companyConfig{QStringLiteral("company_config")};

// The company's image workflows.
QList<ComfyuiItemModel> comfyui();
void setComfyui(const QList<ComfyuiItemModel> &items);

} // namespace ApiKeys
