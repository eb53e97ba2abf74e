// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/collect/collect_kind.h"
#include "kit/list/list_page.h"
#include "kit/theme/tr.h"
#include "kit/widgets/title_row.h"
#include "model/browser_model.h"
#include "model/task_form.h"
#include "page/collect/collect_job_state.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QToolButton;
class CellPictures;
class ScreenRegistry;
class SubScreenStack;
class SysTip;

using Collect::CollectKind;

// When the job page's loads run: one-off delays and the periodic refresh. The program uses timers;
// tests give their own and run the callbacks themselves.
struct JobClock
{
    // Runs `what` once after `ms` unless `owner` is gone by then.
    std::function<void(int ms, QObject *owner, std::function<void()> what)> once;
    // Runs `what` every `ms` until `owner` is gone.
    std::function<void(int ms, QObject *owner, std::function<void()> what)> every;

    static JobClock timers();
};

// What the collection pages take from the device tasks, installed by the start-up: the settings
// form of a queued task, and the task editor that queues one task for a collected row.
struct CollectTaskHooks
{
    // The form of the task's items, started from `initial`; it reports the whole configuration as
    // JSON text through `changed`, and lays its rows out in a QVBoxLayout.
    std::function<QWidget *(QList<TaskForm> items, qint64 uid, std::optional<QString> initial,
                            std::function<void(const QString &)> changed)>
        form;
    // Queues a task of the command on a browser device, its settings started from `settings`,
    // through the task editor over the element's page.
    std::function<void(QWidget *element, QString command, qint64 deviceId, QString settings)> addTask;

    static void install(CollectTaskHooks hooks);
    static bool installed();
};

// The result list of a kind: 50 collected rows a page, ticks, delete, and the kind's columns.
// The table paints each row's delete button in its ID cell, the copy and task buttons behind the
// cells' texts, and the pictures of the kind's picture cells.
class CollectListPage : public ListPage<CollectRow>
{
public:
    CollectListPage(const CollectKind &kind, qint64 deviceId, QWidget *parent = nullptr);
    // The list of a phone's rows, for a kind whose paths tell the device type.
    CollectListPage(const CollectKind &kind, qint64 deviceId, bool forPhone, QWidget *parent = nullptr);
    ~CollectListPage() override;

    // Deletes one row (its ID cell's button): no confirmation, then the page again, fresh.
    QCoro::Task<> removeRow(qint64 id);

    // The pictures of the list's picture cells.
    CellPictures *pictures() const { return m_pictures.get(); }

private:
    CollectListPage(const CollectKind &kind, qint64 deviceId, bool forPhone, std::shared_ptr<CellPictures> pictures,
                    QWidget *parent);

    const CollectKind &m_kind;
    std::shared_ptr<CellPictures> m_pictures;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The job page of a kind: the queue's head (start and stop, status, progress, times) and the tabs
// Setting, Data, Log and the export with its batch hand-off.
class CollectJobPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PollMs = 5000;
    // Settings edits are saved once they have rested this long, the last edit winning.
    static constexpr int SaveRestMs = 800;

    CollectJobPage(const CollectKind &kind, qint64 deviceId, JobClock clock = JobClock::timers(),
                   QWidget *parent = nullptr);
    // The job of a phone (`forPhone`) or of a browser device, for a kind whose paths tell which.
    CollectJobPage(const CollectKind &kind, qint64 deviceId, bool forPhone, JobClock clock = JobClock::timers(),
                   QWidget *parent = nullptr);
    ~CollectJobPage() override;

    // The one load: the preset call with the cache age, then the stored state and a redraw.
    QCoro::Task<> loadQueueData(qint64 cacheAge);
    QCoro::Task<> startStop();
    QCoro::Task<> exportExcel(QString path);
    QCoro::Task<> handOff(Collect::BatchButton button);

    bool loaded() const { return m_state->loaded(); }
    bool running() const { return m_state->running(); }
    int tab() const { return m_tab; }
    void selectTab(int index);
    QToolButton *startButton() const { return m_start; }
    // The start button's tip: "Click To Start", or "Click To Stop" while the job runs.
    SysTip *startTip() const { return m_startTip; }
    QLabel *statusLabel() const { return m_status; }
    QLineEdit *startField() const { return m_startField; }
    QLineEdit *endField() const { return m_endField; }
    CollectListPage *list() const { return m_list; }
    // The Data tab's screen of a kind that gives its own, while that tab is shown.
    QWidget *dataScreen() const { return m_data; }
    QListWidget *logList() const { return m_log; }
    static constexpr int LogRowHeight = 50;
    QTabBar *tabs() const { return m_tabs; }
    // The badge behind the Log tab's label: the number of log lines, empty while there are none.
    QString logBadge() const;
    bool forPhone() const { return m_forPhone; }
    // The kind's fifth tab while it is shown (made anew on each visit).
    QWidget *freshTab() const { return m_fresh; }
    const std::optional<CompanyQueueTaskModel> &queueTask() const { return m_state->task(); }
    CollectJobState *state() const { return m_state; }
    // An edit of the settings form: saved after SaveRestMs without another edit.
    void settingsChanged(const QString &config);
    // Opens the date picker of a time field (the start or the end field).
    void pickDate(QLineEdit *field);

    // Where the export writes; the program asks with the save dialog (empty: cancelled).
    std::function<QCoro::Task<QString>(const QString &proposed)> askPath;

private:
    struct TimeSpan
    {
        qint64 start = 0;
        qint64 end = 0;
    };

    void redraw();
    void showLog(const QList<TaskLogModel> &logs);
    void showLogCount(qsizetype lines);
    void showTab();
    // The times of the start and end fields; a span that ends before it starts warns "no data"
    // and gives none.
    std::optional<TimeSpan> chosenSpan();
    void saveSettings();
    QWidget *exportForm();
    QCoro::Task<> askExport();

    const CollectKind &m_kind;
    qint64 m_id;
    bool m_forPhone = false;
    JobClock m_clock;
    CollectJobState *m_state = nullptr;
    int m_tab = 1;

    QWidget *m_spinner = nullptr; // the ring shown until the job has loaded
    QWidget *m_body = nullptr;
    QToolButton *m_start = nullptr;
    SysTip *m_startTip = nullptr;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_times = nullptr;
    QTabBar *m_tabs = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_settingPage = nullptr;
    QPointer<QWidget> m_form;
    CollectListPage *m_list = nullptr;
    QPointer<QWidget> m_data;
    QPointer<QWidget> m_fresh;
    QListWidget *m_log = nullptr;
    QStringList m_logShown; // the log as listed: message and time of each line
    QLineEdit *m_startField = nullptr;
    QLineEdit *m_endField = nullptr;
    SubScreenStack *m_stack = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The route page of a kind: its title, "Task[RPA]" and "Data clear" over the job page.
class CollectShellPage : public QWidget
{
    Q_OBJECT
public:
    CollectShellPage(const CollectKind &kind, qint64 deviceId, JobClock clock = JobClock::timers(),
                     QWidget *parent = nullptr);

    CollectJobPage *job() const { return m_job; }
    QToolButton *taskButton() const { return m_task; }
    QToolButton *clearButton() const { return m_clear; }
    // "Data clear": asks first, then deletes every row the job collected.
    QCoro::Task<> clearAll();

    QToolButton *settingsButton() const { return m_settings; }
    // The menu that deletes the browser device, for the kinds that offer it; null otherwise.
    QToolButton *deviceMenuButton() const { return m_deviceMenu; }
    // "Delete" of that menu: asks first, then deletes the device the page showed, if any.
    QCoro::Task<> deleteDevice();
    QLabel *titleLabel() const { return m_title; }
    // The "please select one" state of a device-titled page without its device.
    QWidget *emptyState() const { return m_empty; }

private:
    // Follows the device box: "Task[RPA]" while it holds the device; a device-titled page takes the
    // device's name, and its job only once the device is there.
    void followDevice();
    // The device id that "Task[RPA]" and "Setting" lead under: a device-titled page's stored
    // device's own id, else the route's.
    qint64 linkedId() const;
    // The title's text; cut, it is whole in the tool tip.
    void setTitle(Tr::Make make);

    const CollectKind &m_kind;
    qint64 m_id;
    JobClock m_clock;
    TitleLabel *m_title = nullptr;
    QWidget *m_bar = nullptr;
    QWidget *m_empty = nullptr;
    CollectJobPage *m_job = nullptr;
    QToolButton *m_task = nullptr;
    QToolButton *m_settings = nullptr;
    QToolButton *m_clear = nullptr;
    QToolButton *m_deviceMenu = nullptr;
    std::optional<BrowserModel> m_device; // as the box held it when the page was last drawn
};

// Registers the three screens of every kind under their names.
void registerCollectScreens(ScreenRegistry &registry);
