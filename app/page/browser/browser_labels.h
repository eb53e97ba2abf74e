// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/label_model.h"

#include <QList>

// The labels of the box `label`, in box order.
QList<LabelModel> storedLabels();
// Chosen labels in the order of the label list (ones the box lacks at the end).
QList<LabelModel> inListOrder(const QList<LabelModel> &chosen);
