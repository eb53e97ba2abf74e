// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// A picture from this computer for an account's profile: picked, put into the company's resource
// library and answered as the download address the device fetches it from.
namespace LocalPicture {

inline const QStringList Extensions{QStringLiteral("png"), QStringLiteral("gif"), QStringLiteral("jpeg"),
                                    QStringLiteral("jpg")};
inline constexpr qint64 LimitMb = 10;

// The file picker (a file dialog of those extensions); "" when dismissed. Replaceable for tests.
using Picker = std::function<QCoro::Task<QString>(QWidget *parent)>;
void setPicker(Picker picker);
QCoro::Task<QString> pick(QWidget *parent);

struct Uploaded
{
    QString address;      // empty on failure
    QString error;        // the toast's text on failure
    bool warning = false; // the failure is a warning ("upload fail"), not an error of a call
};
// Checks the extension and size, uploads the file and finds its download address.
QCoro::Task<Uploaded> upload(QString path);

} // namespace LocalPicture
