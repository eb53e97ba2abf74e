// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"
#include "frame/head/head_tool.h"
#include "frame/head/update_check.h"
#include "frame/head/update_dialog.h"
#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "util/config/mv.h"
#include "util/config/mv_downloads.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>
#include <plugins.h>

using namespace AppTest;
using namespace std::chrono_literals;

namespace {

// The runner's updater as far as the library sees it: it keeps the feed and the interval.
class KeepingUpdater : public Mv::Platform::AutoUpdater
{
public:
    void setFeedUrl(const QUrl &feed) override { m_feed = feed; }
    QUrl feedUrl() const override { return m_feed; }
    void setScheduledCheckInterval(int seconds) override { m_interval = seconds; }
    int scheduledCheckInterval() const override { return m_interval; }
    void checkForUpdates() override { ++asked; }
    int asked = 0;

private:
    QUrl m_feed;
    int m_interval = 0;
};

class RecordingOpener : public Mv::Platform::LinkOpener
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened << url.toString();
        return true;
    }
    QStringList opened;
};

// The application started as the runner starts it, with an updater plug-in, on the sign-in window
// whose bar always has "Update".
class UpdateCheckStart : public AppFixture
{
protected:
    void SetUp() override
    {
        Mv::resetForTest(); // the feed address follows this test's stand-in
        UpdateCheck::resetForTest();
        updater = new KeepingUpdater;
        registry.add(QString::fromLatin1(Mv::Platform::AutoUpdater::Key), updater);
        AppFixture::SetUp();
    }

    void TearDown() override
    {
        UpdateCheck::resetForTest();
        AppFixture::TearDown();
    }

    HeadTool *updateTool() const
    {
        for (HeadTool *tool : view->findChildren<HeadTool *>())
            if (tool->caption() == S::update() && tool->isVisible())
                return tool;
        return nullptr;
    }

    UpdateDialog *dialog() const { return UpdateDialog::current(view.get()); }

    // Clicks "Update" and waits for the dialog to tell the result.
    UpdateDialog *clickUpdate()
    {
        HeadTool *tool = nullptr;
        if (!waitUntil([&] { return (tool = updateTool()) != nullptr; }))
            return nullptr;
        QTest::mouseClick(tool, Qt::LeftButton);
        if (!waitUntil([&] { return dialog() != nullptr; }))
            return nullptr;
        if (!waitUntil([&] { return dialog() && dialog()->text() != S::updateChecking(); }, 60s))
            return nullptr;
        return dialog();
    }

    void closeDialog()
    {
        if (UpdateDialog *open = dialog())
            open->closeButton()->click();
        ASSERT_TRUE(waitUntil([&] { return dialog() == nullptr; }));
    }

    KeepingUpdater *updater = nullptr;
};

TEST_F(UpdateCheckStart, UpdateAlwaysAnswersWithWhatTheFeedSays)
{
    // The start-up points the updater at the edition's feed with its schedule; the check reads them.
    EXPECT_EQ(updater->feedUrl(), QUrl(server.baseUrl() + QStringLiteral("/appcast.xml")));
    EXPECT_EQ(updater->scheduledCheckInterval(), 7200);
    EXPECT_EQ(UpdateCheck::feedUrl(), updater->feedUrl());

    struct Case
    {
        const char *what;
        const char *release;
        std::optional<Standin::Fault> fault;
        QString text;
        bool download;
    };
    const Case cases[] = {
        {"this build is the latest", "1.0.0", std::nullopt, S::updateLatest(QStringLiteral("1.0.0")), false},
        {"a newer release", "1.2.0", std::nullopt,
         S::updateAvailable(QStringLiteral("1.2.0"), QStringLiteral("1.0.0")), true},
        {"an older release on the feed", "0.9.0", std::nullopt, S::updateLatest(QStringLiteral("1.0.0")), false},
        {"no connection", "1.2.0", Standin::Fault::drop(), S::netUnreachable(), false},
        {"an error answer", "1.2.0", Standin::Fault::plain(503, QStringLiteral("busy")), S::updateUnreadable(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.clearFaults();
        if (c.fault)
            server.setFault(QStringLiteral("GET /appcast.xml"), *c.fault);
        server.state().clientVersion = QString::fromUtf8(c.release);
        UpdateDialog *shown = clickUpdate();
        ASSERT_TRUE(shown) << "\"Update\" answered";
        EXPECT_EQ(shown->text(), c.text);
        EXPECT_EQ(shown->downloadButton()->isVisibleTo(shown), c.download);
        closeDialog();
    }
    EXPECT_EQ(updater->asked, 0) << "the check runs in the library";
}

// The release is named as the feed names it, never read as markup.
TEST_F(UpdateCheckStart, TheReleaseNameIsShownAsPlainText)
{
    const QString release = QStringLiteral("2.0<b>x</b>");
    server.state().clientVersion = release;
    UpdateDialog *shown = clickUpdate();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text(), S::updateAvailable(release, QStringLiteral("1.0.0")));
    QLabel *answer = nullptr;
    for (QLabel *label : shown->findChildren<QLabel *>())
        if (label->text() == shown->text())
            answer = label;
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->textFormat(), Qt::PlainText);
    closeDialog();
}

TEST_F(UpdateCheckStart, TheDownloadPageOpensOrTheOperatorIsToldWhereItIs)
{
    server.state().clientVersion = QStringLiteral("1.2.0");
    const QString page = server.baseUrl() + QStringLiteral("/download.html");

    // No browser to open it: the dialog says so and shows the address.
    UpdateDialog *shown = clickUpdate();
    ASSERT_TRUE(shown);
    shown->downloadButton()->click();
    EXPECT_EQ(shown->note(), S::c62());
    EXPECT_EQ(shown->address(), page);
    {
        // The note follows a switch of the interface language while it is shown.
        const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
        const QString inEnglish = shown->note();
        S::load(S::localeForLang(QStringLiteral("zh")));
        EXPECT_NE(shown->note(), inEnglish);
        EXPECT_EQ(shown->note(), S::c62());
    }
    EXPECT_EQ(dialog(), shown) << "the dialog stays";
    closeDialog();

    auto *opener = new RecordingOpener;
    registry.add(QString::fromLatin1(Mv::Platform::LinkOpener::Key), opener);
    shown = clickUpdate();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->note().isEmpty());
    shown->downloadButton()->click();
    EXPECT_EQ(opener->opened, QStringList{page});
    EXPECT_TRUE(waitUntil([&] { return dialog() == nullptr; }));
}

TEST_F(UpdateCheckStart, TheScheduledCheckOffersEachNewReleaseOnce)
{
    ASSERT_TRUE(waitUntil([&] { return updateTool() != nullptr; }));
    struct Step
    {
        const char *what;
        const char *release;
        bool fails;
        bool offered;
    };
    const Step steps[] = {
        {"this build is the latest", "1.0.0", false, false},
        {"the feed cannot be had", "1.2.0", true, false},
        {"a new release", "1.2.0", false, true},
        {"the same release again", "1.2.0", false, false},
        {"the next release", "1.3.0", false, true},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        server.clearFaults();
        if (s.fails)
            server.setFault(QStringLiteral("GET /appcast.xml"), Standin::Fault::plain(500, QStringLiteral("down")));
        server.state().clientVersion = QString::fromUtf8(s.release);
        MvTest::waitTask(UpdateCheck::checkScheduled());
        ASSERT_EQ(dialog() != nullptr, s.offered);
        if (s.offered) {
            EXPECT_EQ(dialog()->text(), S::updateAvailable(QString::fromUtf8(s.release), QStringLiteral("1.0.0")));
            closeDialog();
        }
    }

    // A release the operator found by "Update" is not offered again either.
    server.state().clientVersion = QStringLiteral("1.4.0");
    ASSERT_TRUE(clickUpdate());
    closeDialog();
    MvTest::waitTask(UpdateCheck::checkScheduled());
    EXPECT_EQ(dialog(), nullptr);
}

// The start-up's component check finds no components here and ends the session to install them,
// closing every dialog of the session; the answer to "Update" is none of them and stays open.
TEST_F(UpdateCheckStart, TheAnswerStaysOpenWhenTheSessionEnds)
{
    server.state().clientVersion = QStringLiteral("1.2.0");
    UpdateDialog *shown = clickUpdate();
    ASSERT_TRUE(shown);
    auto *other = new QWidget;
    QPointer<PopupDialog> session = PopupDialog::open(view.get(), other, QSize(200, 100));
    ASSERT_TRUE(session);

    Session::instance().end();
    EXPECT_TRUE(waitUntil([&] { return session.isNull() || !session->isOpen(); })) << "a dialog of the session closes";
    EXPECT_EQ(dialog(), shown);
    EXPECT_EQ(shown->text(), S::updateAvailable(QStringLiteral("1.2.0"), QStringLiteral("1.0.0")));
    closeDialog();
}

TEST_F(UpdateCheckStart, ADoubleClickChecksTheCompanionLibraryOnly)
{
    HeadTool *tool = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (tool = updateTool()) != nullptr; }));
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // Both clicks of a double click arrive as clicks as well.
    Q_EMIT tool->clicked();
    Q_EMIT tool->doubleClicked();
    Q_EMIT tool->clicked();
    // Had either click gone through, the dialog would be open after one interval.
    MvTest::spin(std::chrono::milliseconds(interval) + 1500ms);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/appcast.xml")).isEmpty());
}

} // namespace
