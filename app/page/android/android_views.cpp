// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_views.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include <generated/l10n.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace AndroidViews {

QColor chipColour(AndroidExt::Chip chip)
{
    switch (chip) {
    case AndroidExt::Chip::Grey:
        return Theme::Offline;
    case AndroidExt::Chip::Green:
        return Theme::Online;
    case AndroidExt::Chip::Orange:
        return Theme::Warning;
    case AndroidExt::Chip::Red:
        break;
    }
    return Theme::Danger;
}

Chip::Chip(const QString &text, const QColor &colour, QWidget *parent)
    : QLabel(text, parent)
    , m_colour(colour)
    , m_ink(Theme::OnDark)
{
    setAlignment(Qt::AlignCenter);
    setContentsMargins(8, 1, 8, 1);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedHeight(22);
}

void Chip::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void Chip::setInk(const QColor &ink)
{
    m_ink = ink;
    update();
}

void Chip::paintEvent(QPaintEvent *)
{
    // Painted here rather than through the palette: the text keeps its colour in every container.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colour);
    painter.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
    painter.setPen(m_ink);
    painter.setFont(font());
    painter.drawText(contentsRect(), Qt::AlignCenter, text());
}

Badge::Badge(int diameter, QWidget *parent)
    : QWidget(parent)
    , m_colour(Theme::Primary)
{
    setFixedSize(diameter, diameter);
}

void Badge::set(const QString &text, const QIcon &icon, const QColor &colour)
{
    m_text = text;
    m_icon = icon;
    m_colour = colour;
    update();
}

void Badge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colour);
    painter.drawEllipse(rect());
    if (!m_text.isEmpty()) {
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(height() * 2 / 5);
        painter.setFont(f);
        painter.setPen(Theme::OnDark);
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    } else if (!m_icon.isNull()) {
        const int side = height() / 2;
        m_icon.paint(&painter, QRect((width() - side) / 2, (height() - side) / 2, side, side));
    }
}

QToolButton *iconButton(char32_t glyph, const QColor &colour, const QString &tooltip, QWidget *parent,
                        std::function<void()> onClick, int size)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(Icons::faIcon(glyph, size, colour));
    button->setIconSize(QSize(size, size));
    button->setToolTip(tooltip);
    button->setCursor(Qt::PointingHandCursor);
    if (onClick)
        QObject::connect(button, &QToolButton::clicked, parent, [onClick = std::move(onClick)] { onClick(); });
    return button;
}

QToolButton *iconButton(char32_t glyph, const QColor &colour, Tr::Make tooltip, QWidget *parent,
                        std::function<void()> onClick, int size)
{
    QToolButton *button = iconButton(glyph, colour, QString(), parent, std::move(onClick), size);
    Tr::toolTip(button, std::move(tooltip));
    return button;
}

TitleBar::TitleBar(Tr::Make title, QWidget *parent)
    : TitleBar(QString(), parent)
{
    Tr::text(this->title(), std::move(title));
}

TitleBar::TitleBar(const QString &title, QWidget *parent)
    : TitleRow(parent)
{
    this->title()->setText(title);
    row()->setContentsMargins(16, 6, 8, 6);
    row()->setSpacing(-1); // the style's own
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Theme::Surface);
    setPalette(p);
}

QToolButton *TitleBar::addAction(const QString &text, char32_t glyph, std::function<void()> onClick,
                                 const QColor &colour)
{
    const QColor c = colour.isValid() ? colour : Theme::Primary;
    TitleAction *button = TitleRow::addAction(Icons::faIcon(glyph, 14, c), text);
    if (colour.isValid()) {
        QPalette p = button->palette();
        p.setColor(QPalette::ButtonText, colour);
        button->setPalette(p);
    }
    connect(button, &QToolButton::clicked, this, [onClick = std::move(onClick)] { onClick(); });
    return button;
}

QToolButton *TitleBar::addAction(Tr::Make text, char32_t glyph, std::function<void()> onClick, const QColor &colour)
{
    QToolButton *button = addAction(QString(), glyph, std::move(onClick), colour);
    Tr::text(button, std::move(text));
    return button;
}

QWidget *placeholder(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->addStretch();
    auto *leaf = new QLabel(box);
    leaf->setPixmap(QPixmap(QStringLiteral(":/assets/img/leaf.png"))
                        .scaled(120, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    leaf->setAlignment(Qt::AlignCenter);
    column->addWidget(leaf);
    column->addSpacing(20);
    auto *text = new QLabel(box);
    Tr::text(text, &S::selectOneItem);
    text->setObjectName(QStringLiteral("Muted"));
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    column->addStretch();
    return box;
}

void replaceIn(QHBoxLayout *slot, QWidget *item)
{
    while (QLayoutItem *old = slot->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    slot->addWidget(item);
}

} // namespace AndroidViews
