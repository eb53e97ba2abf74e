// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// userId() (settings.h) reads the record key `user`, which is declared here.
#include "settings_records.h"

namespace Settings {

qint64 userId()
{
    const std::optional<LoginModel> signedIn = user.find();
    return signedIn && signedIn->id > 0 ? signedIn->id : 0;
}

} // namespace Settings
