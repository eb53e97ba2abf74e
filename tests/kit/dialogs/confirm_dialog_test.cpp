// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"
#include "language_switch.h"
#include "view_fixture.h"

#include <QLabel>
#include <QPushButton>

using MvTest::waitUntil;

namespace {

using ConfirmDialogTest = MvTest::ViewTest;

QCoro::Task<> askAndKeep(QWidget *context, Tr::Make title, Tr::Make text, Tr::Make yes, bool &answered,
                         bool &answer)
{
    answer = co_await ConfirmDialog::ask(context, std::move(title), std::move(text), std::move(yes));
    answered = true;
}

ConfirmDialog *openDialog(QWidget *window)
{
    ConfirmDialog *dialog = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (dialog = ConfirmDialog::current(window)) != nullptr; }));
    return dialog;
}

// The title and the question often carry outside text (a contact's name, a file name, a site's
// host): markup in it is shown as it is written, never taken as markup.
TEST_F(ConfirmDialogTest, ShowsTheTitleAndTheQuestionAsPlainText)
{
    const QString title = QStringLiteral("<b>Shop</b>");
    const QString text = QStringLiteral("Delete <img src=\"file:///etc/passwd\"><a href=\"x\">lead</a>?");
    bool answered = false;
    bool answer = false;
    askAndKeep(
        window.get(), [title] { return title; }, [text] { return text; }, [] { return QStringLiteral("Delete"); },
        answered, answer);
    ConfirmDialog *dialog = openDialog(window.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->text(), text);
    int shown = 0;
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->text() != title && label->text() != text)
            continue;
        ++shown;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    }
    EXPECT_EQ(shown, 2) << "both the title and the question are shown";

    dialog->yesButton()->click();
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    EXPECT_TRUE(answer);
}

// An open question follows a language switch: its title, its question (a catalogue text joined
// with an outside value) and both buttons are made again, and its answer still counts.
TEST_F(ConfirmDialogTest, AnOpenQuestionFollowsALanguageSwitch)
{
    const QString file = QStringLiteral("/tmp/leads.xlsx");
    bool answered = false;
    bool answer = false;
    askAndKeep(window.get(), &S::notice, [file] { return S::fileReplaceAsk(file); }, &S::delete_, answered, answer);
    ConfirmDialog *dialog = openDialog(window.get());
    ASSERT_NE(dialog, nullptr);
    const auto shown = [dialog] {
        return QStringList{dialog->findChild<QLabel *>(QStringLiteral("PageTitle"))->text(), dialog->text(),
                           dialog->yesButton()->text(), dialog->cancelButton()->text()};
    };
    const QStringList english = shown();
    bool chinese = true; // the first switch is to Chinese, the second back to English
    MvTest::afterEachSwitch([&] {
        EXPECT_EQ(shown(), (QStringList{S::notice(), S::fileReplaceAsk(file), S::delete_(), S::cancel()}));
        for (int i = 0; chinese && i < english.size(); ++i)
            EXPECT_NE(shown().at(i), english.at(i)) << "each text is the new language's";
        chinese = false;
    });
    EXPECT_EQ(shown(), english);
    EXPECT_FALSE(answered);

    dialog->yesButton()->click();
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    EXPECT_TRUE(answer);
}

} // namespace
