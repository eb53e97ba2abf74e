// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>

class QPainter;

// A device's label (box `label`) as the device lists, the account cards and the robot's device
// list show it: one chip look in two sizes, small white 10-pt text on black, else 12-pt on
// blue-grey. Browser devices and phones share it.
namespace LabelChip {

// The name of label `labelId` in box `label`; nothing for 0 or a label the box does not hold.
std::optional<QString> name(qint64 labelId);

struct Look
{
    QFont font;
    QColor text;
    QColor fill;
};
Look look(bool small);

// Paints the chip of name at topLeft, its text cut with an ellipsis at maxTextWidth; answers where
// it was drawn.
QRect paint(QPainter *painter, const QPoint &topLeft, const QString &name, bool small, int maxTextWidth);

} // namespace LabelChip
