// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "device_queue_page.h"

#include "api/bus_api_batch.h"
#include "api/task_api.h"
#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/list_fetch.h"
#include "kit/pick/menu_filter_box.h"
#include "kit/pick/picker_kinds.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/frame_keys.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/tool_buttons.h"
#include "model/android_model.h"
#include "model/browser_model.h"
#include "model/task_ext.h"
#include "page/routes/navigation.h"
#include "task_editor_page.h"
#include "task_log_page.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QComboBox>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <utility>

namespace {

using Task = CompanyQueueTaskModel;

// The name of a task's device from the local records; empty when the device is not there.
QString deviceName(const Task &t)
{
    if (t.target == 2) {
        const auto record = Boxes::browsers().find(t.deviceId);
        return record ? record->name : QString();
    }
    const auto record = Boxes::phones().find(t.deviceId);
    return record ? record->name : QString();
}

// The columns of the kind's table: a batch job's tasks name their device and show the whole remark
// on hover; a device's own tasks show their command (unless all are of one), log and creation.
QList<Column<Task>> columnsOf(const DeviceQueueKind &kind)
{
    QList<Column<Task>> out{Cols::id(&Task::id)};
    if (kind.batchJob) {
        Column<Task> device = Cols::text<Task>(&S::device, deviceName, 220);
        device.kind = CellKind::Link;
        // The open mark, also where the device has no local record and so no name.
        device.look = [](const Task &, int role) {
            return role == Qt::DecorationRole
                       ? QVariant(Icons::faIcon(Icons::Fa::UpRightFromSquare, 12, Theme::Primary))
                       : QVariant();
        };
        device.open = [](const Task &t) {
            Navigation::go(QStringLiteral("/%1/%2")
                               .arg(t.target == 1 ? QStringLiteral("android") : QStringLiteral("browser"))
                               .arg(t.deviceId));
        };
        out << device << Cols::longText(&S::remark, &Task::remark, 220);
    } else {
        if (kind.commandColumn)
            out << Cols::text(&S::plugin, &Task::taskCmd, 250);
        out << Cols::text(&S::remark, &Task::remark, 200);
    }
    out << Cols::status<Task>(&S::statue, CompanyQueueTaskExt::getStatue)
        << Cols::time(&S::planStart, &Task::nextStartAt);
    if (!kind.batchJob)
        out << Cols::text(&S::log, &Task::logs, 100);
    out << Cols::time(&S::sat, &Task::startAt) << Cols::time(&S::eat, &Task::stopAt);
    if (!kind.batchJob)
        out << Cols::time(&S::createAt, &Task::createAt);
    return out;
}

} // namespace

qint64 browserTarget(qint64 device)
{
    const auto record = Boxes::browsers().find(device);
    return record ? record->target : qint64(0);
}

DeviceQueueKind DeviceQueueKind::browser()
{
    return {
        .list = [](qint64 device, qint64 page, int, qint64) { return TaskApi::apiBrowserDezeTaskList(device, page); },
        .target = 2,
        .kindTarget = browserTarget,
        .pickerWidth = 780,
    };
}

DeviceQueueKind DeviceQueueKind::job()
{
    return {
        .list = [](qint64 job, qint64 page, int cacheAge,
                   qint64 status) { return BusApi::apiTimeTaskListFilter(job, page, cacheAge, status); },
        .target = 0,
        .kindTarget = {},
        .pageSize = 50,
        .batchJob = true,
        .openingAge = 604800,
        .actionAge = CacheAge::Refresh,
        .pageAge = CacheAge::Refresh,
    };
}

DeviceQueueKind DeviceQueueKind::publishWaiting()
{
    return {
        .list = [](qint64 device, qint64, int cacheAge,
                   qint64) { return TaskApi::apiDezeTaskFbProductPublishList(device, cacheAge); },
        .target = 2,
        .kindTarget = browserTarget,
        .pickerWidth = 780,
        .pageSize = 300,
        .batchJob = false,
        .commandColumn = false, // all of one command
        .openingAge = 600,
        .actionAge = 600,
        .refreshAge = 5,
        .pageAge = 600,
    };
}

DeviceQueueKind DeviceQueueKind::android()
{
    return {
        .list = [](qint64 device, qint64 page, int, qint64) { return TaskApi::apiDezeTaskList(device, page); },
        .target = 1,
        .kindTarget = [](qint64) { return qint64(0); },
    };
}

DeviceQueuePage::DeviceQueuePage(DeviceQueueKind kind, qint64 deviceId, QWidget *parent)
    : SubScreenStack(parent)
    , m_kind(std::move(kind))
    , m_device(deviceId)
{
    setObjectName(QStringLiteral("DeviceQueuePage"));
    ListPage<Task>::Spec spec;
    spec.title = &S::deviceTask;
    spec.columns = columnsOf(m_kind);
    spec.fetch = ListFetch::of(
        [this, list = m_kind.list](ListFetch::Page p) { return list(m_device, p.page, p.cacheAge, m_status); }, this);
    const ListAction change{&S::change, Icons::Fa::PenToSquare, [this] { this->change(); }};
    const ListAction stop{&S::stop, Icons::Fa::Stop, [this] { stopOrRestart(true); }};
    const ListAction restart{&S::restart, Icons::Fa::RotateRight, [this] { stopOrRestart(false); }};
    const ListAction log{&S::log, Icons::Fa::FileLines, [this] { this->log(); }};
    const ListAction refresh{&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { load(); }};
    const ListAction remove{&S::delete_, Icons::Fa::Trash, [this] { this->remove(); }};
    if (m_kind.batchJob)
        spec.actions = {{&S::failRestart, Icons::Fa::RotateRight, [this] { restartFailed(); }},
                        stop,
                        restart,
                        change,
                        log,
                        refresh,
                        remove};
    else if (m_kind.target != 0)
        spec.actions = {{&S::add, Icons::Fa::Plus, [this] { add(); }}, change, stop, restart, log, refresh, remove};
    else
        spec.actions = {change, stop, restart, log, refresh, remove};
    const int danger = int(spec.actions.size()) - 1;
    m_list = new ListPage<Task>(std::move(spec), this);
    m_list->state().pageSize = m_kind.pageSize;
    m_list->pager()->setOnRefresh({}); // Refresh stands in the tool bar
    m_list->pager()->setOnPage([this](int page) {
        m_list->state().page = page;
        m_list->state().loadData(m_kind.pageAge);
    });
    if (m_kind.batchJob) {
        m_filter = new MenuFilterBox([this] { setStatus(-1); }, m_list);
        m_filter->setObjectName(QStringLiteral("statusFilter"));
        m_filter->addItem(QString(), qint64(-1));
        Tr::item(m_filter, 0, &S::all);
        for (qint64 code = 0; code <= 5; ++code) {
            m_filter->addItem(QString(), code);
            Tr::item(m_filter, int(code) + 1, [code] {
                Task probe;
                probe.status = code;
                return CompanyQueueTaskExt::getStatue(probe);
            });
        }
        connect(m_filter, &QComboBox::activated, this,
                [this](int index) { setStatus(m_filter->itemData(index).toLongLong()); });
        m_list->addTrailing(m_filter);
    }
    ToolButtons::paintDanger(m_list->actionButtons().value(danger));
    addWidget(m_list);
    setReload([this] { loadAfterAction(); });
    if (m_kind.batchJob) {
        // The first load may come from a week-old answer so the tasks show at once; a fresh one
        // follows, unless the user's own load came first: a later start wins, and a five-second-old
        // answer must not replace what an action of the user just read.
        m_list->state().loadData(m_kind.openingAge);
        m_list->state().openLater(std::chrono::milliseconds(300), CacheAge::Refresh);
    } else {
        m_list->state().openLater();
    }
}

void DeviceQueuePage::setStatus(qint64 status)
{
    m_status = status;
    if (m_filter)
        m_filter->setCurrentIndex(std::max(0, m_filter->findData(status)));
    // The page stays: a filter with fewer matches may show an empty page until the pager goes back.
    m_list->state().loadData(CacheAge::Refresh);
}

QCoro::Task<> DeviceQueuePage::restartFailed()
{
    const qint64 device = m_device;
    const auto restart = [device] { return BusApi::apiTimeMessageRestart(device); };
    if (!co_await CallToast::run(this, restart, {.onOk = CallToast::Toast::None}))
        co_return;
    // The reload shows its overlay at once: the toast comes after it, not hidden under it.
    load();
    Tools::showOkToast(S::success(), {.context = this});
}

QCoro::Task<> DeviceQueuePage::load()
{
    co_await m_list->state().loadData(m_kind.refreshAge);
}

QCoro::Task<> DeviceQueuePage::loadAfterAction()
{
    co_await m_list->state().loadData(m_kind.actionAge);
}

QSize DeviceQueueKind::kindPickerSize(const QSize &contentArea) const
{
    QSize limit = contentArea.isEmpty() ? PickerSpec<TaskModel>{}.maxSize
                                        : QSize(contentArea.width() * 4 / 5, contentArea.height() * 4 / 5);
    if (pickerWidth > 0)
        limit.setWidth(pickerWidth);
    return limit;
}

QCoro::Task<> DeviceQueuePage::add()
{
    const std::weak_ptr<int> alive = m_alive;
    // The task kinds of the device's platform, as the family's task kind picker lists them.
    PickerSpec<TaskModel> spec = PickerKinds::get().taskKinds(m_kind.kindTarget(m_device));
    spec.maxSize = m_kind.kindPickerSize(Tools::getRightSize());
    const std::optional<QList<TaskModel>> picked = co_await pick<TaskModel>(this, spec);
    if (alive.expired() || !picked || picked->isEmpty())
        co_return;
    openEditor(TaskEditorPage::commonTask(picked->first(), Settings::userId(), m_device, m_kind.target));
}

void DeviceQueuePage::change()
{
    const std::optional<Task> one = m_list->state().getOneItem(this);
    if (!one) {
        Tools::showInfoToast(S::selectPlugin(), {.context = this});
        return;
    }
    openEditor(TaskEditorPage::changeCommonTask(*one));
}

void DeviceQueuePage::log()
{
    if (const std::optional<Task> one = m_list->state().getOneItem(this))
        pushUntil(new TaskLogPage(*one), &TaskLogPage::closed);
}

void DeviceQueuePage::openEditor(TaskEditorPage *editor)
{
    pushUntil(editor, &TaskEditorPage::finished);
}

QCoro::Task<> DeviceQueuePage::stopOrRestart(bool stop)
{
    const std::optional<QList<Task>> rows = m_list->state().getMutItem(this);
    if (!rows)
        co_return;
    const QList<qint64> ids = ListRows::ids(*rows);
    if (co_await TaskScreens::callThenToast(this, [stop, ids] {
            return stop ? TaskApi::apiDezeTaskStopAll(ids) : TaskApi::apiDezeTaskRestartAll(ids);
        }))
        co_await loadAfterAction();
}

QCoro::Task<> DeviceQueuePage::remove()
{
    const std::optional<QList<Task>> rows = m_list->state().getMutItem(this);
    if (!rows)
        co_return;
    const std::weak_ptr<int> alive = m_alive;
    QPointer<QWidget> where = this;
    // A deleted queue task cannot be brought back: ask first.
    const bool confirmed = co_await ConfirmDialog::ask(this, &S::notice, &S::delete_, &S::delete_);
    if (!confirmed || alive.expired())
        co_return;
    const QList<qint64> ids = ListRows::ids(*rows);
    const std::function<QCoro::Task<ApiResult>()> call = [ids] { return TaskApi::apiQueueTaskDel(ids); };
    const bool done = co_await TaskScreens::callThenToast(where, call);
    if (!done)
        co_return;
    // Out of the shown rows without a reload: total and pages stay until the next load.
    m_list->state().removeShown([&ids](const Task &t) { return ids.contains(t.id); });
}
