// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "quenta_boxes.h"

#include "db_util.h"
#include "store_access.h"

namespace Boxes {

// Each call builds a new RecordBox from the box StoreAccess gives for a DBUtil member, paired with
// the name that belongs to it.
RecordBox<QuentaDataModel> quentaData()
{
    return RecordBox<QuentaDataModel>(StoreAccess::box(&DBUtil::quentaData), "quenta4");
}

RecordBox<QuentaTaskModel, QString> quentaTasks()
{
    return RecordBox<QuentaTaskModel, QString>(StoreAccess::box(&DBUtil::quentaTask), "quenta_task4");
}

} // namespace Boxes
