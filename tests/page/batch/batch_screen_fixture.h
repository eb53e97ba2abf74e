// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// What every batch-screen test and picture program does through the real start-up: open a screen
// as the product opens it (a batch-job list's control, a device page's tile), fill it, submit it,
// and read what reached /common/betch_task.
#pragma once

#include "app_fixture.h"
#include "batch_frame_fixture.h"
#include "shot_support.h"
#include "toast_log.h"

#include "page/batch/batch_device_chooser.h"
#include "page/batch/batch_pages.h"
#include "page/platform/platform_page.h"
#include "page/routes/navigation.h"
#include "page/timer/timer_task_list_page.h"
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

#include <chrono>

#include <gtest/gtest.h>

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

// The picture programs: the screens in the theme and language of the pictures.
class ShotFixture : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        MvShot::applyLook();
    }

    // The window as it stands once it has settled, saved as <name>_<language>.png.
    void save(const char *name, std::chrono::milliseconds settle = std::chrono::milliseconds(800))
    {
        ASSERT_TRUE(MvShot::save(view->window(), QString::fromLatin1(name), settle)) << name;
    }
};

} // namespace BatchTest
