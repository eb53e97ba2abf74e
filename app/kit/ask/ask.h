// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/tr.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class QAction;
class QDialog;
class QMenu;
class QToolButton;
class QWidget;

// The one way a screen asks something through a menu or a dialog. Nothing here runs a nested
// event loop: a session that ends while a question is open deletes its screen, and a nested loop
// would return into the deleted screen. Each question is shown with open() or popup() and closes
// with the screen that asked it; it then completes with no answer, on a later turn of the event
// loop, once the screen is wholly gone. The caller still checks its screen (a QPointer) after
// every co_await, as the screen may also have gone for another reason while it waited.
namespace Ask {

// What a file dialog shows: its title, the folder or the proposed path it starts from, its name
// filters ("Excel (*.xlsx)") and the suffix a saved name without one is given ("xlsx"), so that
// the dialog confirms replacing the file that will really be written. Empty fields leave Qt's
// defaults, as the static getters do.
struct Files
{
    Files(QString title = {}, QString start = {}, QString filter = {}, QString suffix = {})
        : title(std::move(title))
        , start(std::move(start))
        , filter(std::move(filter))
        , suffix(std::move(suffix))
    {
    }

    QString title;
    QString start;
    QString filter;
    QString suffix;
};

// Shows dialog (already built; its parent inside screen, or a window that outlives the screen)
// window-modal and completes with its result, or with QDialog::Rejected when the screen or the
// dialog went away first; a dialog over the window closes when the screen goes. The dialog is
// deleted on the next turn of the event loop: its fields may be read until the caller waits again.
QCoro::Task<int> dialog(QWidget *screen, QDialog *dialog);

// Pops menu up at the global position at and completes with the action chosen, or null when it was
// dismissed or the screen went away. The menu, whose parent is inside the screen, is deleted on the
// next turn of the event loop: the action may be read until the caller waits again.
QCoro::Task<QAction *> menu(QWidget *screen, QMenu *menu, QPoint at);

// Gives a tool button its menu, popped up under it with popup() when the button is pressed (by the
// mouse or the space bar), where the button would run a nested event loop for it. The menu stays
// the button's own (menu()), with its arrow; its entries answer through their own slots.
void buttonMenu(QToolButton *button, QMenu *menu);

// A calendar under anchor that starts at shown and offers the days from first to last; the day
// clicked, or nothing.
QCoro::Task<std::optional<QDate>> date(QWidget *screen, QWidget *anchor, QDate shown, QDate first, QDate last);

// An existing file, several existing files, an existing folder, or a path to save to; empty when
// the dialog was cancelled or the screen went away.
QCoro::Task<QString> openFile(QWidget *screen, Files files = {});
QCoro::Task<QStringList> openFiles(QWidget *screen, Files files = {});
QCoro::Task<QString> folder(QWidget *screen, Files files = {});
// A path to save to is the name the dialog gave with the suffix of files added unless it already
// ends with it; when that adds a suffix and the file exists, its replacement is asked first. The
// dialog starts at saveStart(files.start).
QCoro::Task<QString> saveFile(QWidget *screen, Files files = {});
// The folder every save dialog starts in: the user's documents folder, or the home folder when
// there is none (never the program's working folder).
QString saveFolder();
// Where a save dialog proposing `proposed` starts: a bare name (or nothing) in saveFolder(), a
// path whose folder does not exist with its name in saveFolder(), any other path as it is.
QString saveStart(const QString &proposed);
// The file a name chosen in a save dialog with that suffix stands for ("leads.v2" with "xlsx":
// "leads.v2.xlsx"; "leads.XLSX" as it is).
QString savedName(const QString &chosen, const QString &suffix);

// A line of text under the title and the label (QInputDialog's text field), with "Cancel" and
// "Submit"; nothing when cancelled or the screen went away. The title, the label and the buttons
// are made again after a language switch while the question is open; what was typed stays.
QCoro::Task<std::optional<QString>> text(QWidget *screen, Tr::Make title, Tr::Make label);

} // namespace Ask
