// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QTabBar;
class QTabWidget;
class QTextEdit;
class QWidget;

// The one way a screen's texts follow the interface language. A text is bound to the object that
// shows it: the binding sets it now and again after every language switch, for as long as the
// object lives, so a screen that sets its texts through these functions cannot miss a switch,
// whether it is shown, kept on a stack or hidden behind a dialog.
//
// A text is made by a function, so texts built from parts ("Log (59)") are made again from their
// parts in the new language. Binding the same role of the same object again replaces the earlier
// binding: a screen that shows a new count binds the new text, and the old one is forgotten.
//
// Only catalogue texts are bound. Outside text (names, messages) is set as it is and never bound.
namespace Tr {
using Make = std::function<QString()>;

// The general form: `apply` runs now and after every switch while `owner` lives. `role` names
// what it sets, so that a second binding of the same role replaces the first; an empty role
// always adds. Use it for whatever the helpers below do not cover (a model's headings, a
// composed layout, a delegate's cached texts).
void bind(QObject *owner, const QByteArray &role, std::function<void()> apply);

// Runs `apply` after every switch (not now) while `owner` lives; for a class's own
// retranslate(), which its constructor calls itself.
void onSwitch(QObject *owner, std::function<void()> apply);

void text(QLabel *label, Make make);
void text(QAbstractButton *button, Make make);
void text(QAction *action, Make make);
void text(QLineEdit *edit, Make make);
void placeholder(QLineEdit *edit, Make make);
void placeholder(QTextEdit *edit, Make make);
void placeholder(QPlainTextEdit *edit, Make make);
void toolTip(QWidget *widget, Make make);
void toolTip(QAction *action, Make make);
void title(QWidget *window, Make make);
void title(QGroupBox *box, Make make);
void tab(QTabWidget *tabs, int index, Make make);
void tab(QTabBar *tabs, int index, Make make);
void item(QComboBox *box, int index, Make make);

// The widget's locale is the interface language's, so what the toolkit writes itself (a calendar's
// month and day names, its first day of the week) is in that language too.
void locale(QWidget *widget);
} // namespace Tr
