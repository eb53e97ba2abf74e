// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "timer_task_list_page.h"

#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/bold_label.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/tool_buttons.h"
#include "page/routes/navigation.h"
#include "page/routes/screen_registry.h"
#include "timer_job_rules.h"
#include "timer_robot_page.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The stretches above and below share the free height, which keeps the picture and the hint in the
// middle.
QWidget *emptyBody(QWidget *parent)
{
    auto *empty = new QWidget(parent);
    auto *column = new QVBoxLayout(empty);
    column->addStretch();
    auto *leaf = new QLabel(empty);
    leaf->setPixmap(QPixmap(QStringLiteral(":/assets/img/leaf.png"))
                        .scaled(80, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    leaf->setAlignment(Qt::AlignCenter);
    auto *hint = new QLabel(empty);
    Tr::text(hint, &S::createTaskEmpty);
    hint->setObjectName(QStringLiteral("emptyHint"));
    hint->setAlignment(Qt::AlignCenter);
    column->addWidget(leaf);
    column->addWidget(hint);
    column->addStretch();
    return empty;
}

} // namespace

// Builds the title bar and the card list, and leaves the first reads to the event loop. The state
// is given m_command because the parameter has been moved from by then; this relies on m_command
// being declared before m_state.
TimerTaskListPage::TimerTaskListPage(QString command, QWidget *parent)
    : SubScreenStack(parent)
    , m_command(std::move(command))
    , m_state(new TimerTaskListState(m_command, this))
{
    setObjectName(QStringLiteral("TimerTaskListPage"));
    auto *base = new QWidget(this);
    auto *column = BoxLayout::column(base, {}, 0);

    auto *bar = new QWidget(base);
    auto *row = BoxLayout::row(bar, {16, 8, 16, 8});
    m_title = boldLabel(QString(), Theme::Px::PageTitle, bar);
    m_title->setTextFormat(Qt::PlainText); // ends with the task kind's name, as the back-end gives it
    row->addWidget(m_title);
    row->addStretch();
    // The buttons are gathered in m_buttons in the order in which they appear: the command's extra
    // controls, then create, then refresh.
    for (const BatchDispatch::Launch &extra : BatchDispatch::extraControls(m_command)) {
        QToolButton *button = ToolButtons::titleBar(extra.label(), Icons::Fa::Plus, bar);
        Tr::text(button, extra.label);
        // The launch is captured by value, since the click comes long after the loop's reference
        // has ended.
        connect(button, &QToolButton::clicked, this, [this, extra] { open(extra); });
        m_buttons << button;
    }
    QToolButton *createButton = ToolButtons::titleBar(BatchDispatch::createLabel(m_command)(), Icons::Fa::Plus, bar);
    Tr::text(createButton, BatchDispatch::createLabel(m_command));
    connect(createButton, &QToolButton::clicked, this, &TimerTaskListPage::create);
    m_buttons << createButton;
    QToolButton *refresh = ToolButtons::titleBar(S::settingFresh(), Icons::Fa::ArrowsRotate, bar);
    Tr::text(refresh, &S::settingFresh);
    connect(refresh, &QToolButton::clicked, this, [this] { load(0); });
    m_buttons << refresh;
    for (QToolButton *button : std::as_const(m_buttons))
        row->addWidget(button);
    column->addWidget(bar);

    m_delegate = new JobCardDelegate(m_command == QLatin1String("DEZE_FACEBOOK_SHARE_GROUP"));
    // The id as text is the key that tells one job's row from another's.
    m_cards = new CardList<TimerTaskModel>([](const TimerTaskModel &job) { return QString::number(job.id); },
                                           m_delegate, base);
    m_cards->view()->setObjectName(QStringLiteral("jobCards"));
    m_cards->view()->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_cards->setEmptyState(emptyBody(nullptr));
    // The controls are not widgets, so the delegate works out from the card's rectangle and the
    // tapped point which one was hit. An index without a record is ignored.
    connect(m_cards, &CardListBase::tapped, this, [this](const QModelIndex &index, const QPoint &pos) {
        if (const TimerTaskModel *job = m_cards->recordAt(index))
            control(m_delegate->controlAt(view()->visualRect(index), *job, pos), job->id);
    });
    column->addWidget(m_cards, 1);
    // The cards' controls and tips are painted in the interface language.
    Tr::onSwitch(this, [this] { m_cards->redraw(); });
    addWidget(base);
    // A job made over the list (the empty-job screen) shows at once.
    setReload([this] { load(0); });

    // The label was made with an empty text, so the title is set here without waiting for a read.
    redraw();
    const std::weak_ptr<int> alive = m_alive;
    // A timer of 0 ms fires once control is back in the event loop, so the constructor does not
    // wait for the back-end. This first read passes a cache age of 30, while the refresh button
    // passes 0.
    QTimer::singleShot(0, this, [this, alive] {
        if (alive.expired())
            return;
        load(30);
        loadKind();
    });
}

QString TimerTaskListPage::titleText() const
{
    return m_title->text();
}

bool TimerTaskListPage::showsEmpty() const
{
    return m_cards->isShowingEmptyState();
}

void TimerTaskListPage::redraw()
{
    // The hyphen leads to the task kind's name, empty until the back-end has named it.
    const QString name = m_state->kindName();
    // The name is captured by value, so the text function keeps the old name until redraw runs
    // again. That is why loadKind calls it once the name has been read.
    Tr::text(m_title, [name] { return TimerJobRules::withKindName(S::betchTimerTask(), name); });
}

QCoro::Task<> TimerTaskListPage::load(int cacheAge)
{
    const QPointer<TimerTaskListPage> self(this);
    std::optional<QList<TimerTaskModel>> jobs = co_await m_state->load(cacheAge);
    // An empty optional brings no rows to show, so the cards stay as they are.
    if (!self || !jobs)
        co_return;
    showJobs(std::move(*jobs));
}

void TimerTaskListPage::showJobs(QList<TimerTaskModel> jobs)
{
    m_cards->setRows(std::move(jobs));
    redraw();
}

QCoro::Task<> TimerTaskListPage::loadKind()
{
    const QPointer<TimerTaskListPage> self(this);
    // The title is drawn again only if the name was read and the page is still there after the
    // wait.
    if (co_await m_state->loadKind() && self)
        redraw();
}

// Sends a tapped control to its method. The coroutines are started and not awaited, so this
// returns while their calls may still be running.
void TimerTaskListPage::control(JobControl control, qint64 jobId)
{
    switch (control) {
    case JobControl::Delete:
        remove(jobId);
        break;
    case JobControl::Sync:
        sync(jobId);
        break;
    case JobControl::Tasks:
        openTasks(jobId);
        break;
    case JobControl::CopyLinks:
        copyLinks(jobId);
        break;
    case JobControl::StartStop:
        // The tap brings only the id, so the job is looked up in the present list to learn which
        // way to switch it. A job that is no longer listed is left alone.
        for (const TimerTaskModel &job : jobs())
            if (job.id == jobId) {
                // A job with lastStop 0 is running, so stopped is false and the job is paused;
                // another value starts it.
                startOrPause(jobId, TimerJobRules::stopped(job));
                break;
            }
        break;
    case JobControl::None:
        break;
    }
}

QCoro::Task<> TimerTaskListPage::start(qint64 jobId)
{
    co_await startOrPause(jobId, true);
}

QCoro::Task<> TimerTaskListPage::pause(qint64 jobId)
{
    co_await startOrPause(jobId, false);
}

QCoro::Task<> TimerTaskListPage::startOrPause(qint64 jobId, bool start)
{
    // The call captures the state, the id and the direction, and does not use the page itself.
    const auto change = [state = m_state, jobId, start] { return state->setRunning(jobId, start); };
    // The list is read again only after a change that worked. That read is not awaited, so start
    // and pause can end before the new rows are shown.
    if (co_await CallToast::run(this, change, {.okText = &S::success}))
        load(0);
}

QCoro::Task<> TimerTaskListPage::sync(qint64 jobId)
{
    const QPointer<TimerTaskListPage> self(this);
    QPointer<QWidget> where = this;
    Tools::showLoading({.context = where});
    co_await m_state->recount(jobId);
    // The list is read again whatever came of the recount, as long as the page is still there.
    // Awaiting it keeps the loading sign up until the rows are in.
    if (self)
        co_await load(0);
    // This stands outside the condition so that the loading sign also goes when the page was
    // closed during the recount.
    Tools::dismissLoading();
}

QCoro::Task<> TimerTaskListPage::remove(qint64 jobId)
{
    const QPointer<TimerTaskListPage> self(this);
    const bool confirmed = co_await ConfirmDialog::ask(this, &S::notice, &S::timerDelNotice, &S::submit);
    // The page can be closed while the question is open, so a yes counts only if the page is still
    // there.
    if (!confirmed || !self)
        co_return;
    // This local hides the page's method of the same name; the call inside goes to the state's
    // remove, which does not ask again.
    const auto remove = [state = m_state, jobId] { return state->remove(jobId); };
    if (co_await CallToast::run(this, remove, {.okText = &S::success, .overlay = false}))
        co_await load(0);
}

QCoro::Task<> TimerTaskListPage::copyLinks(qint64 jobId)
{
    const auto links = [state = m_state, jobId] { return state->shareLinks(jobId); };
    const auto got = co_await CallToast::answer(this, links, {.okText = &S::copySuccess});
    // The clipboard is written only when the answer is done, so a failed read leaves its former
    // text in place.
    if (got.done())
        QApplication::clipboard()->setText(TimerJobRules::shareLinksText(got.answer.value));
}

void TimerTaskListPage::openTasks(qint64 jobId)
{
    // For job 7 of a command X the route is /timerTask/X/deze/7. This goes through the navigation,
    // while create and open push their screens over this list.
    Navigation::push(QStringLiteral("/timerTask/%1/deze/%2").arg(m_command).arg(jobId));
}

void TimerTaskListPage::create()
{
    // An empty optional is a normal answer here and selects the built-in add screen below.
    const std::optional<BatchDispatch::Launch> launch = BatchDispatch::createScreen(m_command);
    if (!launch) {
        // No batch screen builds jobs of this command: the control makes an empty job, named by
        // the operator, which the list then shows.
        auto *add = new TimerTaskAddPage(m_command);
        push(add);
        // The new job's id is not needed here, so the lambda takes no argument. This page is the
        // connection's context, so the call ends with it.
        connect(add, &TimerTaskAddPage::created, this, [this, add] { close(add, true); });
        return;
    }
    open(*launch);
}

// Puts a launch's screen over the list. No route change takes place, so the state a builder
// expects is filled in by hand: the location is this list's own route and the arguments are the
// launch's.
void TimerTaskListPage::open(const BatchDispatch::Launch &launch)
{
    RouteState state;
    state.location = QStringLiteral("/timerTask/%1").arg(m_command);
    state.arguments = launch.arguments;
    // The screen is built by its registered name, so a launch can lead to a screen whose class
    // this page does not know.
    push(ScreenRegistry::instance().build(launch.screen, state));
}
