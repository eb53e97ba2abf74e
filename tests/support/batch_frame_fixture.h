// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// A batch screen built straight from its row against the stand-in, without the application's
// start-up: the screen shown in a window of the test's own. Several of them run one after another
// in one process.
#pragma once

#include "api_fixture.h"
#include "kit/toast/toast_slot.h"
#include "kit/widgets/toggle_switch.h"
#include "model/browser_model.h"
#include "model/file_model.h"
#include "model/platform_code.h"
#include "page/batch/batch_frame.h"
#include "page/batch/batch_spec.h"
#include "page/batch/batch_targets.h"
#include "page/platform/platform_page_spec.h"
#include "page/routes/device_records.h"
#include "page/timer/batch_dispatch.h"
#include "picker_answers.h"
#include "service/launcher/browser_device_sync.h"
#include "shown_texts.h"
#include "toast_log.h"
#include "util/store/settings.h"
#include "wait.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>

namespace BatchTest {

// What a test does with a batch screen once it is shown, whichever way it was opened: fill it,
// submit it, and read what reached /common/betch_task. `Base` holds the stand-in as `server`.
template<typename Base>
class FrameChecks : public Base
{
protected:
    void TearDown() override
    {
        qApp->removeEventFilter(&toasts);
        Base::TearDown();
    }

    // The stand-in, whether the base holds it or owns it through a pointer.
    Standin::Server &backEnd()
    {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(this->server)>, Standin::Server>)
            return this->server;
        else
            return *this->server;
    }
    const Standin::Server &backEnd() const
    {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(this->server)>, Standin::Server>)
            return this->server;
        else
            return *this->server;
    }

    // From here on the toasts are logged in `toasts`.
    void watchToasts() { qApp->installEventFilter(&toasts); }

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
        if (!MvTest::waitUntil([&] { return (button = visibleButton(within, text)) != nullptr; })) {
            QStringList shown;
            for (QToolButton *b : within->findChildren<QToolButton *>())
                shown << b->text() + (b->isVisible() ? QString() : QStringLiteral(" (hidden)"));
            ADD_FAILURE() << "no button " << text.toStdString() << " among " << shown.join(QStringLiteral(", ")).toStdString();
            return false;
        }
        button->click();
        return true;
    }

    // The on/off switch of that name flipped as the operator flips it; false (and a failure) when
    // the screen draws no such switch.
    static bool flip(QWidget *within, const QString &id)
    {
        auto *toggle = within->findChild<ToggleSwitch *>(id);
        if (!toggle) {
            ADD_FAILURE() << "no on/off switch " << id.toStdString();
            return false;
        }
        toggle->click();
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
        for (const Standin::LoggedRequest &r : backEnd().requestsTo(QStringLiteral("/b/common/betch_task")))
            for (const QJsonValue &task : QJsonDocument::fromJson(r.body).array())
                tasks << task.toObject();
        return tasks;
    }

    // The batch jobs of that name on the stand-in.
    qsizetype jobsNamed(const QString &name)
    {
        const QList<QJsonObject> &jobs = backEnd().state().tables[QStringLiteral("timer_tasks")];
        return std::count_if(jobs.cbegin(), jobs.cend(),
                             [&](const QJsonObject &j) { return j.value(QStringLiteral("name")).toString() == name; });
    }

    // Two Facebook accounts in the box, 301 and 305, the second a public homepage.
    static void storeFacebookPair()
    {
        QList<qint64> browserIds;
        for (const auto &[id, pub] : {std::pair<qint64, bool>{301, false}, {305, true}}) {
            BrowserModel b;
            b.id = id;
            b.uuid = QStringLiteral("b-%1").arg(id);
            b.name = QStringLiteral("Facebook %1").arg(id);
            b.nick = QStringLiteral("Account %1").arg(id);
            b.target = PlatformCode::Facebook;
            b.pubPage = pub;
            MvTest::store().browser->putRecord(QString::number(id), b);
            browserIds << id;
        }
        Settings::browserIds.set(browserIds);
    }

    // A file of the library, as the attachment field's picker hands it back.
    static FileModel libraryFile(qint64 id, const QString &name, const QString &md5)
    {
        FileModel f;
        f.id = id;
        f.name = name;
        f.md5 = md5;
        return f;
    }

    bool jobAdded() const { return !backEnd().requestsTo(QStringLiteral("/b/task/time_task/add")).isEmpty(); }

    // A refusal: told by the toast, and nothing was created.
    void expectRefused(BatchFrame *frame, const QString &text, const char *why = "")
    {
        backEnd().clearRequests();
        EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused) << why;
        EXPECT_FALSE(jobAdded());
        ASSERT_FALSE(toasts.texts.isEmpty());
        EXPECT_EQ(toasts.texts.last(), text);
    }

    // A submission that went through, and the tasks it posted.
    QList<QJsonObject> submitted(BatchFrame *frame)
    {
        backEnd().clearRequests();
        const BatchSubmit::Result result = MvTest::waitTask(frame->submit());
        EXPECT_EQ(result.outcome, BatchSubmit::Outcome::Done) << result.message.toStdString();
        return postedTasks();
    }

    static QJsonObject configOf(const QJsonObject &task)
    {
        return QJsonDocument::fromJson(task.value(QStringLiteral("config")).toString().toUtf8()).object();
    }

    static qint64 deviceOf(const QJsonObject &task) { return task.value(QStringLiteral("device_id")).toInteger(); }

    // The configurations of the tasks, each task checked to go to the device with the command.
    static QList<QJsonObject> configsOn(const QList<QJsonObject> &tasks, qint64 device, const char *command)
    {
        QList<QJsonObject> configs;
        for (const QJsonObject &task : tasks) {
            EXPECT_EQ(deviceOf(task), device);
            EXPECT_EQ(task.value(QStringLiteral("task_cmd")).toString(), QLatin1String(command));
            configs << configOf(task);
        }
        return configs;
    }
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

// The stand-in and a window that a screen is shown in; a test signs in (`signIn`) and puts the
// devices it needs in the box. No start-up: no router, no registry.
class FrameFixture : public FrameChecks<ApiTest::ApiFixture>
{
protected:
    void SetUp() override
    {
        FrameChecks::SetUp();
        S::load(S::localeForLang(QStringLiteral("en")));
        // This computer's one-time forced device synchronisation has run: it waits on the manager
        // channel of a launcher that is not here, and a sign-in goes straight on.
        Settings::deviceUUIDRandom.set(true);
        // The pickers' kinds, as the start-up installs them.
        MvTest::installPickerKinds();
        view = std::make_unique<QWidget>();
        view->resize(1400, 800);
        new QVBoxLayout(view.get());
        view->show();
    }

    void TearDown() override
    {
        ToastSlot::instance().resetForTest();
        view.reset();
        FrameChecks::TearDown();
    }

    // The stand-in's device list in the box, as the product's sign-in and its hall store it (the
    // hall as it opens, over what a test put there).
    void storeDeviceList()
    {
        const ApiResult stored = MvTest::waitTask(Sync::syncAllBrowserDevice(0));
        ASSERT_TRUE(stored.ok) << stored.msg.toStdString();
    }

    // The screen of that row opened for a command, shown in the window once its task kind loaded.
    BatchFrame *open(const char *screen, Batch::Opening opening)
    {
        const Batch::Spec *spec = Batch::specOf(QString::fromLatin1(screen));
        EXPECT_NE(spec, nullptr) << screen;
        if (!spec)
            return nullptr;
        auto *frame = new BatchFrame(*spec, std::move(opening), view.get());
        view->layout()->addWidget(frame);
        frame->show();
        EXPECT_TRUE(waitUntil([frame] { return frame->kindLoaded(); })) << "the task kind of " << screen << " loaded";
        return frame;
    }
    BatchFrame *open(const char *screen, const QString &command)
    {
        return open(screen, Batch::Opening{.command = command});
    }

    // The screen that the command's batch-job list opens with the control of that label (its
    // create control unless named), with what the list hands it.
    BatchFrame *fromJobList(const QString &command, const QString &control = S::betchTaskAdd())
    {
        std::optional<BatchDispatch::Launch> launch;
        for (const BatchDispatch::Launch &extra : BatchDispatch::extraControls(command))
            if (extra.label && extra.label() == control)
                launch = extra;
        if (!launch && BatchDispatch::createLabel(command)() == control)
            launch = BatchDispatch::createScreen(command);
        if (!launch) {
            ADD_FAILURE() << "the job list of " << command.toStdString() << " has no control " << control.toStdString();
            return nullptr;
        }
        return open(launch->screen.toLatin1().constData(), Batch::openingOf(launch->arguments));
    }

    // The screen that a tile of the device's platform page opens (the tile of that command, when
    // one is named), with what the tile hands it.
    BatchFrame *fromTile(qint64 device, const char *screen, const char *command = nullptr)
    {
        const PlatformPageSpec *page =
            PlatformPages::byScreen(DeviceRecords::browserPage(DeviceRecords::browserTarget(device)));
        if (!page || !page->tiles) {
            ADD_FAILURE() << "device " << device << " has no platform page";
            return nullptr;
        }
        for (const PlatformTile &tile : *page->tiles) {
            const TileTap &tap = tile.tap;
            if (tap.kind != TileTap::Open || QLatin1String(tap.target) != QLatin1String(screen)
                || (command && QLatin1String(tap.command) != QLatin1String(command)))
                continue;
            QVariantMap arguments{{QStringLiteral("cmd"), QString::fromLatin1(tap.command)}};
            if (tap.link)
                arguments.insert(QStringLiteral("link"), QString::fromLatin1(tap.link));
            return open(screen, Batch::openingOf(arguments));
        }
        ADD_FAILURE() << "no tile for " << screen << " " << (command ? command : "");
        return nullptr;
    }

    // A screen to open in a language test: its row and what it is opened with.
    struct Screen
    {
        const char *screen;
        Batch::Opening opening;
    };

    // Opens each screen in English with a job name typed, switches to Chinese and back while it
    // is open, and expects it to show, after each switch, the texts of one opened in that language
    // and to keep what was typed. Ends in English.
    void expectEachFollowsALanguageSwitch(std::span<const Screen> screens)
    {
        const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
        const QString typed = QStringLiteral("typed name");
        const auto settled = [this](BatchFrame *frame) {
            if (BatchTargetList *list = frame->ownList())
                EXPECT_TRUE(waitUntil([list] { return list->loaded(); }));
        };
        for (const Screen &one : screens) {
            SCOPED_TRACE(one.screen);
            S::load(S::localeForLang(QStringLiteral("en")));
            BatchFrame *open = this->open(one.screen, one.opening);
            ASSERT_NE(open, nullptr);
            settled(open);
            auto *name = open->findChild<QLineEdit *>(QStringLiteral("jobName"));
            ASSERT_NE(name, nullptr);
            name->setText(typed);
            for (const char *lang : {"zh", "en"}) {
                SCOPED_TRACE(lang);
                S::load(S::localeForLang(QString::fromLatin1(lang)));
                QCoreApplication::processEvents();
                BatchFrame *fresh = this->open(one.screen, one.opening);
                ASSERT_NE(fresh, nullptr);
                settled(fresh);
                fresh->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(typed);
                // Both lists load a moment after opening: the texts are compared once they agree,
                // or shown side by side when they never do.
                if (!waitUntil([&] { return MvTest::shownTexts(open) == MvTest::shownTexts(fresh); }))
                    EXPECT_EQ(MvTest::shownTexts(open), MvTest::shownTexts(fresh));
                EXPECT_EQ(name->text(), typed);
                delete fresh;
            }
            delete open;
        }
    }

    std::unique_ptr<QWidget> view;
};

} // namespace BatchTest
