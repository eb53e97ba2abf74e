// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/tr.h"
#include "service/launcher/browser_targets.h"

#include <QCheckBox>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <tuple>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class PickerField;
class QPushButton;
class SecretField;
class QToolButton;

// The controls that the creation forms and the settings form share.
namespace BrowserOptionWidgets {

// A form row's caption showing the catalogue text `make`, in the current language.
QLabel *caption(QWidget *parent, Tr::Make make);

// A button showing the platform's mark and name; its menu offers the targets given, each with its
// mark and name, and calls chosen.
QToolButton *targetButton(QWidget *parent, std::function<QList<BrowserExt::Target>()> offered,
                          std::function<void(qint64)> chosen);
void showTarget(QToolButton *button, qint64 code);

// A multi-line input with a "Paste" button that replaces its text with the clipboard's.
QWidget *pasteEditor(QWidget *parent, QPlainTextEdit *editor);
// The same for a secret input; the pasted text stays masked until revealed.
QWidget *pasteEditor(QWidget *parent, SecretField *field);

// The IANA time zones, searchable, with a button that clears the choice.
QWidget *timezoneRow(QWidget *parent, QComboBox *combo);
// Shows `zone` as the choice (none when empty). A stored name this computer does not list is
// offered all the same, so that showing and reading it back keeps it.
void showTimezone(QComboBox *combo, const QString &zone);
// The chosen zone: the typed text when it names one of the list, empty when the field was emptied,
// and otherwise (a search typed but not picked) the zone chosen last.
QString chosenTimezone(const QComboBox *combo);

// The language input and its mode menu ("hand" / "auto"); the input shows only for "hand".
QToolButton *langModeButton(QWidget *parent, std::function<void(QString)> chosen);
void showLangMode(QToolButton *button, QLineEdit *lang, const QString &mode);
// The language input beside its mode button, in one row.
struct LangRow
{
    QWidget *row = nullptr;
    QLineEdit *lang = nullptr;
    QToolButton *mode = nullptr;
};
LangRow langRow(QWidget *parent, std::function<void(QString)> chosen);

// The object names and the texts that follow the language of the proxy, pre-proxy and label
// fields; the proxy field's hint is `proxyHint`, the others' "may stay empty".
void bindPickerFields(PickerField *proxy, PickerField *preProxy, PickerField *label, Tr::Make proxyHint);

// The link to the cookie conversion tool.
QPushButton *cookieChangeLink(QWidget *parent);

// The launch switches: block images and video, show the window, keep the view size (in this order),
// each an on/off switch in a row of its own with its caption after it; the window's and the view
// size's rows end in a help mark whose tip tells what the switch does.
struct LaunchSwitches
{
    QCheckBox *blockSource = nullptr;
    QCheckBox *window = nullptr;
    QCheckBox *fixView = nullptr;
    QList<QWidget *> rows; // in the same order
};
LaunchSwitches launchSwitches(QWidget *parent);
// A record's `blockSource`, `headless` and `fixView` from the switches (the window shown is "not
// headless"), and back.
template<typename Record>
void readLaunchChecks(Record &record, const QCheckBox *blockSource, const QCheckBox *window, const QCheckBox *fixView)
{
    record.blockSource = blockSource->isChecked();
    record.headless = !window->isChecked();
    record.fixView = fixView->isChecked();
}
template<typename Record>
void showLaunchChecks(const Record &record, QCheckBox *blockSource, QCheckBox *window, QCheckBox *fixView)
{
    blockSource->setChecked(record.blockSource);
    window->setChecked(!record.headless);
    fixView->setChecked(record.fixView);
}

} // namespace BrowserOptionWidgets
