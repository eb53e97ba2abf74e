// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/chat/attachment_dialog.h"
#include "kit/chat/emoji_box.h"
#include "kit/dialogs/popup_dialog.h"
#include "util/tables/emoji_tables.h"
#include "wait.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(EmojiBox, OpensOnTheFacesAndOnlyAClickOnAnEmojiChooses)
{
    QStringList chosen;
    EmojiBox box([&](const QString &e) { chosen << e; });
    box.resize(400, 300);
    box.show();
    ASSERT_EQ(box.tabs()->count(), 8);
    EXPECT_EQ(box.buttons().size(), Config::emojiList1().size());
    EXPECT_EQ(box.buttons().first()->size(), QSize(26, 26));
    for (int tab = 1; tab < 8; ++tab)
        box.tabs()->setCurrentIndex(tab);
    EXPECT_EQ(box.buttons().size(), Config::emojiList8().size()); // the flags
    EXPECT_TRUE(chosen.isEmpty());
    // A flag is two characters and more than one code unit each: it is handed whole.
    EmojiButton *flag = box.buttons().at(20);
    QTest::mouseClick(flag, Qt::LeftButton);
    ASSERT_EQ(chosen, QStringList{Config::emojiList8().at(20)});
    EXPECT_GT(chosen.first().size(), 2);
    // The cells flow into rows as wide as the picker.
    const QList<EmojiButton *> cells = box.buttons();
    MvTest::waitUntil([&] { return cells.at(20)->y() > cells.at(0)->y(); }); // once the box is laid out
    EXPECT_EQ(cells.at(1)->y(), cells.at(0)->y());
    EXPECT_GT(cells.at(20)->y(), cells.at(0)->y());
    EXPECT_LE(cells.at(14)->geometry().right(), 400);
}

class AttachmentDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(900, 700);
        window.show();
        QImage picture(800, 300, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        image = folder.path() + QStringLiteral("/wide.png");
        ASSERT_TRUE(picture.save(image));
    }

    QWidget window;
    QTemporaryDir folder;
    QString image;
};

TEST_F(AttachmentDialogTest, SendHandsTheCaptionOnceAsTypedAndCloses)
{
    QStringList sent;
    auto *dialog = new ImageSend(image, QString(), [&](const QString &c) { sent << c; });
    dialog->openOver(&window);
    // The picture is fitted into 360 x 260 on black.
    EXPECT_EQ(dialog->preview()->pixmap().size(), QSize(360, 135));
    QPointer<PopupDialog> popup = PopupDialog::of(dialog);
    ASSERT_TRUE(popup);
    QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
    EXPECT_EQ(sent, QStringList{QString()});
    EXPECT_TRUE(!popup || !popup->isOpen());

    auto *file = new FileSend(image, [&](const QString &c) { sent << c; });
    file->openOver(&window);
    EXPECT_EQ(file->preview()->text(), image);
    QTest::keyClicks(file->captionField(), QStringLiteral(" two  words "));
    QTest::mouseClick(file->sendButton(), Qt::LeftButton);
    EXPECT_EQ(sent.last(), QStringLiteral(" two  words "));

    // Closed any other way, it hands nothing.
    auto *closed = new FileSend(image, [&](const QString &c) { sent << c; });
    closed->openOver(&window);
    QTest::keyClicks(closed->captionField(), QStringLiteral("never"));
    PopupDialog::of(closed)->closeDialog();
    MvTest::spin(20ms);
    EXPECT_EQ(sent.size(), 2);
}

// The picture dialog starts with the caption it is given, on one line; what goes out is the
// caption as it stands at Send.
TEST_F(AttachmentDialogTest, ThePictureDialogStartsWithItsGivenCaption)
{
    QStringList sent;
    auto *dialog = new ImageSend(image, QStringLiteral("New bikes\n"), [&](const QString &c) { sent << c; });
    dialog->openOver(&window);
    EXPECT_EQ(dialog->captionField()->text(), QStringLiteral("New bikes"));
    QTest::keyClicks(dialog->captionField(), QStringLiteral("!"));
    QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
    EXPECT_EQ(sent, QStringList{QStringLiteral("New bikes!")});
}

TEST_F(AttachmentDialogTest, EmojiJoinTheCaptionAndTheCaptionBringsTheFileBack)
{
    auto *dialog = new ImageSend(image, QString(), [](const QString &) {});
    dialog->openOver(&window);
    EXPECT_EQ(dialog->panel(), 0);
    QTest::mouseClick(dialog->emojiButton(), Qt::LeftButton);
    ASSERT_EQ(dialog->panel(), 1);
    const QList<EmojiButton *> cells = dialog->emojiBox()->buttons();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(cells.at(i), Qt::LeftButton);
    EXPECT_EQ(dialog->captionField()->text(), cells.at(0)->text() + cells.at(1)->text() + cells.at(2)->text());
    EXPECT_EQ(dialog->panel(), 1);
    dialog->captionField()->setFocus();
    ASSERT_TRUE(MvTest::waitUntil([&] { return dialog->panel() == 0; }));

    // A pasted text of several lines becomes one.
    dialog->captionField()->setText(QStringLiteral("one\ntwo\r\nthree"));
    EXPECT_EQ(dialog->captionField()->text(), QStringLiteral("onetwothree"));
    PopupDialog::of(dialog)->closeDialog();
}

} // namespace
