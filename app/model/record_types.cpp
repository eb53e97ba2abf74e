// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "record_types.h"

#include "bus_config_model.h"
#include "comfyui_model.h"
#include "company_config_model.h"
#include "company_model.h"
#include "country_model.h"
#include "help_model.h"
#include "login_model.h"
#include "manager_model.h"
#include "record_registry.h"
#include "resp_data.h"

void registerRecordTypes()
{
    Record::Registry &r = Record::Registry::instance();
    // In this order. A record family adds its line in its place when it lands; the ids in the
    // comments are fixed, and two types never share one.
    // 24 WsConfig, 28 WsAway, 60 AndroidModel, 180 BrowserModel, 27 WsGreeting, 25 WsPin,
    // 26 WsPosition, 29 WsShortLink, 93 ImUserModel, 94 ImMessageModel, 122 NoxSimModel,
    // 141 GenySimModel, 156 QuentaDataModel, 157 QuentaTaskModel, 173 SimLaunchModel
    r.ensure<LoginModel>(); // 1
    // 202 ContactModel, 81 WsMessage
    r.ensure<CompanyModel>(); // 200
    r.ensure<HelpModel>();    // 33
    // 59 FBrowserModel
    r.ensure<ManagerModel>(); // 64
    // 106 AudioSel, 107 AudioFile, 108 VideoMaterial, 102 FacebookGroupModel,
    // 110 WebsiteModel, 111 WebsiteUserModel, 112 WebsiteVisitorModel,
    // 113 WebsiteVisitorMessageModel, 114 WebsiteCountModel, 115 AiModel, 116 AiHistoryModel,
    // 117 WaAccount, 118 WaNumber, 120 WaContact, 121 WaMessage, 119 WaTemplate,
    // 167 WsMessageQuote, 9 WsMessageAudio, 10 WsMessageContact, 11 WsMessageContactDetail,
    // 20 WsMessageContactItem, 12 WsMessageConversation, 13 WsMessageDocument, 14 WsMessageImage,
    // 15 WsMessageLocation, 16 WsMessageLocationItem, 17 WsMessageMedia, 18 WsMessageSticker,
    // 19 WsMessageVideo
    r.ensure<CompanyConfigModel>(); // 31
    r.ensure<BusConfigModel>();     // 34
    r.ensure<RespData>();           // 23
    r.ensure<CountryModel>();       // 32
    // 35 ContactGroupModel, 37 MaintenanceConfigModel, 38 CompanyQueueGroupModel,
    // 39 CompanyQueueTaskModel, 41 WsMessageParticle, 42 ChatGroupModel, 82 FbSkuModel,
    // 84 FbAccountSkuModel, 90 AiImgModel, 91 AiVideoModel, 143 LabelModel, 159 ProxyGroupModel,
    // 149 FtagModel
    r.ensure<ComfyuiItemModel>();     // 181
    r.ensure<ComfyuiWorkflowModel>(); // 179
}
