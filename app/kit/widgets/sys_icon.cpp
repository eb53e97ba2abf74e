// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sys_icon.h"

#include <QPainter>

SysIcon::SysIcon(char32_t glyph, int size, const QColor &color, Icons::FaStyle style, QWidget *parent)
    : QWidget(parent)
    , m_glyph(glyph)
    , m_size(size)
    , m_color(color)
    , m_style(style)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
}

void SysIcon::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void SysIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(Icons::fontAwesome(m_size, m_style));
    painter.setPen(m_color);
    painter.drawText(rect(), Qt::AlignCenter, QString::fromUcs4(&m_glyph, 1));
}
