// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "timer_robot_page.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/bold_label.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/platform_widgets.h"
#include "kit/widgets/tool_buttons.h"
#include "page/task/device_queue_page.h"
#include "robot_panel.h"
#include "service/launcher/browser_targets.h"
#include "util/log/logger.h"

#include <generated/l10n.h>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Builds two screens over state objects that make the back-end calls. The first shows a robot
// panel for phones or browsers and opens the device tasks of the command's job, whose read starts
// at the end of the constructor. The second makes a job under a typed name and emits its id. A
// screen can be closed while a call is waiting, so the coroutines that touch their screen
// afterwards hold a QPointer to it and test that first.
TimerRobotPage::TimerRobotPage(QString command, QWidget *parent)
    : SubScreenStack(parent)
    , m_command(std::move(command))
    , m_state(new TimerRobotState(m_command, this))
{
    setObjectName(QStringLiteral("TimerTaskRobotPage"));
    m_base = new QWidget(this);
    auto *column = BoxLayout::column(m_base, {}, 0);
    auto *bar = new QWidget(m_base);
    auto *row = BoxLayout::row(bar, {16, 8, 16, 8});
    // The mark of the command's platform, 40 by 25, before the title.
    auto *mark = new QLabel(bar);
    mark->setObjectName(QStringLiteral("platformMark"));
    mark->setFixedSize(40, 25);
    mark->setAlignment(Qt::AlignCenter);
    mark->setPixmap(PlatformWidgets::platformIcon(BrowserExt::cmdToTarget(m_command), 25).pixmap(QSize(25, 25)));
    mark->setToolTip(PlatformWidgets::platformName(BrowserExt::cmdToTarget(m_command)));
    row->addWidget(mark);
    row->addWidget(boldLabel(&S::accountMaintenance, Theme::Px::PageTitle, bar));
    row->addStretch();
    m_phone = new QPushButton(bar);
    Tr::text(m_phone, &S::phone);
    m_browser = new QPushButton(bar);
    Tr::text(m_browser, &S::fingerprintBrowser);
    // A button group is exclusive by default: checking one segment unchecks the other.
    auto *group = new QButtonGroup(bar);
    for (QPushButton *segment : {m_phone, m_browser}) {
        segment->setCheckable(true);
        group->addButton(segment);
        row->addWidget(segment);
    }
    m_phone->setChecked(true);
    connect(m_phone, &QPushButton::clicked, this, [this] { setDeviceKind(1); });
    connect(m_browser, &QPushButton::clicked, this, [this] { setDeviceKind(2); });
    row->addStretch();
    QToolButton *tasks = ToolButtons::titleBar(S::task(), Icons::Fa::ListCheck, bar);
    Tr::text(tasks, &S::task);
    connect(tasks, &QToolButton::clicked, this, &TimerRobotPage::openTasks);
    QToolButton *fresh = ToolButtons::titleBar(S::settingFresh(), Icons::Fa::ArrowsRotate, bar);
    Tr::text(fresh, &S::settingFresh);
    connect(fresh, &QToolButton::clicked, this, [this] { refresh(); });
    row->addWidget(tasks);
    row->addWidget(fresh);
    column->addWidget(bar);
    // m_kind is still 1 here, which matches the phone segment checked above.
    m_panel = new RobotPanel(m_command, m_kind, m_base);
    column->addWidget(m_panel, 1);
    addWidget(m_base);
    // The task is not awaited, so the page is usable at once; until the job is there, openTasks
    // only warns.
    loadJob(3600);
}

void TimerRobotPage::setDeviceKind(qint64 kind)
{
    logger().info(QStringLiteral("robot side: %1").arg(kind == 2 ? QStringLiteral("fingerprintBrowser")
                                                                  : QStringLiteral("phone")));
    // A value other than 2 falls back to phones, so m_kind stays 1 or 2 and agrees with the
    // checked segment also when the call did not come from a click.
    m_kind = kind == 2 ? 2 : 1;
    (m_kind == 2 ? m_browser : m_phone)->setChecked(true);
    // The kind is given to a panel when it is made, so a switch builds a new panel and puts it in
    // the old one's place in the layout.
    auto *fresh = new RobotPanel(m_command, m_kind, m_base);
    m_base->layout()->replaceWidget(m_panel, fresh);
    // The old panel lives until control is back in the event loop, so an event it is still
    // handling can end first; m_panel moves on at once.
    m_panel->deleteLater();
    m_panel = fresh;
}

QCoro::Task<bool> TimerRobotPage::loadJob(int cacheAge)
{
    const QPointer<TimerRobotPage> self(this);
    const bool read = co_await m_state->loadJob(cacheAge);
    // The QPointer is null once the page is deleted, so true means that the read worked and the
    // page is still there.
    co_return read && self;
}

void TimerRobotPage::openTasks()
{
    // Without a job a new uncached read is started and the user is asked to wait. The tasks do not
    // open by themselves when it ends: the button has to be pressed again.
    if (!job()) {
        loadJob(0);
        Tools::showWarnToast(S::watting(), {.context = this});
        return;
    }
    push(new DeviceQueuePage(DeviceQueueKind::job(), job()->id));
}

QCoro::Task<> TimerRobotPage::refresh()
{
    // reread is used and not loadJob because the toast works from the back-end's whole answer,
    // which loadJob reduces to a bool.
    const auto read = [state = m_state] { return state->reread(); };
    // "Success" only when the read worked.
    co_await CallToast::answer(this, read, {.okText = &S::success});
}

TimerTaskAddPage::TimerTaskAddPage(QString command, QWidget *parent)
    : QWidget(parent)
    , m_state(new TimerTaskAddState(std::move(command), this))
{
    setObjectName(QStringLiteral("TimerTaskAddPage"));
    auto *column = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    m_title = boldLabel([this] { return title(); }, 16, this);
    m_title->setTextFormat(Qt::PlainText); // ends with the task kind's name, as the back-end gives it
    bar->addWidget(m_title);
    bar->addStretch();
    m_save = new QPushButton(Icons::faIcon(Icons::Fa::FloppyDisk, 14, Theme::Primary), QString(), this);
    Tr::text(m_save, &S::save);
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    bar->addWidget(m_save);
    column->addLayout(bar);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(0, 20, 0, 0);
    body->addWidget(boldLabel(&S::name, Theme::Px::FieldTitle, this));
    m_name = new QLineEdit(this);
    m_name->setFixedWidth(400);
    body->addWidget(m_name);
    column->addLayout(body);
    column->addStretch();
    column->setAlignment(body, Qt::AlignHCenter);

    const std::weak_ptr<int> alive = m_alive;
    // The timer is bound to this page, so a page closed within the 300 ms reads nothing.
    QTimer::singleShot(300, this, [this, alive] {
        if (!alive.expired())
            loadKind();
    });
}

QCoro::Task<> TimerTaskAddPage::loadKind()
{
    const QPointer<TimerTaskAddPage> self(this);
    // The await stands first in the condition, so self is tested after the wait, when the page may
    // have gone. A failed read leaves the title as it was.
    if (co_await m_state->loadKind() && self)
        m_title->setText(title());
}

QString TimerTaskAddPage::title() const
{
    return m_state->title();
}

QCoro::Task<> TimerTaskAddPage::save()
{
    QPointer<QWidget> where = this;
    // An empty name is refused before a request is made.
    if (m_name->text().isEmpty()) {
        Tools::showWarnToast(S::pifm(), {.context = where});
        co_return;
    }
    const QPointer<TimerTaskAddPage> self(this);
    // The button stays disabled while the call runs, so a second click cannot make a second job.
    // It is enabled again after success and failure alike, and a failed try can be repeated with
    // the name still in its field.
    m_save->setEnabled(false);
    const ApiValue<qint64> added = co_await m_state->save(m_name->text());
    if (!self)
        co_return;
    m_save->setEnabled(true);
    if (!added.ok) {
        Tools::showWarnToast(added.msg, {.context = where});
        co_return;
    }
    // This comes last because a connected slot may close the page; nothing of the page is touched
    // after it.
    Q_EMIT created(added.value);
}
