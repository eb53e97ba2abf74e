// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "kit/chat/media_ask.h"
#include "kit/chat/media_views.h"
#include "util/config/deployment.h"
#include "util/config/tools_paths.h"
#include "util/store/settings.h"

#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTimer>

#include <numeric>

namespace {

using namespace ApiTest;
using ChatMedia::AskPlan;
using ChatMedia::View;

TEST(ChatMediaAsk, ThePlanFollowsTheViewTheDeviceAndItsFileName)
{
    // The name has three states that must stay apart: absent, present but empty, and given. An
    // empty QString inside the optional still counts as present, so has_value() is true for it.
    const std::optional<QString> absent;
    const std::optional<QString> empty = QString();
    const std::optional<QString> named = QStringLiteral("IMG_1.jpg");
    // A default plan means that nothing is asked; it is what askPlan must return when a file
    // cannot be asked for.
    const AskPlan none;
    // The parentheses matter: QList<int>(20, 3) is twenty waits of 3 s, while braces would make a
    // list of the two numbers 20 and 3.
    const AskPlan image{231, QList<int>(20, 3)};
    const AskPlan browser{231, QList<int>(30, 3)};
    // Here the braces list the waits themselves, in the order they are made: 6 s first, 2 s last.
    const AskPlan phone{134, {6, 5, 4, 3, 2}};
    struct Case
    {
        View view;
        bool browserDevice;
        std::optional<QString> file;
        AskPlan plan;
    };
    // A picture needs a name with text in it, so its empty row gives no plan. A voice note or
    // document needs only a name that is present: empty still gives the full plan, absent gives
    // none. The device flag then chooses between 231 and 134.
    const Case cases[] = {
        {View::Image, true, named, image},   {View::Image, true, empty, none},   {View::Image, true, absent, none},
        {View::Audio, true, named, browser}, {View::File, true, empty, browser}, {View::File, true, absent, none},
        {View::Audio, false, named, phone},  {View::File, false, empty, phone},  {View::Audio, false, absent, none},
    };
    // A failed row prints its inputs; the absent name is spelled out so that it cannot be mistaken
    // for the empty one.
    for (const Case &c : cases)
        EXPECT_EQ(ChatMedia::askPlan(c.view, c.browserDevice, c.file), c.plan)
            << int(c.view) << c.browserDevice << c.file.value_or(QStringLiteral("<absent>")).toStdString();
    // In all: a phone waits 20 s, a browser device 90 s for a document, 60 s for a picture.
    EXPECT_EQ(std::accumulate(phone.waitsSeconds.begin(), phone.waitsSeconds.end(), 0), 20);
    EXPECT_EQ(std::accumulate(browser.waitsSeconds.begin(), browser.waitsSeconds.end(), 0), 90);
    EXPECT_EQ(std::accumulate(image.waitsSeconds.begin(), image.waitsSeconds.end(), 0), 60);

    // The first try takes an address up to a minute old for a picture, 20 minutes otherwise.
    EXPECT_EQ(ChatMedia::firstSeconds(View::Image), 60);
    EXPECT_EQ(ChatMedia::firstSeconds(View::Audio), 1200);
    EXPECT_EQ(ChatMedia::firstSeconds(View::File), 1200);

    // The asked name ends at the bar, so the suffix "|3F2A" is dropped. A name without a bar
    // passes unchanged, and an empty one stays empty.
    EXPECT_EQ(ChatMedia::askedName(QStringLiteral("IMG_1.jpg|3F2A")), QStringLiteral("IMG_1.jpg"));
    EXPECT_EQ(ChatMedia::askedName(QStringLiteral("IMG_1.jpg")), QStringLiteral("IMG_1.jpg"));
    EXPECT_EQ(ChatMedia::askedName(QString()), QString());
}

class MediaAskTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        useStandinStore();
        signIn();
        // The hook notes the wait it was asked for but sleeps only 1 ms, so a plan of 90 s runs in
        // a moment. It still suspends on a real timer, which lets the event loop deliver network
        // replies between two looks.
        ChatMedia::setPause([this](std::chrono::milliseconds wait) -> QCoro::Task<> {
            // Kept in whole seconds so that it compares directly with a plan: a wait of 6000 ms is
            // noted as 6.
            waits.append(int(std::chrono::duration_cast<std::chrono::seconds>(wait).count()));
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(1);
            co_await timer;
        });
    }

    // The hook captures this fixture, so it is removed before the fixture goes; a later pause
    // would otherwise write into a destroyed object.
    void TearDown() override
    {
        ChatMedia::setPause(nullptr);
        ApiFixture::TearDown();
    }

    // A file only the device holds; gives the digest it will have in the store.
    QString onDevice(qint64 deviceId, const QString &name, const QByteArray &content)
    {
        // JSON cannot carry raw bytes, so the content travels as base64.
        const QJsonObject body{{QStringLiteral("uid"), 1001},
                               {QStringLiteral("device_id"), deviceId},
                               {QStringLiteral("name"), name},
                               {QStringLiteral("base64"), QString::fromLatin1(content.toBase64())}};
        const QJsonObject answer = peerPost(QStringLiteral("/standin/wa/device_media"), body);
        return answer.value(QStringLiteral("data")).toString();
    }

    // A call of the stand-in's own control routes, as the demo script makes it.
    QJsonObject peerPost(const QString &path, const QJsonObject &body)
    {
        QNetworkRequest request(QUrl(server->baseUrl() + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // The caller owns a reply from QNetworkAccessManager; the unique_ptr frees it on return,
        // after its body has been read.
        std::unique_ptr<QNetworkReply> reply(http.post(request, QJsonDocument(body).toJson()));
        waitUntil([&] { return reply->isFinished(); });
        // A body that is not a JSON object gives an empty object, and the callers then read an
        // empty digest from it.
        return QJsonDocument::fromJson(reply->readAll()).object();
    }

    // A table nothing was written to gives an empty list, so a test can check that no command was
    // sent.
    QList<QJsonObject> commands(const QString &table) const { return server->state().tables.value(table); }

    // The pauses made so far, in seconds and in order. They add up over a test, so one that
    // fetches twice clears the list in between.
    QList<int> waits;
    QNetworkAccessManager http;
};

TEST_F(MediaAskTest, ABrowserDeviceIsAskedWithCommand231AndTheFileArrives)
{
    const QString md5 = onDevice(302, QStringLiteral("IMG_1.jpg"), "picture bytes");
    // The name carries a suffix on purpose: the command below must hold only the part before the
    // bar. The last two values are the device and the flag that makes it a browser device.
    ImageView view({QStringLiteral("15555550189@s.whatsapp.net"), md5, QStringLiteral("IMG_1.jpg|3F2A"), 302, true}, 180);
    view.show();
    // Showing the view is enough to start the fetch; nothing is clicked here.
    ASSERT_TRUE(waitUntil([&] { return !view.localFile().isEmpty(); }));
    const QList<QJsonObject> sent = commands(QStringLiteral("browser_commands"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value(QStringLiteral("cmd")).toInteger(), 231);
    EXPECT_EQ(sent[0].value(QStringLiteral("device_id")).toInteger(), 302);
    EXPECT_EQ(sent[0].value(QStringLiteral("page")).toString(), QStringLiteral("0"));
    EXPECT_EQ(sent[0].value(QStringLiteral("data")).toString(), QStringLiteral("IMG_1.jpg"));
    // The plan for a picture allows twenty looks, but the file is there at the first one after the
    // command, so only one wait is made.
    EXPECT_EQ(waits, QList<int>{3});
    QFile file(view.localFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("picture bytes"));
}

TEST_F(MediaAskTest, APhoneIsAskedWithCommand134OnItsOwnSchedule)
{
    const QString md5 = onDevice(401, QStringLiteral("VOICE_1.opus"), "voice bytes");
    const ChatMedia::Fetched got =
        run(ChatMedia::fetchOrAsk({QStringLiteral("c1"), md5, QStringLiteral("VOICE_1.opus"), 401, false}, View::Audio));
    EXPECT_FALSE(got.path.isEmpty());
    const QList<QJsonObject> sent = commands(QStringLiteral("android_commands"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value(QStringLiteral("cmd")).toInteger(), 134);
    EXPECT_EQ(sent[0].value(QStringLiteral("data")).toString(), QStringLiteral("VOICE_1.opus"));
    // Only the first wait of 6, 5, 4, 3, 2 is used, as the file is found right after it.
    EXPECT_EQ(waits, QList<int>{6});

    // A file the phone does not hold either: every look is made, then nothing.
    waits.clear();
    // The name is empty but present, which for a document still gives a plan. So the command goes
    // out with empty data and all five waits run.
    const ChatMedia::Fetched missing = run(ChatMedia::fetchOrAsk(
        {QStringLiteral("c1"), QStringLiteral("0123456789abcdef0123456789abcdef"), QString(), 401, false}, View::File));
    EXPECT_TRUE(missing.path.isEmpty());
    EXPECT_EQ(waits, (QList<int>{6, 5, 4, 3, 2}));
    // The table still holds the voice note's command, so the new one is the last.
    EXPECT_EQ(commands(QStringLiteral("android_commands")).last().value(QStringLiteral("data")).toString(), QString());
}

TEST_F(MediaAskTest, NothingIsAskedWithoutADeviceFileOrWhenTheStoreHasIt)
{
    const QString unknown = QStringLiteral("0123456789abcdef0123456789abcdef");
    // Two ways to have no plan: a picture with an empty name, and a document with an absent one.
    // The digest is unknown to the store, so neither file can come from there.
    EXPECT_TRUE(run(ChatMedia::fetchOrAsk({QStringLiteral("c1"), unknown, QString(), 302, true}, View::Image)).path.isEmpty());
    EXPECT_TRUE(run(ChatMedia::fetchOrAsk({QStringLiteral("c1"), unknown, std::nullopt, 302, true}, View::File)).path.isEmpty());
    EXPECT_TRUE(commands(QStringLiteral("browser_commands")).isEmpty());
    EXPECT_TRUE(waits.isEmpty());

    // This route puts the file into the store itself, unlike onDevice, so no command is needed to
    // get it.
    const QJsonObject stored = peerPost(QStringLiteral("/standin/wa/media"),
                                        {{QStringLiteral("uid"), 1001},
                                         {QStringLiteral("name"), QStringLiteral("a.pdf")},
                                         {QStringLiteral("base64"), QString::fromLatin1(QByteArray("pdf").toBase64())}});
    const QString md5 = stored.value(QStringLiteral("data")).toString();
    EXPECT_FALSE(
        run(ChatMedia::fetchOrAsk({QStringLiteral("c1"), md5, QStringLiteral("a.pdf"), 302, true}, View::File)).path.isEmpty());
    EXPECT_TRUE(commands(QStringLiteral("browser_commands")).isEmpty());
}

// A file the store has an address for is not asked of the device, even when it did not come down
// (here: a download of it was tried a moment ago).
TEST_F(MediaAskTest, TheDeviceIsNotAskedForAFileTheStoreHasAnAddressFor)
{
    const QJsonObject stored = peerPost(QStringLiteral("/standin/wa/media"),
                                        {{QStringLiteral("uid"), 1001},
                                         {QStringLiteral("name"), QStringLiteral("b.pdf")},
                                         {QStringLiteral("base64"), QString::fromLatin1(QByteArray("pdf b").toBase64())}});
    const QString md5 = stored.value(QStringLiteral("data")).toString();
    // An empty digest would also give an empty path and no command, and the checks below would
    // pass without testing anything.
    ASSERT_FALSE(md5.isEmpty());
    // Set before the fetch, so that the download is held back although the store can name an
    // address. The path then stays empty for that reason alone.
    Settings::downloadAttempt(md5).set(QDateTime::currentSecsSinceEpoch());
    const ChatMedia::Fetched got =
        run(ChatMedia::fetchOrAsk({QStringLiteral("c1"), md5, QStringLiteral("b.pdf"), 302, true}, View::File));
    EXPECT_TRUE(got.path.isEmpty());
    EXPECT_TRUE(commands(QStringLiteral("browser_commands")).isEmpty());
    EXPECT_TRUE(waits.isEmpty());
}

} // namespace

namespace {

// Media named by a message: the folder and the address come from the peer.
TEST_F(MediaAskTest, AddressedMediaStaysInsideTheCacheAndComesOnlyFromTheBackEnd)
{
    const QJsonObject stored = peerPost(QStringLiteral("/standin/wa/media"),
                                        {{QStringLiteral("uid"), 1001},
                                         {QStringLiteral("name"), QStringLiteral("lamp.png")},
                                         {QStringLiteral("base64"), QString::fromLatin1(QByteArray("png").toBase64())}});
    const QString md5 = stored.value(QStringLiteral("data")).toString();
    const QString address = server->baseUrl() + QStringLiteral("/store/object/1001/") + md5 + QStringLiteral("/lamp.png");
    // The closing slash keeps a sibling folder whose name merely begins with "files" from passing
    // the prefix check.
    const QString root = QDir::cleanPath(Tools::serverPath() + QStringLiteral("/files")) + QLatin1Char('/');
    // One ordinary folder, then names that climb out, mix both separators, or are nothing but the
    // parent folder.
    for (const char *folder : {"15555550189@s.whatsapp.net", "../../escape", "a/b\\c", ".."}) {
        SCOPED_TRACE(folder);
        const ChatMedia::Fetched got = run(ChatMedia::fetch(QString::fromLatin1(folder), address));
        ASSERT_FALSE(got.path.isEmpty()) << got.error.toStdString();
        // Cleaning resolves "..", so a path that climbs out loses the prefix; uncleaned, root +
        // "../x" would still start with root.
        const QString path = QDir::cleanPath(got.path);
        EXPECT_TRUE(path.startsWith(root)) << path.toStdString();
        // One slash after the root means one folder and one file: "a/b\c" must end up as a single
        // folder name, not as nested ones.
        EXPECT_EQ(path.mid(root.size()).count(QLatin1Char('/')), 1) << path.toStdString();
        // The lookup has to turn the folder into the same path as the download did, or the copy
        // would never be found again.
        EXPECT_EQ(ChatMedia::cached(QString::fromLatin1(folder), address), got.path);
    }

    // Not a host of the back-end: a helper on this computer, another host, another scheme.
    QTcpServer helper;
    // The system picks a free port, so the address below can be built only once the helper
    // listens.
    ASSERT_TRUE(helper.listen(QHostAddress::LocalHost));
    int reached = 0;
    // An empty path alone would not show that no request went out, so connections are counted too.
    QObject::connect(&helper, &QTcpServer::newConnection, [&] { ++reached; });
    const QString stop = QStringLiteral("http://127.0.0.1:%1/stop").arg(helper.serverPort());
    for (const QString &refused : {stop, QStringLiteral("https://example.com/a.png"), QStringLiteral("file:///etc/passwd")}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_TRUE(run(ChatMedia::fetch(QStringLiteral("c1"), refused)).path.isEmpty());
    }
    // New connections are reported by the event loop; this gives a late one time to be counted.
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_EQ(reached, 0);
}

} // namespace
