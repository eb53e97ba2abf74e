// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class QLabel;
class QFrame;

// A message text with, under a thin rule, its translation (received) or the text as the operator
// wrote it before it was translated (sent). Follows its translation keys by itself; a double
// click copies the text.
class MsgText : public QWidget
{
    Q_OBJECT
public:
    MsgText(const QString &text, bool outgoing, const QString &languageKey, int maxWidth, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    // The translation or untranslated form shown under the text; empty when none is shown.
    QString secondLine() const;

    // A wrapping label as wide as its text wants, up to maxWidth: a wrapping label on its own
    // takes a narrow width and wraps short texts early.
    static void fitWidth(QLabel *label, int maxWidth);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void refresh();
    void addSecondLine();

    QString m_text;
    bool m_outgoing;
    QString m_languageKey;
    QLabel *m_main = nullptr;
    QFrame *m_rule = nullptr;
    QLabel *m_second = nullptr;
};
