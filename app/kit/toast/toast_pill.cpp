// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "toast_pill.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/text_lines.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Fits a toast's text into a given width and number of lines, then paints it beside an icon on a
// coloured pill. FittedText::fit() wraps the text at ever smaller font sizes until it fits, and
// cuts it at the smallest. ToastPill does this once, at construction; sizeHint() and paintEvent()
// both read the stored result, so the size asked for matches the lines drawn.
struct Wrapped
{
    QStringList lines;
    int width = 0;
};

Wrapped wrap(const QString &text, const QFont &font, int maxWidth)
{
    const TextLines::LaidOut laidOut = TextLines::layOut(text, font, maxWidth);
    Wrapped out;
    for (const TextLines::Line &line : laidOut.lines) {
        // Line positions refer to the laid-out text, so the pieces are taken from there and not
        // from the text passed in.
        QString piece = laidOut.text.mid(line.start, line.length);
        piece.remove(QChar::LineSeparator);
        out.lines << piece.trimmed();
        out.width = qMax(out.width, int(std::ceil(line.width)));
    }
    return out;
}

} // namespace

FittedText FittedText::fit(const QString &text, QFont font, int maxWidth, int maxLines)
{
    maxWidth = qMax(1, maxWidth);
    FittedText result;
    // Goes from large to small, so the first size that fits is the largest one.
    for (int px = DefaultPixelSize; px >= SmallestPixelSize; --px) {
        font.setPixelSize(px);
        const Wrapped wrapped = wrap(text, font, maxWidth);
        result.font = font;
        result.lineHeight = QFontMetrics(font).height();
        if (wrapped.lines.size() <= maxLines) {
            result.lines = wrapped.lines;
            result.width = wrapped.width;
            return result;
        }
        if (px == SmallestPixelSize) {
            // Keep the first lines; the last one holds the rest of the text, cut to the width.
            const QFontMetrics metrics(font);
            result.lines = wrapped.lines.mid(0, maxLines - 1);
            const QString rest = wrapped.lines.mid(maxLines - 1).join(QLatin1Char(' '));
            result.lines << metrics.elidedText(rest, Qt::ElideRight, maxWidth);
            // Measured afresh, since the joined last line is none of the wrapped ones.
            result.width = 0;
            for (const QString &line : std::as_const(result.lines))
                result.width = qMax(result.width, metrics.horizontalAdvance(line));
            result.width = qMin(result.width, maxWidth);
            result.cut = true;
        }
    }
    return result;
}

ToastPill::ToastPill(const QColor &color, char32_t icon, const QString &text, int maxTextWidth, int maxLines,
                     QWidget *parent)
    : QWidget(parent)
    , m_color(color)
    , m_icon(icon)
    , m_text(text)
    , m_fitted(FittedText::fit(text, font(), maxTextWidth, maxLines))
{
    // A toast only informs: clicks go to what lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    // The text is painted by hand, so assistive tools can read it only from here.
    setAccessibleName(text);
}

QSize ToastPill::sizeHint() const
{
    const int textHeight = int(m_fitted.lines.size()) * m_fitted.lineHeight;
    // Without text the gap goes too, leaving the icon and its padding.
    const int textWidth = m_fitted.lines.isEmpty() || m_text.isEmpty() ? 0 : Gap + m_fitted.width;
    return {PadX + IconSize + textWidth + PadX, PadY + qMax(IconSize, textHeight) + PadY};
}

void ToastPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area = rect();
    // A pill 40 high gets a radius of 20 and fully round ends; from 50 upwards the radius stays
    // 25.
    const qreal radius = qMin<qreal>(25, area.height() / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawRoundedRect(area, radius, radius);

    const int contentHeight = height() - 2 * PadY;
    const QRect iconRect(PadX, PadY + (contentHeight - IconSize) / 2, IconSize, IconSize);
    painter.setPen(Theme::OnDark);
    painter.setFont(Icons::material(IconSize));
    // Built from a full code point, since an icon may lie beyond what one QChar can hold.
    painter.drawText(iconRect, Qt::AlignCenter, QString::fromUcs4(&m_icon, 1));

    if (m_text.isEmpty())
        return;
    painter.setFont(m_fitted.font);
    const int textHeight = int(m_fitted.lines.size()) * m_fitted.lineHeight;
    const int x = PadX + IconSize + Gap;
    const int textWidth = width() - x - PadX;
    // Centres the block of lines as a whole, as the icon is centred above.
    int y = PadY + (contentHeight - textHeight) / 2;
    const QFontMetrics metrics(m_fitted.font);
    for (const QString &line : m_fitted.lines) {
        // A window narrower than the pill wanted shortens the lines rather than clipping them.
        painter.drawText(QRect(x, y, textWidth, m_fitted.lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(line, Qt::ElideRight, textWidth));
        y += m_fitted.lineHeight;
    }
}
