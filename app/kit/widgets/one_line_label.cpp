// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "one_line_label.h"

#include <QPainter>

OneLineLabel::OneLineLabel(const QString &text, int least, QWidget *parent)
    : QLabel(text, parent)
    , m_least(least)
{
}

QSize OneLineLabel::minimumSizeHint() const
{
    return {qMin(fontMetrics().horizontalAdvance(text()), m_least), QLabel::minimumSizeHint().height()};
}

void OneLineLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()));
}
