// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "header_layout.h"

#include <QWidget>

#include <algorithm>

HeaderLayout::HeaderLayout(QWidget *parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

HeaderLayout::~HeaderLayout()
{
    qDeleteAll(m_items);
}

void HeaderLayout::endLead()
{
    m_lead = int(m_items.size());
}

void HeaderLayout::addItem(QLayoutItem *item)
{
    m_items << item;
}

QLayoutItem *HeaderLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *HeaderLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    if (index < m_lead)
        --m_lead;
    return m_items.takeAt(index);
}

int HeaderLayout::count() const
{
    return int(m_items.size());
}

int HeaderLayout::gap() const
{
    return spacing() >= 0 ? spacing() : 6;
}

QList<HeaderLayout::Line> HeaderLayout::lines(int width) const
{
    const int lead = m_lead < 0 ? int(m_items.size()) : m_lead;
    const int total = int(m_items.size());
    auto span = [&](int from, int to) {
        int w = 0;
        int shown = 0;
        for (int i = from; i < to; ++i) {
            if (m_items.at(i)->isEmpty())
                continue;
            w += m_items.at(i)->sizeHint().width();
            ++shown;
        }
        return w + gap() * std::max(0, shown - 1);
    };
    if (lead == total || span(0, lead) + gap() + span(lead, total) <= width)
        return {{0, total}};
    QList<Line> result = {{0, lead}};
    Line line{lead, lead};
    int used = 0;
    for (int i = lead; i < total; ++i) {
        if (m_items.at(i)->isEmpty()) {
            ++line.end;
            continue;
        }
        const int w = m_items.at(i)->sizeHint().width();
        if (used > 0 && used + gap() + w > width) {
            result << line;
            line = {i, i};
            used = 0;
        }
        used += (used > 0 ? gap() : 0) + w;
        ++line.end;
    }
    result << line;
    return result;
}

int HeaderLayout::lineHeight(const Line &line) const
{
    int h = 0;
    for (int i = line.first; i < line.end; ++i)
        if (!m_items.at(i)->isEmpty())
            h = std::max(h, m_items.at(i)->sizeHint().height());
    return h;
}

int HeaderLayout::lineCount(int width) const
{
    return int(lines(width).size());
}

// Lays the items out in the rectangle (when placing) and answers the height they take.
int HeaderLayout::arrange(const QRect &rect, bool place) const
{
    const int lead = m_lead < 0 ? int(m_items.size()) : m_lead;
    int y = rect.top();
    bool firstLine = true;
    for (const Line &line : lines(rect.width())) {
        const int h = lineHeight(line);
        if (place) {
            // The actions of the line, right-aligned, from the right edge inwards.
            int right = rect.right() + 1;
            for (int i = line.end - 1; i >= std::max(line.first, lead); --i) {
                QLayoutItem *item = m_items.at(i);
                if (item->isEmpty())
                    continue;
                const QSize s = item->sizeHint();
                const int w = std::min(s.width(), rect.width());
                right -= w;
                item->setGeometry(QRect(right, y + (h - s.height()) / 2, w, s.height()));
                right -= gap();
            }
            // The lead from the left; its last item takes what the actions leave.
            int x = rect.left();
            const int leadEnd = std::min(line.end, lead);
            for (int i = line.first; i < leadEnd; ++i) {
                QLayoutItem *item = m_items.at(i);
                if (item->isEmpty())
                    continue;
                const QSize s = item->sizeHint();
                const int w = i == leadEnd - 1 ? std::max(0, right - x) : s.width();
                item->setGeometry(QRect(x, y + (h - s.height()) / 2, w, s.height()));
                x += w + gap();
            }
        }
        y += (firstLine ? 0 : gap()) + h;
        firstLine = false;
    }
    return y - rect.top();
}

QSize HeaderLayout::sizeHint() const
{
    int w = 0;
    int shown = 0;
    for (QLayoutItem *item : m_items)
        if (!item->isEmpty()) {
            w += item->sizeHint().width();
            ++shown;
        }
    const QMargins m = contentsMargins();
    return {w + gap() * std::max(0, shown - 1) + m.left() + m.right(),
            arrange(QRect(0, 0, QWIDGETSIZE_MAX, 0), false) + m.top() + m.bottom()};
}

QSize HeaderLayout::minimumSize() const
{
    int w = 0;
    for (QLayoutItem *item : m_items)
        if (!item->isEmpty())
            w = std::max(w, item->minimumSize().width());
    const QMargins m = contentsMargins();
    return {w + m.left() + m.right(), arrange(QRect(0, 0, QWIDGETSIZE_MAX, 0), false) + m.top() + m.bottom()};
}

Qt::Orientations HeaderLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

bool HeaderLayout::hasHeightForWidth() const
{
    return true;
}

int HeaderLayout::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    return arrange(QRect(0, 0, width - m.left() - m.right(), 0), false) + m.top() + m.bottom();
}

void HeaderLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect.marginsRemoved(contentsMargins()), true);
}
