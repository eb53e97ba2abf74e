// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/tr.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class SecretField;
class QToolButton;

// The controls that the creation forms and the settings form share.
namespace BrowserOptionWidgets {

// A form row's caption showing the catalogue text `make`, in the current language.
QLabel *caption(QWidget *parent, Tr::Make make);

// A button showing the platform; its menu offers the targets given and calls chosen.
QToolButton *targetButton(QWidget *parent, std::function<QList<qint64>()> offered, std::function<void(qint64)> chosen);
void showTarget(QToolButton *button, qint64 code);

// A multi-line input with a "Paste" button that replaces its text with the clipboard's.
QWidget *pasteEditor(QWidget *parent, QPlainTextEdit *editor);
// The same for a secret input; the pasted text stays masked until revealed.
QWidget *pasteEditor(QWidget *parent, SecretField *field);

// The IANA time zones, searchable, with a button that clears the choice.
QWidget *timezoneRow(QWidget *parent, QComboBox *combo);

// The language input and its mode menu ("hand" / "auto"); the input shows only for "hand".
QToolButton *langModeButton(QWidget *parent, std::function<void(QString)> chosen);
void showLangMode(QToolButton *button, QLineEdit *lang, const QString &mode);

} // namespace BrowserOptionWidgets
