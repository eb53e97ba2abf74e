// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/form_spec.h"

// A form with one field of every kind, for the gallery.
namespace DemoForm {

QList<FieldSpec> fields();

} // namespace DemoForm
