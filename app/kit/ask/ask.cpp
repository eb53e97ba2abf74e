// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ask.h"

#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"

#include <QCalendarWidget>
#include <QCoro/QCoroSignal>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

#include <utility>

namespace {

// The end of a wait, told on a later turn of the event loop. A menu tells the action chosen only
// after it has hidden, and the caller must not go on inside the signal or the deletion that ended
// the wait: there it would run in the middle of Qt taking a dialog or a whole screen apart.
class Settle : public QObject
{
    Q_OBJECT
public:
    // Ends the wait when watched is deleted.
    void watch(QObject *watched)
    {
        if (watched)
            connect(watched, &QObject::destroyed, this, &Settle::later);
    }

    void later()
    {
        if (std::exchange(m_queued, true))
            return;
        QTimer::singleShot(0, this, &Settle::settled);
    }

    QCoro::Task<> settledTask() { co_await qCoro(this, &Settle::settled); }

Q_SIGNALS:
    void settled();

private:
    bool m_queued = false;
};

// Below the button, or above it where the screen has no room below, as the button itself places it.
QPoint placeUnder(QWidget *button, QMenu *menu)
{
    const QPoint below = button->mapToGlobal(QPoint(0, button->height()));
    const QScreen *screen = button->screen();
    if (screen && below.y() + menu->sizeHint().height() > screen->availableGeometry().bottom())
        return button->mapToGlobal(QPoint(0, -menu->sizeHint().height()));
    return below;
}

// Takes the presses that would open a tool button's menu in its own event loop and pops the menu
// up instead. A press that closed the open menu (Qt hands it on to the button) does not open it again.
class MenuPress : public QObject
{
    Q_OBJECT
public:
    explicit MenuPress(QToolButton *button)
        : QObject(button)
    {
        button->installEventFilter(this);
    }

    void watch(QMenu *menu)
    {
        connect(menu, &QMenu::aboutToHide, this, [this] {
            m_justClosed = true;
            QTimer::singleShot(0, this, [this] { m_justClosed = false; });
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *button = qobject_cast<QToolButton *>(watched);
        QMenu *menu = button ? button->menu() : nullptr;
        if (!menu || !button->isEnabled())
            return false;
        const QEvent::Type type = event->type();
        const bool clicked = (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
                             && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        const bool keyed = type == QEvent::KeyPress
                           && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space
                               || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Select);
        if (!clicked && !keyed)
            return false;
        if (!m_justClosed && !menu->isVisible())
            menu->popup(placeUnder(button, menu));
        return true;
    }

private:
    bool m_justClosed = false;
};

QCoro::Task<QStringList> chosenFiles(QWidget *screen, const Ask::Files &files, QFileDialog::FileMode mode,
                                     QFileDialog::AcceptMode accept = QFileDialog::AcceptOpen)
{
    if (!screen)
        co_return {};
    // The same dialog the static getters build: the start splits into folder and selected name.
    auto *dialog = new QFileDialog(screen, files.title, files.start, files.filter);
    dialog->setFileMode(mode);
    dialog->setAcceptMode(accept);
    if (!files.suffix.isEmpty())
        dialog->setDefaultSuffix(files.suffix);
    if (mode == QFileDialog::Directory)
        dialog->setOption(QFileDialog::ShowDirsOnly);
    const QPointer<QFileDialog> guard(dialog);
    if (co_await Ask::dialog(screen, dialog) != QDialog::Accepted || !guard)
        co_return {};
    co_return guard->selectedFiles();
}

} // namespace

namespace Ask {

QCoro::Task<int> dialog(QWidget *screen, QDialog *dialog)
{
    const QPointer<QWidget> alive(screen);
    const QPointer<QDialog> shown(dialog);
    if (!screen || !dialog) {
        delete dialog;
        co_return QDialog::Rejected;
    }
    Settle settle;
    int result = QDialog::Rejected;
    QObject::connect(dialog, &QDialog::finished, &settle, [&result, &settle](int answer) {
        result = answer;
        settle.later();
    });
    settle.watch(dialog);
    settle.watch(screen);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    co_await settle.settledTask();
    if (shown)
        shown->deleteLater();
    // A dialog deleted on close has still told its result; one deleted unanswered has not.
    if (!alive)
        co_return QDialog::Rejected;
    co_return result;
}

QCoro::Task<QAction *> menu(QWidget *screen, QMenu *menu, QPoint at)
{
    const QPointer<QWidget> alive(screen);
    const QPointer<QMenu> shown(menu);
    if (!screen || !menu) {
        delete menu;
        co_return nullptr;
    }
    Settle settle;
    QPointer<QAction> chosen;
    // A chosen action is triggered after the menu has hidden, in the same turn: the settled wait
    // sees it.
    QObject::connect(menu, &QMenu::triggered, &settle, [&chosen](QAction *action) { chosen = action; });
    QObject::connect(menu, &QMenu::aboutToHide, &settle, &Settle::later);
    settle.watch(menu);
    settle.watch(screen);
    menu->popup(at);
    // A menu that did not show will not hide either.
    if (!shown || !shown->isVisible())
        settle.later();
    co_await settle.settledTask();
    if (shown) {
        shown->hide();
        shown->deleteLater();
    }
    if (!alive || !shown)
        co_return nullptr;
    co_return chosen.data();
}

void buttonMenu(QToolButton *button, QMenu *menu)
{
    if (!button)
        return;
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(menu);
    // A button that shows a text (a chosen value) is a drop-down: its arrow stands at its right,
    // beside the text, where the style would draw it over the text's corner. A mark alone keeps
    // the corner arrow, or none where its look hides it.
    const bool showsText = button->toolButtonStyle() != Qt::ToolButtonIconOnly || button->icon().isNull();
    if (showsText && button->property("look").toString() != QLatin1String("noMenuIndicator"))
        button->setProperty("dropDown", true);
    auto *press = button->findChild<MenuPress *>(QString(), Qt::FindDirectChildrenOnly);
    if (!press)
        press = new MenuPress(button);
    if (menu)
        press->watch(menu);
}

QCoro::Task<std::optional<QDate>> date(QWidget *screen, QWidget *anchor, QDate shown, QDate first, QDate last)
{
    if (!screen || !anchor)
        co_return std::nullopt;
    const QPointer<QWidget> alive(screen);
    auto *picker = new QMenu(anchor);
    auto *calendar = new QCalendarWidget(picker);
    Tr::locale(calendar);
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(shown);
    auto *action = new QWidgetAction(picker);
    action->setDefaultWidget(calendar);
    picker->addAction(action);
    std::optional<QDate> day;
    QObject answer;
    QObject::connect(calendar, &QCalendarWidget::clicked, &answer, [&day, picker](QDate clicked) {
        day = clicked;
        picker->close();
    });
    const QPoint under = anchor->mapToGlobal(QPoint(0, anchor->height()));
    co_await Ask::menu(screen, picker, under);
    if (!alive)
        co_return std::nullopt;
    co_return day;
}

QCoro::Task<QString> openFile(QWidget *screen, Files files)
{
    co_return (co_await chosenFiles(screen, files, QFileDialog::ExistingFile)).value(0);
}

QCoro::Task<QStringList> openFiles(QWidget *screen, Files files)
{
    co_return co_await chosenFiles(screen, files, QFileDialog::ExistingFiles);
}

QCoro::Task<QString> folder(QWidget *screen, Files files)
{
    co_return (co_await chosenFiles(screen, files, QFileDialog::Directory)).value(0);
}

QString savedName(const QString &chosen, const QString &suffix)
{
    if (chosen.isEmpty() || suffix.isEmpty())
        return chosen;
    const QString ending = QLatin1Char('.') + suffix;
    return chosen.endsWith(ending, Qt::CaseInsensitive) ? chosen : chosen + ending;
}

QString saveFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString saveStart(const QString &proposed)
{
    const QFileInfo info(proposed);
    if (proposed.isEmpty())
        return saveFolder();
    if (info.isRelative() || !info.dir().exists())
        return QDir(saveFolder()).filePath(info.fileName());
    return proposed;
}

QCoro::Task<QString> saveFile(QWidget *screen, Files files)
{
    const QPointer<QWidget> alive(screen);
    files.start = saveStart(files.start);
    const QString chosen =
        (co_await chosenFiles(screen, files, QFileDialog::AnyFile, QFileDialog::AcceptSave)).value(0);
    const QString path = savedName(chosen, files.suffix);
    if (!alive || path == chosen || !QFileInfo::exists(path))
        co_return alive ? path : QString();
    // The dialog gives a name with another suffix ("leads.v2") none of its own, and so asked about
    // a file that is not the one written: the replacement of that one is asked here.
    const bool replace = co_await ConfirmDialog::ask(
        screen, [title = files.title] { return title.isEmpty() ? S::fileReplace() : title; },
        [path] { return S::fileReplaceAsk(QDir::toNativeSeparators(path)); }, &S::fileReplace);
    if (!alive || !replace)
        co_return {};
    co_return path;
}

QCoro::Task<std::optional<QString>> text(QWidget *screen, Tr::Make title, Tr::Make label)
{
    if (!screen)
        co_return std::nullopt;
    auto *dialog = new QInputDialog(screen);
    Tr::title(dialog, std::move(title));
    Tr::bind(dialog, "label", [dialog, label = std::move(label)] { dialog->setLabelText(label()); });
    // The house's words, not the toolkit's: a text question answers with "Submit" or "Cancel".
    Tr::bind(dialog, "buttons", [dialog] {
        dialog->setOkButtonText(S::submit());
        dialog->setCancelButtonText(S::cancel());
    });
    dialog->setTextEchoMode(QLineEdit::Normal);
    const QPointer<QInputDialog> guard(dialog);
    if (co_await Ask::dialog(screen, dialog) != QDialog::Accepted || !guard)
        co_return std::nullopt;
    co_return guard->textValue();
}

} // namespace Ask

#include "ask.moc"
