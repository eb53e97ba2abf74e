// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "record_types.h"

#include "ai_model.h"
#include "android_model.h"
#include "browser_model.h"
#include "bus_config_model.h"
#include "comfyui_model.h"
#include "company_config_model.h"
#include "company_model.h"
#include "contact_group_model.h"
#include "contact_model.h"
#include "country_model.h"
#include "facebook_asset_model.h"
#include "fbrowser_model.h"
#include "ftag_model.h"
#include "label_model.h"
#include "fb_sku_model.h"
#include "help_model.h"
#include "im_model.h"
#include "login_model.h"
#include "maintenance_config_model.h"
#include "manager_model.h"
#include "myt_sim_model.h"
#include "proxy_model.h"
#include "queue_task_model.h"
#include "quenta_task_model.h"
#include "record_registry.h"
#include "resp_data.h"
#include "wa_api_model.h"
#include "wa_message.h"
#include "website_model.h"
#include "whatsapp_model.h"

void registerRecordTypes()
{
    Record::Registry &r = Record::Registry::instance();
    // In this order. A record family adds its line in its place when it lands; the ids in the
    // comments are fixed, and two types never share one.
    r.ensure<WsConfig>();     // 24
    r.ensure<WsAway>();       // 28
    r.ensure<AndroidModel>(); // 60
    r.ensure<BrowserModel>(); // 180
    r.ensure<WsGreeting>();   // 27
    r.ensure<WsPin>();        // 25
    r.ensure<WsPosition>();   // 26
    r.ensure<WsShortLink>();  // 29
    r.ensure<ImUserModel>();    // 93
    r.ensure<ImMessageModel>(); // 94
    r.ensure<NoxSimModel>(); // 122
    r.ensure<GenySimModel>(); // 141
    // 156 QuentaDataModel
    r.ensure<QuentaTaskModel>(); // 157
    r.ensure<SimLaunchModel>(); // 173
    r.ensure<LoginModel>(); // 1
    r.ensure<ContactModel>(); // 202
    r.ensure<WsMessage>(); // 81
    r.ensure<CompanyModel>(); // 200
    r.ensure<HelpModel>();    // 33
    r.ensure<FBrowserModel>(); // 59
    r.ensure<ManagerModel>(); // 64
    // 106 AudioSel, 107 AudioFile, 108 VideoMaterial
    r.ensure<FacebookGroupModel>();         // 102
    r.ensure<WebsiteModel>();               // 110
    r.ensure<WebsiteUserModel>();           // 111
    r.ensure<WebsiteVisitorModel>();        // 112
    r.ensure<WebsiteVisitorMessageModel>(); // 113
    r.ensure<WebsiteCountModel>();          // 114
    r.ensure<AiModel>(); // 115
    // 116 AiHistoryModel
    r.ensure<WaAccount>(); // 117
    r.ensure<WaNumber>();  // 118
    r.ensure<WaContact>(); // 120
    r.ensure<WaMessage>();  // 121
    r.ensure<WaTemplate>(); // 119
    r.ensure<WsMessageQuote>();         // 167
    r.ensure<WsMessageAudio>();         // 9
    r.ensure<WsMessageContact>();       // 10
    r.ensure<WsMessageContactDetail>(); // 11
    r.ensure<WsMessageContactItem>();   // 20
    r.ensure<WsMessageConversation>();  // 12
    r.ensure<WsMessageDocument>();      // 13
    r.ensure<WsMessageImage>();         // 14
    r.ensure<WsMessageLocation>();      // 15
    r.ensure<WsMessageLocationItem>();  // 16
    r.ensure<WsMessageMedia>();         // 17
    r.ensure<WsMessageSticker>();       // 18
    r.ensure<WsMessageVideo>();         // 19
    r.ensure<CompanyConfigModel>(); // 31
    r.ensure<BusConfigModel>();     // 34
    r.ensure<RespData>();           // 23
    r.ensure<CountryModel>();       // 32
    r.ensure<ContactGroupModel>(); // 35
    r.ensure<MaintenanceConfigModel>(); // 37
    r.ensure<CompanyQueueGroupModel>(); // 38
    r.ensure<CompanyQueueTaskModel>(); // 39
    r.ensure<WsMessageParticle>(); // 41
    r.ensure<ChatGroupModel>(); // 42
    r.ensure<FbSkuModel>();     // 82
    r.ensure<FbAccountSkuModel>(); // 84
    // 90 AiImgModel, 91 AiVideoModel
    r.ensure<LabelModel>(); // 143
    r.ensure<ProxyGroupModel>(); // 159
    r.ensure<FtagModel>(); // 149
    r.ensure<ComfyuiItemModel>();     // 181
    r.ensure<ComfyuiWorkflowModel>(); // 179
}
