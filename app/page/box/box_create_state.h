// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "service/box/myt_api.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

// The rules of container creation: names one per line, letters and digits only; the full name is
// the digest of box and position, the position and the name joined by "_".
namespace BoxCreateRules {

// The names of the text, one per line ("\r\n" or "\n"); an empty text gives one empty name.
QStringList splitNames(const QString &text);
// One or more ASCII letters or digits (also the rule of a rename).
bool validName(const QString &name);
QString fullName(const QString &box, const QString &position, const QString &name);

} // namespace BoxCreateRules

// The creation screen's state: the chosen box, position and image, the images of the chosen box.
class BoxCreateState
{
public:
    QString box;
    QString position = QStringLiteral("1");
    QString image; // display name
    QList<MytApi::BoxImage> images;

    enum class Outcome {
        NoImage,
        BadName,
        Incomplete,
        Done,
        Failed
    };
    struct Result
    {
        Outcome outcome = Outcome::NoImage;
        QString message; // the boxes' refusals, one per line
    };

    // The images of the chosen box (empty when none is chosen or it does not answer).
    QCoro::Task<> loadImages();
    QCoro::Task<Result> submit(QString names);
};
