// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/label_model.h"

#include <QList>

// The labels of the box `label`, in box order.
QList<LabelModel> storedLabels();
