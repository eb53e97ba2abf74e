// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/tr.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// A question over the window (a PopupDialog): a title, a text and two buttons, "Cancel" and the
// answer yes. Closing it any other way (Escape, a click beside it) answers no. Its texts are made
// again after a language switch while it is open; outside values (a name, a count) are captured
// by the maker and joined with the catalogue text of the moment.
class ConfirmDialog : public QWidget
{
    Q_OBJECT
public:
    // Completes with true only when the yes button was pressed.
    static QCoro::Task<bool> ask(QWidget *context, Tr::Make title, Tr::Make text, Tr::Make yes);
    // The open question in the window of context, or null.
    static ConfirmDialog *current(QWidget *context);

    QPushButton *yesButton() const { return m_yes; }
    QPushButton *cancelButton() const { return m_cancel; }
    QString text() const;

private:
    ConfirmDialog(Tr::Make title, Tr::Make text, Tr::Make yes);

    QLabel *m_title;
    QLabel *m_text;
    QPushButton *m_cancel;
    QPushButton *m_yes;
};
