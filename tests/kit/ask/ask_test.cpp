// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "kit/ask/ask.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "language_switch.h"
#include "view_fixture.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <optional>

using MvTest::waitUntil;

namespace {

// What the caller of a question saw once it went on: the answer (empty when none), and whether
// its screen still read as alive there. A continuation that ran inside the screen's deletion
// would see it alive and go on with a half-deleted screen.
struct Seen
{
    bool ended = false;
    bool screenAlive = false;
    QString answer;
};

using Question = std::function<QCoro::Task<QString>(QWidget *screen)>;

QCoro::Task<> askAndWatch(QWidget *screen, Question question, Seen &seen)
{
    const QPointer<QWidget> self(screen);
    const QString answer = co_await question(screen);
    seen.ended = true;
    seen.screenAlive = !self.isNull();
    seen.answer = answer;
    if (self)
        self->setProperty("answered", answer); // the continuation touches its screen
}

QMenu *openMenu()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

template<typename D>
D *openDialog(QWidget *screen)
{
    for (D *dialog : screen->findChildren<D *>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

// The open question's own window: the menu or the dialog the screen asked with.
QWidget *openQuestion(QWidget *screen)
{
    if (QMenu *menu = openMenu())
        return menu;
    return openDialog<QDialog>(screen);
}

struct Kind
{
    const char *name;
    Question ask;
    // Answers the open question as a person would; the answer the caller should get.
    std::function<QString(QWidget *screen)> answer;
};

class AskTest : public MvTest::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Qt's own dialog, whatever the desktop: a test drives its widgets.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        ASSERT_TRUE(folder.isValid());
        QFile file(folder.filePath(QStringLiteral("book.xlsx")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        screen = new QWidget(window.get());
        screen->setGeometry(0, 0, 400, 300);
        screen->show();
    }

    QList<Kind> kinds()
    {
        const QString book = folder.filePath(QStringLiteral("book.xlsx"));
        const QString saved = folder.filePath(QStringLiteral("out.xlsx"));
        const QString root = folder.path();
        const auto pickFile = [](const QString &path) {
            return [path](QWidget *screen) {
                QFileDialog *dialog = openDialog<QFileDialog>(screen);
                dialog->selectFile(path);
                static_cast<QDialog *>(dialog)->accept();
                return path;
            };
        };
        return {
            {"menu",
             [](QWidget *screen) -> QCoro::Task<QString> {
                 auto *menu = new QMenu(screen);
                 menu->addAction(QStringLiteral("One"));
                 menu->addAction(QStringLiteral("Two"));
                 QAction *chosen = co_await Ask::menu(screen, menu, screen->mapToGlobal(QPoint(10, 10)));
                 co_return chosen ? chosen->text() : QString();
             },
             [](QWidget *) {
                 QMenu *menu = openMenu();
                 QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(1)).center());
                 return QStringLiteral("Two");
             }},
            {"date",
             [](QWidget *screen) -> QCoro::Task<QString> {
                 const auto day = co_await Ask::date(screen, screen, QDate(2026, 3, 1), QDate(2010, 1, 1), QDate(3030, 1, 1));
                 co_return day ? day->toString(Qt::ISODate) : QString();
             },
             [](QWidget *) {
                 auto *calendar = openMenu()->findChild<QCalendarWidget *>();
                 EXPECT_EQ(calendar->selectedDate(), QDate(2026, 3, 1)) << "starts at the day shown";
                 Q_EMIT calendar->clicked(QDate(2026, 3, 14));
                 return QStringLiteral("2026-03-14");
             }},
            {"open file", [](QWidget *screen) { return Ask::openFile(screen, {QStringLiteral("Book")}); }, pickFile(book)},
            {"open files",
             [](QWidget *screen) -> QCoro::Task<QString> {
                 co_return (co_await Ask::openFiles(screen)).join(QLatin1Char('|'));
             },
             pickFile(book)},
            {"folder", [](QWidget *screen) { return Ask::folder(screen); },
             [root](QWidget *screen) {
                 QFileDialog *dialog = openDialog<QFileDialog>(screen);
                 dialog->setDirectory(root);
                 static_cast<QDialog *>(dialog)->accept();
                 return root;
             }},
            {"save file", [saved](QWidget *screen) { return Ask::saveFile(screen, {QString(), saved}); },
             pickFile(saved)},
            {"text",
             [](QWidget *screen) -> QCoro::Task<QString> {
                 co_return (co_await Ask::text(
                     screen, [] { return QStringLiteral("Name"); }, [] { return QStringLiteral("Name"); })).value_or(QString());
             },
             [](QWidget *screen) {
                 QInputDialog *dialog = openDialog<QInputDialog>(screen);
                 dialog->setTextValue(QStringLiteral("Ana"));
                 static_cast<QDialog *>(dialog)->accept();
                 return QStringLiteral("Ana");
             }},
        };
    }

    // Starts the question and waits until it shows.
    void ask(const Kind &kind)
    {
        seen = {};
        asking.emplace(askAndWatch(screen, kind.ask, seen));
        ASSERT_TRUE(waitUntil([&] { return openQuestion(screen) != nullptr; })) << kind.name;
        EXPECT_FALSE(seen.ended) << "nothing waits in a nested event loop";
    }

    QTemporaryDir folder;
    QPointer<QWidget> screen;
    Seen seen;
    std::optional<QCoro::Task<>> asking;
};

TEST_F(AskTest, EachQuestionGivesWhatWasChosen)
{
    for (const Kind &kind : kinds()) {
        SCOPED_TRACE(kind.name);
        ask(kind);
        const QString expected = kind.answer(screen);
        ASSERT_TRUE(waitUntil([&] { return seen.ended; }));
        EXPECT_TRUE(seen.screenAlive);
        EXPECT_EQ(seen.answer, expected);
        EXPECT_EQ(screen->property("answered").toString(), expected);
        // The menu or dialog goes once its answer is read.
        EXPECT_TRUE(waitUntil([&] { return openQuestion(screen) == nullptr && !screen->findChild<QDialog *>(); }));
    }
}

// An open text question follows a language switch: its title, its label and its buttons (the
// catalogue's "Submit" and "Cancel", never the toolkit's own words) are made again, what was typed
// stays, and accepting it still gives the typed text.
TEST_F(AskTest, AnOpenTextQuestionFollowsALanguageSwitch)
{
    const QString file = QStringLiteral("leads.xlsx");
    asking.emplace(askAndWatch(screen, [file](QWidget *s) -> QCoro::Task<QString> {
        co_return (co_await Ask::text(s, &S::notice, [file] { return S::fileReplaceAsk(file); })).value_or(QString());
    }, seen));
    QInputDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = openDialog<QInputDialog>(screen)) != nullptr; }));
    dialog->setTextValue(QStringLiteral("Ana"));
    const QString englishTitle = dialog->windowTitle();
    const QString englishLabel = dialog->labelText();
    EXPECT_EQ(dialog->okButtonText(), QStringLiteral("Submit"));
    EXPECT_EQ(dialog->cancelButtonText(), QStringLiteral("Cancel"));
    bool chinese = true; // the first switch is to Chinese, the second back to English
    MvTest::afterEachSwitch([&] {
        EXPECT_EQ(dialog->windowTitle(), S::notice());
        EXPECT_EQ(dialog->labelText(), S::fileReplaceAsk(file));
        EXPECT_EQ(dialog->textValue(), QStringLiteral("Ana"));
        EXPECT_EQ(dialog->okButtonText(), S::submit());
        EXPECT_EQ(dialog->cancelButtonText(), S::cancel());
        if (chinese) {
            EXPECT_NE(dialog->windowTitle(), englishTitle);
            EXPECT_NE(dialog->labelText(), englishLabel);
            EXPECT_NE(dialog->okButtonText(), QStringLiteral("Submit"));
        }
        chinese = false;
    });
    EXPECT_EQ(dialog->windowTitle(), englishTitle);
    EXPECT_FALSE(seen.ended);

    static_cast<QDialog *>(dialog)->accept();
    ASSERT_TRUE(waitUntil([&] { return seen.ended; }));
    EXPECT_EQ(seen.answer, QStringLiteral("Ana"));
}

TEST_F(AskTest, AnOpenCalendarFollowsALanguageSwitch)
{
    asking.emplace(askAndWatch(screen, [](QWidget *s) -> QCoro::Task<QString> {
        const auto day = co_await Ask::date(s, s, QDate(2026, 3, 1), QDate(2010, 1, 1), QDate(3030, 1, 1));
        co_return day ? day->toString(Qt::ISODate) : QString();
    }, seen));
    QCalendarWidget *calendar = nullptr;
    ASSERT_TRUE(waitUntil([&] { return openMenu() && (calendar = openMenu()->findChild<QCalendarWidget *>()); }));
    MvTest::expectLocaleFollowsASwitch(calendar);
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 3, 1));
    Q_EMIT calendar->clicked(QDate(2026, 3, 14));
    ASSERT_TRUE(waitUntil([&] { return seen.ended; }));
    EXPECT_EQ(seen.answer, QStringLiteral("2026-03-14"));
}

TEST_F(AskTest, EachQuestionDismissedGivesNothing)
{
    for (const Kind &kind : kinds()) {
        SCOPED_TRACE(kind.name);
        ask(kind);
        QWidget *open = openQuestion(screen);
        QTest::keyClick(open, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return seen.ended; }));
        EXPECT_TRUE(seen.screenAlive);
        EXPECT_EQ(seen.answer, QString());
    }
}

// A session that ends deletes its screens while a question is open (a refused token, say). The
// question closes with the screen; its caller goes on only after the screen is wholly gone and
// sees it gone. A nested event loop here would return into the deleted screen.
TEST_F(AskTest, EachQuestionClosesWithItsScreen)
{
    for (const Kind &kind : kinds()) {
        SCOPED_TRACE(kind.name);
        ask(kind);
        const QPointer<QWidget> open = openQuestion(screen);
        delete screen.data();
        ASSERT_TRUE(waitUntil([&] { return seen.ended; }));
        EXPECT_FALSE(seen.screenAlive);
        EXPECT_EQ(seen.answer, QString());
        EXPECT_TRUE(waitUntil([&] { return !open || !open->isVisible(); })) << "the question closed";
        EXPECT_TRUE(waitUntil([&] { return !open; })) << "and was deleted";
        screen = new QWidget(window.get());
        screen->show();
    }
}

// The same, when the screen is deleted later (deleteLater from a handler of the session's end).
TEST_F(AskTest, AMenuClosesWithAScreenDeletedLater)
{
    ask(kinds().at(0));
    screen->deleteLater();
    ASSERT_TRUE(waitUntil([&] { return seen.ended; }));
    EXPECT_FALSE(seen.screenAlive);
    EXPECT_FALSE(openMenu());
}

// A file dialog starts where the caller says, with its title and filters.
TEST_F(AskTest, AFileDialogKeepsItsTitleFilterAndStart)
{
    const QString proposed = folder.filePath(QStringLiteral("website.xlsx"));
    asking.emplace(askAndWatch(screen, [&](QWidget *s) {
        return Ask::saveFile(s, {QStringLiteral("Export"), proposed, QStringLiteral("Excel (*.xlsx)")});
    }, seen));
    QFileDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = openDialog<QFileDialog>(screen)) != nullptr; }));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Export"));
    EXPECT_EQ(dialog->nameFilters(), QStringList({QStringLiteral("Excel (*.xlsx)")}));
    EXPECT_EQ(QDir(dialog->directory()).absolutePath(), QDir(folder.path()).absolutePath());
    EXPECT_EQ(dialog->selectedFiles(), QStringList({proposed}));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    dialog->reject();
    ASSERT_TRUE(waitUntil([&] { return seen.ended; }));
}

// A save dialog given a bare name, or a folder that is not there, starts in the documents folder,
// or in the home folder when there is none: never in the program's working folder.
TEST_F(AskTest, ASaveDialogStartsInTheDocumentsOrTheHomeFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", savedHome);
        if (savedConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfig);
    });
    const QString documents = home.filePath(QStringLiteral("Documents"));
    const QString existing = folder.filePath(QStringLiteral("leads.xlsx"));
    for (const bool withDocuments : {false, true}) {
        SCOPED_TRACE(withDocuments ? "with a documents folder" : "without one");
        if (withDocuments)
            ASSERT_TRUE(QDir().mkpath(documents));
        const QString start = withDocuments ? documents : home.path();
        EXPECT_EQ(QDir(Ask::saveFolder()).absolutePath(), QDir(start).absolutePath());
        const struct
        {
            QString proposed;
            QString starts;
        } cases[] = {
            {QStringLiteral("leads.xlsx"), QDir(start).filePath(QStringLiteral("leads.xlsx"))},
            {QString(), start},
            {QStringLiteral("/no/such/folder/leads.xlsx"), QDir(start).filePath(QStringLiteral("leads.xlsx"))},
            {existing, existing},
        };
        for (const auto &c : cases)
            EXPECT_EQ(QDir::cleanPath(Ask::saveStart(c.proposed)), QDir::cleanPath(c.starts)) << c.proposed.toStdString();

        Seen shown;
        std::optional<QCoro::Task<>> question;
        question.emplace(askAndWatch(screen, [](QWidget *s) {
            return Ask::saveFile(s, {QStringLiteral("Export"), QStringLiteral("leads.xlsx"), QString(), QStringLiteral("xlsx")});
        }, shown));
        QFileDialog *dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (dialog = openDialog<QFileDialog>(screen)) != nullptr; }));
        EXPECT_EQ(QDir(dialog->directory()).absolutePath(), QDir(start).absolutePath());
        dialog->reject();
        ASSERT_TRUE(waitUntil([&] { return shown.ended; }));
    }
}

// A typed name with a suffix of its own ("leads.v2") is given the dialog's suffix after the dialog
// has closed, so the dialog never asked about the file really written: that replacement is asked
// through the window's own question, and only a yes gives its path.
TEST_F(AskTest, ASavedNameThatGainsTheSuffixAsksBeforeReplacingAFile)
{
    QFile existing(folder.filePath(QStringLiteral("leads.v2.xlsx")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    const struct
    {
        const char *typed;
        bool asked;
        bool yes;
        const char *answer; // in the folder; "" for none
    } cases[] = {
        {"leads.v2", true, false, ""},
        {"leads.v2", true, true, "leads.v2.xlsx"},
        {"leads.v3", false, false, "leads.v3.xlsx"},
        {"leads", false, false, "leads.xlsx"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        seen = {};
        asking.emplace(askAndWatch(screen, [&](QWidget *s) {
            return Ask::saveFile(s, {QStringLiteral("Export"), folder.filePath(QStringLiteral("book.xlsx")),
                                     QStringLiteral("Excel (*.xlsx)"), QStringLiteral("xlsx")});
        }, seen));
        QFileDialog *dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (dialog = openDialog<QFileDialog>(screen)) != nullptr; }));
        dialog->selectFile(folder.filePath(QString::fromLatin1(c.typed)));
        static_cast<QDialog *>(dialog)->accept();
        if (c.asked) {
            ConfirmDialog *question = nullptr;
            ASSERT_TRUE(waitUntil([&] { return (question = ConfirmDialog::current(screen)) != nullptr; }));
            EXPECT_FALSE(seen.ended) << "the answer waits for the question";
            EXPECT_EQ(question->text(), S::fileReplaceAsk(QDir::toNativeSeparators(existing.fileName())));
            (c.yes ? question->yesButton() : question->cancelButton())->click();
        }
        ASSERT_TRUE(waitUntil([&] { return seen.ended; }));
        EXPECT_FALSE(ConfirmDialog::current(screen));
        EXPECT_EQ(seen.answer, *c.answer ? folder.filePath(QString::fromLatin1(c.answer)) : QString());
    }
    EXPECT_EQ(Ask::savedName(QStringLiteral("/t/leads.XLSX"), QStringLiteral("xlsx")), QStringLiteral("/t/leads.XLSX"));
    EXPECT_EQ(Ask::savedName(QStringLiteral("/t/leads"), QString()), QStringLiteral("/t/leads"));
}

// The screen goes while the replacement is asked: nothing is answered to it.
TEST_F(AskTest, AReplacementAskedClosesWithItsScreen)
{
    QFile existing(folder.filePath(QStringLiteral("leads.v2.xlsx")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    asking.emplace(askAndWatch(screen, [&](QWidget *s) {
        return Ask::saveFile(s, {QString(), folder.filePath(QStringLiteral("book.xlsx")), QString(), QStringLiteral("xlsx")});
    }, seen));
    QFileDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = openDialog<QFileDialog>(screen)) != nullptr; }));
    dialog->selectFile(folder.filePath(QStringLiteral("leads.v2")));
    static_cast<QDialog *>(dialog)->accept();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(screen) != nullptr; }));
    const QPointer<ConfirmDialog> question = ConfirmDialog::current(screen);
    delete screen.data();
    if (question)
        question->yesButton()->click();
    ASSERT_TRUE(waitUntil([&] { return seen.ended; }));
    EXPECT_FALSE(seen.screenAlive);
    EXPECT_EQ(seen.answer, QString());
    screen = new QWidget(window.get());
}

// A tool button's menu pops up as the button is pressed, by the mouse or the space bar, and the
// press comes back at once: no loop of its own, which would return into a screen deleted meanwhile.
TEST_F(AskTest, AButtonsMenuPopsUpWithoutALoopOfItsOwn)
{
    auto *button = new QToolButton(screen);
    auto *menu = new QMenu(button);
    QAction *one = menu->addAction(QStringLiteral("One"));
    int chosen = 0;
    QObject::connect(one, &QAction::triggered, screen, [&chosen] { ++chosen; });
    Ask::buttonMenu(button, menu);
    button->show();
    EXPECT_EQ(button->menu(), menu);

    bool returned = false;
    // In a loop of its own, the press would come back only once this had closed the menu.
    QTimer::singleShot(0, qApp, [&returned] {
        if (QMenu *open = openMenu(); open && !returned)
            open->close();
    });
    QTest::mousePress(button, Qt::LeftButton);
    returned = true;
    EXPECT_EQ(openMenu(), menu);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(one).center());
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(openMenu());

    MvTest::spin(std::chrono::milliseconds(1)); // a later turn than the press that closed it
    QTest::keyClick(button, Qt::Key_Space);
    ASSERT_EQ(openMenu(), menu);
    const QPointer<QMenu> open = menu;
    delete screen.data();
    EXPECT_TRUE(open.isNull()) << "the menu went with its screen";
    EXPECT_FALSE(openMenu());
}

// A button that shows its chosen value is a drop-down, its arrow at its right beside the text; a
// mark alone keeps the style's corner arrow, and a look that hides the arrow keeps it hidden.
TEST_F(AskTest, AButtonShowingAValueIsADropDown)
{
    struct Case
    {
        const char *name;
        QString text;
        bool icon;
        Qt::ToolButtonStyle style;
        bool hiddenArrow;
        bool dropDown;
    };
    const Case cases[] = {
        {"a value", QStringLiteral("256x256"), false, Qt::ToolButtonIconOnly, false, true},
        {"a value beside its mark", QStringLiteral("Facebook"), true, Qt::ToolButtonTextBesideIcon, false, true},
        {"a mark alone", {}, true, Qt::ToolButtonIconOnly, false, false},
        {"a text whose look hides the arrow", QStringLiteral("⋮"), false, Qt::ToolButtonIconOnly, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *button = new QToolButton(screen);
        button->setText(c.text);
        if (c.icon)
            button->setIcon(Icons::faIcon(Icons::Fa::Sort, 12, Theme::Icon));
        button->setToolButtonStyle(c.style);
        if (c.hiddenArrow)
            Theme::setLook(button, Theme::Look::NoMenuIndicator);
        Ask::buttonMenu(button, new QMenu(button));
        EXPECT_EQ(button->property("dropDown").toBool(), c.dropDown);
    }
}

// Under the application's style sheet a drop-down's text, drawn in the button's middle, ends
// clear of the arrow at its right, whatever the text's length and script.
TEST_F(AskTest, ADropDownsTextEndsClearOfItsArrow)
{
    const QString before = qApp->styleSheet();
    qApp->setStyleSheet(Theme::styleSheet());
    const auto restore = qScopeGuard([before] { qApp->setStyleSheet(before); });
    for (const QString &text : {QStringLiteral("random"), QStringLiteral("随机"), QStringLiteral("Manually specified")}) {
        SCOPED_TRACE(text.toStdString());
        auto *button = new QToolButton(screen);
        button->setText(text);
        Ask::buttonMenu(button, new QMenu(button));
        button->show();
        button->adjustSize();
        const QImage drawn = button->grab().toImage();
        // The columns holding a dark pixel between the frame's top and bottom edges: the text's,
        // then, after a blank run, the arrow's.
        QList<bool> inked;
        for (int x = 3; x < drawn.width() - 3; ++x) {
            bool dark = false;
            for (int y = 4; y < drawn.height() - 4 && !dark; ++y)
                dark = qGray(drawn.pixel(x, y)) < 140;
            inked << dark;
        }
        const int arrowEnd = int(inked.lastIndexOf(true));
        ASSERT_GE(arrowEnd, 0);
        int arrowStart = arrowEnd;
        while (arrowStart > 0 && inked.at(arrowStart - 1))
            --arrowStart;
        int gap = 0;
        while (arrowStart - gap - 1 >= 0 && !inked.at(arrowStart - gap - 1))
            ++gap;
        EXPECT_GE(gap, 3) << "the text runs into the arrow";
        EXPECT_GE(arrowStart - gap, button->fontMetrics().horizontalAdvance(text) / 2)
            << "the text stands left of the arrow";
    }
}

} // namespace
