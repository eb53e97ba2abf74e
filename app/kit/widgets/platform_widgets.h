// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/widgets/clickable_widget.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QPainter;

// Small views of the device pages: rounded chips, the round start and stop button, the platform
// badge, and texts in a colour.
namespace PlatformWidgets {

// A rounded chip's size for a text in a font, and the chip painted into a rectangle; the chip
// widget and the painted device rows share them, so both look the same.
QSize chipSize(const QFont &font, const QString &text);
void paintChip(QPainter *painter, const QRect &rect, const QString &text, const QFont &font,
               const QColor &foreground, const QColor &background);

// A rounded chip with a text; clickable when given a handler.
class Chip : public ClickableWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    Chip(const QString &text, const QColor &foreground, const QColor &background, QWidget *parent = nullptr);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_foreground;
    QColor m_background;
};

// A circle with a glyph (Font Awesome) or, without one, the first letter of a text.
class Badge : public QWidget
{
    Q_OBJECT
public:
    Badge(char32_t glyph, const QString &letterOf, const QColor &color, int size, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    char32_t m_glyph;
    QString m_letter;
    QColor m_color;
    int m_size;
};

// The same circle painted into rect (the painted device lists).
void paintBadge(QPainter *painter, const QRect &rect, char32_t glyph, const QString &letterOf, const QColor &color,
                qreal ratio = 1.0);

// The platform's display name and Font Awesome glyph by target code (0 glyph: none).
QString platformName(qint64 target);
char32_t platformGlyph(qint64 target);

// A label in a colour (through its palette).
QLabel *coloured(const QString &text, const QColor &color, bool bold = false, QWidget *parent = nullptr);
void setTextColor(QWidget *widget, const QColor &color);
// A flat text button with a Font Awesome glyph before the text.
QAbstractButton *textButton(char32_t glyph, const QString &text, QWidget *parent = nullptr);

// Font Awesome glyphs the pages use.
namespace Glyph {
inline constexpr char32_t Play = 0xF04B;
inline constexpr char32_t Stop = 0xF04D;
inline constexpr char32_t Wifi = 0xF1EB;
inline constexpr char32_t Desktop = 0xF108;
inline constexpr char32_t Home = 0xF015;
inline constexpr char32_t Shop = 0xF290;
inline constexpr char32_t Ellipsis = 0xF142;
inline constexpr char32_t Window = 0xF2D2;
inline constexpr char32_t Tasks = 0xF0AE;
inline constexpr char32_t Cog = 0xF013;
inline constexpr char32_t Refresh = 0xF021;
inline constexpr char32_t Sync = 0xF0EC;
inline constexpr char32_t Users = 0xF0C0;
inline constexpr char32_t Comments = 0xF086;
inline constexpr char32_t UserPlus = 0xF234;
inline constexpr char32_t File = 0xF15C;
inline constexpr char32_t AddressBook = 0xF2B9;
inline constexpr char32_t Upload = 0xF093;
inline constexpr char32_t Warning = 0xF071;
inline constexpr char32_t Leaf = 0xF06C;
inline constexpr char32_t Robot = 0xF0E7;
inline constexpr char32_t Search = 0xF002;
inline constexpr char32_t Filter = 0xF0B0;
inline constexpr char32_t Book = 0xF02D;
inline constexpr char32_t Store = 0xF07A;
} // namespace Glyph

} // namespace PlatformWidgets
