// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/widgets/clickable_widget.h"

#include <QColor>
#include <QIcon>
#include <QString>
#include <QWidget>

#include <optional>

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
    // The circle with a platform's mark (platformGlyph, platformPicture, else its name's letter).
    static Badge *ofPlatform(qint64 target, const QColor &color, int size, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    char32_t m_glyph;
    QString m_picture;
    QString m_letter;
    QColor m_color;
    int m_size;
};

// The same circle painted into rect (the painted device lists).
void paintBadge(QPainter *painter, const QRect &rect, char32_t glyph, const QString &letterOf, const QColor &color,
                qreal ratio = 1.0);
// The circle with a platform's mark painted into rect.
void paintPlatformBadge(QPainter *painter, const QRect &rect, qint64 target, const QColor &color, qreal ratio = 1.0);

// The platform's display name (the launcher's one table of targets) and Font Awesome glyph by
// target code; a code of no platform has the globe. A platform the font lacks has glyph 0 and,
// where there is one, a one-colour picture of our own (X, TikTok and Douyin, Threads) that a
// screen tints as it would the glyph; the letter of its name stands for the rest (Zalo).
QString platformName(qint64 target);
char32_t platformGlyph(qint64 target);
QString platformPicture(qint64 target);
// A filter button's face: a glyph with a small dot of `mark` at its top left (a filter that is
// set), or the plain glyph.
QIcon markedIcon(char32_t glyph, int size, const QColor &colour, const std::optional<QColor> &mark);
// The same with a small picture at its top left (the chosen platform's mark) in place of the dot;
// the plain glyph for a null picture.
QIcon markedIcon(char32_t glyph, int size, const QColor &colour, const QIcon &corner);

// The platform's mark as a picture `side` across: its glyph (or its initial) in white on an indigo
// circle, for the entries of menus and choices.
QIcon platformIcon(qint64 target, int side = 16);

// A label in a colour (through its palette).
QLabel *coloured(const QString &text, const QColor &color, bool bold = false, QWidget *parent = nullptr);
void setTextColor(QWidget *widget, const QColor &color);
// A flat text button with a Font Awesome glyph before the text.
QAbstractButton *textButton(char32_t glyph, const QString &text, QWidget *parent = nullptr);

} // namespace PlatformWidgets
