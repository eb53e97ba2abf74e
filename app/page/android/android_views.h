// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_chip.h"
#include "kit/theme/tr.h"
#include "kit/widgets/title_row.h"

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QToolButton;

// Small views the phone screens share.
namespace AndroidViews {

QColor chipColour(AndroidExt::Chip chip);

// A rounded chip: white text on a colour.
class Chip : public QLabel
{
    Q_OBJECT
public:
    Chip(const QString &text, const QColor &colour, QWidget *parent = nullptr);
    void setColour(const QColor &colour);
    // The text's colour: white unless set (a light chip carries a coloured text).
    void setInk(const QColor &ink);
    const QColor &colour() const { return m_colour; }
    const QColor &ink() const { return m_ink; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    QColor m_ink;
};

// A round badge holding a number in bold white, or an icon.
class Badge : public QWidget
{
    Q_OBJECT
public:
    Badge(int diameter, QWidget *parent = nullptr);
    void set(const QString &text, const QIcon &icon, const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QIcon m_icon;
    QColor m_colour;
};

// An icon button with a tooltip.
QToolButton *iconButton(char32_t glyph, const QColor &colour, const QString &tooltip, QWidget *parent,
                        std::function<void()> onClick, int size = 17);
// The same with a catalogue tooltip that follows the language.
QToolButton *iconButton(char32_t glyph, const QColor &colour, Tr::Make tooltip, QWidget *parent,
                        std::function<void()> onClick, int size = 17);

// Puts item in slot in place of what the slot held.
void replaceIn(QHBoxLayout *slot, QWidget *item);

// A title bar: the title on the left, text actions on the right; a title row of the kit, so the
// title reads whole and the actions give way where the bar runs short.
class TitleBar : public TitleRow
{
    Q_OBJECT
public:
    explicit TitleBar(const QString &title, QWidget *parent = nullptr);
    // A catalogue title, and actions of catalogue texts: they follow the language.
    explicit TitleBar(Tr::Make title, QWidget *parent = nullptr);
    QToolButton *addAction(const QString &text, char32_t glyph, std::function<void()> onClick,
                           const QColor &colour = QColor());
    QToolButton *addAction(Tr::Make text, char32_t glyph, std::function<void()> onClick, const QColor &colour = QColor());
};

// The leaf picture above "please select one".
QWidget *placeholder(QWidget *parent);

} // namespace AndroidViews
