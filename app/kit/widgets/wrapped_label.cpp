// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wrapped_label.h"

// A word-wrapped label that remembers heights by width, sparing a new measurement when a layout
// asks again. They hold for one set of text, font, margins and the like; a change in any of these
// empties the store.
WrappedLabel::WrappedLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setWordWrap(true);
}

int WrappedLabel::heightForWidth(int width) const
{
    const int m = margin();
    Measured now{text(), textFormat(), wordWrap(), font(), contentsMargins() + QMargins(m, m, m, m), indent()};
    if (!(now == m_measured)) {
        m_measured = std::move(now);
        m_heights.fill({});
        m_next = 0;
    }
    if (width < 0)
        return QLabel::heightForWidth(width);
    for (const Height &known : m_heights)
        if (known.width == width)
            return known.height;
    const int height = QLabel::heightForWidth(width);
    // Slots are reused in turn, so the oldest height is overwritten first.
    m_heights[m_next] = {width, height};
    m_next = (m_next + 1) % m_heights.size();
    return height;
}
