// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// What every batch-screen test and picture program does through the real start-up: open a screen
// as the product opens it (a batch-job list's control, a device page's tile), fill it, submit it,
// and read what reached /common/betch_task.
#pragma once

#include "app_fixture.h"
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

class ScreenFixture : public AppTest::AppFixture
{
protected:
    void TearDown() override
    {
        qApp->removeEventFilter(&toasts);
        AppTest::AppFixture::TearDown();
    }

    // From here on the toasts are logged in `toasts`.
    void watchToasts() { qApp->installEventFilter(&toasts); }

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

    static QToolButton *visibleButton(QWidget *within, const QString &text)
    {
        for (QToolButton *button : within->findChildren<QToolButton *>())
            if (button->text() == text && button->isVisible())
                return button;
        return nullptr;
    }

    // The tool button of that text within the widget pressed once it shows; false (and a failure)
    // when it never does.
    static bool press(QWidget *within, const QString &text)
    {
        QToolButton *button = nullptr;
        if (!waitUntil([&] { return (button = visibleButton(within, text)) != nullptr; })) {
            QStringList shown;
            for (QToolButton *b : within->findChildren<QToolButton *>())
                shown << b->text() + (b->isVisible() ? QString() : QStringLiteral(" (hidden)"));
            ADD_FAILURE() << "no button " << text.toStdString() << " among " << shown.join(QStringLiteral(", ")).toStdString();
            return false;
        }
        button->click();
        return true;
    }

    // The target lines (left as they are when null) and the job's name typed in.
    static void fill(BatchFrame *frame, const QString &targets, const QString &name)
    {
        if (!targets.isNull())
            frame->findChild<QPlainTextEdit *>(QStringLiteral("targetEditor"))->setPlainText(targets);
        frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(name);
    }

    static void tickOnly(BatchFrame *frame, const QList<qint64> &ids)
    {
        frame->setSelectAll(false);
        for (const qint64 id : ids)
            frame->setTicked(id, true);
    }

    // The tasks every /common/betch_task body carried, in order.
    QList<QJsonObject> postedTasks() const
    {
        QList<QJsonObject> tasks;
        for (const Standin::LoggedRequest &r : server.requestsTo(QStringLiteral("/b/common/betch_task")))
            for (const QJsonValue &task : QJsonDocument::fromJson(r.body).array())
                tasks << task.toObject();
        return tasks;
    }

    bool jobAdded() const { return !server.requestsTo(QStringLiteral("/b/task/time_task/add")).isEmpty(); }

    // A refusal: told by the toast, and nothing was created.
    void expectRefused(BatchFrame *frame, const QString &text)
    {
        server.clearRequests();
        EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused);
        EXPECT_FALSE(jobAdded());
        ASSERT_FALSE(toasts.texts.isEmpty());
        EXPECT_EQ(toasts.texts.last(), text);
    }

    // A submission that went through, and the tasks it posted.
    QList<QJsonObject> submitted(BatchFrame *frame)
    {
        server.clearRequests();
        const BatchSubmit::Result result = MvTest::waitTask(frame->submit());
        EXPECT_EQ(result.outcome, BatchSubmit::Outcome::Done) << result.message.toStdString();
        return postedTasks();
    }

    static QJsonObject configOf(const QJsonObject &task)
    {
        return QJsonDocument::fromJson(task.value(QStringLiteral("config")).toString().toUtf8()).object();
    }

    static qint64 deviceOf(const QJsonObject &task) { return task.value(QStringLiteral("device_id")).toInteger(); }
    static qint64 startOf(const QJsonObject &task) { return task.value(QStringLiteral("next_start_at")).toInteger(); }

    // Every start lies inside the window, and no device has more than `cap` on one local date.
    static void expectPaced(const QList<QJsonObject> &tasks, qint64 dayStart, qint64 dayEnd, int cap)
    {
        QHash<QString, int> perDay;
        for (const QJsonObject &task : tasks) {
            const QDateTime at = QDateTime::fromSecsSinceEpoch(startOf(task));
            const qint64 second = at.time().msecsSinceStartOfDay() / 1000;
            EXPECT_GE(second, dayStart) << at.toString().toStdString();
            EXPECT_LE(second, dayEnd) << at.toString().toStdString();
            ++perDay[QStringLiteral("%1/%2").arg(deviceOf(task)).arg(at.date().toString())];
        }
        for (auto it = perDay.cbegin(); it != perDay.cend(); ++it)
            EXPECT_LE(it.value(), cap) << it.key().toStdString();
    }

    ToastLog toasts;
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
