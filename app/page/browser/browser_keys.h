// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/store/settings_key.h"

// The device list's filters, kept in the settings box so that every screen sees the same list.
namespace BrowserKeys {

inline const Settings::Key<qint64> statueSel{QStringLiteral("browserStatueSel"), 0}; // 0 all, 1 invalid, 2 high delay
inline const Settings::Key<qint64> cateSel{QStringLiteral("browser_cate_sel"), 0};   // platform code, 0 all
inline const Settings::Key<qint64> labelSel{QStringLiteral("browser_label_sel"), 0}; // label id, 0 all
inline const Settings::Key<QString> deviceFilter{QStringLiteral("device_filter"), QStringLiteral("All")};
// Screenshot interval in ticks of the live view's timer, and the screenshot quality.
inline const Settings::Key<qint64> bquick{QStringLiteral("bquick"), 2};
inline const Settings::Key<qint64> bquick2{QStringLiteral("bquick2"), 30};

} // namespace BrowserKeys
