// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "phone_box.h"
#include "service/box/myt_api.h"
#include "store_fixture.h"
#include "temp_folder.h"
#include "util/config/tools_paths.h"
#include "util/net/local_ip.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/settings.h"
#include "wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace BoxTest {

// This computer's file server as the boxes pull from it: the served folder under /vessa/ on
// 127.0.0.1, on the robot's port the box driver hands them, with this computer's address on
// loopback. `asked` hears each path asked for, `served` each file sent. The port, 0 when it
// cannot listen.
inline quint16 serveFolderToBoxes(QHttpServer &files, std::function<void(const QString &)> asked = {},
                                  std::function<void(const QFile &)> served = {})
{
    files.setMissingHandler([asked, served](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        const QString path = QUrl::fromPercentEncoding(request.url().path(QUrl::FullyEncoded).toUtf8());
        if (asked)
            asked(path);
        QFile file(Tools::serverPath() + path.mid(QStringLiteral("/vessa").size()));
        if (!path.startsWith(QLatin1String("/vessa/")) || path.contains(QLatin1String("..")) || !file.open(QIODevice::ReadOnly)) {
            responder.write("missing", "text/plain", QHttpServerResponder::StatusCode::NotFound);
            return;
        }
        if (served)
            served(file);
        responder.write(file.readAll(), "application/octet-stream");
    });
    const quint16 filePort = files.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    if (filePort == 0)
        return 0;
    MytApi::Options options;
    options.robotPort = filePort;
    options.callTimeout = std::chrono::seconds(10);
    MytApi::setOptions(options);
    Settings::localIp.set(QStringLiteral("127.0.0.1"));
    return filePort;
}

// Open boxes, one cloud-phone box stand-in on 127.0.0.2 (more on request, on the same port), and
// this computer's file server over the served folder on 127.0.0.1, as the boxes pull from it.
class BoxFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvTest::openStore(documents.path());
        box = addBox(QStringLiteral("127.0.0.2"));
        ASSERT_TRUE(box);
        ASSERT_NE(serveFolderToBoxes(
                      files, [this](const QString &path) { servedAsked << path; },
                      [this](const QFile &file) { servedPermissions << file.permissions(); }),
                  0);
    }
    void TearDown() override
    {
        MytApi::setOptions({});
        Tools::setLanOptions({});
        boxes.clear();
        MvTest::closeStore();
    }

    // A further box on another loopback address, on the port of the first.
    Standin::PhoneBox *addBox(const QString &address)
    {
        auto added = std::make_unique<Standin::PhoneBox>();
        const quint16 wanted = boxes.empty() ? 0 : boxes.front()->port();
        if (!added->listen(address, wanted)) {
            ADD_FAILURE() << "cannot listen on " << qPrintable(address);
            return nullptr;
        }
        if (boxes.empty()) {
            Tools::LanOptions lan;
            lan.boxPort = added->port();
            // The boxes answer at once, so a scan window this wide hears them however loaded the
            // machine is (a narrow one missed them under load).
            lan.boxTimeout = std::chrono::seconds(10);
            lan.scanWait = std::chrono::seconds(5);
            Tools::setLanOptions(lan);
        }
        boxes.push_back(std::move(added));
        return boxes.back().get();
    }

    QString boxIp() const { return box->address(); }

    MvTest::TempFolder documents;
    std::vector<std::unique_ptr<Standin::PhoneBox>> boxes;
    Standin::PhoneBox *box = nullptr;
    QHttpServer files;
    QStringList servedAsked;
    QList<QFileDevice::Permissions> servedPermissions;
};

} // namespace BoxTest
