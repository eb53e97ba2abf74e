// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include <QWidget>

// One Font Awesome glyph as a view: the application's name for the icon-font view.
class SysIcon : public QWidget
{
    Q_OBJECT
public:
    explicit SysIcon(char32_t glyph, int size = 14, const QColor &color = Theme::Plain,
                     Icons::FaStyle style = Icons::FaStyle::Solid, QWidget *parent = nullptr);

    char32_t glyph() const { return m_glyph; }
    int iconSize() const { return m_size; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    char32_t m_glyph;
    int m_size;
    QColor m_color;
    Icons::FaStyle m_style;
};
