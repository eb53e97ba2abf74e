// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// What every batch-screen test and picture program does through the real start-up: open a screen
// as the product opens it (a batch-job list's control, a device page's tile), fill it, submit it,
// and read what reached /common/betch_task.
#pragma once

#include "app_fixture.h"
#include "batch_frame_fixture.h"
#include "model/browser_model.h"
#include "model/label_model.h"
#include "page/batch/batch_device_chooser.h"
#include "page/batch/batch_pages.h"
#include "page/platform/platform_page.h"
#include "page/routes/navigation.h"
#include "page/timer/timer_task_list_page.h"
#include "shot_support.h"
#include "toast_log.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <optional>

namespace BatchTest {

class ScreenFixture : public FrameChecks<AppTest::AppFixture>
{
protected:
    // The start-up stores the stand-in's device list itself: at its sign-in, and as its hall opens.
    void storeDeviceList() {}

    // The batch screen shown now (of `screen` when one is named, never `other`), once its task
    // kind has loaded.
    BatchFrame *shownFrame(const char *screen = nullptr, BatchFrame *other = nullptr)
    {
        BatchFrame *frame = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            for (BatchFrame *f : view->findChildren<BatchFrame *>())
                if (f != other && f->isVisible() && f->kindLoaded()
                    && (!screen || QLatin1String(f->spec().screen) == QLatin1String(screen)))
                    frame = f;
            return frame != nullptr;
        })) << "a batch screen opened and loaded its task kind " << (screen ? screen : "");
        return frame;
    }

    // The batch screen shown with the leads a collection list handed over, once it has counted
    // them; null (and a failure) when none shows.
    BatchFrame *leadFrame()
    {
        BatchFrame *frame = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            for (BatchFrame *f : view->findChildren<BatchFrame *>())
                if (f->isVisible() && f->kindLoaded() && f->leadCountLoaded())
                    frame = f;
            return frame != nullptr;
        })) << "a batch screen showed with its leads counted";
        return frame;
    }

    // The command's batch-job list, shown.
    TimerTaskListPage *jobList(const QString &command)
    {
        Navigation::go(QStringLiteral("/timerTask/") + command);
        TimerTaskListPage *list = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (list = view->findChild<TimerTaskListPage *>()) && list->isVisible(); }));
        return list;
    }

    // The control of that text pressed on the command's batch-job list, and the screen it opened.
    BatchFrame *fromJobList(const QString &command, const QString &control = S::betchTaskAdd())
    {
        TimerTaskListPage *list = jobList(command);
        if (!list || !press(list, control))
            return nullptr;
        return shownFrame();
    }

    // The platform page of a device, shown.
    PlatformPage *devicePage(qint64 device)
    {
        Navigation::go(QStringLiteral("/browser/%1").arg(device));
        PlatformPage *page = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            for (PlatformPage *p : view->findChildren<PlatformPage *>())
                if (p->isVisible())
                    page = p;
            return page != nullptr;
        }));
        return page;
    }

    // The tile of a device's page that opens the screen (with the command, when one is named)
    // pressed, and the screen it opened.
    BatchFrame *fromTile(qint64 device, const char *screen, const char *command = nullptr)
    {
        PlatformPage *page = devicePage(device);
        if (!page)
            return nullptr;
        const QList<PlatformTile> &tiles = *page->spec().tiles;
        for (qsizetype i = 0; i < tiles.size(); ++i)
            if (tiles.at(i).tap.kind == TileTap::Open && QLatin1String(tiles.at(i).tap.target) == QLatin1String(screen)
                && (!command || QLatin1String(tiles.at(i).tap.command) == QLatin1String(command))) {
                page->tileButtons().at(i)->click();
                return shownFrame(screen);
            }
        ADD_FAILURE() << "no tile for " << screen << " " << (command ? command : "");
        return nullptr;
    }

};

// A browser account of the pictures; the members left unset are not sent.
struct ShotAccount
{
    qint64 id;
    qint64 target;
    QString name;
    const char *nick = nullptr;
    std::optional<bool> pubPage = {};
    const char *home = nullptr;
    const char *host = nullptr;
    std::optional<qint64> label = {};
    QString uuid = {}; // empty: "s-<id>"
};

// The label the pictures' accounts carry.
inline constexpr qint64 SpringSale = 7001;

// The picture programs: the screens in the theme and language of the pictures.
class ShotFixture : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        MvShot::applyLook();
    }

    static LabelModel springSale()
    {
        LabelModel spring;
        spring.id = SpringSale;
        spring.name = QStringLiteral("Spring sale");
        return spring;
    }

    static QString uuidOf(const ShotAccount &a) { return a.uuid.isEmpty() ? QStringLiteral("s-%1").arg(a.id) : a.uuid; }

    // The accounts on the stand-in, before the sign-in, so that its synchronisation keeps them.
    void putAccounts(std::initializer_list<ShotAccount> accounts)
    {
        for (const ShotAccount &a : accounts) {
            QJsonObject row{{QStringLiteral("id"), a.id},
                            {QStringLiteral("uid"), 1001},
                            {QStringLiteral("target"), a.target},
                            {QStringLiteral("uuid"), uuidOf(a)},
                            {QStringLiteral("name"), a.name}};
            if (a.nick)
                row.insert(QStringLiteral("nick"), QString::fromUtf8(a.nick));
            if (a.pubPage)
                row.insert(QStringLiteral("pub_page"), *a.pubPage);
            if (a.home)
                row.insert(QStringLiteral("home"), QString::fromLatin1(a.home));
            if (a.host)
                row.insert(QStringLiteral("host"), QString::fromLatin1(a.host));
            if (a.label)
                row.insert(QStringLiteral("label"), *a.label);
            server.state().tables[QStringLiteral("browsers")] << row;
        }
    }

    // The accounts in the client's box, after the sign-in, with the label they carry; their ids.
    static QList<qint64> storeAccounts(std::initializer_list<ShotAccount> accounts)
    {
        if (std::any_of(accounts.begin(), accounts.end(), [](const ShotAccount &a) { return a.label == SpringSale; }))
            MvTest::store().label->replaceAll({{QString::number(SpringSale), QVariant::fromValue(springSale())}});
        QList<qint64> ids;
        for (const ShotAccount &a : accounts) {
            BrowserModel b;
            b.id = a.id;
            b.uuid = uuidOf(a);
            b.target = a.target;
            b.name = a.name;
            b.nick = QString::fromUtf8(a.nick);
            b.pubPage = a.pubPage.value_or(false);
            b.home = QString::fromLatin1(a.home);
            b.host = QString::fromLatin1(a.host);
            b.label = a.label.value_or(0);
            MvTest::store().browser->putRecord(QString::number(b.id), b);
            ids << b.id;
        }
        return ids;
    }

    // The window as it stands once it has settled, saved as <name>_<language>.png.
    void save(const char *name, std::chrono::milliseconds settle = std::chrono::milliseconds(800))
    {
        ASSERT_TRUE(MvShot::save(view->window(), QString::fromLatin1(name), settle)) << name;
    }
};

} // namespace BatchTest
