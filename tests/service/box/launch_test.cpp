// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "phone_box_fixture.h"
#include "service/box/box_batch.h"
#include "service/box/box_containers.h"
#include "service/box/myt_sim_ext.h"
#include "temp_folder.h"
#include "util/config/tools_paths.h"

#include <QDirIterator>
#include <QFile>

using namespace MvTest;

namespace {

QString settingsFor(const QString &deviceId)
{
    return QStringLiteral("<map>\n    <string name=\"deviceId\">%1</string>\n</map>\n").arg(deviceId);
}

class ContainerLaunchTest : public BoxTest::BoxFixture
{
protected:
    void SetUp() override
    {
        BoxFixture::SetUp();
        MytSimModelExt::Options options;
        options.sleep = [this](std::chrono::milliseconds duration) -> QCoro::Task<> {
            waited << duration.count();
            co_return;
        };
        MytSimModelExt::setOptions(options);
        Settings::password.set(QStringLiteral("0123456789abcdef-digest"));
        addPhone(7, QStringLiteral("a"), 1);
        box->containers = {{QStringLiteral("p_1_z"), 1, QStringLiteral("running"), settingsFor(QStringLiteral("z"))},
                           {QStringLiteral("p_1_a"), 1, QStringLiteral("exited"), settingsFor(QStringLiteral("old"))},
                           {QStringLiteral("p_2_b"), 2, QStringLiteral("exited"), {}}};
    }
    void TearDown() override
    {
        MytSimModelExt::setOptions({});
        BoxFixture::TearDown();
    }

    void addPhone(qint64 id, const QString &name, qint64 position)
    {
        AndroidModel phone;
        phone.id = id;
        phone.uuid = QStringLiteral("uuid-%1").arg(id);
        phone.name = name;
        phone.mip = boxIp();
        phone.mnum = position;
        MvTest::store().android->putRecord(QString::number(id), phone);
    }

    QList<SimLaunchModel> logLines() const
    {
        QList<SimLaunchModel> lines;
        QStringList keys = MvTest::store().simLog->keys();
        std::sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) { return a.toLongLong() < b.toLongLong(); });
        for (const QString &key : keys)
            lines << *MvTest::store().simLog->record<SimLaunchModel>(key);
        return lines;
    }

    QStringList servedFiles() const
    {
        QStringList out;
        QDirIterator it(Tools::serverPath(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next();
        return out;
    }

    QList<qint64> waited;
};

// The launch stops the other container of the position, starts the phone's, waits for the boot and
// replaces the companion settings that name another phone; the settings file is served 0600 from a
// one-time folder and gone once the box has pulled it.
TEST_F(ContainerLaunchTest, StartStopsTheOtherContainerAndDeliversTheSettingsOnce)
{
    const ApiResult result = waitTask(MytSimModelExt::start(7));
    EXPECT_TRUE(result.ok) << result.msg.toStdString();
    EXPECT_EQ(result.msg, QStringLiteral("启动当前窗口成功:7 - a"));

    QStringList lifecycle;
    for (const auto &r : box->requests())
        if (QStringList{"get", "stop", "run", "get_android_boot_status", "upload2_file"}.contains(r.segments.first()))
            lifecycle << r.segments.first() + QLatin1Char(' ') + r.segments.value(2);
    EXPECT_EQ(lifecycle.mid(0, 5), (QStringList{"get " , "stop p_1_z", "run p_1_a", "get_android_boot_status p_1_a",
                                                "upload2_file p_1_a"}));
    EXPECT_EQ(waited.value(0), 1000) << "a second between the stop and the start";

    // What the box pulled: the settings for this phone, from a random folder, readable by the owner only.
    const QByteArray pulled = box->pulled.value(MytApi::companionPrefsFolder() + QStringLiteral("service.xml"));
    EXPECT_EQ(MytSimModelExt::deviceIdOf(QString::fromUtf8(pulled)), QStringLiteral("uuid-7"));
    EXPECT_TRUE(pulled.contains("0123456789abcdef-digest"));
    ASSERT_EQ(servedAsked.size(), 1);
    const QStringList path = servedAsked.first().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    ASSERT_EQ(path.size(), 3);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(path.at(1)).hasMatch()) << path.at(1).toStdString();
    EXPECT_EQ(servedPermissions.first(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_TRUE(servedFiles().isEmpty()) << servedFiles().join(QLatin1Char(' ')).toStdString();

    // The Start line names the phone; the caller writes the End line.
    ASSERT_EQ(logLines().size(), 1);
    EXPECT_EQ(logLines().first().action, QStringLiteral("Launch Start"));
    EXPECT_EQ(logLines().first().ip, boxIp());
    EXPECT_EQ(logLines().first().num, QStringLiteral("1"));
    EXPECT_EQ(logLines().first().name, QStringLiteral("a"));

    // Again: it runs already and its settings name it: no run, stop, boot wait or upload.
    box->clearRequests();
    servedAsked.clear();
    const ApiResult again = waitTask(MytSimModelExt::start(7));
    EXPECT_EQ(again.msg, QStringLiteral("早已启动:7"));
    for (const char *route : {"run", "stop", "get_android_boot_status", "upload2_file"})
        EXPECT_FALSE(box->routesAsked().contains(QLatin1String(route))) << route;
    EXPECT_TRUE(box->routesAsked().contains(QStringLiteral("download")));
    EXPECT_TRUE(servedAsked.isEmpty());
}

TEST_F(ContainerLaunchTest, StartRefusesWithoutDeletingThePhone)
{
    addPhone(8, QStringLiteral("gone"), 2);
    struct Case
    {
        qint64 phone;
        const char *message;
    } const cases[] = {
        {8, "设备不存在:8"},
        {99, "请刷新设备信息,notfound sim:99"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.phone);
        const ApiResult result = waitTask(MytSimModelExt::start(c.phone));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.msg, QString::fromUtf8(c.message));
    }
    EXPECT_TRUE(MvTest::store().android->contains(QStringLiteral("8"))) << "the phone is kept";
    EXPECT_EQ(logLines().last().num, QStringLiteral("0")) << "a missing phone's line";
    EXPECT_EQ(logLines().last().ip, QString());

    box->containers.clear();
    EXPECT_EQ(waitTask(MytSimModelExt::start(7)).msg, QStringLiteral("请检查盒子是否在线,未能检测到设备 sim:7"));
}

TEST_F(ContainerLaunchTest, StopWaitsUntilTheBoxShowsItStopped)
{
    box->containers[0].state = QStringLiteral("exited");
    box->containers[1].state = QStringLiteral("running");
    EXPECT_EQ(waitTask(MytSimModelExt::stop(7)).msg, QStringLiteral("停止当前窗口成功:7 - a"));
    EXPECT_EQ(box->containers[1].state, QStringLiteral("exited"));

    // Another container runs on the position: this phone's is not running.
    box->containers[0].state = QStringLiteral("running");
    EXPECT_EQ(waitTask(MytSimModelExt::stop(7)).msg, QStringLiteral("早已停止:7"));

    // A container the box does not stop: ten polls, then the failure.
    box->containers[0].state = QStringLiteral("exited");
    box->containers[1].state = QStringLiteral("running");
    box->codes[QStringLiteral("stop")] = 2;
    waited.clear();
    const ApiResult kept = waitTask(MytSimModelExt::stop(7));
    EXPECT_FALSE(kept.ok);
    EXPECT_EQ(kept.msg, QStringLiteral("停止当前其它窗口失败:7 - a"));
    EXPECT_EQ(waited, QList<qint64>(10, 2000));
}

TEST_F(ContainerLaunchTest, AppOrdersAndTheManagerReply)
{
    box->containers[1].state = QStringLiteral("running");
    box->containers[0].state = QStringLiteral("exited");
    box->clearRequests();
    EXPECT_TRUE(waitTask(MytSimModelExt::startApp(7, QStringLiteral("com.instagram.android"))).ok);
    EXPECT_EQ(box->routesAsked(), (QStringList{"get", "run_apk"}));

    box->clearRequests();
    EXPECT_TRUE(waitTask(MytSimModelExt::startApp(7, MytApi::companionPackage())).ok);
    EXPECT_EQ(box->routesAsked(), (QStringList{"get", "run_apk", "shell", "set_app_resloution_filter"}));

    box->clearRequests();
    const ApiResult bad = waitTask(MytSimModelExt::stopApp(7, QStringLiteral("x; reboot")));
    EXPECT_FALSE(bad.ok);
    EXPECT_TRUE(box->requests().isEmpty());

    box->containers[1].state = QStringLiteral("exited");
    EXPECT_EQ(waitTask(MytSimModelExt::stopApp(7, QStringLiteral("com.facebook.lite"))).msg, QStringLiteral("模拟器未启动a"));

    // The manager's start writes the closing line from the result.
    const ManagerOrders::Outcome started = waitTask(BoxContainers::instance().start(7));
    EXPECT_TRUE(started.ok) << started.msg.toStdString();
    const QList<SimLaunchModel> lines = logLines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.last().action, QStringLiteral("Launch End"));
    EXPECT_EQ(lines.last().statue, 1);
    EXPECT_EQ(lines.last().msg, started.msg);
    EXPECT_FALSE(BoxContainers::instance().hosts(5));
    EXPECT_TRUE(BoxContainers::instance().hosts(7));
}

TEST_F(ContainerLaunchTest, ByOriginAndBinding)
{
    EXPECT_EQ(waitTask(MytSimModelExt::startByOrigin(boxIp(), "2", "p_2_b")).msg, QStringLiteral("启动当前窗口成功:p_2_b"));
    EXPECT_EQ(waitTask(MytSimModelExt::startByOrigin(boxIp(), "2", "p_2_x")).msg, QStringLiteral("设备不存在:p_2_x"));
    EXPECT_TRUE(waitTask(MytSimModelExt::stopByOrigin(boxIp(), "2", "p_2_b")).ok);
    EXPECT_EQ(box->containers[2].state, QStringLiteral("exited"));

    MytSimModel sim;
    sim.name = QStringLiteral("a");
    sim.ip = boxIp();
    sim.number = QStringLiteral("1");
    EXPECT_EQ(MytSimModelExt::hasBind(sim), 7);
    sim.number = QStringLiteral("2");
    EXPECT_EQ(MytSimModelExt::hasBind(sim), 0);

    // A stored line reads back unchanged, unticked.
    SimLaunchModel line = MytSimModelExt::launchLine(std::nullopt, QStringLiteral("Stop End"), QStringLiteral("m"), 2);
    line.selected = true;
    MytSimModelExt::addLaunchLine(line);
    const SimLaunchModel back = logLines().last();
    EXPECT_EQ(back, line);
    EXPECT_FALSE(back.selected);
    EXPECT_EQ(Record::toJson(back).keys().size(), 7);
}

// The window connects adb to the container's adb address first, then runs scrcpy on it with the
// window title "<short name>-<box>"; adb answering anything but a connection is a failure.
TEST_F(ContainerLaunchTest, WindowConnectsAdbThenRunsScrcpy)
{
    MvTest::TempFolder folder;
    const auto write = [&](const QString &name, const QByteArray &text) {
        QFile file(folder.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + text);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    write(QStringLiteral("scrcpy"), "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/scrcpy.args\"\n");
    MytSimModelExt::Options options = MytSimModelExt::options();
    options.scrcpyDir = folder.path();
    MytSimModelExt::setOptions(options);
    const QString adbAddress = boxIp() + QStringLiteral(":5556");

    const struct
    {
        const char *adbSays;
        bool ok;
    } cases[] = {
        {"connected to %s", true},
        {"already connected to %s", true},
        {"failed to connect to %s", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.adbSays);
        QFile::remove(folder.file(QStringLiteral("scrcpy.args")));
        write(QStringLiteral("adb"),
              QByteArray("[ \"$1\" = connect ] || exit 1\nprintf '") + c.adbSays + "\\n' \"$2\"\n");
        const ApiResult shown = waitTask(MytSimModelExt::launchWindow(boxIp(), QStringLiteral("p_1_a")));
        EXPECT_EQ(shown.ok, c.ok) << shown.msg.toStdString();
        QFile args(folder.file(QStringLiteral("scrcpy.args")));
        if (!c.ok) {
            EXPECT_EQ(shown.msg, QString::fromLatin1(c.adbSays).replace(QStringLiteral("%s"), adbAddress));
            EXPECT_FALSE(args.exists()) << "no window after a failed connect";
            continue;
        }
        ASSERT_TRUE(args.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                  (QStringList{"-s", adbAddress, "--no-audio", "--show-touches", "--window-title=a-" + boxIp()}));
    }

    // Without the component the window is refused, nothing is run.
    options.scrcpyDir = folder.file(QStringLiteral("missing"));
    MytSimModelExt::setOptions(options);
    EXPECT_FALSE(waitTask(MytSimModelExt::launchWindow(boxIp(), QStringLiteral("p_1_a"))).ok);
}

// Two files, the second the companion app: both are pulled and installed, the companion set-up
// (its settings read and replaced) follows the second only. The container is bound to no phone
// and its settings name another phone: it gets a fresh device id.
TEST_F(ContainerLaunchTest, InstallSetsTheCompanionUpAfterItsOwnFileOnly)
{
    box->containers[2].settings = settingsFor(QStringLiteral("uuid-7"));
    QStringList paths;
    for (const char *name : {"tool.apk", "talvex-2.apk", "bad name.apk"}) {
        const QString path = documents.path() + QLatin1Char('/') + QLatin1String(name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("apk ") + name);
        paths << path;
    }
    const QStringList names = waitTask(BoxBatch::stageFiles(paths));
    EXPECT_EQ(names, (QStringList{"tool.apk", "talvex-2.apk"})) << "a name with other characters is not staged";

    box->clearRequests();
    const auto entry = BoxBatch::parse(boxIp() + QStringLiteral("||p_2_b"));
    ASSERT_TRUE(entry);
    EXPECT_TRUE(waitTask(BoxBatch::installOne(*entry, names)));

    QStringList steps;
    for (const auto &r : box->requests()) {
        const QString route = r.segments.first();
        if (route == QLatin1String("shell") && r.body.value("cmd").toString().startsWith(QLatin1String("pm install")))
            steps << r.body.value("cmd").toString();
        else if (route == QLatin1String("download") || route == QLatin1String("run"))
            steps << route;
    }
    EXPECT_EQ(steps, (QStringList{"run", "pm install -f '/data/local/tmp/tool.apk'",
                                  "pm install -f '/data/local/tmp/talvex-2.apk'", "download"}));
    EXPECT_EQ(box->pulled.value(QStringLiteral("/data/local/tmp/tool.apk")), QByteArray("apk tool.apk"));
    EXPECT_TRUE(servedAsked.contains(QStringLiteral("/vessa/apk/tool.apk"))) << servedAsked.join(' ').toStdString();
    const QString deviceId = MytSimModelExt::deviceIdOf(box->containers[2].settings);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-z0-9]{16}$")).match(deviceId).hasMatch()) << deviceId.toStdString();
    EXPECT_TRUE(servedFiles().filter(QStringLiteral("service.xml")).isEmpty()) << "the settings file is gone";
    const QList<SimLaunchModel> lines = logLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(1).action, QStringLiteral("Launch End"));
    EXPECT_EQ(lines.at(1).statue, 1);
    EXPECT_EQ(lines.at(1).ip, boxIp());
}

// A file that cannot be read again leaves the copy staged before it as it was.
TEST_F(ContainerLaunchTest, AFailedCopyKeepsTheFileStagedBefore)
{
    const QString path = documents.write(QStringLiteral("tool.apk"), "apk one");
    ASSERT_FALSE(path.isEmpty());
    ASSERT_EQ(waitTask(BoxBatch::stageFiles({path})), QStringList{"tool.apk"});

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(waitTask(BoxBatch::stageFiles({path})).isEmpty());
    QFile staged(BoxBatch::stagedPath(QStringLiteral("tool.apk")));
    ASSERT_TRUE(staged.open(QIODevice::ReadOnly));
    EXPECT_EQ(staged.readAll(), QByteArray("apk one"));
}

// A staged file is served while an install under way holds it: the copy goes when the last one
// gives it back, and a name nobody staged is left alone.
TEST_F(ContainerLaunchTest, StagedFilesAreServedOnlyWhileAnInstallHoldsThem)
{
    const QString path = documents.write(QStringLiteral("tool.apk"), "apk one");
    ASSERT_FALSE(path.isEmpty());
    const QString served = BoxBatch::stagedPath(QStringLiteral("tool.apk"));
    ASSERT_EQ(waitTask(BoxBatch::stageFiles({path})), QStringList{"tool.apk"});
    ASSERT_EQ(waitTask(BoxBatch::stageFiles({path})), QStringList{"tool.apk"}) << "a second install of the same file";
    BoxBatch::unstageFiles({QStringLiteral("tool.apk")});
    EXPECT_TRUE(QFile::exists(served)) << "the second install still needs it";
    BoxBatch::unstageFiles({QStringLiteral("tool.apk")});
    EXPECT_FALSE(QFile::exists(served));

    QFile other(Tools::serverPath() + QStringLiteral("/webrtc.html"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    BoxBatch::unstageFiles({QStringLiteral("webrtc.html"), QStringLiteral("tool.apk")});
    EXPECT_TRUE(other.exists());
}

// A picked file named like a file the folder serves to the network is staged beside it, never over
// it, and its clean-up leaves the served file as it was.
TEST_F(ContainerLaunchTest, AStagedFileNeverTouchesTheOtherServedFiles)
{
    const QString page = Tools::ensureFolder(Tools::serverPath()) + QStringLiteral("/webrtc.html");
    {
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the served page");
    }
    const QString path = documents.write(QStringLiteral("webrtc.html"), "picked");
    ASSERT_FALSE(path.isEmpty());
    ASSERT_EQ(waitTask(BoxBatch::stageFiles({path})), QStringList{"webrtc.html"});
    EXPECT_NE(BoxBatch::stagedPath(QStringLiteral("webrtc.html")), page);
    BoxBatch::unstageFiles({QStringLiteral("webrtc.html")});
    EXPECT_FALSE(QFile::exists(BoxBatch::stagedPath(QStringLiteral("webrtc.html"))));
    QFile served(page);
    ASSERT_TRUE(served.open(QIODevice::ReadOnly));
    EXPECT_EQ(served.readAll(), QByteArray("the served page"));
}

// Every entry counts once: removed, refused by its box, or not sent for want of a box or a name.
TEST_F(ContainerLaunchTest, DeleteCountsEveryEntryExactly)
{
    box->clearRequests();
    const BoxBatch::RemoveCount count = waitTask(BoxBatch::removeAll(
        {boxIp() + QStringLiteral("||p_2_b"), QStringLiteral("no bar"), boxIp() + QStringLiteral("||p_9_gone"),
         QStringLiteral("box||p_1_a"), boxIp() + QStringLiteral("||")}));
    EXPECT_EQ(count.removed, 1);
    EXPECT_EQ(count.refused, 1) << "the box refuses the container it does not have";
    EXPECT_EQ(count.notSent, 3);
    EXPECT_EQ(box->requests().size(), 2) << "only the two entries with a box and a name are sent";
    EXPECT_EQ(box->containers.size(), 2);
    EXPECT_EQ(box->findContainer(QStringLiteral("p_2_b")), -1);
}

} // namespace
