// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/browser_im.h"
#include "api/bus_api_website.h"
#include "api_fixture.h"
#include "kit/inbox/inbox_composer.h"
#include "kit/inbox/inbox_shell.h"
#include "kit/inbox/transcript.h"
#include "kit/theme/theme.h"
#include "page/inbox/dm_platforms.h"
#include "page/inbox/dm_screens.h"
#include "page/routes/screen_registry.h"
#include "service/launcher/browser_device_sync.h"
#include "state.h"
#include "util/config/platform.h"
#include "util/store/settings.h"
#include "websocket/ws_chat.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <plugin_registry.h>
#include <wait.h>

#include <chrono>
#include <memory>

namespace InboxTest {

// The company's devices as the back-end has them, with one device and conversation more for each
// platform the demo data lacks.
inline void addPlatformDevices(Standin::State &state)
{
    auto &browsers = state.tables[QStringLiteral("browsers")];
    auto &users = state.tables[QStringLiteral("im_users")];
    const QList<QPair<qint64, qint64>> extra = {{305, 3}, {306, 9}, {307, 12}};
    for (const auto &[id, target] : extra) {
        browsers.append(QJsonObject{{QStringLiteral("id"), id},
                                    {QStringLiteral("uid"), 1001},
                                    {QStringLiteral("uuid"), QStringLiteral("b-%1").arg(id)},
                                    {QStringLiteral("target"), target},
                                    {QStringLiteral("name"), QStringLiteral("Device %1").arg(id)},
                                    {QStringLiteral("task_run"), true}});
        users.append(QJsonObject{{QStringLiteral("id"), id * 10},
                                 {QStringLiteral("uid"), 1001},
                                 {QStringLiteral("device_id"), id},
                                 {QStringLiteral("is_android"), false},
                                 {QStringLiteral("name"), QStringLiteral("Partner %1").arg(id)},
                                 {QStringLiteral("platform"), target},
                                 {QStringLiteral("user"), QStringLiteral("p%1").arg(id)},
                                 {QStringLiteral("avatar"), QString()},
                                 {QStringLiteral("extra"), QString()},
                                 {QStringLiteral("create_at"), 1767225600},
                                 {QStringLiteral("last"), 1767225600},
                                 {QStringLiteral("open"), true},
                                 {QStringLiteral("has_send"), false}});
    }
}

// An incoming message of a conversation, as the device's robot reports it to the back-end.
inline void receive(Standin::State &state, qint64 conversationId, const QString &text)
{
    const QJsonObject content{{QStringLiteral("ctype"), 0}, {QStringLiteral("content"), text}};
    state.tables[QStringLiteral("im_records")].append(
        QJsonObject{{QStringLiteral("id"), state.nextId()},
                    {QStringLiteral("uid"), 1001},
                    {QStringLiteral("user_id"), conversationId},
                    {QStringLiteral("is_in"), true},
                    {QStringLiteral("content"), QString::fromUtf8(QJsonDocument(content).toJson(QJsonDocument::Compact))},
                    {QStringLiteral("sid"), 0},
                    {QStringLiteral("statue"), 1},
                    {QStringLiteral("reson"), QString()},
                    {QStringLiteral("extra"), QString()},
                    {QStringLiteral("create_at"), 1767226000}});
}

// Whether a composer wide enough for its tools stands on white with a thin rule over its tool
// row: the tool row's free middle shows the white ground, and something not white lies above it.
inline ::testing::AssertionResult composerWhiteUnderARule(InboxComposer &composer)
{
    const QImage shot = composer.grab().toImage();
    const QColor white = composer.palette().color(QPalette::Base);
    const int middle = composer.width() / 2;
    const int toolRow = composer.toolRow()->mapTo(&composer, QPoint()).y();
    if (shot.pixelColor(middle, toolRow + 20) != white)
        return ::testing::AssertionFailure() << "the tool row does not stand on white";
    for (int y = 0; y < toolRow; ++y)
        if (shot.pixelColor(middle, y) != white)
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no rule over the tool row";
}

// Whether the composer's send-language picker is at most 110 wide, its entries the language's
// name and its code in brackets without a blank in front, at 13 points in the box and in its list
// under the theme's sheet, which sizes every text, and in the closed box whole or cut with an
// ellipsis.
inline ::testing::AssertionResult sendLanguagesAt13(InboxComposer &composer)
{
    const QString before = qApp->styleSheet();
    qApp->setStyleSheet(Theme::styleSheet());
    const auto restore = qScopeGuard([before] { qApp->setStyleSheet(before); });
    ElidedComboBox *language = composer.languageBox();
    if (language->count() == 0)
        return ::testing::AssertionFailure() << "no languages";
    if (language->maximumWidth() > 110)
        return ::testing::AssertionFailure() << "wider than 110: " << language->maximumWidth();
    const QString entry = language->itemText(0);
    if (entry.startsWith(QLatin1Char(' ')) || !entry.endsWith(QStringLiteral(" (") + language->itemData(0).toString() + u')'))
        return ::testing::AssertionFailure() << "entry " << entry.toStdString();
    language->ensurePolished();
    language->view()->ensurePolished();
    if (language->font().pointSize() != 13 || language->view()->font().pointSize() != 13)
        return ::testing::AssertionFailure() << "entries at " << language->font().pointSize() << " and "
                                             << language->view()->font().pointSize() << " points";
    // At its width a name too long for the closed box ends in an ellipsis, never cut by its edge.
    const int chosen = language->currentIndex();
    const auto back = qScopeGuard([language, chosen] { language->setCurrentIndex(chosen); });
    language->resize(language->maximumWidth(), language->sizeHint().height());
    QStyleOptionComboBox option;
    option.initFrom(language);
    const int room =
        language->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, language).width();
    for (int row = 0; row < language->count(); ++row) {
        language->setCurrentIndex(row);
        const QString shown = language->shownText();
        if (shown != language->itemText(row) && !shown.endsWith(QChar(0x2026)))
            return ::testing::AssertionFailure() << language->itemText(row).toStdString() << " shows as "
                                                 << shown.toStdString();
        if (language->fontMetrics().horizontalAdvance(shown) > room)
            return ::testing::AssertionFailure() << shown.toStdString() << " is wider than the box's " << room;
    }
    return ::testing::AssertionSuccess();
}

// Whether the composer shares its text under `input`: what is written there (as the emoji panel
// writes) shows in the field, and a "!" typed after it is written there.
inline ::testing::AssertionResult sharesTheInputText(InboxComposer &composer, const QString &written)
{
    WsChat::input.set(written);
    if (!MvTest::waitUntil([&] { return composer.field()->toPlainText() == written; }))
        return ::testing::AssertionFailure() << "written elsewhere, the field shows "
                                             << composer.field()->toPlainText().toStdString();
    QTest::keyClicks(composer.field(), QStringLiteral("!"));
    if (WsChat::input.get() != written + QLatin1Char('!'))
        return ::testing::AssertionFailure() << "typed, input holds " << WsChat::input.get().toStdString();
    return ::testing::AssertionSuccess();
}

// The texts of the pane's transcript, top to bottom.
inline QStringList texts(const InboxShell &pane)
{
    QStringList all;
    const TranscriptModel *model = pane.transcript()->transcript();
    for (int i = 0; i < model->rowCount(); ++i)
        all << model->at(i).text;
    return all;
}

// Chooses the conversation as the waiting queue does (both selection keys), after loading the
// device's conversations and the conversation's messages; false when the conversations did not
// load.
inline bool choose(const DmPlatform &row, qint64 deviceId, qint64 conversationId)
{
    if (!MvTest::waitTask(BrowserApi::apiBrowserIMUsers(deviceId, 0)).ok)
        return false;
    MvTest::waitTask(BrowserApi::apiBrowserIMRecords(conversationId, 0));
    Settings::Key<qint64>(row.deviceKey(), 0).set(deviceId);
    for (const ImUserModel &user : ImLists::users(deviceId))
        if (user.id == conversationId)
            Settings::RecordKey<ImUserModel>(row.conversationKey()).set(user);
    return true;
}

} // namespace InboxTest

// The inboxes against the stand-in without the application's start-up: the boxes, a signed-in
// client with its channel open, the inbox screens registered in a registry of the fixture's own
// (as the product registers them) and the plug-ins the test adds to `registry`. Nothing here is
// global beyond the fixture's store and client, so many panes (and many tests) can be built in
// one process.
class InboxFixtureBase : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        Platform::setRegistry(&registry);
        registerInboxScreens(panes);
    }

    void TearDown() override
    {
        Platform::setRegistry(nullptr);
        // The pictures the transcripts hold are the stand-in's: one missing at this stand-in is not
        // missing at the next.
        TranscriptPictures::instance().clear();
        ApiFixture::TearDown();
    }

    // The registered pane of that name, 900 by 700 and shown; null (and a failure) when none is.
    std::unique_ptr<InboxShell> buildPane(const QString &name)
    {
        QWidget *built = panes.build(name, RouteState());
        auto *shell = qobject_cast<InboxShell *>(built);
        EXPECT_NE(shell, nullptr) << name.toStdString() << " is registered as a pane";
        if (!shell)
            delete built;
        std::unique_ptr<InboxShell> pane(shell);
        if (pane) {
            pane->resize(900, 700);
            pane->show();
        }
        return pane;
    }

    // Moves the client's clock on, as if that time had passed (past the age of cached answers).
    void skipClock(std::chrono::milliseconds by) { nowMs += by.count(); }

    // The sign-in opened the client channel to the stand-in.
    bool channelOpen()
    {
        return waitUntil([&] { return server->channels().clients() > 0; });
    }

    static QStringList texts(const InboxShell &pane) { return InboxTest::texts(pane); }

    Mv::Platform::PluginRegistry registry;
    ScreenRegistry panes;
};

// A direct-message inbox: the demo run's data, signed in, the company's devices synchronised.
class InboxShellFixture : public InboxFixtureBase
{
protected:
    void SetUp() override
    {
        InboxFixtureBase::SetUp();
        // The demo run's conversations (the TikTok device's, Fiona's longer one) as scripts/run has them.
        server->state().addDemoRunRows(Standin::State::demoData());
        signIn();
        loadDevices();
    }

    static const DmPlatform &row(const QString &platform) { return *DmPlatforms::byPlatform(platform); }

    void loadDevices()
    {
        const ApiResult synced = run(Sync::syncAllBrowserDevice(0));
        ASSERT_TRUE(synced.ok) << synced.msg.toStdString();
    }

    // The company's devices as the back-end has them, with one device and conversation more for
    // each platform the demo data lacks (then loadDevices()).
    void addPlatformDevices() { InboxTest::addPlatformDevices(server->state()); }

    // An incoming message of a conversation, as the device's robot reports it to the back-end.
    void receive(qint64 conversationId, const QString &text)
    {
        InboxTest::receive(server->state(), conversationId, text);
    }

    // Chooses the conversation as the waiting queue does (both selection keys), after loading the
    // device's conversations and the conversation's messages.
    void choose(const DmPlatform &row, qint64 deviceId, qint64 conversationId)
    {
        ASSERT_TRUE(InboxTest::choose(row, deviceId, conversationId));
        // Answers cached for the choice are not taken for the next change's.
        skipClock(std::chrono::milliseconds(1100));
    }

    // The row's chat pane, built from the row as the product registers it, 900 by 700 and shown.
    std::unique_ptr<InboxShell> openPane(const DmPlatform &row) { return buildPane(row.chatPane); }

    // The messages the stand-in was asked to send, in order.
    QList<QJsonObject> sent() const { return server->state().tables.value(QStringLiteral("im_sent")); }
};

// The website inbox: signed in; loadSite() reads the demo site's seats and visitors.
class WebsiteInboxFixture : public InboxFixtureBase
{
protected:
    void SetUp() override
    {
        InboxFixtureBase::SetUp();
        signIn();
    }

    void loadSite()
    {
        ASSERT_TRUE(run(BusApi::apiWebsiteList(0)).ok);
        ASSERT_TRUE(run(BusApi::apiWebsiteUserList(21, 0)).ok);
        ASSERT_TRUE(run(BusApi::apiWebsiteVisitorList(21, 0)).ok);
        ASSERT_TRUE(channelOpen()) << "the client channel is open";
    }
};
