// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "../util/helpers/mjpeg_avi.h"
#include "service/load_file.h"
#include "util/net/media_address.h"
#include "util/store/settings_records.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QImage>
#include <QNetworkInterface>
#include <QUrlQuery>
#include <api_fixture.h>

namespace {

using namespace ApiTest;

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stand-in back-end signed in, with files put straight into its resource store: they are
// fetched from its object route, by address or by digest.
class LoadFileTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }

    qint64 company() const { return Settings::user.find()->id; }

    // Puts bytes into the store as name; answers the digest. save: the record's local path.
    QString storeFile(const QString &name, const QByteArray &bytes, const QString &save = {})
    {
        const QString md5 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
        const QString key = QStringLiteral("%1/%2/%3").arg(company()).arg(md5, name);
        server->state().store.objects.insert(key, bytes);
        const QString ext = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
        server->state().store.files.append(QJsonObject{
            {QStringLiteral("id"), server->state().nextId()}, {QStringLiteral("uid"), company()},
            {QStringLiteral("create_at"), 0}, {QStringLiteral("update_at"), 0}, {QStringLiteral("did"), 0},
            {QStringLiteral("dtype"), 3}, {QStringLiteral("ftype"), 1}, {QStringLiteral("ext"), ext},
            {QStringLiteral("md5"), md5}, {QStringLiteral("name"), name}, {QStringLiteral("path"), key},
            {QStringLiteral("size"), bytes.size()}, {QStringLiteral("public"), false}, {QStringLiteral("save"), save}});
        return md5;
    }
    QString objectAddress(const QString &md5, const QString &name) const
    {
        return QStringLiteral("%1/store/object/%2/%3/%4").arg(server->baseUrl()).arg(company()).arg(md5, name);
    }
    int objectGets() const { return int(server->requestsTo(QStringLiteral("/store/object/")).size()); }

    std::optional<QString> load(const QString &folder, const QString &source, qint64 seconds, bool force = false)
    {
        return run(Tools::autoLoadFile(folder, source, seconds, force));
    }

    QString files() const { return Tools::serverPath() + QStringLiteral("/files/"); }
};

TEST_F(LoadFileTest, AddressIsSavedUnderItsLastSegmentInsideTheFolder)
{
    struct Case
    {
        const char *folder;
        const char *name;     // in the store and in the address
        const char *expected; // below files/
    };
    const Case cases[] = {
        {"avatar", "face.png", "avatar/face.png"},
        {"chat", "voice.", "chat/voice.opus"},
        {"../../up", "x.bin", ".._.._up/x.bin"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = QByteArray("bytes of ") + c.name;
        const QString address = objectAddress(storeFile(QString::fromLatin1(c.name), bytes), QString::fromLatin1(c.name));
        const auto got = load(QString::fromLatin1(c.folder), address, 0);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, files() + QString::fromLatin1(c.expected));
        EXPECT_EQ(contentOf(*got), bytes);
        EXPECT_EQ(Tools::autoFileCache(QString::fromLatin1(c.folder), address), *got);
    }
}

TEST_F(LoadFileTest, AddressCopyIsReusedAndAForcedLoadKeepsItUntilTheNewOneArrived)
{
    const QString md5 = storeFile(QStringLiteral("face.png"), "first");
    const QString address = objectAddress(md5, QStringLiteral("face.png"));
    const auto first = load(QStringLiteral("avatar"), address, 0);
    ASSERT_TRUE(first);
    server->clearRequests();
    EXPECT_EQ(load(QStringLiteral("avatar"), address, 0), first);
    EXPECT_EQ(objectGets(), 0) << "a present copy is not fetched again";

    // A forced load that fails (an error status, a dropped connection) gives nothing and keeps
    // the copy it had.
    const QString route = QStringLiteral("GET /store/object/<cid>/<md5>/<name>");
    for (const Standin::Fault &fault : {Standin::Fault::plain(503, QStringLiteral("busy")), Standin::Fault::drop()}) {
        server->setFault(route, fault);
        EXPECT_FALSE(load(QStringLiteral("avatar"), address, 0, true));
        EXPECT_EQ(contentOf(*first), QByteArray("first"));
        EXPECT_FALSE(QFileInfo::exists(*first + QStringLiteral(".part")));
        server->clearFaults();
    }

    // A forced load that succeeds replaces the copy.
    server->state().store.objects[QStringLiteral("%1/%2/face.png").arg(company()).arg(md5)] = "second";
    EXPECT_EQ(load(QStringLiteral("avatar"), address, 0, true), first);
    EXPECT_EQ(contentOf(*first), QByteArray("second"));

    // A deleted avatar is fetched again by the next load.
    Tools::deleteLoadFile(address);
    EXPECT_FALSE(QFileInfo::exists(*first));
    server->clearRequests();
    EXPECT_EQ(load(QStringLiteral("avatar"), address, 0), first);
    EXPECT_EQ(objectGets(), 1);
}

TEST_F(LoadFileTest, AddressesThatGiveNothing)
{
    const QString missing = objectAddress(QStringLiteral("00112233445566778899aabbccddeeff"), QStringLiteral("gone.png"));
    const std::pair<const char *, QString> cases[] = {
        {"error status", missing},
        {"empty source", QString()},
        {"the robot on this computer", QStringLiteral("http://127.0.0.1:18999/stop")},
        {"a local network host", QStringLiteral("http://192.168.1.1/logo.png")},
        {"another scheme", QStringLiteral("httpx://example.com/a.png")},
    };
    for (const auto &[what, source] : cases) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(load(QStringLiteral("avatar"), source, 0));
    }
    EXPECT_FALSE(QFileInfo::exists(files() + QStringLiteral("avatar/gone.png")));
    EXPECT_FALSE(QFileInfo::exists(files() + QStringLiteral("avatar/stop")));
    EXPECT_EQ(Tools::autoFileCache(QStringLiteral("avatar"), missing), QString());
}

// A host is judged by what it resolves to, on every hop: the computer's own name and a redirect
// from a service host to a helper on this computer both stay unanswered.
TEST_F(LoadFileTest, LocalHostsAreRefusedByTheirAddressesOnEveryHop)
{
    // A helper on this computer, on every interface.
    QHttpServer helper;
    int helperAsked = 0;
    helper.setMissingHandler([&](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        // Only this test's paths count and are answered: another program of a parallel run may
        // probe the port.
        const QString path = request.url().path();
        if (path != QLatin1String("/own.png") && path != QLatin1String("/secret.png")) {
            responder.write(QHttpServerResponder::StatusCode::NotFound);
            return;
        }
        ++helperAsked;
        responder.write(QByteArray("secret"), "application/octet-stream");
    });
    const quint16 helperPort = helper.listen(QHostAddress::Any, 0);
    ASSERT_NE(helperPort, 0);
    const QString own = QStringLiteral("http://%1:%2/own.png").arg(QHostInfo::localHostName()).arg(helperPort);
    EXPECT_FALSE(load(QStringLiteral("avatar"), own, 0));
    // Every address of this computer's interfaces, whatever range it is in.
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (!address.scopeId().isEmpty())
            continue;
        const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                                 ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                                 : address.toString();
        SCOPED_TRACE(host.toStdString());
        EXPECT_FALSE(load(QStringLiteral("avatar"), QStringLiteral("http://%1:%2/own.png").arg(host).arg(helperPort), 0));
    }

    // A service host that sends the request on elsewhere.
    const QString stored = objectAddress(storeFile(QStringLiteral("fine.png"), "fine"), QStringLiteral("fine.png"));
    QHttpServer hop;
    // Only this test's own paths are sent on: a program of a parallel run that probes this port
    // (another test's start-up calling the robot at a port it found free) would otherwise be sent
    // on to the helper itself, and count there.
    hop.setMissingHandler([&](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        const QString path = request.url().path();
        if (path == QLatin1String("/fine.png"))
            responder.write({{"Location", stored.toUtf8()}}, QHttpServerResponder::StatusCode::Found);
        else if (path == QLatin1String("/secret.png"))
            responder.write({{"Location", QStringLiteral("http://127.0.0.1:%1/secret.png").arg(helperPort).toUtf8()}},
                            QHttpServerResponder::StatusCode::Found);
        else
            responder.write(QHttpServerResponder::StatusCode::NotFound);
    });
    const quint16 hopPort = hop.listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(hopPort, 0);
    Deployment deployment = Deployment::current();
    deployment.storeHost = QStringLiteral("http://127.0.0.1:%1").arg(hopPort);
    Deployment::setCurrent(deployment);
    EXPECT_FALSE(load(QStringLiteral("avatar"), deployment.storeHost + QStringLiteral("/secret.png"), 0));
    EXPECT_FALSE(QFileInfo::exists(files() + QStringLiteral("avatar/secret.png")));
    EXPECT_EQ(helperAsked, 0) << "the helper on this computer was reached";

    // A hop to another service host is followed.
    const auto fine = load(QStringLiteral("avatar"), deployment.storeHost + QStringLiteral("/fine.png"), 0);
    ASSERT_TRUE(fine);
    EXPECT_EQ(contentOf(*fine), QByteArray("fine"));
}

TEST_F(LoadFileTest, DigestIsFetchedWithACacheBreakerAndNamedAfterTheAddressExtension)
{
    struct Case
    {
        const char *name;
        const char *extension;
    };
    const Case cases[] = {{"report.final.pdf", "pdf"}, {"noext", "noext"}, {"voice.", "opus"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = QByteArray("content of ") + c.name;
        const QString md5 = storeFile(QString::fromLatin1(c.name), bytes);
        server->clearRequests();
        const auto got = load(QStringLiteral("chat"), md5, 60);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, files() + md5 + QLatin1Char('.') + QLatin1String(c.extension));
        EXPECT_EQ(contentOf(*got), bytes);
        EXPECT_EQ(Tools::autoFileCache(QStringLiteral("chat"), md5), *got);
        const auto gets = server->requestsTo(QStringLiteral("/store/object/"));
        ASSERT_EQ(gets.size(), 1);
        EXPECT_TRUE(gets.first().query.hasQueryItem(QStringLiteral("t")));
        EXPECT_GT(Settings::downloadAttempt(md5).get(), 0);
    }
    EXPECT_FALSE(load(QStringLiteral("chat"), QStringLiteral("ffffffffffffffffffffffffffffffff"), 0))
        << "a digest the store does not know";
}

TEST_F(LoadFileTest, ARecordOnThisComputerIsUsedUnchangedEvenWhenForced)
{
    MvTest::TempFolder elsewhere;
    const QString local = elsewhere.write(QStringLiteral("kept.pdf"), "local bytes");
    ASSERT_FALSE(local.isEmpty());
    const QString md5 = storeFile(QStringLiteral("kept.pdf"), "store bytes", local);
    server->clearRequests();
    EXPECT_EQ(load(QStringLiteral("chat"), md5, 0, true), local);
    EXPECT_EQ(contentOf(local), QByteArray("local bytes"));
    EXPECT_EQ(objectGets(), 0);
    EXPECT_TRUE(server->requestsTo(apiPath(QStringLiteral("/resource/url2/"))).isEmpty());
}

TEST_F(LoadFileTest, RetryIntervalRefusesAForcedLoadWithoutLosingTheCopy)
{
    const QString md5 = storeFile(QStringLiteral("photo.jpg"), "v1");
    const auto first = load(QStringLiteral("chat"), md5, 600, true);
    ASSERT_TRUE(first);

    // Within the interval: nothing, no download, and the copy is still there for the next reader.
    server->state().store.objects[QStringLiteral("%1/%2/photo.jpg").arg(company()).arg(md5)] = "v2";
    server->clearRequests();
    EXPECT_FALSE(load(QStringLiteral("chat"), md5, 600, true));
    EXPECT_EQ(objectGets(), 0);
    EXPECT_EQ(contentOf(*first), QByteArray("v1"));
    EXPECT_EQ(load(QStringLiteral("chat"), md5, 600), first) << "an unforced load reuses the kept copy";

    // Once the interval has passed, the forced load fetches the new content.
    Settings::downloadAttempt(md5).set(QDateTime::currentSecsSinceEpoch() - 601);
    EXPECT_EQ(load(QStringLiteral("chat"), md5, 600, true), first);
    EXPECT_EQ(objectGets(), 1);
    EXPECT_EQ(contentOf(*first), QByteArray("v2"));
}

TEST_F(LoadFileTest, ConcurrentLoadsOfOneFileShareOneDownload)
{
    const QString md5 = storeFile(QStringLiteral("clip.bin"), QByteArray(200'000, 'x'));
    server->clearRequests();
    auto both = [&]() -> QCoro::Task<std::pair<std::optional<QString>, std::optional<QString>>> {
        auto a = Tools::autoLoadFile(QStringLiteral("chat"), md5, 0);
        auto b = Tools::autoLoadFile(QStringLiteral("chat"), md5, 0);
        auto first = co_await std::move(a);
        auto second = co_await std::move(b);
        co_return std::pair{first, second};
    };
    const auto [a, b] = run(both());
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(objectGets(), 1);
    EXPECT_EQ(contentOf(*a).size(), 200'000);
}

TEST_F(LoadFileTest, VideosGetTheirStillBesideThem)
{
    const QByteArray clip = MvTest::plainClip(QSize(320, 240), Qt::red, Qt::blue);
    // By address the still replaces ".mp4"; by digest ".png" is appended.
    const QString md5 = storeFile(QStringLiteral("clip.mp4"), clip);
    const auto byAddress = load(QStringLiteral("video"), objectAddress(md5, QStringLiteral("clip.mp4")), 0);
    ASSERT_TRUE(byAddress);
    const QImage still(files() + QStringLiteral("video/clip.png"));
    ASSERT_FALSE(still.isNull());
    EXPECT_EQ(still.size(), QSize(320, 240)) << "a small picture is not enlarged";
    EXPECT_GT(qRed(still.pixel(10, 10)), 200) << "the first picture";

    const auto byDigest = load(QStringLiteral("chat"), md5, 0);
    ASSERT_TRUE(byDigest);
    EXPECT_FALSE(QImage(*byDigest + QStringLiteral(".png")).isNull());

    // A copy already present gets its missing still, ".avi" included.
    const QString avi = storeFile(QStringLiteral("old.avi"), MvTest::plainClip(QSize(64, 48), Qt::green, Qt::green));
    const auto kept = load(QStringLiteral("chat"), avi, 0);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(QFileInfo::exists(*kept + QStringLiteral(".png"))) << "a fresh .avi download gets no still";
    EXPECT_EQ(load(QStringLiteral("chat"), avi, 0), kept);
    EXPECT_TRUE(QFileInfo::exists(*kept + QStringLiteral(".png")));
}

} // namespace
