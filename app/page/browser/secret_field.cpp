// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "secret_field.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

SecretField::SecretField(int lines, QWidget *parent)
    : QWidget(parent)
    , m_line(new QLineEdit(this))
    , m_eye(new QToolButton(this))
{
    auto *row = BoxLayout::row(this, {});
    row->addWidget(m_line, 1);
    if (lines > 1) {
        m_lines = new QPlainTextEdit(this);
        m_lines->setFixedHeight(lines * 20 + 12);
        row->addWidget(m_lines, 1);
        // The masked line mirrors the text; typing goes to the revealed editor.
        m_line->setReadOnly(true);
    }
    m_eye->setAutoRaise(true);
    row->addWidget(m_eye, 0, Qt::AlignTop);
    connect(m_eye, &QToolButton::clicked, this, [this] { setRevealed(!m_revealed); });
    setRevealed(false);
}

QString SecretField::text() const
{
    return m_lines ? m_lines->toPlainText() : m_line->text();
}

void SecretField::setText(const QString &text)
{
    if (m_lines && m_lines->toPlainText() != text)
        m_lines->setPlainText(text);
    if (m_line->text() != text)
        m_line->setText(text);
}

void SecretField::setPlaceholderText(const QString &hint)
{
    // The masked line shows only the hint's first line: a line edit would draw the hint's lines
    // over one another, cut at its height. The whole hint is its tooltip.
    m_line->setPlaceholderText(hint.section(QLatin1Char('\n'), 0, 0));
    m_line->setToolTip(hint.contains(QLatin1Char('\n')) ? hint : QString());
    if (m_lines)
        m_lines->setPlaceholderText(hint);
}

void SecretField::setRevealed(bool on)
{
    if (m_lines && !on)
        m_line->setText(m_lines->toPlainText());
    m_revealed = on;
    m_line->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
    if (m_lines) {
        m_lines->setVisible(on);
        m_line->setVisible(!on);
    }
    m_eye->setIcon(Icons::faIcon(on ? Icons::Fa::EyeSlash : Icons::Fa::Eye, 14, Theme::Icon));
}
