// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/ai_model.h"
#include "model/login_model.h"
#include "settings.h"

// The keys of the settings box that hold records, apart from settings.h so that a reader of plain
// settings does not read the record declarations.
namespace Settings {

inline const RecordKey<LoginModel> user{QStringLiteral("user")}; // absent: signed out
// The local model server's models as last listed (written only by Sync::syncModels).
inline const Key<QList<AiModel>> aiModels{QStringLiteral("aiModels"), QList<AiModel>()};
// The assistant's conversation, newest message first.
inline const Key<QList<AiHistoryModel>> aiAssient{QStringLiteral("aiAssient"), QList<AiHistoryModel>()};

} // namespace Settings
