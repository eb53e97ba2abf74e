// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "columns.h"

#include "generated/l10n.h"
#include "kit/theme/theme.h"
#include "util/text/time_format.h"

#include <QFontMetrics>
#include <QGuiApplication>

namespace Columns {

QVariant display(const QVariant &raw, CellKind kind)
{
    switch (kind) {
    case CellKind::YesNo:
        return raw.toBool() ? S::yes() : S::no();
    case CellKind::Time:
        return Tools::timestampToStr(raw.toLongLong());
    case CellKind::Icon:
        return {};
    case CellKind::Text:
    case CellKind::CopyText:
    case CellKind::Link:
        break;
    }
    return raw.isValid() ? QVariant(raw.toString()) : QVariant();
}

QVariant kindRole(CellKind kind, int role)
{
    if (role == Qt::TextAlignmentRole && (kind == CellKind::Icon || kind == CellKind::YesNo))
        return int(Qt::AlignCenter);
    if (role == Qt::ForegroundRole && (kind == CellKind::Link || kind == CellKind::CopyText))
        return Theme::Primary;
    if (role == Qt::ToolTipRole && kind == CellKind::CopyText)
        return S::copy();
    return {};
}

int copyButtonWidth(MessageText label)
{
    constexpr int IconOnly = 30;
    if (!label)
        return IconOnly;
    return IconOnly + QFontMetrics(QGuiApplication::font()).horizontalAdvance(label()) + 12;
}

} // namespace Columns
