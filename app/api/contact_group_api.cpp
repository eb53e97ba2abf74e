// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_group_api.h"

#include "api_calls.h"
#include "api_path.h"

namespace ContactGroupApi {

QCoro::Task<ApiPage<ContactGroupModel>> apiContactGroupList(qint64 sec)
{
    return Api::getPage<ContactGroupModel>(Api::path("/robot_android_op/contact_group/list", 1, 5000), sec);
}

} // namespace ContactGroupApi
