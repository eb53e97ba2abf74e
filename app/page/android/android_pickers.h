// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/android_model.h"
#include "model/proxy_model.h"

#include <QVariantList>

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

// The phone and proxy pickers of the phone screens, on the kit's picker dialog.
namespace AndroidPickers {

// The company's phones of box `android` (uid the signed-in company's); none when dismissed.
QCoro::Task<std::optional<QList<AndroidModel>>> phones(QWidget *context, QVariantList preselected = {});
// Proxies of the pool, paged by the back-end.
QCoro::Task<std::optional<QList<ProxyModel>>> proxies(QWidget *context, bool single, QVariantList preselected = {});

} // namespace AndroidPickers
