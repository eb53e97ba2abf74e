// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The account and the company: sign-in, company records and configurations, help, countries,
// contact categories, queues, store products, Facebook groups and the local models.
#include "ai_model.h"
#include "ai_task_model.h"
#include "bus_config_model.h"
#include "company_config_model.h"
#include "company_model.h"
#include "contact_group_model.h"
#include "country_model.h"
#include "facebook_asset_model.h"
#include "fb_sku_model.h"
#include "help_model.h"
#include "login_model.h"
#include "maintenance_config_model.h"
#include "queue_task_model.h"
#include "record_registry.h"
#include "record_types.h"
#include "resp_data.h"

void RecordTypes::registerCompanyRecordTypes(Record::Registry &r)
{
    // The ids in the comments are fixed; two types never share one.
    r.ensure<LoginModel>(); // 1
    r.ensure<CompanyModel>(); // 200
    r.ensure<HelpModel>();    // 33
    r.ensure<FacebookGroupModel>();         // 102
    r.ensure<AiModel>(); // 115
    r.ensure<AiHistoryModel>(); // 116
    r.ensure<CompanyConfigModel>(); // 31
    r.ensure<BusConfigModel>();     // 34
    r.ensure<RespData>();           // 23
    r.ensure<CountryModel>();       // 32
    r.ensure<ContactGroupModel>(); // 35
    r.ensure<MaintenanceConfigModel>(); // 37
    r.ensure<CompanyQueueGroupModel>(); // 38
    r.ensure<CompanyQueueTaskModel>(); // 39
    r.ensure<FbSkuModel>();     // 82
    r.ensure<FbAccountSkuModel>(); // 84
    r.ensure<AiImgModel>();   // 90
    r.ensure<AiVideoModel>(); // 91
}
