// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens a WhatsApp conversation of the demo device with bubbles of several kinds
// against the stand-in in the workspace's chat pane, answers a pushed message, and saves pictures into the folder in
// MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the interface language.
#include "chat_fixture.h"
#include "kit/inbox/inbox_shell.h"
#include "kit/inbox/transcript.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/country_model.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "model/whatsapp_model.h"
#include "page/chat/chat_parts.h"
#include "page/chat/message_row.h"
#include "page/chat/wa_inbox.h"
#include "shot_support.h"
#include "util/config/tools_paths.h"
#include "websocket/ws_chat.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

using namespace ApiTest;

using ChatShot = ChatDemo::Fixture;

TEST_F(ChatShot, Save)
{
    MvShot::applyLook();
    useStandinStore();
    signIn();
    const QString chat = ChatDemo::Chat;
    const QString host = ChatDemo::Host;
    const QString partner = ChatDemo::Partner;
    ChatDemo::putDevice(ChatDemo::device());
    Settings::browserIds.set({302});
    ContactModel tom = ChatDemo::contact(QStringLiteral("Tom Weber"), 15555550189);
    tom.wsReg = true;
    tom.wa = true;
    tom.groupId = 7031; // "Customers"
    MvTest::store().contact->putRecord(chat, tom);
    MvTest::store().country->putRecord(QStringLiteral("1"), ChatDemo::unitedStates(1));
    WsChat::chatMute.set({chat});
    Settings::box().put(QStringLiteral("pin"), QStringList{chat});
    qputenv("MV_TILE_HOST", (server->baseUrl() + QStringLiteral("/standin/tiles")).toUtf8());
    Settings::box().put(Topic::hostWsContact(302), QStringList{chat});
    Settings::chatLang(chat).set(QStringLiteral("en"));

    // A product picture in the store, so that the image bubble shows it.
    const QImage picture = ChatDemo::lampPicture(QSize(360, 240), QPoint(250, 80), 40, QPoint(140, 90));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Md5).toHex());
    const QString key = QStringLiteral("1001/%1/lamp.png").arg(md5);
    server->state().store.objects.insert(key, png);
    server->state().store.files.append(QJsonObject{{QStringLiteral("uid"), 1001}, {QStringLiteral("md5"), md5},
                                                   {QStringLiteral("name"), QStringLiteral("lamp.png")},
                                                   {QStringLiteral("ext"), QStringLiteral("png")},
                                                   {QStringLiteral("path"), key}, {QStringLiteral("id"), 9001},
                                                   {QStringLiteral("size"), png.size()},
                                                   {QStringLiteral("create_at"), 1767225600},
                                                   {QStringLiteral("update_at"), 1767225600},
                                                   {QStringLiteral("did"), 0}, {QStringLiteral("dtype"), 0},
                                                   {QStringLiteral("ftype"), 1}, {QStringLiteral("public"), false}});

    // Files already in the download cache: a sticker, a video with its still, a voice note and a
    // document; a second document stays without its file.
    const auto cacheFile = [&](const QString &key, const QString &name, const QByteArray &bytes) {
        const QString dir = Tools::serverPath() + QStringLiteral("/files/") + partner;
        QDir().mkpath(dir);
        QFile out(dir + QLatin1Char('/') + name);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        out.close();
        Settings::autoFile(QStringLiteral("static"), key).set(out.fileName());
        return out.fileName();
    };
    const auto picturePng = [](QSize size, const QColor &ground, const QColor &figure) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(ground);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(figure);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(size.width() * 0.2, size.height() * 0.2,
                                                                  -size.width() * 0.2, -size.height() * 0.2));
        p.end();
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        image.save(&out, "PNG");
        return bytes;
    };
    cacheFile(QStringLiteral("5b1f0c6e2ad0a1c1d0c4e6f2a9b3c7d1"), QStringLiteral("sticker.png"),
              picturePng({160, 160}, Qt::transparent, QColor(0xFF, 0xB3, 0x00)));
    const QString clip = cacheFile(QStringLiteral("6c2e1d7f3be1b2d2e1d5f7a3b0c4d8e2"), QStringLiteral("unboxing.mp4"), "video");
    {
        QFile still(clip + QStringLiteral(".png"));
        still.open(QIODevice::WriteOnly);
        still.write(picturePng({320, 180}, QColor(0x8D, 0x6E, 0x63), QColor(0xD7, 0xCC, 0xC8)));
    }
    cacheFile(QStringLiteral("8d777f385d3dfec8815d20f7496026dc"), QStringLiteral("PTT-20260101-WA0007.opus"), "OggS");
    cacheFile(QStringLiteral("0f343b0931126a20f133d67c2b018a3b"), QStringLiteral("price-list.pdf"), "%PDF-1.4");

    const qint64 yesterday = QDateTime::currentSecsSinceEpoch() - 86400 - 3600;
    const qint64 today = QDateTime::currentSecsSinceEpoch() - 1800;
    auto make = [](qint64 mtype, bool inout, qint64 time, const char *id) {
        return ChatDemo::message(mtype, inout, time, QString::fromLatin1(id));
    };
    WsMessage hello = make(0, true, yesterday, "S1");
    hello.conversation = WsMessageConversation{QStringLiteral("Bonjour, avez-vous encore la lampe bleue ?")};
    Settings::box().put(Topic::msgTrId(hello.conversation->text, QStringLiteral("en")),
                        QStringLiteral("Hello, do you still have the blue lamp?"));
    WsMessage photo = make(1, false, yesterday + 120, "S2");
    photo.image = WsMessageImage{{md5, {}}, QStringLiteral("Yes, this one")};
    WsMessage sticker = make(4, true, yesterday + 200, "S2b");
    sticker.sticker = WsMessageSticker{{QStringLiteral("5b1f0c6e2ad0a1c1d0c4e6f2a9b3c7d1"), {}}};
    WsMessage where = make(3, true, yesterday + 300, "S3");
    where.location = WsMessageLocation{{45.764, 4.8357}};
    WsMessage video = make(7, false, yesterday + 400, "S3b");
    video.video = WsMessageVideo{{QStringLiteral("6c2e1d7f3be1b2d2e1d5f7a3b0c4d8e2"), {}}, QStringLiteral("video/mp4"),
                                 QStringLiteral("It comes in this box"), {}};
    WsMessage card = make(2, true, today, "S4");
    card.contact = WsMessageContact{{QStringLiteral("Lea"),
                                     {{QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nFN:Lea Martin\n"
                                                      "TEL;type=CELL;type=VOICE;waid=33612345678:+33 6 12 34 56 78\nEND:VCARD"),
                                       QStringLiteral("Lea")}}}};
    WsMessage file = make(5, false, today + 60, "S5");
    file.document = WsMessageDocument{{QStringLiteral("0f343b0931126a20f133d67c2b018a3b"), {}},
                                      QStringLiteral("application/pdf"), QStringLiteral("price-list-spring-2026.pdf"),
                                      QStringLiteral("Our price list")};
    WsMessage invoice = make(5, true, today + 90, "S5b");
    invoice.document = WsMessageDocument{{QStringLiteral("1a2b3c4d5e6f70819203a4b5c6d7e8f9"), {}},
                                         QStringLiteral("application/pdf"), QStringLiteral("invoice.pdf"), std::nullopt};
    WsMessage voice = make(6, true, today + 120, "S6");
    voice.audio = WsMessageAudio{{QStringLiteral("8d777f385d3dfec8815d20f7496026dc"), {}}, QStringLiteral("audio/ogg")};
    WsMessage odd = make(11, true, today + 150, "S6b");
    WsMessage thanks = make(0, false, today + 200, "S6c");
    thanks.conversation = WsMessageConversation{QStringLiteral("[fra] Merci, à bientôt !")};
    Settings::box().put(Topic::sendTrOrigin(thanks.conversation->text), QStringLiteral("Thank you, see you soon!"));
    for (const WsMessage &m : {hello, photo, sticker, where, video, card, file, invoice, voice, odd, thanks})
        WsChat::store(chat, m);

    // A group of the same account, with its participants' names.
    const QString groupKey = QStringLiteral("302:g_120363001");
    const QString groupJid = QStringLiteral("120363001@g.us");
    ChatGroupModel group;
    group.id = 120363001;
    group.name = QStringLiteral("Lyon customers");
    group.browserId = 302;
    group.createAt = yesterday;
    MvTest::store().chatGroup->putRecord(groupKey, group);
    const auto said = [&](const char *id, const QString &name, const QString &text, qint64 time, bool inout) {
        WsMessage m = WsMessageExt::make(0, QString::fromLatin1(id), host, groupJid, inout);
        m.time = time;
        m.conversation = WsMessageConversation{text};
        if (inout)
            m.particle = WsMessageParticle{name, 33600000000};
        WsChat::store(groupKey, m);
        return m;
    };
    said("G1", QStringLiteral("Ana"), QStringLiteral("Is the shop open on Sunday?"), today, true);
    said("G2", QStringLiteral("Ana"), QStringLiteral("I would come around ten."), today + 30, true);
    const WsMessage bo = said("G3", QStringLiteral("Bo"), QStringLiteral("Me too, if there is parking."), today + 60, true);
    WsMessage answer = WsMessageExt::make(0, QStringLiteral("G4"), host, groupJid, false);
    answer.time = today + 120;
    answer.conversation = WsMessageConversation{QStringLiteral("Yes, from 9 to 13, with parking behind the shop.")};
    answer.quoteMessage = WsMessageExt::quoteOf(bo);
    WsChat::store(groupKey, answer);

    QWidget window;
    window.resize(900, 860);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // No chat chosen: the pane's invitation.
    WsChat::currentHostWsId.set(302);
    WsChat::currentChat.set(QString());
    auto *pane = new WaInboxPane(&window);
    layout->addWidget(pane);
    window.show();
    ASSERT_TRUE(MvShot::save(&window, QStringLiteral("chat_none"), std::chrono::milliseconds(300)));
    const QString lang = MvShot::lang();

    // The customer writes; the operator quotes and answers.
    WsChat::currentChat.set(chat);
    ASSERT_TRUE(waitUntil([&] { return pane->transcript() != nullptr; }));
    if (Socket::instance().state() != Socket::State::Open)
        run(Socket::instance().connect());
    ASSERT_TRUE(waitUntil([&] { return server->state().channels->clients() > 0; }));
    const QJsonObject incoming{{QStringLiteral("id"), QStringLiteral("S7")}, {QStringLiteral("hid"), host},
                               {QStringLiteral("cid"), partner}, {QStringLiteral("inout"), true},
                               {QStringLiteral("mtype"), 0}, {QStringLiteral("time"), today + 300},
                               {QStringLiteral("conversation"), QJsonObject{{QStringLiteral("text"), QStringLiteral("Can you ship it to Lyon?")}}}};
    server->state().channels->push(300, QString::fromUtf8(QJsonDocument(incoming).toJson(QJsonDocument::Compact)));
    TranscriptModel *rows = pane->transcript()->transcript();
    ASSERT_TRUE(waitUntil([&] { return rows->rowCount() == 14; }));
    const QString asked = rows->at(rows->rowCount() - 1).key;
    ASSERT_TRUE(waitUntil([&] { return pane->transcript()->rowWidget(asked) != nullptr; }));
    auto *askedRow = qobject_cast<MessageRow *>(pane->transcript()->rowWidget(asked));
    ASSERT_NE(askedRow, nullptr);
    ASSERT_NE(askedRow->replyButton(), nullptr);
    askedRow->replyButton()->click();
    InboxComposer *composer = pane->composer();
    composer->field()->setFocus();
    QTest::keyClicks(composer->field(), QStringLiteral("Sure, delivery takes three days."));
    QTest::keyClick(composer->field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return rows->rowCount() == 15; }));
    ASSERT_TRUE(MvShot::save(&window, QStringLiteral("chat_view"), std::chrono::milliseconds(1500)));

    // A send on its way: the send button's dots.
    QTest::keyClicks(composer->field(), QStringLiteral("And the lamp shade?"));
    WsChat::toggleChatSend(chat, true);
    ASSERT_TRUE(MvShot::save(&window, QStringLiteral("chat_sending"), std::chrono::milliseconds(900)));
    WsChat::toggleChatSend(chat, false);
    composer->field()->clear();

    // The older part of the conversation, with the picture, and its middle.
    QScrollBar *bar = pane->transcript()->verticalScrollBar();
    bar->setValue(bar->minimum());
    ASSERT_TRUE(MvShot::saveFile(&window, QStringLiteral("chat_view_%1_older.png").arg(lang), std::chrono::milliseconds(1200)));
    bar->setValue(bar->maximum() / 2);
    ASSERT_TRUE(MvShot::saveFile(&window, QStringLiteral("chat_view_%1_middle.png").arg(lang), std::chrono::milliseconds(600)));

    // The group, its header and its participants.
    WsChat::currentChat.set(groupKey);
    ASSERT_TRUE(MvShot::save(&window, QStringLiteral("chat_group"), std::chrono::milliseconds(1000)));
}

} // namespace
