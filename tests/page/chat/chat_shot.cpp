// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens a WhatsApp conversation of the demo device with bubbles of several kinds
// against the stand-in, answers a pushed message, and saves a picture into the folder in
// MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the interface language.
#include "api_fixture.h"

#include "main/app_root.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/country_model.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "page/chat/chat_view.h"
#include "page/chat/input_area.h"
#include "page/chat/message_list.h"
#include "page/chat/message_row.h"
#include "util/view/theme.h"
#include "websocket/ws_chat.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QTest>

namespace {

using namespace ApiTest;

class ChatShot : public ApiFixture
{
};

TEST_F(ChatShot, Save)
{
    Theme::apply(*qApp);
    if (const QString lang = qEnvironmentVariable("MV_SHOT_LANG"); !lang.isEmpty()) {
        Settings::lang.set(lang);
        AppRoot::applyLanguage();
    }
    Deployment deployment = Deployment::current();
    deployment.storeHost = server->baseUrl();
    Deployment::setCurrent(deployment);
    signIn();
    const QString chat = QStringLiteral("302:15555550189");
    const QString host = QStringLiteral("15555550177@s.whatsapp.net");
    const QString partner = QStringLiteral("15555550189@s.whatsapp.net");
    BrowserModel device;
    device.id = 302;
    device.uid = 1001;
    device.target = 1;
    device.account = QStringLiteral("15555550177");
    device.nick = QStringLiteral("Morvane Shop");
    DBUtil::instance->browser->putRecord(QStringLiteral("302"), device);
    Settings::browserIds.set({302});
    ContactModel tom;
    tom.name = QStringLiteral("Tom Weber");
    tom.number = 15555550189;
    tom.browserId = 302;
    tom.wsReg = true;
    tom.wa = true;
    tom.groupId = 7031; // "Customers"
    DBUtil::instance->contact->putRecord(chat, tom);
    CountryModel us;
    us.id = 1;
    us.nameEn = QStringLiteral("United States");
    us.nameCn = QStringLiteral("美国");
    us.codeEn = QStringLiteral("US");
    us.code = 1;
    DBUtil::instance->country->putRecord(QStringLiteral("1"), us);
    WsChat::chatMute.set({chat});
    Settings::box().put(QStringLiteral("pin"), QStringList{chat});
    qputenv("MV_TILE_HOST", (server->baseUrl() + QStringLiteral("/standin/tiles")).toUtf8());
    Settings::box().put(Topic::hostWsContact(302), QStringList{chat});
    Settings::chatLang(chat).set(QStringLiteral("en"));

    // A product picture in the store, so that the image bubble shows it.
    QImage picture(360, 240, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(0x4F, 0x8A, 0xC9));
    painter.setBrush(QColor(0xF2, 0xC1, 0x4E));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(250, 80), 40, 40);
    painter.setBrush(QColor(0x3C, 0x6E, 0x47));
    painter.drawPolygon(QPolygon({QPoint(0, 240), QPoint(140, 90), QPoint(280, 240)}));
    painter.end();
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

    const qint64 yesterday = QDateTime::currentSecsSinceEpoch() - 86400 - 3600;
    const qint64 today = QDateTime::currentSecsSinceEpoch() - 1800;
    auto make = [&](qint64 mtype, bool inout, qint64 time, const char *id) {
        WsMessage m = WsMessageExt::make(mtype, QString::fromLatin1(id), host, partner, inout);
        m.time = time;
        return m;
    };
    WsMessage hello = make(0, true, yesterday, "S1");
    hello.conversation = WsMessageConversation{QStringLiteral("Bonjour, avez-vous encore la lampe bleue ?")};
    Settings::box().put(Topic::msgTrId(hello.conversation->text, QStringLiteral("en")),
                        QStringLiteral("Hello, do you still have the blue lamp?"));
    WsMessage photo = make(1, false, yesterday + 120, "S2");
    photo.image = WsMessageImage{{md5, {}}, QStringLiteral("Yes, this one")};
    WsMessage where = make(3, true, yesterday + 300, "S3");
    where.location = WsMessageLocation{{45.764, 4.8357}};
    WsMessage card = make(2, true, today, "S4");
    card.contact = WsMessageContact{{QStringLiteral("Lea"),
                                     {{QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nFN:Lea Martin\n"
                                                      "TEL;type=CELL;type=VOICE;waid=33612345678:+33 6 12 34 56 78\nEND:VCARD"),
                                       QStringLiteral("Lea")}}}};
    WsMessage file = make(5, false, today + 60, "S5");
    file.document = WsMessageDocument{{QStringLiteral("0f343b0931126a20f133d67c2b018a3b"), {}},
                                      QStringLiteral("application/pdf"), QStringLiteral("price-list.pdf"),
                                      QStringLiteral("Our price list")};
    WsMessage voice = make(6, true, today + 120, "S6");
    voice.audio = WsMessageAudio{{QStringLiteral("8d777f385d3dfec8815d20f7496026dc"), {}}, QStringLiteral("audio/ogg")};
    for (const WsMessage &m : {hello, photo, where, card, file, voice})
        WsChat::store(chat, m);

    QWidget window;
    window.resize(900, 860);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *view = new ChatView(chat, &window);
    layout->addWidget(view);
    window.show();

    // The customer writes; the operator quotes and answers.
    if (Socket::instance().state() != Socket::State::Open)
        run(Socket::instance().connect());
    ASSERT_TRUE(waitUntil([&] { return server->state().channels->clients() > 0; }));
    const QJsonObject incoming{{QStringLiteral("id"), QStringLiteral("S7")}, {QStringLiteral("hid"), host},
                               {QStringLiteral("cid"), partner}, {QStringLiteral("inout"), true},
                               {QStringLiteral("mtype"), 0}, {QStringLiteral("time"), today + 300},
                               {QStringLiteral("conversation"), QJsonObject{{QStringLiteral("text"), QStringLiteral("Can you ship it to Lyon?")}}}};
    server->state().channels->push(300, QString::fromUtf8(QJsonDocument(incoming).toJson(QJsonDocument::Compact)));
    ASSERT_TRUE(waitUntil([&] { return view->messages()->entries().size() == 9; }));
    MvTest::spin(std::chrono::milliseconds(200));
    QPushButton *reply = view->messages()->rows().first()->replyButton();
    ASSERT_NE(reply, nullptr);
    reply->click();
    QTest::keyClicks(view->input()->field(), QStringLiteral("Sure, delivery takes three days."));
    QTest::keyClick(view->input()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return view->messages()->entries().size() == 10; }));
    MvTest::spin(std::chrono::milliseconds(1500));
    const QDir dir(qEnvironmentVariable("MV_SHOT_DIR", QStringLiteral(".")));
    const QString lang = qEnvironmentVariable("MV_SHOT_LANG", QStringLiteral("en"));
    ASSERT_TRUE(window.grab().save(dir.filePath(QStringLiteral("chat_view_%1.png").arg(lang))));
    // The older part of the conversation, with the picture.
    QScrollBar *bar = view->messages()->scrollArea()->verticalScrollBar();
    bar->setValue(bar->minimum());
    MvTest::spin(std::chrono::milliseconds(1200));
    ASSERT_TRUE(window.grab().save(dir.filePath(QStringLiteral("chat_view_%1_older.png").arg(lang))));
}

} // namespace
