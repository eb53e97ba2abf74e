// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class QWidget;

// A picture of the company's resource library for an account or a group: chosen in the document
// picker (one picture) and answered as the download address the device fetches it from.
namespace LibraryPicture {

// "" when the picker is dismissed, the screen went away, or the address could not be found (the
// failure is shown over context).
QCoro::Task<QString> choose(QWidget *context);

} // namespace LibraryPicture
