// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "label_chip.h"

#include "kit/theme/theme.h"
#include "model/label_model.h"
#include "platform_widgets.h"
#include "util/store/boxes.h"

#include <QFontMetrics>

namespace LabelChip {

std::optional<QString> name(qint64 labelId)
{
    if (labelId == 0)
        return std::nullopt;
    const auto label = Boxes::labels().find(labelId);
    if (!label)
        return std::nullopt;
    return label->name;
}

Look look(bool small)
{
    Look look;
    look.font.setPointSize(small ? Theme::Pt::LabelChip : Theme::Pt::LabelChipLarge);
    look.text = Theme::OnDark;
    look.fill = small ? Theme::DarkFill : Theme::LabelChipFill;
    return look;
}

QRect paint(QPainter *painter, const QPoint &topLeft, const QString &name, bool small, int maxTextWidth)
{
    const Look chip = look(small);
    const QString text = QFontMetrics(chip.font).elidedText(name, Qt::ElideRight, maxTextWidth);
    const QRect rect(topLeft, PlatformWidgets::chipSize(chip.font, text));
    PlatformWidgets::paintChip(painter, rect, text, chip.font, chip.text, chip.fill);
    return rect;
}

} // namespace LabelChip
