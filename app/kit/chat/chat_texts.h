// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

// The few chat texts the message catalogue lacks, looked up in the current language on every call.
namespace ChatTexts {

QString runWarningTitle();
QString runWarning(const QString &fileName);
QString reply();

} // namespace ChatTexts
