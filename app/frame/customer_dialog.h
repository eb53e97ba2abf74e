// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>

class QWidget;

namespace Tools {

// The customer-service dialog over the window of context: the parent company's phone number for
// a signed-in sub-company, the maker's WeChat and mail support otherwise. Completes when it closes.
QCoro::Task<> showCustomer(QWidget *context);

} // namespace Tools
