// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/theme.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

// The text of a toast made to fit: the largest size from the default down to the smallest at which
// it wraps into the line limit; at the smallest size what is beyond the limit is cut with "…".
struct FittedText
{
    QFont font;
    QStringList lines;
    int width = 0;
    int lineHeight = 0;
    bool cut = false;

    static FittedText fit(const QString &text, QFont font, int maxWidth, int maxLines);
    static inline constexpr int DefaultPixelSize = Theme::Px::Toast;
    static inline constexpr int SmallestPixelSize = Theme::Px::LeastToast;
};

// The rounded pill of a toast: a white icon, a gap of 12 and the white message.
class ToastPill : public QWidget
{
    Q_OBJECT
public:
    ToastPill(const QColor &color, char32_t icon, const QString &text, int maxTextWidth, int maxLines,
              QWidget *parent = nullptr);

    QString text() const { return m_text; }
    const FittedText &fitted() const { return m_fitted; }
    QColor color() const { return m_color; }

    QSize sizeHint() const override;

    static inline constexpr int IconSize = 24;
    static inline constexpr int Gap = 12;
    static inline constexpr int PadX = 20;
    static inline constexpr int PadY = 8;
    // Everything beside the text across the pill: the inner margins, the icon and the gap.
    static inline constexpr int Chrome = 2 * PadX + IconSize + Gap;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    char32_t m_icon;
    QString m_text;
    FittedText m_fitted;
};
