// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The windowed transcript, one file per class: the rows of a platform's own kinds, the pictures,
// the model, the delegate that paints a message and the view.
#include "transcript_delegate.h"
#include "transcript_model.h"
#include "transcript_pictures.h"
#include "transcript_rows.h"
#include "transcript_view.h"
