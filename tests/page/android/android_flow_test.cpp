// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/android_api.h"
#include "api/android_sync.h"
#include "api/proxy_api.h"
#include "api_fixture.h"
#include "generated/l10n.h"
#include "kit/pick/picker_field.h"
#include "loopback_proxy.h"
#include "page/android/android_batch.h"
#include "page/android/android_camera_flow.h"
#include "page/android/android_dir_state.h"
#include "page/android/android_ext.h"
#include "page/android/android_proxy_page.h"
#include "page/android/android_setting_page.h"
#include "page/box/remote_android.h"
#include "page/box/remote_android_state.h"
#include "phone_box.h"
#include "phone_box_fixture.h"
#include "service/box/myt_api.h"
#include "util/config/tools_paths.h"
#include "util/net/local_ip.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

#include <QDir>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QToolButton>
#include <helper_setup.h>
#include <wiped_widget.h>

#include <numeric>

using namespace ApiTest;

namespace {

class AndroidFlow : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        ASSERT_TRUE(run(AndroidSync::syncAllAndroidDevice(0)).ok);
        server->clearRequests();
    }

    QList<QJsonObject> commands() { return server->state().tables.value(QStringLiteral("android_commands")); }
    QList<QJsonObject> posted(const QString &path)
    {
        QList<QJsonObject> out;
        for (const auto &r : server->requestsTo(apiPath(path)))
            out << r.json().object();
        return out;
    }
    qint64 addProxy(const QString &name)
    {
        EXPECT_TRUE(run(ProxyApi::apiProxyAdd(loopbackProxy(name))).ok);
        const ApiPage<ProxyModel> pool = run(ProxyApi::apiProxyList(1, 100, 0));
        return pool.list.isEmpty() ? 0 : pool.list.last().id;
    }
};

TEST_F(AndroidFlow, StartIsRefusedWhileTasksRunAndStopIsNot)
{
    AndroidModel busy = *AndroidSync::phone(403);
    ASSERT_TRUE(busy.taskRun);
    EXPECT_EQ(run(AndroidExt::launchAndroid(busy)), (AndroidNotice{AndroidNotice::Info, S::handLaunch()}));
    EXPECT_EQ(requestCount(), 0);
    const AndroidNotice stopped = run(AndroidExt::stopAndroid(busy));
    EXPECT_EQ(stopped, (AndroidNotice{AndroidNotice::Ok, S::success()}));
    EXPECT_TRUE(answered(QStringLiteral("/robot_android_op/stop/a-403")));
    EXPECT_FALSE(AndroidSync::phone(403)->isOnline); // read again after the stop

    AndroidModel idle = *AndroidSync::phone(402);
    EXPECT_EQ(run(AndroidExt::launchAndroid(idle)), (AndroidNotice{AndroidNotice::Ok, S::success()}));
    EXPECT_TRUE(AndroidSync::phone(402)->isOnline);
    idle.uuid = QStringLiteral("gone");
    const AndroidNotice failed = run(AndroidExt::launchAndroid(idle));
    EXPECT_EQ(failed.kind, AndroidNotice::Fail);
    EXPECT_FALSE(failed.text.isEmpty());
}

TEST_F(AndroidFlow, DelayTestOnlyForAnOnlinePhoneWithAProxy)
{
    AndroidModel offline = *AndroidSync::phone(402);
    offline.proxyId = 3;
    EXPECT_EQ(AndroidExt::delayRequest(offline, true).text, S::deviceDisonline());
    offline.proxyId = 0;
    EXPECT_EQ(AndroidExt::delayRequest(offline, true).text, S::proxyIsClose());
    EXPECT_EQ(AndroidExt::delayRequest(*AndroidSync::phone(403), false).text, S::b98());
    ASSERT_TRUE(waitUntil([&] { return commands().size() == 1; }));
    EXPECT_EQ(commands().first().value(QStringLiteral("cmd")).toInteger(), 76);
    EXPECT_EQ(commands().first().value(QStringLiteral("device_id")).toInteger(), 403);
}

TEST_F(AndroidFlow, BatchEntriesCountWhatTheBackEndRefused)
{
    ManagerModel here;
    here.id = 7;
    AndroidModel inBox = *AndroidSync::phone(403);
    inBox.managerId = 5;
    AndroidBatch::Count count = run(AndroidBatch::resetManager({*AndroidSync::phone(401), inBox}, here));
    EXPECT_EQ(count, (AndroidBatch::Count{1, 0, 1, {}}));
    ASSERT_EQ(posted(QStringLiteral("/robot_android_op/update_target")).size(), 1);
    EXPECT_EQ(posted(QStringLiteral("/robot_android_op/update_target")).first().value(QStringLiteral("device_id")).toInteger(), 403);
    EXPECT_EQ(count.notice(), (AndroidNotice{AndroidNotice::Ok, S::success()}));

    Standin::Fault refused = Standin::Fault::envelope(500, QStringLiteral("label refused"));
    refused.times = 1;
    server->setFault(QStringLiteral("POST /robot_android_op/update_target"), refused);
    count = run(AndroidBatch::setLabel({*AndroidSync::phone(401), *AndroidSync::phone(402)}, 9));
    EXPECT_EQ(count.sent, 1);
    EXPECT_EQ(count.failed, 1);
    const AndroidNotice notice = count.notice();
    EXPECT_EQ(notice.kind, AndroidNotice::Fail);
    EXPECT_TRUE(notice.text.contains(QStringLiteral("1/2"))) << notice.text.toStdString();
    EXPECT_TRUE(notice.text.contains(QStringLiteral("label refused")));
    EXPECT_NE(notice.text, S::success());

    // The batch delete: one call, then the box follows the back-end (an answer at most 1 s old).
    nowMs += 2000;
    EXPECT_EQ(run(AndroidBatch::deletePhones({*AndroidSync::phone(402)})), (AndroidNotice{AndroidNotice::Ok, S::success()}));
    EXPECT_FALSE(AndroidSync::phone(402));
    EXPECT_EQ(AndroidKeys::androidIds.get(), (QList<qint64>{401, 403}));
    server->setFault(QStringLiteral("POST /robot_android_op/delete"), Standin::Fault::envelope(500, QStringLiteral("kept")));
    EXPECT_EQ(run(AndroidBatch::deletePhones({*AndroidSync::phone(401)})), (AndroidNotice{AndroidNotice::Fail, QStringLiteral("kept")}));
    EXPECT_TRUE(AndroidSync::phone(401));
}

TEST_F(AndroidFlow, BatchProxiesRotateSkipMissingPhonesAndKeepAppChoices)
{
    const qint64 p = addProxy(QStringLiteral("P"));
    const qint64 q = addProxy(QStringLiteral("Q"));
    const qint64 r = addProxy(QStringLiteral("R"));
    server->clearRequests();
    AndroidBatch::Count count = run(AndroidBatch::assignProxies({401, 999, 402, 403, 401}, {p, q, r}, {r}));
    EXPECT_EQ(count, (AndroidBatch::Count{4, 0, 1, {}}));
    const auto bodies = server->requestsTo(apiPath(QStringLiteral("/robot_android_op/update_proxy_apps/")));
    ASSERT_EQ(bodies.size(), 4);
    const QList<qint64> expected{p, r, p, q}; // the missing second phone used up Q
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject body = bodies.at(i).json().object();
        EXPECT_EQ(body.value(QStringLiteral("proxy_id")).toInteger(), expected.at(i));
        EXPECT_TRUE(body.value(QStringLiteral("open")).toBool());
        EXPECT_EQ(body.value(QStringLiteral("pre_proxys")).toString(), QString::number(r));
    }
    // Phone 401 keeps WhatsApp on its proxy.
    EXPECT_EQ(bodies.first().json().object().value(QStringLiteral("list")).toArray(), (QJsonArray{9001}));

    server->clearRequests();
    count = run(AndroidBatch::assignProxies({402}, {}, {}));
    const QJsonObject none = server->requestsTo(apiPath(QStringLiteral("/robot_android_op/update_proxy_apps/"))).first().json().object();
    EXPECT_FALSE(none.value(QStringLiteral("open")).toBool());
    EXPECT_EQ(none.value(QStringLiteral("proxy_id")).toInteger(), 0);
    EXPECT_EQ(none.value(QStringLiteral("pre_proxys")).toString(), QString());

    // A phone whose apps cannot be read is not sent an empty list: it is counted as failed.
    server->setFault(QStringLiteral("GET /robot_android_op/app/list/<id>/<page>/<size>"),
                     Standin::Fault::envelope(500, QStringLiteral("phone busy")));
    server->clearRequests();
    count = run(AndroidBatch::assignProxies({401}, {p}, {}));
    EXPECT_EQ(count.failed, 1);
    EXPECT_EQ(count.notice().kind, AndroidNotice::Fail);
    EXPECT_TRUE(server->requestsTo(apiPath(QStringLiteral("/robot_android_op/update_proxy_apps/"))).isEmpty());
}

TEST_F(AndroidFlow, FileManagerListsCachesDeletesAndPushes)
{
    AndroidDirState dir(401);
    run(dir.list(AndroidDir::Root));
    ASSERT_TRUE(dir.entries());
    QStringList names;
    const auto listing = dir.entries();
    for (const AndroidDirEntry &e : *listing)
        names << e.name();
    EXPECT_EQ(names, (QStringList{"DCIM", "Download", "Music", "readme.txt"}));
    EXPECT_EQ(commands().size(), 1);

    run(dir.list(QStringLiteral("/storage/emulated/0/Download")));
    run(dir.list(AndroidDir::Root)); // from the listing kept
    EXPECT_EQ(commands().size(), 2);
    EXPECT_EQ(dir.current(), AndroidDir::Root);
    run(dir.list(AndroidDir::Root, true, true));
    EXPECT_EQ(commands().size(), 3);
    for (const char *outside : {"/storage/emulated/0evil", "/storage/emulated/0/../../data", "/"})
        run(dir.list(QLatin1String(outside)));
    EXPECT_EQ(commands().size(), 3);
    EXPECT_EQ(dir.current(), AndroidDir::Root);

    // Deleting lists the parent again and leaves the current folder.
    const AndroidNotice deleted =
        run(dir.remove({false, QStringLiteral("/storage/emulated/0/Download/notes.txt"), {}}));
    EXPECT_EQ(deleted.kind, AndroidNotice::Ok);
    EXPECT_EQ(dir.current(), AndroidDir::Root);
    EXPECT_EQ(commands().last().value(QStringLiteral("data")).toString(), QStringLiteral("/storage/emulated/0/Download"));
    EXPECT_EQ(run(dir.remove({false, QStringLiteral("/storage/emulated/0/none"), {}})).kind, AndroidNotice::Fail);

    EXPECT_EQ(run(dir.install({false, QStringLiteral("/storage/emulated/0/Download/companion.apk"), {}})).text,
              S::installLasterHand());

    const AndroidNotice pushed = run(dir.push(QStringLiteral("/storage/emulated/0/Download"), QStringLiteral("abc"),
                                              QStringLiteral("notes.pdf"), QStringLiteral("http://127.0.0.1/x")));
    EXPECT_EQ(pushed.kind, AndroidNotice::Ok);
    const QJsonObject push = [&] {
        for (const QJsonObject &c : commands())
            if (c.value(QStringLiteral("cmd")).toInteger() == 9)
                return QJsonDocument::fromJson(c.value(QStringLiteral("data")).toString().toUtf8()).object();
        return QJsonObject();
    }();
    EXPECT_EQ(push.value(QStringLiteral("path")).toString(), QStringLiteral("/storage/emulated/0/Download/notes.pdf"));
    EXPECT_EQ(run(dir.push(QStringLiteral("/storage/emulated/0/Download"), {}, QStringLiteral("../x"), {})).kind,
              AndroidNotice::Fail);
}

TEST_F(AndroidFlow, DownloadPollsWithoutTheCacheUntilTheAddressComes)
{
    AndroidDirState dir(401);
    QList<qint64> waits;
    dir.setSleep([&](std::chrono::seconds s) -> QCoro::Task<> {
        waits << s.count();
        co_return;
    });
    QStringList fetched;
    dir.setFetch([&](QString url, QString local) -> QCoro::Task<AndroidNotice> {
        fetched << url << local;
        co_return AndroidNotice{AndroidNotice::Ok, S::success()};
    });
    // The address is not there for the first three looks.
    Standin::Fault notYet = Standin::Fault::envelope(404, QStringLiteral("not yet"));
    notYet.times = 3;
    server->setFault(QStringLiteral("GET /resource/url/<md5>"), notYet);
    const AndroidNotice done = run(dir.download({false, QStringLiteral("/storage/emulated/0/readme.txt"), {}},
                                                documents.path() + QStringLiteral("/readme.txt")));
    EXPECT_EQ(done.kind, AndroidNotice::Ok);
    EXPECT_EQ(waits, (QList<qint64>{0, 10, 20, 30}));
    ASSERT_EQ(fetched.size(), 2);
    EXPECT_TRUE(fetched.first().contains(QStringLiteral("/store/object/")));

    // Never an address: 18 tries, 1530 s of waiting in all, then the time-out.
    waits.clear();
    server->setFault(QStringLiteral("GET /resource/url/<md5>"), Standin::Fault::envelope(404, QStringLiteral("not yet")));
    const AndroidNotice late = run(dir.download({false, QStringLiteral("/storage/emulated/0/readme.txt"), {}},
                                                documents.path() + QStringLiteral("/late.txt")));
    EXPECT_EQ(late, (AndroidNotice{AndroidNotice::Fail, S::downloadTimeOut()}));
    EXPECT_EQ(waits.size(), AndroidDirState::AddressTries);
    EXPECT_EQ(std::accumulate(waits.begin(), waits.end(), qint64(0)), 1530);
}

TEST_F(AndroidFlow, UploadAndDownloadGoThroughTheFileStore)
{
    useStandinStore();
    AndroidDirState dir(401);
    dir.setSleep([](std::chrono::seconds) -> QCoro::Task<> { co_return; });
    const QString local = documents.write(QStringLiteral("notes.pdf"), "%PDF-1.4 notes");
    ASSERT_FALSE(local.isEmpty());
    const AndroidNotice uploaded = run(dir.upload(QStringLiteral("/storage/emulated/0/Download"), local));
    ASSERT_EQ(uploaded.kind, AndroidNotice::Ok) << uploaded.text.toStdString();
    const QJsonObject push = QJsonDocument::fromJson(commands().last().value(QStringLiteral("data")).toString().toUtf8())
                                 .object();
    EXPECT_TRUE(push.isEmpty()); // the last command lists the folder again
    QJsonObject pushed;
    for (const QJsonObject &c : commands())
        if (c.value(QStringLiteral("cmd")).toInteger() == 9)
            pushed = QJsonDocument::fromJson(c.value(QStringLiteral("data")).toString().toUtf8()).object();
    EXPECT_EQ(pushed.value(QStringLiteral("path")).toString(), QStringLiteral("/storage/emulated/0/Download/notes.pdf"));
    EXPECT_EQ(pushed.keys().size(), 3);
    EXPECT_FALSE(pushed.value(QStringLiteral("url")).toString().isEmpty());

    const QString saved = documents.path() + QStringLiteral("/readme copy.txt");
    const AndroidNotice downloaded = run(dir.download({false, QStringLiteral("/storage/emulated/0/readme.txt"), {}}, saved));
    EXPECT_EQ(downloaded.kind, AndroidNotice::Ok) << downloaded.text.toStdString();
    QFile got(saved);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_EQ(got.readAll(), QByteArray("content of /storage/emulated/0/readme.txt"));
}

// The file manager closes while its upload runs: the phone still gets the file, and the folder,
// whose screen is gone, is not listed again.
TEST_F(AndroidFlow, AnUploadReachesThePhoneWhenItsScreenClosesMeanwhile)
{
    useStandinStore();
    const QString local = documents.write(QStringLiteral("notes.pdf"), "%PDF-1.4 notes");
    ASSERT_FALSE(local.isEmpty());
    MvTest::WipedWidget<AndroidDirState> dir(401);
    QCoro::Task<AndroidNotice> uploading = dir->upload(QStringLiteral("/storage/emulated/0/Download"), local);
    dir.destroyAndWipe();
    const AndroidNotice uploaded = run(std::move(uploading));
    EXPECT_EQ(uploaded.kind, AndroidNotice::Ok) << uploaded.text.toStdString();
    ASSERT_FALSE(commands().isEmpty());
    const QJsonObject push = commands().last();
    EXPECT_EQ(push.value(QStringLiteral("cmd")).toInteger(), 9) << "nothing is listed after the push";
    EXPECT_EQ(push.value(QStringLiteral("device_id")).toInteger(), 401);
}

TEST_F(AndroidFlow, FetchReportsATransferThatFails)
{
    const AndroidNotice missing = run(androidFetchToFile(server->baseUrl() + QStringLiteral("/store/object/none"),
                                                         documents.path() + QStringLiteral("/x")));
    EXPECT_EQ(missing.kind, AndroidNotice::Fail);
    EXPECT_NE(missing.text, S::success());
    EXPECT_FALSE(QFile::exists(documents.path() + QStringLiteral("/x")));
}

// The fetch of a phone file keeps what arrived whole, with or without an announced total, and
// leaves the chosen file as it was when the transfer ends short.
TEST_F(AndroidFlow, FetchKeepsAWholeTransferAndRefusesAShortOne)
{
    struct Case
    {
        const char *what;
        QByteArray answer;
        AndroidNotice::Kind kind;
        QByteArray file;
    };
    const QList<Case> cases = {
        {"total announced", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nvideo",
         AndroidNotice::Ok, "video"},
        {"no total, ended by the close", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nclip body", AndroidNotice::Ok,
         "clip body"},
        {"short of its total", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\nConnection: close\r\n\r\nvid",
         AndroidNotice::Fail, "old"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTcpServer http;
        ASSERT_TRUE(http.listen(QHostAddress::LocalHost));
        QObject::connect(&http, &QTcpServer::newConnection, &http, [&http, answer = c.answer] {
            while (QTcpSocket *socket = http.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, answer] {
                    socket->readAll();
                    socket->write(answer);
                    socket->disconnectFromHost();
                });
        });
        const QString saved = documents.write(QStringLiteral("fetched.mp4"), "old");
        ASSERT_FALSE(saved.isEmpty());
        const QString url = QStringLiteral("http://127.0.0.1:%1/v.mp4").arg(http.serverPort());
        EXPECT_EQ(run(androidFetchToFile(url, saved)).kind, c.kind);
        QFile got(saved);
        ASSERT_TRUE(got.open(QIODevice::ReadOnly));
        EXPECT_EQ(got.readAll(), c.file);
    }
}

// The phone screens' calls to a cloud-phone box go through the box driver to the box stand-in,
// which speaks the boxes' own format; the box pulls served files from this computer's file server.
class AndroidBoxFlow : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        ASSERT_TRUE(box.listen(QStringLiteral("127.0.0.2")));
        Tools::LanOptions lan;
        lan.boxPort = box.port();
        Tools::setLanOptions(lan);
        ASSERT_NE(BoxTest::serveFolderToBoxes(files), 0);
        box.containers = {{QStringLiteral("c0ffee_3_Seat three"), 3, QStringLiteral("running"), {}},
                          {QStringLiteral("c0ffee_1_Other"), 1, QStringLiteral("exited"), {}}};
        phone.id = 403;
        phone.name = QStringLiteral("Seat three");
        phone.mip = QStringLiteral("127.0.0.2");
        phone.mnum = 3;
        phone.managerId = 7;
    }
    void TearDown() override
    {
        MytApi::setOptions({});
        Tools::setLanOptions({});
        ApiFixture::TearDown();
    }

    AndroidCamera::Chooser chooser(std::optional<QString> file, std::optional<QString> text)
    {
        AndroidCamera::Chooser c;
        c.chooseFile = [this, file](QStringList extensions) -> QCoro::Task<std::optional<QString>> {
            askedExtensions = extensions;
            co_return file;
        };
        c.askText = [this, text](Tr::Make title) -> QCoro::Task<std::optional<QString>> {
            askedTitle = title();
            co_return text;
        };
        return c;
    }

    QStringList routes() const { return box.routesAsked(); }

    Standin::PhoneBox box;
    QHttpServer files;
    AndroidModel phone;
    QStringList askedExtensions;
    QString askedTitle;
};

TEST_F(AndroidBoxFlow, LocalVideoIsServedUnderARandomNameAndRemovedAfterTheFetch)
{
    const QString clip = documents.path() + QStringLiteral("/My Clip.mp4");
    QFile file(clip);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("video");
    file.close();

    const AndroidNotice notice = run(AndroidCamera::updateCamera(phone, QStringLiteral("LocalVideo"), chooser(clip, std::nullopt)));
    EXPECT_EQ(notice, (AndroidNotice{AndroidNotice::Ok, S::cameraDesc()}));
    EXPECT_EQ(askedExtensions, QStringList{QStringLiteral("mp4")});
    EXPECT_EQ(routes(), (QStringList{"get", "upload2_file", "set_cam_stream", "set_cam_rot"}));
    const auto &asked = box.requests();
    EXPECT_EQ(asked.at(0).segments, (QStringList{"get", "127.0.0.2"}));
    EXPECT_EQ(asked.at(1).segments, (QStringList{"upload2_file", "127.0.0.2", "c0ffee_3_Seat three"}));
    EXPECT_EQ(asked.at(1).body.value(QStringLiteral("remote_path")).toString(), AndroidCamera::RemoteFolder);
    // The box fetched the clip from this computer under a name nobody could guess.
    ASSERT_EQ(box.pulled.size(), 1);
    const QString pulled = box.pulled.keys().first();
    EXPECT_EQ(box.pulled.value(pulled), QByteArray("video"));
    const QString name = pulled.mid(AndroidCamera::RemoteFolder.size());
    EXPECT_TRUE(pulled.startsWith(AndroidCamera::RemoteFolder));
    EXPECT_TRUE(name.endsWith(QStringLiteral(".mp4")));
    EXPECT_FALSE(name.contains(QStringLiteral("Clip")));
    EXPECT_EQ(asked.at(2).segments, (QStringList{"set_cam_stream", "127.0.0.2", "c0ffee_3_Seat three", "1"}));
    EXPECT_EQ(asked.at(2).query, (QList<QPair<QString, QString>>{{"resolution", "1"}}));
    EXPECT_EQ(asked.at(2).body.value(QStringLiteral("addr")).toString(), AndroidCamera::RemoteFolder + name);
    EXPECT_EQ(asked.at(3).segments, (QStringList{"set_cam_rot", "127.0.0.2", "c0ffee_3_Seat three", "0", "1"}));
    EXPECT_FALSE(QFile::exists(Tools::serverPath() + QLatin1Char('/') + name)) << "no longer served";
}

TEST_F(AndroidBoxFlow, WithoutTheContainerOrAChoiceNothingIsSet)
{
    AndroidModel stranger = phone;
    stranger.name = QStringLiteral("Nobody");
    EXPECT_EQ(run(AndroidCamera::updateCamera(stranger, QStringLiteral("RemoteImg"), chooser({}, QStringLiteral("x")))),
              (AndroidNotice{AndroidNotice::Fail, S::noDevice()}));
    EXPECT_EQ(routes(), QStringList{"get"});

    EXPECT_EQ(run(AndroidCamera::updateCamera(phone, QStringLiteral("LocalImg"), chooser(std::nullopt, {}))),
              AndroidNotice{});
    EXPECT_EQ(askedExtensions, (QStringList{"jpg", "png", "jpeg"}));
    EXPECT_EQ(run(AndroidCamera::updateCamera(phone, QStringLiteral("WebRTC"), chooser({}, QStringLiteral("  ")))),
              AndroidNotice{});
    EXPECT_EQ(askedTitle, QStringLiteral("RTP/UDP ") + S::stream());
    EXPECT_EQ(routes(), (QStringList{"get", "get", "get"})) << "the listings only";

    const AndroidNotice set = run(AndroidCamera::updateCamera(phone, QStringLiteral("WebRTC"),
                                                              chooser({}, QStringLiteral("rtp://127.0.0.1:5000"))));
    EXPECT_EQ(set.kind, AndroidNotice::Ok);
    EXPECT_EQ(box.requests().at(4).segments, (QStringList{"set_cam_stream", "127.0.0.2", "c0ffee_3_Seat three", "2"}));
    // A typed address keeps the camera's rotation: only a fetched file resets it.
    EXPECT_EQ(routes(), (QStringList{"get", "get", "get", "get", "set_cam_stream"}));

    // A box that refuses, a box that does not answer, and an address that is no box address end
    // with a failure.
    box.codes[QStringLiteral("set_cam_stream")] = 3;
    EXPECT_EQ(run(AndroidCamera::updateCamera(phone, QStringLiteral("RemoteVideo"), chooser({}, QStringLiteral("u")))).kind,
              AndroidNotice::Fail);
    AndroidModel away = phone;
    away.mip = QStringLiteral("127.0.0.250");
    EXPECT_EQ(run(AndroidCamera::updateCamera(away, QStringLiteral("RemoteImg"), chooser({}, QStringLiteral("u")))),
              (AndroidNotice{AndroidNotice::Fail, S::noDevice()}));
    const qsizetype before = box.requests().size();
    AndroidModel odd = phone;
    odd.mip = QStringLiteral("127.0.0.2/evil?");
    EXPECT_EQ(run(AndroidCamera::updateCamera(odd, QStringLiteral("RemoteImg"), chooser({}, QStringLiteral("u")))),
              (AndroidNotice{AndroidNotice::Fail, S::noDevice()}));
    EXPECT_EQ(box.requests().size(), before);
}

// The settings screen's scan lists the box's containers as the box lists them, and its label
// field shows the label's name once the company's labels are looked up.
TEST_F(AndroidBoxFlow, SettingsScanAndLabelName)
{
    signIn();
    ASSERT_TRUE(run(AndroidSync::syncAllAndroidDevice(0)).ok);
    AndroidModel stored = *AndroidSync::phone(403);
    stored.mip = QStringLiteral("127.0.0.2");
    MvTest::store().android->putRecord(QStringLiteral("403"), stored);
    AndroidSettingPage page(403);
    run(page.lookUpLabel());
    EXPECT_EQ(page.labelField()->chips(), QStringList{QStringLiteral("Warm leads")});

    page.resize(1000, 700);
    page.show();
    CardList<AndroidContainerRow> *cards = page.containers();
    EXPECT_TRUE(cards->isShowingEmptyState()) << "nothing scanned yet";
    run(page.scan(false));
    const auto container = [&](int row) { return cards->rows().at(row).container; };
    const auto chosen = [&](int row) { return cards->rows().at(row).chosen; };
    ASSERT_EQ(cards->rows().size(), 2);
    EXPECT_FALSE(cards->isShowingEmptyState());
    EXPECT_TRUE(container(0).fname.contains(QStringLiteral("c0ffee_1_Other")));
    EXPECT_TRUE(container(1).name.contains(QStringLiteral("Seat three")));
    EXPECT_EQ(container(1).number, QStringLiteral("3"));
    EXPECT_TRUE(!chosen(0) && chosen(1)) << "the phone's own container shows chosen";

    // A tap anywhere on a row, its Wi-Fi mark included, chooses that container.
    const QRect second = cards->view()->visualRect(cards->model()->index(1, 0));
    const AndroidContainerDelegate::Layout at = AndroidContainerDelegate::layout(second);
    QTest::mouseClick(cards->view()->viewport(), Qt::LeftButton, {}, at.wifi.center());
    EXPECT_EQ(page.nameField()->text(), QStringLiteral("Seat three"));
    EXPECT_EQ(page.seatField()->text(), QStringLiteral("3"));
    const QRect first = cards->view()->visualRect(cards->model()->index(0, 0));
    QTest::mouseClick(cards->view()->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(page.nameField()->text(), QStringLiteral("Other"));
    EXPECT_EQ(page.seatField()->text(), QStringLiteral("1"));
    EXPECT_EQ(page.state().name, QStringLiteral("Other"));
    EXPECT_TRUE(chosen(0) && !chosen(1)) << "the tapped container shows chosen";
    // A seat typed over the chosen one names no container of the scan.
    QTest::keyClicks(page.seatField(), QStringLiteral("0"));
    EXPECT_TRUE(!chosen(0) && !chosen(1));
    QTest::keyClick(page.seatField(), Qt::Key_Backspace);
    EXPECT_TRUE(chosen(0));

    // The mark tells whether the container runs; the rest of the row names it in full.
    EXPECT_EQ(AndroidContainerDelegate::tipAt(second, container(1), at.wifi.center()), S::online());
    EXPECT_EQ(AndroidContainerDelegate::tipAt(first, container(0), AndroidContainerDelegate::layout(first).wifi.center()),
              S::disonline());
    EXPECT_EQ(AndroidContainerDelegate::tipAt(second, container(1), at.title.center()),
              QStringLiteral("Seat three\nc0ffee_3_Seat three"));

    // A box that does not answer lists nothing.
    box.hang << QStringLiteral("get");
    MytApi::Options quick = MytApi::options();
    quick.callTimeout = std::chrono::milliseconds(300);
    MytApi::setOptions(quick);
    run(page.scan(false));
    EXPECT_EQ(page.containers()->rows().size(), 0);
    EXPECT_TRUE(page.containers()->isShowingEmptyState());
}

// The per-app proxy screen grants an app inside the phone's container through the driver.
TEST_F(AndroidBoxFlow, ProxyScreenGrantsInsideTheContainer)
{
    signIn();
    ASSERT_TRUE(run(AndroidSync::syncAllAndroidDevice(0)).ok);
    AndroidModel stored = *AndroidSync::phone(403);
    stored.mip = QStringLiteral("127.0.0.2");
    MvTest::store().android->putRecord(QStringLiteral("403"), stored);
    AndroidProxyPage page(403);
    run(page.grant(QStringLiteral("com.example.shop")));
    EXPECT_EQ(routes(), (QStringList{"get", "set_app_permissions"}));
    EXPECT_EQ(box.requests().last().segments,
              (QStringList{"set_app_permissions", "127.0.0.2", "c0ffee_3_Seat three", "com.example.shop"}));

    // Name and position must both match.
    box.containers.first().index = 4;
    box.clearRequests();
    run(page.grant(QStringLiteral("com.example.shop")));
    EXPECT_EQ(routes(), QStringList{"get"});
}


// The device information reset of the live screen offers the address the phone's proxy leads to
// (empty when the look-up fails) in a dialog, and sets the container from the address the
// operator confirmed or typed; a cancelled dialog sets nothing.
TEST_F(AndroidBoxFlow, DeviceResetAsksForTheAddressBeforeSettingIt)
{
    HelperSetup::useLoopbackHelpers(std::chrono::milliseconds(1000));
    const auto restore = qScopeGuard([] { HelperSetup::endHelpers(); });
    EXPECT_EQ(run(RemoteAndroidState::proposedAddress(phone)), QStringLiteral("203.0.113.7"));
    EXPECT_TRUE(routes().isEmpty()) << "the look-up asks no box";

    RemoteAndroid remote(phone);
    remote.resize(542, 600);
    remote.show();
    auto dialogField = [&]() -> QLineEdit * {
        const QList<QLineEdit *> fields = remote.findChildren<QLineEdit *>();
        return fields.isEmpty() ? nullptr : fields.last();
    };
    auto press = [&](const QString &text) {
        for (QPushButton *button : remote.findChildren<QPushButton *>())
            if (button->text() == text && button->isVisible())
                button->click();
    };
    const auto setRequests = [&] {
        QList<Standin::PhoneBox::Request> out;
        for (const Standin::PhoneBox::Request &r : box.requests())
            if (r.segments.first() == QLatin1String("devinfo"))
                out << r;
        return out;
    };

    // Confirmed with another address: that one is set, on the phone's own container.
    auto reset = remote.resetDevice();
    ASSERT_TRUE(waitUntil([&] { return dialogField() != nullptr; }));
    EXPECT_EQ(dialogField()->text(), QStringLiteral("203.0.113.7"));
    EXPECT_TRUE(setRequests().isEmpty()) << "nothing is set before the operator confirms";
    dialogField()->setText(QStringLiteral("198.51.100.4"));
    press(S::submit());
    run(std::move(reset));
    ASSERT_EQ(setRequests().size(), 1);
    EXPECT_EQ(setRequests().last().segments.mid(1, 2), (QStringList{"127.0.0.2", "c0ffee_3_Seat three"}));
    EXPECT_TRUE(setRequests().last().query.contains(qMakePair(QStringLiteral("userip"), QStringLiteral("198.51.100.4"))));

    // The look-up fails: the dialog still opens, empty; cancelling it sets nothing.
    server->setFault(QStringLiteral("GET /ipgeo"), Standin::Fault::plain(503, QStringLiteral("geo down")));
    reset = remote.resetDevice();
    ASSERT_TRUE(waitUntil([&] { return dialogField() != nullptr && dialogField()->isVisible(); }));
    EXPECT_EQ(dialogField()->text(), QString());
    press(S::cancel());
    run(std::move(reset));
    EXPECT_EQ(setRequests().size(), 1);
}

} // namespace
