// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/contact_group_model.h"
#include "model/ftag_model.h"
#include "model/label_model.h"
#include "model/record.h"
#include "model/select_model.h"
#include "model/wa_card_model.h"

#include <QString>

// The back-end's records that only the pickers read so far, as the lists answer them.

// An ad-material label has the shape of a device label.
using AdvLabelModel = LabelModel;

