// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: saves pictures of the chat's input side against the stand-in (the input area, its
// waiting mark, the emoji picker, the image and file dialogs and the shared prompts) into the
// folder in MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the interface language.
#include "chat_fixture.h"
#include "kit/chat/attachment_dialog.h"
#include "kit/chat/prompt_dialog.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/inbox/inbox_shell.h"
#include "kit/theme/theme.h"
#include "kit/toast/sys_tip.h"
#include "kit/widgets/simple_search.h"
#include "main/app_root.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/topic.h"
#include "page/chat/chat_parts.h"
#include "page/chat/wa_inbox.h"
#include "shot_support.h"
#include "websocket/ws_chat.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace {

using namespace ApiTest;
using namespace std::chrono_literals;

// Drives one signed-in chat window from state to state and saves a picture of each, then does the
// same once for a small separate strip of widgets. The states come from shared values in WsChat
// and Settings, so the device, the contact and the current chat are stored before the pane is
// created. Because the window stays in use throughout, the sending mark and the dialogs are taken
// away again before the next picture. The only check on a picture is that it was saved.
class InputShot : public ChatDemo::Fixture
{
protected:
    // ASSERT_TRUE returns from this helper alone, so a picture that cannot be saved fails the test
    // but the ones after it are still taken.
    static void save(QWidget &window, const QString &name)
    {
        ASSERT_TRUE(MvShot::save(&window, QStringLiteral("input_") + name, 300ms));
    }
};

TEST_F(InputShot, Save)
{
    MvShot::applyLook();
    signIn();
    const QString chat = ChatDemo::Chat;
    BrowserModel device = ChatDemo::device();
    device.msgReadDuring = 60;
    ChatDemo::putDevice(device);
    Settings::browserIds.set({302});
    ChatDemo::putContact(chat, QStringLiteral("Tom Weber"), 15555550189);
    WsChat::trSend.set(true);
    Settings::chatMeSendLang(chat).set(QStringLiteral("fra"));

    QWidget window;
    window.resize(900, 640);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    WsChat::currentHostWsId.set(302);
    WsChat::currentChat.set(chat);
    auto *view = new WaInboxPane(&window);
    layout->addWidget(view);
    window.show();
    // The next line dereferences the composer, so a null one has to end the test here.
    ASSERT_NE(view->composer(), nullptr);
    view->composer()->field()->insertPlainText(QStringLiteral("Sure, delivery takes three days 🚚"));
    WsChat::emojiOpen.set(true);
    save(window, QStringLiteral("area"));

    WsChat::emojiOpen.set(false);
    // Raises the chat's sending flag with no send behind it, which holds the waiting mark still
    // for the picture. The flag is lowered again right after, or the dialogs' pictures would show
    // it too.
    WsChat::toggleChatSend(chat, true);
    save(window, QStringLiteral("sending"));
    WsChat::toggleChatSend(chat, false);

    // The dialogs, over the same window.
    const QImage picture = ChatDemo::lampPicture(QSize(640, 420), QPoint(460, 130), 60, QPoint(240, 160));
    const QString image = documents.path() + QStringLiteral("/lamp.png");
    ASSERT_TRUE(picture.save(image));
    auto *imageSend = new ImageSend(image, QString(), [](const QString &) {});
    imageSend->openOver(&window);
    QTest::keyClicks(imageSend->captionField(), QStringLiteral("The blue lamp"));
    save(window, QStringLiteral("image_send"));
    imageSend->emojiButton()->click();
    save(window, QStringLiteral("image_send_emoji"));
    // The spin lets the closing run to its end before the next dialog opens over the same window.
    // The pointer is not used after this.
    PopupDialog::of(imageSend)->closeDialog();
    MvTest::spin(300ms);

    auto *fileSend = new FileSend(documents.path() + QStringLiteral("/price-list-2026.pdf"), [](const QString &) {});
    fileSend->openOver(&window);
    save(window, QStringLiteral("file_send"));
    fileSend->emojiButton()->click();
    save(window, QStringLiteral("file_send_emoji"));
    PopupDialog::of(fileSend)->closeDialog();
    MvTest::spin(300ms);

    // All six prompts are created here, before the first one is asked; the name becomes the last
    // part of the picture's file name, as in input_prompt_join_group.
    const std::pair<QString, PromptDialog *> prompts[] = {
        {QStringLiteral("rpa_text"), Prompts::rpaTextInput(QStringLiteral("Scroll distance"), 0xF07D, true,
                                                           QStringLiteral("300"))},
        {QStringLiteral("rpa_text_time"), Prompts::rpaTextTimeInput(QStringLiteral("Show a text"))},
        {QStringLiteral("join_group"), Prompts::groupLinkInput(302)},
        {QStringLiteral("read_interval"), Prompts::browserMsgDuringInput(302)},
        {QStringLiteral("visitor_note"), Prompts::websiteTagChange()},
        {QStringLiteral("add_model"), Prompts::aiAddModel()},
    };
    for (const auto &[name, prompt] : prompts) {
        // The question is started and kept, the picture is taken while it is open, and only after
        // the cancel click is it run to its end. Running it before the click would wait for an
        // answer that nothing gives.
        auto asked = PromptDialog::ask(&window, prompt);
        // value(0) gives null for a prompt with no fields and the cast gives null for a first
        // field of another type; such prompts are pictured without setting the focus.
        if (auto *first = qobject_cast<QLineEdit *>(prompt->fields().value(0)))
            first->setFocus();
        save(window, QStringLiteral("prompt_") + name);
        prompt->cancelButton()->click();
        run(std::move(asked));
    }

    // The search field and a tip, on their own.
    QWidget strip;
    strip.resize(420, 140);
    auto *column = new QVBoxLayout(&strip);
    auto *search = new SimpleSearch({.hint = QStringLiteral("Number or Account")}, &strip);
    column->addWidget(search);
    // A second, equal field that does not get the focus, so one picture shows both looks.
    auto *plain = new SimpleSearch({.hint = QStringLiteral("Number or Account")}, &strip);
    column->addWidget(plain);
    auto *tipped = new QPushButton(QStringLiteral("Hover me"));
    auto *tip = new SysTip(tipped, QStringLiteral("Last start time"), SysTip::Options{20, 0ms}, &strip);
    column->addWidget(tip, 0, Qt::AlignLeft);
    // The view's centre is pixel (175, 100), half of 350 × 200, and the tile that starts at the
    // point lands there. Its neighbours start one 256-pixel tile earlier: 175 - 256 = -81 and 100
    // - 256 = -156.
    column->addStretch();
    strip.show();
    search->setFocus();
    save(strip, QStringLiteral("search"));
}

} // namespace
