// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/proxy_model.h"

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

// Lets the operator choose one proxy group of the company (the whole list, searchable by name).
// Nothing when the picker is dismissed.
QCoro::Task<std::optional<ProxyGroupModel>> pickProxyGroup(QWidget *context);
