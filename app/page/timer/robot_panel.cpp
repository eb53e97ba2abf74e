// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "robot_panel.h"

#include "api/android_sync.h"
#include "api/bus_api_batch.h"
#include "api/task_api.h"
#include "batch_dispatch.h"
#include "model/android_model.h"
#include "model/browser_model.h"
#include "model/task_ext.h"
#include "model/topic.h"
#include "page/android/android_ext.h"
#include "kit/chat/ws_avatar.h"
#include "page/platform/browser_ext_views.h"
#include "kit/widgets/platform_widgets.h"
#include "page/selector/selector_kinds.h"
#include "page/task/task_common_config.h"
#include "robot_plan.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "generated/l10n.h"
#include "model/platform_code.h"

#include <generated/l10n.h>

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

std::function<qint64()> &nowClock()
{
    static std::function<qint64()> now = [] {
        return qint64(std::ceil(double(QDateTime::currentMSecsSinceEpoch()) / 1000.0));
    };
    return now;
}

qint64 signedInUser()
{
    const std::optional<LoginModel> user = Settings::user.find();
    return user ? user->id : 0;
}

QFrame *line(QWidget *parent, bool vertical = false)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    frame->setStyleSheet(QString());
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, Theme::Line);
    frame->setPalette(palette);
    return frame;
}

} // namespace

void RobotPanel::setClock(std::function<qint64()> now)
{
    nowClock() = now ? std::move(now) : [] {
        return qint64(std::ceil(double(QDateTime::currentMSecsSinceEpoch()) / 1000.0));
    };
}

RobotPanel::RobotPanel(QString command, qint64 deviceKind, QWidget *parent)
    : QWidget(parent)
    , m_command(std::move(command))
    , m_deviceKind(deviceKind == 2 ? 2 : 1)
    , m_platform(BatchDispatch::commandTarget(m_command))
{
    setObjectName(m_deviceKind == 2 ? QStringLiteral("TimerTaskBrowserRobotPage")
                                    : QStringLiteral("TimerTaskAndroidRobotPage"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // Left: days, the task kinds with their forms, the start button.
    auto *left = new QWidget(this);
    left->setFixedWidth(500);
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(12, 12, 12, 12);
    auto *daysRow = new QHBoxLayout;
    auto *daysIcon = new QLabel(left);
    daysIcon->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(16), 0xF073, 16, Theme::Icon));
    m_days = new QLineEdit(QStringLiteral("1"), left);
    m_days->setObjectName(QStringLiteral("robotDays"));
    auto *daysSuffix = new QLabel(S::robotDay(), left);
    daysRow->addWidget(daysIcon);
    daysRow->addWidget(m_days, 1);
    daysRow->addWidget(daysSuffix);
    leftColumn->addLayout(daysRow);

    auto *kindsHead = new QHBoxLayout;
    auto *kindsTitle = new QLabel(S::mainTask(), left);
    QFont bold = kindsTitle->font();
    bold.setBold(true);
    kindsTitle->setFont(bold);
    m_allKinds = new QCheckBox(S::selAll(), left);
    connect(m_allKinds, &QCheckBox::clicked, this, &RobotPanel::setAllKinds);
    kindsHead->addWidget(kindsTitle);
    kindsHead->addStretch();
    kindsHead->addWidget(m_allKinds);
    leftColumn->addLayout(kindsHead);

    auto *kindScroll = new QScrollArea(left);
    kindScroll->setWidgetResizable(true);
    kindScroll->setFrameShape(QFrame::NoFrame);
    auto *kindHost = new QWidget(kindScroll);
    m_kindColumn = new QVBoxLayout(kindHost);
    m_kindColumn->setContentsMargins(0, 0, 0, 0);
    m_kindColumn->addStretch();
    kindScroll->setWidget(kindHost);
    leftColumn->addWidget(kindScroll, 1);

    m_start = new QPushButton(QStringLiteral("开始养号"), left); // the same text in every language
    m_start->setObjectName(QStringLiteral("robotStart"));
    m_start->setMinimumHeight(36);
    connect(m_start, &QPushButton::clicked, this, [this] { start(); });
    leftColumn->addWidget(m_start);
    row->addWidget(left);
    row->addWidget(line(this, true));

    // Right: the devices.
    auto *right = new QWidget(this);
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(12, 12, 12, 12);
    auto *devicesHead = new QHBoxLayout;
    auto *devicesTitle = new QLabel(S::subSel(), right);
    devicesTitle->setFont(bold);
    m_badge = new QLabel(QStringLiteral("0"), right);
    m_badge->setObjectName(QStringLiteral("selectedBadge"));
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->setMinimumWidth(28);
    m_badge->setAutoFillBackground(true);
    QPalette badge = m_badge->palette();
    badge.setColor(QPalette::Window, Theme::Online);
    badge.setColor(QPalette::WindowText, Qt::white);
    m_badge->setPalette(badge);
    m_allDevices = new QCheckBox(S::selAll(), right);
    connect(m_allDevices, &QCheckBox::clicked, this, &RobotPanel::setAllDevices);
    devicesHead->addWidget(devicesTitle);
    devicesHead->addWidget(m_badge);
    devicesHead->addStretch();
    devicesHead->addWidget(m_allDevices);
    rightColumn->addLayout(devicesHead);
    m_labelButton = new QPushButton(Icons::faIcon(0xF02B, 15, Theme::Icon), S::label(), right);
    m_labelButton->setObjectName(QStringLiteral("robotLabels"));
    connect(m_labelButton, &QPushButton::clicked, this, [this] { chooseLabels(); });
    rightColumn->addWidget(m_labelButton, 0, Qt::AlignLeft);
    m_deviceList = new QListWidget(right);
    m_deviceList->setObjectName(QStringLiteral("robotDevices"));
    m_deviceList->setSelectionMode(QAbstractItemView::NoSelection);
    m_deviceList->setStyleSheet(QStringLiteral("QListWidget::item { border-bottom: 1px solid %1; }").arg(Theme::css(Theme::Line)));
    rightColumn->addWidget(m_deviceList, 1);
    row->addWidget(right, 1);

    buildDevices();
    drawDevices();
    const std::weak_ptr<int> alive = m_alive;
    QTimer::singleShot(300, this, [this, alive] {
        if (alive.expired())
            return;
        initTasks();
        initRobotTimer();
    });
}

QString RobotPanel::settingKey(qint64 kindId) const
{
    return m_deviceKind == 2 ? Topic::robotSetting(kindId) : Topic::robotAccountSetting(kindId);
}

QCoro::Task<> RobotPanel::chooseLabels()
{
    const std::weak_ptr<int> alive = m_alive;
    PickerSpec<LabelModel> spec = Selectors::storedLabels(m_labels);
    const std::optional<QList<LabelModel>> chosen = co_await pick(this, std::move(spec));
    if (alive.expired() || !chosen)
        co_return;
    QList<qint64> ids;
    for (const LabelModel &label : *chosen)
        ids << label.id;
    setLabelFilter(ids);
}

void RobotPanel::setLabelFilter(const QList<qint64> &labels)
{
    m_labels = labels;
    m_labelButton->setIcon(Icons::faIcon(0xF02B, 15, m_labels.isEmpty() ? Theme::Icon : Theme::Online));
    buildDevices(true);
    drawDevices();
}

void RobotPanel::buildDevices(bool refresh)
{
    m_devices.clear();
    const bool all = m_allDevices && m_allDevices->isChecked();
    if (m_deviceKind == 2) {
        for (qint64 id : Settings::browserIds.get()) {
            const auto record = Boxes::browsers().find(id);
            if (!record || record->target != m_platform)
                continue;
            if (!m_labels.isEmpty() && !m_labels.contains(record->label))
                continue;
            if (refresh && record->pubPage)
                continue;
            const bool plainName = m_platform == PlatformCode::YouTube || m_platform == PlatformCode::Reddit;
            Device device{id, {}, {}, record->isOnline, *record};
            device.title = plainName ? record->name : (record->nick.isEmpty() ? S::noNickName() : record->nick);
            device.subtitle = plainName ? QString() : record->name;
            device.setSelected(all);
            m_devices << device;
        }
    } else {
        for (qint64 id : AndroidKeys::androidIds.get()) {
            const auto record = Boxes::phones().find(id);
            if (!record)
                continue;
            if (!m_labels.isEmpty() && !m_labels.contains(record->label))
                continue;
            Device device{id, record->name, record->uuid, record->isOnline, *record};
            device.setSelected(all);
            m_devices << device;
        }
    }
}

int RobotPanel::selectedCount() const
{
    int count = 0;
    for (const Device &device : m_devices)
        count += device.selected() ? 1 : 0;
    return count;
}

void RobotPanel::showCount()
{
    m_badge->setText(QString::number(selectedCount()));
}

QWidget *RobotPanel::deviceRow(const Device &device)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("robotDevice"));
    row->setProperty("deviceId", device.id);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(6, 4, 6, 4);
    line->setSpacing(8);
    auto *tick = new QCheckBox(row);
    tick->setObjectName(QStringLiteral("deviceTick"));
    tick->setChecked(device.selected());
    const qint64 id = device.id;
    connect(tick, &QCheckBox::toggled, this, [this, id](bool on) {
        for (Device &d : m_devices)
            if (d.id == id)
                d.setSelected(on);
        showCount();
    });
    line->addWidget(tick);

    const auto *browser = std::get_if<BrowserModel>(&device.record);
    const auto *phone = std::get_if<AndroidModel>(&device.record);
    QWidget *picture = nullptr;
    if (browser && m_platform != PlatformCode::YouTube && m_platform != PlatformCode::Reddit) {
        WsAvatar::Options look;
        look.width = 40;
        picture = new WsAvatar(browser->avatar, look, row);
    } else if (browser) {
        picture = new PlatformWidgets::Badge(PlatformWidgets::platformGlyph(m_platform),
                                             PlatformWidgets::platformName(m_platform), Theme::Primary, 40, row);
    } else {
        const QColor state = device.online ? Theme::Online : Theme::Offline;
        picture = new PlatformWidgets::Badge(PlatformWidgets::Glyph::Wifi, QString(), state, 40, row);
    }
    picture->setFixedSize(40, 40);
    line->addWidget(picture);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(4);
    if (phone && phone->mnum != 0) {
        auto *mnum = new QLabel(QString::number(phone->mnum), row);
        mnum->setObjectName(QStringLiteral("mnum"));
        mnum->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: 3px; padding: 0 4px;")
                                .arg(Theme::css(Theme::Primary)));
        titleRow->addWidget(mnum);
    }
    if (browser && m_platform == PlatformCode::Facebook && browser->pubPage) {
        auto *pub = new QLabel(S::publicPage() + QStringLiteral(" ●"), row);
        pub->setObjectName(QStringLiteral("publicPage"));
        Theme::setTextStyle(pub, Theme::TextStyle::Success);
        titleRow->addWidget(pub);
    }
    auto *title = new QLabel(device.title, row);
    title->setObjectName(QStringLiteral("deviceTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    titleRow->addWidget(title);
    titleRow->addStretch();
    texts->addLayout(titleRow);
    auto *subRow = new QHBoxLayout;
    subRow->setSpacing(6);
    if (!device.subtitle.isEmpty()) {
        auto *subtitle = new QLabel(device.subtitle, row);
        QPalette muted = subtitle->palette();
        muted.setColor(QPalette::WindowText, Theme::Muted);
        subtitle->setPalette(muted);
        subRow->addWidget(subtitle);
    }
    QWidget *chip = browser ? BrowserExt::labelItem(*browser, row, false) : AndroidExt::labelItem(*phone, row, false);
    if (chip)
        subRow->addWidget(chip);
    subRow->addStretch();
    texts->addLayout(subRow);
    line->addLayout(texts, 1);
    return row;
}

void RobotPanel::drawDevices()
{
    m_deviceList->clear();
    for (const Device &device : std::as_const(m_devices)) {
        auto *item = new QListWidgetItem(m_deviceList);
        item->setData(Qt::UserRole, device.id);
        item->setFlags(Qt::ItemIsEnabled);
        QWidget *row = deviceRow(device);
        item->setSizeHint(QSize(0, std::max(56, row->sizeHint().height())));
        m_deviceList->setItemWidget(item, row);
    }
    showCount();
}

void RobotPanel::setDeviceSelected(qint64 deviceId, bool selected)
{
    for (int i = 0; i < m_deviceList->count(); ++i) {
        QListWidgetItem *item = m_deviceList->item(i);
        if (item->data(Qt::UserRole).toLongLong() != deviceId)
            continue;
        if (auto *tick = m_deviceList->itemWidget(item)->findChild<QCheckBox *>(QStringLiteral("deviceTick")))
            tick->setChecked(selected);
    }
}

void RobotPanel::setAllDevices(bool on)
{
    m_allDevices->setChecked(on);
    for (Device &device : m_devices)
        device.setSelected(on);
    drawDevices();
}

void RobotPanel::setAllKinds(bool on)
{
    m_allKinds->setChecked(on);
    m_on.clear();
    if (on)
        for (const TaskModel &kind : std::as_const(m_kinds))
            m_on.insert(kind.id);
    drawKinds();
}

void RobotPanel::setKindOn(qint64 kindId, bool on)
{
    if (on == m_on.contains(kindId))
        return;
    if (on)
        m_on.insert(kindId);
    else
        m_on.remove(kindId);
    drawKinds();
}

QWidget *RobotPanel::kindCard(const TaskModel &kind)
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("t_%1").arg(kind.id));
    card->setFrameShape(QFrame::StyledPanel);
    auto *column = new QVBoxLayout(card);
    auto *head = new QCheckBox(kind.name, card);
    head->setObjectName(QStringLiteral("kindSwitch"));
    head->setChecked(m_on.contains(kind.id));
    const qint64 id = kind.id;
    connect(head, &QCheckBox::clicked, this, [this, id](bool on) {
        // Redrawn after the click has been handled: the switch is part of what is redrawn.
        QTimer::singleShot(0, this, [this, id, on] { setKindOn(id, on); });
    });
    column->addWidget(head);
    if (!m_on.contains(kind.id))
        return card;
    column->addWidget(line(card));
    const std::optional<QString> stored = m_carried.contains(kind.id)
                                              ? std::optional<QString>(m_carried.value(kind.id))
                                              : Settings::Key<QString>(settingKey(kind.id), QString()).find();
    auto *form = new TaskCommonConfig(TaskModelExt::getForm(kind), signedInUser(), stored, card);
    form->setObjectName(QStringLiteral("tconfig_%1").arg(kind.id));
    m_forms.insert(kind.id, form);
    const QString key = settingKey(kind.id);
    connect(form, &TaskCommonConfig::changed, this, [this, id, key](const QString &configuration) {
        m_reported.insert(id, configuration);
        Settings::Key<QString>(key, QString()).set(configuration);
    });
    column->addWidget(form);
    if (!kind.desc.isEmpty()) {
        column->addWidget(line(card));
        auto *desc = new QLabel(card);
        desc->setText(kind.desc);
        desc->setToolTip(kind.desc);
        auto *descRow = new QHBoxLayout;
        auto *warn = new QLabel(card);
        warn->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(14), 0xF071, 14, QColor(0xFF, 0x98, 0x00)));
        descRow->addWidget(warn);
        descRow->addWidget(desc, 1);
        column->addLayout(descRow);
    }
    return card;
}

void RobotPanel::drawKinds()
{
    // The forms about to go hand what they hold to the new ones, reported or not.
    m_carried.clear();
    for (auto it = m_forms.cbegin(); it != m_forms.cend(); ++it)
        if (m_on.contains(it.key()))
            m_carried.insert(it.key(), it.value()->currentText());
    m_forms.clear();
    while (m_kindColumn->count() > 1) {
        QLayoutItem *item = m_kindColumn->takeAt(0);
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    int at = 0;
    for (const TaskModel &kind : std::as_const(m_kinds))
        m_kindColumn->insertWidget(at++, kindCard(kind));
}

QCoro::Task<> RobotPanel::initTasks()
{
    const std::weak_ptr<int> alive = m_alive;
    const qint64 platform = m_platform;
    const ApiPage<TaskModel> answer = co_await TaskApi::apiTaskListByTargetAndRobot(platform, 3600);
    if (alive.expired() || !answer.ok)
        co_return;
    m_kinds = answer.list;
    m_on.clear();
    if (m_allKinds->isChecked())
        for (const TaskModel &kind : std::as_const(m_kinds))
            m_on.insert(kind.id);
    drawKinds();
}

QCoro::Task<> RobotPanel::initRobotTimer(int sec)
{
    const std::weak_ptr<int> alive = m_alive;
    const QString command = m_command;
    const ApiValue<std::optional<TimerTaskModel>> answer = co_await TaskApi::apiTimerTaskUniqueDetail(command, sec);
    if (alive.expired() || !answer.ok || !answer.value)
        co_return;
    m_job = answer.value;
}

QCoro::Task<> RobotPanel::start()
{
    if (m_submitting)
        co_return;
    QPointer<QWidget> where = this;
    const std::optional<int> days = RobotPlan::parseDays(m_days->text());
    if (!days) {
        Tools::showWarnToast(S::timerDaysRange(), {.context = where});
        co_return;
    }
    RobotPlan::Input input;
    for (const Device &device : std::as_const(m_devices))
        if (device.selected())
            input.devices << device.id;
    if (input.devices.isEmpty()) {
        Tools::showWarnToast(S::selOneMore(), {.context = where});
        co_return;
    }
    for (const TaskModel &kind : std::as_const(m_kinds)) {
        if (!m_on.contains(kind.id))
            continue;
        input.kinds << kind;
        const TaskCommonConfig *form = m_forms.value(kind.id);
        const std::optional<QString> reported =
            m_reported.contains(kind.id) ? std::optional<QString>(m_reported.value(kind.id)) : std::nullopt;
        const std::optional<QString> now =
            form ? std::optional<QString>(const_cast<TaskCommonConfig *>(form)->currentText()) : std::nullopt;
        input.configs.insert(kind.id, RobotPlan::configFor(now, reported, Settings::Key<QString>(settingKey(kind.id), QString()).find()));
    }
    if (input.kinds.isEmpty()) {
        // An empty submission would report success for a job that does nothing.
        Tools::showWarnToast(S::timerNoTasks(), {.context = where});
        co_return;
    }
    // What was chosen is told about first; only a complete choice waits for the robot's batch job.
    if (!m_job) {
        initRobotTimer(5);
        Tools::showWarnToast(S::watting(), {.context = where});
        co_return;
    }
    input.days = *days;
    input.start = nowClock()();
    input.jobId = m_job->id;
    input.target = m_deviceKind;
    const QList<CompanyQueueTaskModel> tasks = RobotPlan::tasks(input);

    m_submitting = true;
    m_start->setEnabled(false);
    const auto send = [tasks] { return BusApi::apiBusSendBetchTask(tasks); };
    const auto sent = co_await CallToast::answer(this, send);
    if (!sent.screenAlive)
        co_return;
    m_submitting = false;
    m_start->setEnabled(true);
}
