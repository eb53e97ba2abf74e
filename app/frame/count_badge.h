// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QRect>
#include <QString>

class QFont;
class QPainter;

// The red pill of a count on an icon (the left menu's waiting chats, the head bar's notices): the
// whole number, bold, centred on a pill at least as wide as it is high.
class CountBadge
{
public:
    constexpr CountBadge(int pixelSize, int height, int padding)
        : m_pixelSize(pixelSize)
        , m_height(height)
        , m_padding(padding)
    {
    }

    static QString text(int count) { return QString::number(count); }
    // The pill of the count with its top left at `at`, moved left as far as needed to stay inside
    // `bounds` (a long number is never cut by the widget's edge).
    QRect place(int count, QPoint at, const QRect &bounds) const;
    void paint(QPainter &painter, const QRect &pill, int count) const;

private:
    QFont font() const;

    int m_pixelSize;
    int m_height;
    int m_padding;
};
