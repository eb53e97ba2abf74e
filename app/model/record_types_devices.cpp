// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The devices and what runs on them: browser profiles, phones, simulators, device managers,
// labels, proxy groups, file tags and the image workflows.
#include "android_model.h"
#include "browser_model.h"
#include "comfyui_model.h"
#include "fbrowser_model.h"
#include "ftag_model.h"
#include "label_model.h"
#include "manager_model.h"
#include "media_models.h"
#include "myt_sim_model.h"
#include "proxy_model.h"
#include "quenta_data_model.h"
#include "quenta_task_model.h"
#include "record_registry.h"
#include "record_types.h"

void RecordTypes::registerDeviceRecordTypes(Record::Registry &r)
{
    // The ids in the comments are fixed; two types never share one.
    r.ensure<AndroidModel>(); // 60
    r.ensure<BrowserModel>(); // 180
    r.ensure<NoxSimModel>(); // 122
    r.ensure<GenySimModel>(); // 141
    r.ensure<QuentaDataModel>(); // 156
    r.ensure<QuentaTaskModel>(); // 157
    r.ensure<SimLaunchModel>(); // 173
    r.ensure<FBrowserModel>(); // 59
    r.ensure<ManagerModel>(); // 64
    r.ensure<AudioSel>();      // 106
    r.ensure<AudioFile>();     // 107
    r.ensure<VideoMaterial>(); // 108
    r.ensure<LabelModel>(); // 143
    r.ensure<ProxyGroupModel>(); // 159
    r.ensure<FtagModel>(); // 149
    r.ensure<ComfyuiItemModel>();     // 181
    r.ensure<ComfyuiWorkflowModel>(); // 179
}
