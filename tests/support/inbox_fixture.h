// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"
#include "state.h"

#include "api/browser_im.h"
#include "kit/inbox/inbox_shell.h"
#include "kit/inbox/transcript.h"
#include "page/inbox/dm_platforms.h"
#include "service/launcher/browser_device_sync.h"
#include "util/store/settings.h"

#include <QJsonObject>

#include <chrono>
#include <memory>

// A direct-message inbox against the stand-in without the application's start-up: the boxes, a
// signed-in client and the company's devices synchronised; each pane is built from its row as the
// product registers it. Nothing here is global beyond the fixture's store and client, so many
// panes (and many tests) can be built in one process.
class InboxShellFixture : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        // The demo run's conversations (the TikTok device's, Fiona's longer one) as scripts/run has them.
        server->state().addDemoRunRows(Standin::State::demoData());
        signIn();
        const ApiResult synced = run(Sync::syncAllBrowserDevice(0));
        ASSERT_TRUE(synced.ok) << synced.msg.toStdString();
    }

    static const DmPlatform &row(const QString &platform) { return *DmPlatforms::byPlatform(platform); }

    // Chooses the conversation as the waiting queue does (both selection keys), after loading the
    // device's conversations and the conversation's messages.
    void choose(const DmPlatform &row, qint64 deviceId, qint64 conversationId)
    {
        ASSERT_TRUE(run(BrowserApi::apiBrowserIMUsers(deviceId, 0)).ok);
        run(BrowserApi::apiBrowserIMRecords(conversationId, 0));
        Settings::Key<qint64>(row.deviceKey(), 0).set(deviceId);
        for (const ImUserModel &user : ImLists::users(deviceId))
            if (user.id == conversationId)
                Settings::RecordKey<ImUserModel>(row.conversationKey()).set(user);
        // Answers cached for the choice are not taken for the next change's.
        nowMs += std::chrono::milliseconds(1100).count();
    }

    // The row's chat pane, 900 by 700 and shown.
    std::unique_ptr<InboxShell> openPane(const DmPlatform &row)
    {
        auto pane = std::make_unique<InboxShell>(std::make_shared<DmInboxAdapter>(row), DmPlatforms::shellSpec(row));
        pane->resize(900, 700);
        pane->show();
        return pane;
    }

    // The messages the stand-in was asked to send, in order.
    QList<QJsonObject> sent() const { return server->state().tables.value(QStringLiteral("im_sent")); }

    static QStringList texts(const InboxShell &pane)
    {
        QStringList all;
        const TranscriptModel *model = pane.transcript()->transcript();
        for (int i = 0; i < model->rowCount(); ++i)
            all << model->at(i).text;
        return all;
    }
};
