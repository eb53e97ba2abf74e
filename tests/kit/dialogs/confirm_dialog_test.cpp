// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/dialogs/confirm_dialog.h"
#include "view_fixture.h"

#include <QLabel>
#include <QPushButton>

using MvTest::waitUntil;

namespace {

using ConfirmDialogTest = MvTest::ViewTest;

QCoro::Task<> askAndKeep(QWidget *context, QString title, QString text, bool &answered, bool &answer)
{
    answer = co_await ConfirmDialog::ask(context, std::move(title), std::move(text), QStringLiteral("Delete"));
    answered = true;
}

// The title and the question often carry outside text (a contact's name, a file name, a site's
// host): markup in it is shown as it is written, never taken as markup.
TEST_F(ConfirmDialogTest, ShowsTheTitleAndTheQuestionAsPlainText)
{
    const QString title = QStringLiteral("<b>Shop</b>");
    const QString text = QStringLiteral("Delete <img src=\"file:///etc/passwd\"><a href=\"x\">lead</a>?");
    bool answered = false;
    bool answer = false;
    askAndKeep(window.get(), title, text, answered, answer);
    ConfirmDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = ConfirmDialog::current(window.get())) != nullptr; }));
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

} // namespace
