// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QToolButton;

// An input for a secret (a 2FA login line, session cookies): masked until the eye is pressed.
class SecretField : public QWidget
{
    Q_OBJECT
public:
    // One line, or up to `lines` lines once revealed.
    explicit SecretField(int lines, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    void setPlaceholderText(const QString &hint);
    bool revealed() const { return m_revealed; }
    void setRevealed(bool on);
    QToolButton *eye() const { return m_eye; }

private:
    QLineEdit *m_line;
    QPlainTextEdit *m_lines = nullptr;
    QToolButton *m_eye;
    bool m_revealed = false;
};
