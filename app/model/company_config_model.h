// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "maintenance_config_model.h"
#include "record.h"

// Company-wide task settings: WhatsApp call durations and the account-upkeep settings.
struct CompanyConfigModel
{
    qint64 callVideoMax = 30; // seconds
    qint64 callVideoMin = 15;
    qint64 callVoiceMax = 30;
    qint64 callVoiceMin = 15;
    MaintenanceConfigModel maintenance;
    bool riskBlock = false; // kept, not read here

    // An absent risk_block reads false in both forms: box records from before the switch existed
    // lack it, and the back-end may leave it out as well.
    MV_RECORD(CompanyConfigModel, 31,
              MV_FIELD(callVideoMax, "call_video_max", 2, Record::Required),
              MV_FIELD(callVideoMin, "call_video_min", 3, Record::Required),
              MV_FIELD(callVoiceMax, "call_voice_max", 4, Record::Required),
              MV_FIELD(callVoiceMin, "call_voice_min", 5, Record::Required),
              MV_FIELD(maintenance, "maintenance", 8, Record::Required),
              MV_FIELD(riskBlock, "risk_block", 11))
};
