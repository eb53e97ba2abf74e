// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>

#include <array>

// A word-wrapped paragraph that lays its text out once for each width its layout asks about. A
// layout asks a wrapped label's height for a width several times over as it settles (for its
// size, its least size, and again in the layouts around it), and QLabel lays the whole text out
// anew each time. The heights of the last few widths are kept while what they were measured
// for (the text, its format, the font, the margins and the indent) stays as it was.
class WrappedLabel : public QLabel
{
public:
    explicit WrappedLabel(const QString &text, QWidget *parent = nullptr);

    int heightForWidth(int width) const override;

private:
    struct Measured
    {
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        bool wrap = true;
        QFont font;
        QMargins margins;
        int indent = -1;
        bool operator==(const Measured &) const = default;
    };
    struct Height
    {
        int width = -1;
        int height = 0;
    };
    mutable Measured m_measured;
    mutable std::array<Height, 4> m_heights{};
    mutable std::size_t m_next = 0;
};
