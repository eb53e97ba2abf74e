// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "menu_filter_box.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>

#include <utility>

// Tells a menu closed with a choice from one closed without, and paints the entry's face text.
// showPopup() clears m_chosen, the activated signal sets it, and hidePopup() looks at it one event
// loop turn later.
MenuFilterBox::MenuFilterBox(std::function<void()> dismissed, QWidget *parent)
    : QComboBox(parent)
    , m_dismissed(std::move(dismissed))
{
    connect(this, &QComboBox::activated, this, [this] { m_chosen = true; });
}

void MenuFilterBox::showPopup()
{
    m_open = true;
    m_chosen = false;
    QComboBox::showPopup();
}

void MenuFilterBox::hidePopup()
{
    QComboBox::hidePopup();
    // Taking m_open here keeps one opening from reporting two dismissals when hidePopup() runs
    // again.
    if (!std::exchange(m_open, false))
        return;
    // A choice is told just after the menu closes: it is looked for once it had its turn.
    QTimer::singleShot(0, this, [this] {
        if (!m_chosen && m_dismissed)
            m_dismissed();
    });
}

QString MenuFilterBox::faceText() const
{
    const QString face = currentData(FaceRole).toString();
    return face.isEmpty() ? currentText() : face;
}

void MenuFilterBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Changes only what is painted; currentText() still answers the menu's text.
    option.currentText = faceText();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
