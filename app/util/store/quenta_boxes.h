// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "boxes.h"
#include "model/quenta_data_model.h"
#include "model/quenta_task_model.h"

// The listing tools' boxes: the property listings by Id and the auto-publish rules by the digest
// of their JSON text.
namespace Boxes {

RecordBox<QuentaDataModel> quentaData();          // "quenta4"
RecordBox<QuentaTaskModel, QString> quentaTasks(); // "quenta_task4"

} // namespace Boxes
