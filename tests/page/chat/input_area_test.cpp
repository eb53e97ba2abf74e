// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "toast_log.h"

#include "generated/l10n.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "kit/chat/attachment_dialog.h"
#include "page/chat/chat_view.h"
#include "kit/chat/emoji_box.h"
#include "page/chat/input_area.h"
#include "util/net/uploader.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/toast/toast_slot.h"
#include "websocket/ws_chat.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace ApiTest;
using namespace std::chrono_literals;

// The key joins the device id 302 and the contact's number with a colon. SetUp stores the device
// under "302" and the contact under the whole key, so all three have to change together.
const QString InputChat = QStringLiteral("302:15555550189");

// Tests compare this digest with the ids of sent messages, so the details matter: the text is
// hashed as UTF-8 and written as lower-case hex.
QString md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Gives each test a device whose tasks run, one contact and a toast log. Nobody is signed in yet:
// a test that expects a message to go out calls signIn() first, and the test for the signed-out
// case relies on its absence.
class InputAreaTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        useStandinStore();
        Uploader::setInstance(nullptr);
        putDevice(true);
        Settings::browserIds.set({302});
        ContactModel tom;
        tom.name = QStringLiteral("Tom");
        tom.number = 15555550189;
        tom.browserId = 302;
        MvTest::store().contact->putRecord(InputChat, tom);
        qApp->installEventFilter(&toasts);
    }

    void TearDown() override
    {
        // The filter comes off before the rest of the teardown, so events raised there no longer
        // reach the log.
        qApp->removeEventFilter(&toasts);
        // The picker is static and outlives the test, while some tests install lambdas that hold
        // local variables by reference. Clearing it keeps a later click from reading variables
        // that are gone.
        InputArea::setFilePicker({});
        // The slot is one shared instance, so a toast left in it would carry its duration into the
        // next test.
        ToastSlot::instance().resetForTest();
        ApiFixture::TearDown();
    }

    // Writes the record under the same key each time, so a second call within a test replaces the
    // device from SetUp; only the task switch differs.
    void putDevice(bool taskRun)
    {
        BrowserModel device;
        device.id = 302;
        device.uid = 1001;
        device.target = 1;
        device.account = QStringLiteral("15555550177");
        device.nick = QStringLiteral("Morvane Shop");
        device.taskRun = taskRun;
        MvTest::store().browser->putRecord(QStringLiteral("302"), device);
    }

    // Returns the raw text of each stored message in table order. Tests use the size to count
    // sends, and parse last() as the newest one.
    QStringList sentFrames() const
    {
        QStringList out;
        for (const QJsonObject &row : server->state().tables.value(QStringLiteral("sent_messages")))
            out << row.value(QStringLiteral("data")).toString();
        return out;
    }

    // The file is closed when the local QFile goes out of scope on return, so the bytes are on
    // disk before a caller uses the path.
    QString makeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = documents.path() + QLatin1Char('/') + name;
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    // Unlike makeFile, this writes a picture that can really be decoded; the .png ending selects
    // the format when saving.
    QString makeImage()
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString path = documents.path() + QStringLiteral("/shelf.png");
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    // Waits for the text, since a toast may come later than the action. The log is not emptied
    // during a test, so an earlier toast with the same text also satisfies this; count the entries
    // where a repeat matters.
    bool toasted(const QString &text)
    {
        return waitUntil([&] { return toasts.texts.contains(text); });
    }

    ToastLog toasts;
};

TEST_F(InputAreaTest, TheToolRowFollowsTheSwitchAndTheWidth)
{
    InputArea area(InputChat);
    area.resize(700, 150);
    area.show();
    EXPECT_EQ(area.height(), 150);
    EXPECT_TRUE(area.toolRow()->isVisible());
    // Without automatic translation there is no language to choose.
    EXPECT_FALSE(area.languageBox()->isVisible());
    area.translateSwitch()->click();
    EXPECT_TRUE(WsChat::trSend.get());
    EXPECT_TRUE(area.languageBox()->isVisible());
    // findData gives -1 for a missing language, and the assertion stops the test before that index
    // is used.
    const int german = area.languageBox()->findData(QStringLiteral("de"));
    ASSERT_GE(german, 0);
    area.languageBox()->setCurrentIndex(german);
    // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the test
    // raises it by hand to have the choice stored for this chat.
    Q_EMIT area.languageBox()->activated(german);
    EXPECT_EQ(Settings::chatMeSendLang(InputChat).get(), QStringLiteral("de"));
    EXPECT_LE(area.languageBox()->width(), 110);

    // A narrow chat leaves the row empty; the field still takes text.
    area.resize(360, 150);
    ASSERT_TRUE(waitUntil([&] { return !area.toolRow()->isVisible(); }));
    QTest::keyClicks(area.field(), QStringLiteral("short"));
    EXPECT_EQ(WsChat::input.get(), QStringLiteral("short"));
    // One pixel decides: at 360 the row is hidden, at 361 it is back.
    area.resize(361, 150);
    EXPECT_TRUE(waitUntil([&] { return area.toolRow()->isVisible(); }));
}

TEST_F(InputAreaTest, TheLabelsFollowALanguageSwitch)
{
    S::load(S::localeForLang(QStringLiteral("en")));
    InputArea area(InputChat);
    area.resize(700, 150);
    area.show();
    // The file need not exist and the send callback does nothing, because only the dialog's labels
    // are read here.
    auto *dialog = new FileSend(QStringLiteral("/tmp/list.pdf"), [](const QString &) {});
    dialog->openOver(&area);
    EXPECT_EQ(area.sendButton()->text(), QStringLiteral("Send"));
    EXPECT_EQ(dialog->captionField()->placeholderText(), QStringLiteral("add description.."));
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_EQ(area.sendButton()->text(), QStringLiteral("发送"));
    EXPECT_EQ(area.imageButton()->toolTip(), QStringLiteral("选择图片"));
    EXPECT_EQ(dialog->captionField()->placeholderText(), QStringLiteral("添加描述.."));
    EXPECT_EQ(dialog->sendButton()->toolTip(), QStringLiteral("立即发送"));
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_EQ(area.translateSwitch()->toolTip(), QStringLiteral("Automatically translate sent messages"));
}

TEST_F(InputAreaTest, TheSendButtonWaitsWhileASendRunsUnlessTheFlagIsStale)
{
    signIn();
    // The flag's time is in microseconds, hence milliseconds times 1000. It is written before the
    // area is built, so the button starts out in its waiting state.
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000;
    Settings::box().put(Topic::currentChatSending(InputChat), QStringLiteral("yes|%1").arg(now));
    InputArea area(InputChat);
    area.resize(700, 150);
    area.show();
    EXPECT_NE(area.sendButton()->text(), S::send());
    QTest::keyClicks(area.field(), QStringLiteral("twice?"));
    QTest::mouseClick(area.sendButton(), Qt::LeftButton);
    EXPECT_TRUE(toasted(S::wattingMessage()));
    EXPECT_TRUE(sentFrames().isEmpty());

    // A send that ended, or one that started over a minute ago and never ended, offers Send again.
    WsChat::toggleChatSend(InputChat, false);
    EXPECT_TRUE(waitUntil([&] { return area.sendButton()->text() == S::send(); }));
    // 61'000'000 microseconds are 61 seconds, just past the one-minute limit. The flag still says
    // "yes", so only its age can bring Send back.
    Settings::box().put(Topic::currentChatSending(InputChat), QStringLiteral("yes|%1").arg(now - 61'000'000));
    // The button already reads Send from the step before, so waiting for that text would succeed
    // at once. The spin gives the new flag time to take effect first.
    MvTest::spin(20ms);
    EXPECT_EQ(area.sendButton()->text(), S::send());
    // The text typed at the start is still in the field, as the refused click did not clear it,
    // and this click sends it.
    QTest::mouseClick(area.sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return Settings::box().get(Topic::currentChatSending(InputChat)) == QStringLiteral("no|0"); }));
}

TEST_F(InputAreaTest, ASecondEnterWhileTheTextIsOnItsWaySendsItOnce)
{
    signIn();
    // The delay holds the first request open long enough for the second Return to arrive while it
    // is still running.
    server->setFault(QStringLiteral("POST /common/send"), Standin::Fault::delayed(400ms));
    InputArea area(InputChat);
    area.resize(700, 150);
    area.show();
    QTest::keyClicks(area.field(), QStringLiteral("Only once"));
    QTest::keyClick(area.field(), Qt::Key_Return);
    QTest::keyClick(area.field(), Qt::Key_Return);
    EXPECT_TRUE(toasted(S::wattingMessage()));
    ASSERT_TRUE(waitUntil([&] { return area.field()->toPlainText().isEmpty(); }));
    // A duplicate could arrive after the field was emptied, so the count is taken a little later.
    MvTest::spin(50ms);
    EXPECT_EQ(sentFrames().size(), 1);
    // Once it went out, the next text goes too.
    QTest::keyClicks(area.field(), QStringLiteral("Next"));
    QTest::keyClick(area.field(), Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return sentFrames().size() == 2; }));
}

TEST_F(InputAreaTest, ADeviceWhoseTasksAreOffIsSwitchedOnFirstEvenWhenThatFails)
{
    signIn();
    putDevice(false);
    // Switching the tasks on is answered with an error, yet the message is still expected to go
    // out afterwards.
    server->setFault(QStringLiteral("POST /common/browser/run/<id>/<on>"),
                     Standin::Fault::envelope(500, QStringLiteral("busy")));
    InputArea area(InputChat);
    area.resize(700, 150);
    area.show();
    QTest::keyClicks(area.field(), QStringLiteral("Hello"));
    QTest::keyClick(area.field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 1; }));
    // Keeps the first switch-on request and the last send request. The check that run is at least
    // 0 is needed as well: with no switch-on at all, a send at index 3 would still be greater than
    // -1.
    int run = -1;
    int send = -1;
    const auto &requests = server->requests();
    for (int i = 0; i < requests.size(); ++i) {
        if (requests.at(i).path.endsWith(QStringLiteral("/common/browser/run/302/true")) && run < 0)
            run = i;
        if (requests.at(i).path.endsWith(QStringLiteral("/common/send")))
            send = i;
    }
    EXPECT_GE(run, 0);
    EXPECT_GT(send, run);
}

TEST_F(InputAreaTest, NothingGoesOutForBlankTextOrAnUnusableDevice)
{
    signIn();
    {
        // The inner scope destroys this area before the second one is built, so the two never
        // react to the same chat state at once.
        InputArea area(InputChat);
        area.show();
        QTest::keyClicks(area.field(), QStringLiteral("   "));
        QTest::keyClick(area.field(), Qt::Key_Return);
        MvTest::spin(50ms);
        // Blank text is neither sent nor cleared; the three spaces stay as typed.
        EXPECT_EQ(area.field()->toPlainText(), QStringLiteral("   "));
    }
    BrowserModel broken = *MvTest::store().browser->record<BrowserModel>(QStringLiteral("302"));
    // An account that is not a number ends the attempt quietly: the flag returns to "no|0", the
    // text stays, and no toast appears.
    broken.account = QStringLiteral("not a number");
    MvTest::store().browser->putRecord(QStringLiteral("302"), broken);
    InputArea area(InputChat);
    area.show();
    QTest::keyClicks(area.field(), QStringLiteral("Hello"));
    QTest::keyClick(area.field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return Settings::box().get(Topic::currentChatSending(InputChat)) == QStringLiteral("no|0"); }));
    // The lowered flag marks the end of the attempt; the extra time would let a late message or
    // toast show up.
    MvTest::spin(50ms);
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_EQ(area.field()->toPlainText(), QStringLiteral("Hello"));
    EXPECT_TRUE(toasts.texts.isEmpty());
}

TEST_F(InputAreaTest, WithoutASignInTextAndAttachmentsSayWhy)
{
    InputArea area(InputChat);
    area.resize(700, 150);
    area.show();
    QTest::keyClicks(area.field(), QStringLiteral("Hello"));
    QTest::keyClick(area.field(), Qt::Key_Return);
    EXPECT_TRUE(toasted(S::plogin()));
    EXPECT_EQ(ToastSlot::instance().currentDuration(), 10s);
    EXPECT_EQ(area.field()->toPlainText(), QStringLiteral("Hello"));
    run(area.sendVoiceMessage(makeFile(QStringLiteral("note.opus"), "OggS")));
    EXPECT_TRUE(toasted(S::c57()));
    EXPECT_EQ(ToastSlot::instance().currentDuration(), 10s);
    // A document's failure shows for the usual time.
    run(area.sendDocumentMessage(makeFile(QStringLiteral("list.pdf"), "%PDF")));
    // The voice attempt already logged this text, so toasted() would pass without the document's
    // own toast. Two entries prove that both attempts reported.
    ASSERT_EQ(toasts.texts.count(S::c57()), 2);
    EXPECT_LT(ToastSlot::instance().currentDuration(), 10s);
}

TEST_F(InputAreaTest, AnImageGoesOutThroughItsDialogWithTheCaptionAsTyped)
{
    signIn();
    const QString image = makeImage();
    // Answers only a request for an image. If the button asked for another kind of file, it would
    // get an empty path, which counts as a cancelled choice.
    InputArea::setFilePicker([&](bool forImage) { return forImage ? image : QString(); });
    InputArea area(InputChat);
    area.resize(700, 150);
    area.show();
    QTest::mouseClick(area.imageButton(), Qt::LeftButton);
    ASSERT_NE(area.attachmentDialog(), nullptr);
    AttachmentDialog *dialog = area.attachmentDialog();
    EXPECT_NE(qobject_cast<ImageSend *>(dialog), nullptr);
    EXPECT_TRUE(dialog->captionField()->text().isEmpty());
    QTest::keyClicks(dialog->captionField(), QStringLiteral(" on the shelf "));
    QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 1; }));
    auto sent = WsMessageExt::parse(sentFrames().first());
    ASSERT_TRUE(sent && sent->image);
    EXPECT_EQ(sent->mtype, 1);
    EXPECT_EQ(sent->image->caption, std::optional<QString>(QStringLiteral(" on the shelf ")));
    // The id covers the uploaded file's key followed by the caption, including its outer spaces,
    // so trimming the caption in either place would break the match.
    EXPECT_EQ(sent->id, md5(sent->image->image.url + QStringLiteral(" on the shelf ")));
    // The chat shows the picture from its local copy.
    EXPECT_FALSE(Settings::autoFile(QStringLiteral("static"), sent->image->image.url).get().isEmpty());

    // The same picture without a caption: the digest of the key alone.
    QTest::mouseClick(area.imageButton(), Qt::LeftButton);
    ASSERT_NE(area.attachmentDialog(), nullptr);
    QTest::mouseClick(area.attachmentDialog()->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 2; }));
    sent = WsMessageExt::parse(sentFrames().last());
    ASSERT_TRUE(sent && sent->image);
    EXPECT_EQ(sent->id, md5(sent->image->image.url));

    // A cancelled picker opens nothing.
    InputArea::setFilePicker([](bool) { return QString(); });
    QTest::mouseClick(area.imageButton(), Qt::LeftButton);
    MvTest::spin(20ms);
    EXPECT_EQ(area.attachmentDialog(), nullptr);
}

TEST_F(InputAreaTest, TheFileEndingDecidesVoiceVideoOrDocument)
{
    signIn();
    QString picked;
    // The lambda reads picked by reference, so each click gets the path assigned last.
    InputArea::setFilePicker([&](bool) { return picked; });
    InputArea area(InputChat);
    area.resize(700, 150);
    area.show();

    // A voice file goes out at once, without a dialog.
    picked = makeFile(QStringLiteral("note.opus"), "OggS voice");
    QTest::mouseClick(area.fileButton(), Qt::LeftButton);
    EXPECT_EQ(area.attachmentDialog(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 1; }));
    EXPECT_EQ(WsMessageExt::parse(sentFrames().last())->mtype, 6);

    // A video whose ending is written in capitals is a document; its caption does not go out.
    picked = makeFile(QStringLiteral("clip.MOV"), "not really a film");
    QTest::mouseClick(area.fileButton(), Qt::LeftButton);
    ASSERT_NE(qobject_cast<FileSend *>(area.attachmentDialog()), nullptr);
    // The preview shows the full path, while the message carries only the file name.
    EXPECT_EQ(area.attachmentDialog()->preview()->text(), picked);
    QTest::keyClicks(area.attachmentDialog()->captionField(), QStringLiteral("look"));
    QTest::mouseClick(area.attachmentDialog()->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 2; }));
    const auto document = WsMessageExt::parse(sentFrames().last());
    ASSERT_TRUE(document && document->document);
    EXPECT_EQ(document->mtype, 5);
    // The caption is present but empty, which differs from an optional without a value. The typed
    // "look" is absent from the id too, which is the digest of the key alone.
    EXPECT_EQ(document->document->caption, std::optional<QString>(QString()));
    EXPECT_EQ(document->document->fileName, std::optional<QString>(QStringLiteral("clip.MOV")));
    EXPECT_EQ(document->id, md5(document->document->document.url));

    // The same ending in lower case opens the dialog for a video.
    EXPECT_EQ(InputArea::fileKind(QStringLiteral("clip.mov")), QStringLiteral("video"));
    EXPECT_EQ(InputArea::fileKind(QStringLiteral("clip.mp4")), QStringLiteral("video"));
    EXPECT_EQ(InputArea::fileKind(QStringLiteral("song.mp3")), QStringLiteral("voice"));
    EXPECT_EQ(InputArea::fileKind(QStringLiteral("song.MP3")), QStringLiteral("document"));
}

TEST_F(InputAreaTest, AFailedUploadKeepsTheTextAndLowersTheFlag)
{
    signIn();
    InputArea area(InputChat);
    area.resize(700, 150);
    area.show();
    QTest::keyClicks(area.field(), QStringLiteral("Typed meanwhile"));
    // This path was never created, so the upload cannot succeed. The text in the field belongs to
    // no attachment and must survive the failure.
    run(area.sendDocumentMessage(documents.path() + QStringLiteral("/missing.pdf")));
    EXPECT_FALSE(toasts.texts.isEmpty());
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_EQ(area.field()->toPlainText(), QStringLiteral("Typed meanwhile"));
    EXPECT_EQ(Settings::box().get(Topic::currentChatSending(InputChat)).toString(), QStringLiteral("no|0"));
}

TEST_F(InputAreaTest, TheComposedTextIsSharedWithThePickerAndANewChatStartsEmpty)
{
    WsChat::currentChat.set(InputChat);
    auto view = std::make_unique<ChatView>(InputChat);
    view->resize(800, 600);
    view->show();
    QTest::keyClicks(view->input()->field(), QStringLiteral("Unsent"));
    EXPECT_EQ(WsChat::input.get(), QStringLiteral("Unsent"));
    // Destroying the view leaves WsChat::input as it was, so "Unsent" is still there when the next
    // chat opens with an empty field.
    view.reset();

    ChatView other(QStringLiteral("302:15555550188"));
    other.resize(800, 600);
    other.show();
    EXPECT_TRUE(other.input()->field()->toPlainText().isEmpty());
    QTest::mouseClick(other.input()->emojiButton(), Qt::LeftButton);
    ASSERT_TRUE(WsChat::emojiOpen.get());
    ASSERT_TRUE(waitUntil([&] { return other.emojiBox()->isVisible(); }));
    // value(0) gives a null pointer for an empty list, which the assertion catches before the
    // click.
    EmojiButton *first = other.emojiBox()->buttons().value(0);
    ASSERT_NE(first, nullptr);
    QTest::mouseClick(first, Qt::LeftButton);
    // The emoji is appended to the shared text rather than to what the field showed, so the
    // expected result is "Unsent" followed by the emoji.
    EXPECT_TRUE(waitUntil([&] { return other.input()->field()->toPlainText() == QStringLiteral("Unsent") + first->text(); }));
    // A click into the field closes the picker.
    QTest::mouseClick(other.input()->field()->viewport(), Qt::LeftButton);
    EXPECT_FALSE(WsChat::emojiOpen.get());
    EXPECT_TRUE(waitUntil([&] { return !other.emojiBox()->isVisible(); }));
}

} // namespace
