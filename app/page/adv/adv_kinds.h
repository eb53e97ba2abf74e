// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "adv_material.h"

// The members of the ad material family, one row each.
namespace AdvKinds {

AdvKind<AdvTextModel> text();
AdvKind<AdvMediaModel> media();
AdvKind<AdvTargetModel> target();
AdvKind<AdvWsModel> ws();
AdvKind<AdvLabelModel> label();
AdvKind<AdvInsModel> ins();

} // namespace AdvKinds

// The lists under the names the rest of the program knows them by.
using AdvTextListPage = AdvMaterialList<AdvTextModel>;
using AdvMediaListPage = AdvMaterialList<AdvMediaModel>;
using AdvTargetListPage = AdvMaterialList<AdvTargetModel>;
using AdvWsListPage = AdvMaterialList<AdvWsModel>;
using AdvLabelListPage = AdvMaterialList<AdvLabelModel>;
using AdvInsListPage = AdvMaterialList<AdvInsModel>;
