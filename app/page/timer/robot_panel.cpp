// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "robot_panel.h"

#include "api/android_sync.h"
#include "batch_dispatch.h"
#include "generated/l10n.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/pick/picker_kinds.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/bold_label.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/clickable_widget.h"
#include "kit/widgets/label_chip.h"
#include "kit/widgets/one_line_label.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/platform_widgets.h"
#include "kit/widgets/toggle_switch.h"
#include "model/android_model.h"
#include "model/browser_model.h"
#include "model/platform_code.h"
#include "model/task_ext.h"
#include "model/topic.h"
#include "page/routes/navigation.h"
#include "page/task/task_common_config.h"
#include "robot_plan.h"
#include "util/log/logger.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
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
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, Theme::Line);
    frame->setPalette(palette);
    return frame;
}

bool plainNamePlatform(qint64 platform)
{
    return platform == PlatformCode::YouTube || platform == PlatformCode::Reddit;
}

// The row's parts as they are painted, and where a press lands.
constexpr int RowMargin = 6;
constexpr int TickSize = 18;
constexpr int PictureSize = 40;
constexpr int PartGap = 8;

struct ChipLook
{
    QColor text;
    QColor fill;
};

// The label chip as the device screens show it beside the row's texts: white on blue-grey for a
// browser device, white on the primary colour for a phone; in the row's own font.
ChipLook chipLook(bool phone)
{
    if (!phone) {
        const LabelChip::Look look = LabelChip::look(false);
        return {look.text, look.fill};
    }
    return {Theme::OnDark, Theme::Primary};
}

int textLeft(const QRect &row)
{
    return row.left() + RowMargin + TickSize + PartGap + PictureSize + PartGap;
}

int subBaseline(const QRect &row)
{
    return row.center().y() + 16;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// RobotDeviceModel

RobotDeviceModel::RobotDeviceModel(qint64 platform, QObject *parent)
    : QAbstractListModel(parent)
    , m_platform(platform)
{
}

void RobotDeviceModel::setDevices(QList<RobotDevice> devices)
{
    beginResetModel();
    m_devices = std::move(devices);
    m_rows.clear();
    m_rows.reserve(m_devices.size());
    m_selected = 0;
    for (int i = 0; i < m_devices.size(); ++i) {
        m_rows.insert(m_devices.at(i).id, i);
        m_selected += m_devices.at(i).selected() ? 1 : 0;
    }
    endResetModel();
    Q_EMIT ticksChanged();
}

bool RobotDeviceModel::setSelected(int row, bool on)
{
    if (row < 0 || row >= m_devices.size() || m_devices.at(row).selected() == on)
        return false;
    m_devices[row].setSelected(on);
    m_selected += on ? 1 : -1;
    Q_EMIT dataChanged(index(row), index(row), {Qt::CheckStateRole});
    Q_EMIT ticksChanged();
    return true;
}

void RobotDeviceModel::setAll(bool on)
{
    for (RobotDevice &device : m_devices)
        device.setSelected(on);
    m_selected = on ? int(m_devices.size()) : 0;
    if (!m_devices.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_devices.size()) - 1), {Qt::CheckStateRole});
    Q_EMIT ticksChanged();
}

void RobotDeviceModel::retitle(const std::function<QString(const RobotDevice &)> &titleOf)
{
    for (RobotDevice &device : m_devices)
        device.title = titleOf(device);
    if (!m_devices.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_devices.size()) - 1), {Qt::DisplayRole});
}

QString RobotDeviceModel::labelOf(int row) const
{
    const RobotDevice *device = at(row);
    if (!device)
        return {};
    if (const auto *browser = std::get_if<BrowserModel>(&device->record))
        return LabelChip::name(browser->label).value_or(QString());
    return LabelChip::name(std::get<AndroidModel>(device->record).label).value_or(QString());
}

int RobotDeviceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_devices.size());
}

QVariant RobotDeviceModel::data(const QModelIndex &index, int role) const
{
    const RobotDevice *device = at(index.row());
    if (!index.isValid() || !device)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return device->title;
    case Qt::CheckStateRole:
        return device->selected() ? Qt::Checked : Qt::Unchecked;
    case IdRole:
        return device->id;
    case SubtitleRole:
        return device->subtitle;
    case LabelRole:
        return labelOf(index.row());
    default:
        return {};
    }
}

bool RobotDeviceModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole)
        return false;
    setSelected(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags RobotDeviceModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags;
}

// ---------------------------------------------------------------------------------------------
// RobotDeviceDelegate

QRect RobotDeviceDelegate::chipRect(const QStyleOptionViewItem &option, const RobotDeviceModel &model, int row)
{
    const RobotDevice *device = model.at(row);
    const QString label = model.labelOf(row);
    if (!device || label.isEmpty())
        return {};
    const QRect r = option.rect;
    const int right = r.right() - RowMargin;
    const QFontMetrics sm(option.font);
    int x = textLeft(r);
    if (!device->subtitle.isEmpty()) {
        const int room = std::max(0, right - x - 60);
        x += std::min(sm.horizontalAdvance(device->subtitle) + 2, room) + 6;
    }
    const QSize size = PlatformWidgets::chipSize(option.font, label);
    const int width = std::min(size.width(), std::max(0, right - x));
    if (width < 24)
        return {};
    const int middle = subBaseline(r) - sm.ascent() / 2 + 1;
    return QRect(x, middle - size.height() / 2, width, size.height());
}

QSize RobotDeviceDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), RowHeight};
}

void RobotDeviceDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const RobotDeviceModel *>(index.model());
    const RobotDevice *device = model ? model->at(index.row()) : nullptr;
    if (!device)
        return;
    const auto *browser = std::get_if<BrowserModel>(&device->record);
    const auto *phone = std::get_if<AndroidModel>(&device->record);
    const QRect r = option.rect;
    const int cy = r.center().y();
    const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::TextAntialiasing);
    p->setPen(Theme::Line);
    p->drawLine(r.bottomLeft(), r.bottomRight());

    // The tick.
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    QStyleOptionButton box;
    box.rect = QRect(r.left() + RowMargin, cy - TickSize / 2, TickSize, TickSize);
    box.state = QStyle::State_Enabled | (device->selected() ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, option.widget);

    // The picture.
    const QRect picture(box.rect.right() + 1 + PartGap, cy - PictureSize / 2, PictureSize, PictureSize);
    if (browser && !plainNamePlatform(model->platform())) {
        AvatarPictures::instance().paintOrMarkOn(p, picture, browser->avatar, Theme::Row, ratio);
    } else if (browser) {
        PlatformWidgets::paintPlatformBadge(p, picture, model->platform(), Theme::Primary, ratio);
    } else {
        PlatformWidgets::paintBadge(p, picture, Icons::Fa::Wifi, QString(),
                                    device->online ? Theme::Online : Theme::Offline, ratio);
    }

    // The title line: the machine position or the public-page marker, then the title in bold.
    const int right = r.right() - RowMargin;
    int x = textLeft(r);
    const int titleY = cy - 4;
    const QFontMetrics plain(option.font);
    if (phone && phone->mnum != 0) {
        const QString seat = QString::number(phone->mnum);
        const QRect seatRect(x, titleY - plain.ascent(), plain.horizontalAdvance(seat) + 8, plain.height());
        p->setPen(Qt::NoPen);
        p->setBrush(Theme::Primary);
        p->drawRoundedRect(seatRect, 3, 3);
        p->setPen(Theme::OnDark);
        p->setFont(option.font);
        p->drawText(seatRect, Qt::AlignCenter, seat);
        x = seatRect.right() + 1 + 4;
    }
    if (browser && model->platform() == PlatformCode::Facebook && browser->pubPage) {
        const QString marker = S::publicPage() + QStringLiteral(" ●");
        p->setFont(option.font);
        p->setPen(Theme::Online);
        p->drawText(x, titleY, marker);
        x += plain.horizontalAdvance(marker) + 4;
    }
    QFont bold = option.font;
    bold.setBold(true);
    p->setFont(bold);
    p->setPen(Theme::Ink);
    p->drawText(x, titleY, QFontMetrics(bold).elidedText(device->title, Qt::ElideRight, std::max(0, right - x)));

    // The line under it: the subtitle, then the label chip.
    x = textLeft(r);
    const int subY = subBaseline(r);
    const QRect chip = chipRect(option, *model, index.row());
    if (!device->subtitle.isEmpty()) {
        const int room = std::max(0, (chip.isNull() ? right : chip.left() - 6) - x);
        p->setFont(option.font);
        p->setPen(Theme::Muted);
        p->drawText(x, subY, plain.elidedText(device->subtitle, Qt::ElideRight, room));
    }
    if (!chip.isNull()) {
        const ChipLook look = chipLook(phone != nullptr);
        const QString label = model->labelOf(index.row());
        const QString shown = plain.elidedText(label, Qt::ElideRight, chip.width() - 14);
        PlatformWidgets::paintChip(p, chip, shown, option.font, look.text, look.fill);
    }
    p->restore();
}

bool RobotDeviceDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                      const QModelIndex &index)
{
    auto *devices = qobject_cast<RobotDeviceModel *>(model);
    const RobotDevice *device = devices ? devices->at(index.row()) : nullptr;
    if (!device)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
            return false;
        if (chipRect(option, *devices, index.row()).contains(mouse->position().toPoint())) {
            // The chip opens the device's settings, as it does on the device screens. After the
            // press has been handled: the route's change may take this list away.
            const bool phone = std::holds_alternative<AndroidModel>(device->record);
            const QString location = phone ? QStringLiteral("/android/%1/setting").arg(device->id)
                                           : QStringLiteral("/browser/%1/config").arg(device->id);
            QTimer::singleShot(0, qApp, [location] { Navigation::go(location); });
            return true;
        }
        devices->setSelected(index.row(), !device->selected());
        return true;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        devices->setSelected(index.row(), !device->selected());
        return true;
    }
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// RobotPanel

void RobotPanel::setClock(std::function<qint64()> now)
{
    nowClock() = now ? std::move(now) : [] {
        return qint64(std::ceil(double(QDateTime::currentMSecsSinceEpoch()) / 1000.0));
    };
}

RobotPanel::RobotPanel(QString command, qint64 deviceKind, QWidget *parent)
    : QWidget(parent)
    , m_state(new RobotPanelState(std::move(command), deviceKind, this))
{
    setObjectName(m_state->deviceKind() == 2 ? QStringLiteral("TimerTaskBrowserRobotPage")
                                    : QStringLiteral("TimerTaskAndroidRobotPage"));
    auto *row = BoxLayout::row(this, {}, 0);

    // Left: days, the task kinds with their forms, the start button.
    auto *left = new QWidget(this);
    left->setFixedWidth(500);
    auto *leftColumn = BoxLayout::column(left, {12, 12, 12, 12});
    auto *daysRow = new QHBoxLayout;
    auto *daysIcon = new QLabel(left);
    daysIcon->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(16), Icons::Fa::CalendarDays, 16, Theme::Icon));
    m_days = new QLineEdit(QStringLiteral("1"), left);
    m_days->setObjectName(QStringLiteral("robotDays"));
    auto *daysSuffix = new QLabel(left);
    Tr::text(daysSuffix, &S::robotDay);
    daysRow->addWidget(daysIcon);
    daysRow->addWidget(m_days, 1);
    daysRow->addWidget(daysSuffix);
    leftColumn->addLayout(daysRow);

    auto *kindsHead = new QHBoxLayout;
    QLabel *kindsTitle = boldLabel(QString(), 0, left);
    Tr::text(kindsTitle, &S::mainTask);
    m_allKinds = new QCheckBox(left);
    Tr::text(m_allKinds, &S::selAll);
    connect(m_allKinds, &QCheckBox::clicked, this, &RobotPanel::setAllKinds);
    kindsHead->addWidget(kindsTitle);
    kindsHead->addStretch();
    kindsHead->addWidget(m_allKinds);
    leftColumn->addLayout(kindsHead);

    auto *kindScroll = new QScrollArea(left);
    kindScroll->setWidgetResizable(true);
    kindScroll->setFrameShape(QFrame::NoFrame);
    auto *kindHost = new QWidget(kindScroll);
    m_kindColumn = BoxLayout::column(kindHost, {});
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
    auto *rightColumn = BoxLayout::column(right, {12, 12, 12, 12});
    auto *devicesHead = new QHBoxLayout;
    QLabel *devicesTitle = boldLabel(QString(), 0, right);
    Tr::text(devicesTitle, &S::subSel);
    m_badge = new QLabel(QStringLiteral("0"), right);
    m_badge->setObjectName(QStringLiteral("selectedBadge"));
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->setMinimumWidth(28);
    m_badge->setAutoFillBackground(true);
    QPalette badge = m_badge->palette();
    badge.setColor(QPalette::Window, Theme::Online);
    badge.setColor(QPalette::WindowText, Theme::OnDark);
    m_badge->setPalette(badge);
    m_allDevices = new QCheckBox(right);
    Tr::text(m_allDevices, &S::selAll);
    connect(m_allDevices, &QCheckBox::clicked, this, &RobotPanel::setAllDevices);
    devicesHead->addWidget(devicesTitle);
    devicesHead->addWidget(m_badge);
    devicesHead->addStretch();
    devicesHead->addWidget(m_allDevices);
    rightColumn->addLayout(devicesHead);
    // Painted rows over a model: a company's thousands of phones open, tick and filter at once.
    m_model = new RobotDeviceModel(m_state->deviceKind() == 2 ? platform() : 0, this);
    connect(m_model, &RobotDeviceModel::ticksChanged, this, &RobotPanel::showCount);
    m_deviceList = new QListView(right);
    m_deviceList->setObjectName(QStringLiteral("robotDevices"));
    m_deviceList->setModel(m_model);
    m_deviceList->setItemDelegate(new RobotDeviceDelegate(m_deviceList));
    m_deviceList->setUniformItemSizes(true);
    m_deviceList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_deviceList->setSelectionMode(QAbstractItemView::NoSelection);
    m_deviceList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_deviceList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_deviceList->setMouseTracking(true);
    // A picture that arrives repaints the rows in sight.
    connect(&AvatarPictures::instance(), &AvatarPictures::arrived, m_deviceList->viewport(),
            [viewport = m_deviceList->viewport()] { viewport->update(); });
    rightColumn->addWidget(m_deviceList, 1);
    // The label filter under the list, as on every batch screen.
    m_labelButton = new QPushButton(Icons::faIcon(Icons::Fa::Tag, 15, Theme::Icon), QString(), right);
    Tr::text(m_labelButton, &S::label);
    m_labelButton->setObjectName(QStringLiteral("robotLabels"));
    connect(m_labelButton, &QPushButton::clicked, this, [this] { chooseLabels(); });
    rightColumn->addWidget(m_labelButton, 0, Qt::AlignLeft);
    row->addWidget(right, 1);

    buildDevices();
    // A device without a nick is titled with a catalogue text.
    Tr::onSwitch(this, [this] { m_model->retitle([this](const Device &device) { return titleOf(device); }); });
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
    return m_state->settingKey(kindId);
}

QCoro::Task<> RobotPanel::chooseLabels()
{
    const std::weak_ptr<int> alive = m_alive;
    PickerSpec<LabelModel> spec = PickerKinds::get().storedLabels(m_labels);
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
    m_labelButton->setIcon(Icons::faIcon(Icons::Fa::Tag, 15, m_labels.isEmpty() ? Theme::Icon : Theme::Online));
    buildDevices(true);
}

void RobotPanel::buildDevices(bool refresh)
{
    QList<Device> devices;
    const bool all = m_allDevices && m_allDevices->isChecked();
    if (deviceKind() == 2) {
        const QList<qint64> ids = Settings::browserIds.get();
        devices.reserve(ids.size());
        for (qint64 id : ids) {
            const auto record = Boxes::browsers().find(id);
            if (!record || record->target != platform())
                continue;
            if (!m_labels.isEmpty() && !m_labels.contains(record->label))
                continue;
            if (refresh && record->pubPage)
                continue;
            Device device{id, {}, {}, record->isOnline, *record};
            device.title = titleOf(device);
            device.subtitle = plainNamePlatform(platform()) ? QString() : record->name;
            device.setSelected(all);
            devices << std::move(device);
        }
    } else {
        const QList<qint64> ids = AndroidKeys::androidIds.get();
        devices.reserve(ids.size());
        for (qint64 id : ids) {
            const auto record = Boxes::phones().find(id);
            if (!record)
                continue;
            if (!m_labels.isEmpty() && !m_labels.contains(record->label))
                continue;
            Device device{id, record->name, record->uuid, record->isOnline, *record};
            device.setSelected(all);
            devices << std::move(device);
        }
    }
    m_model->setDevices(std::move(devices));
}

QString RobotPanel::titleOf(const Device &device) const
{
    const auto *browser = std::get_if<BrowserModel>(&device.record);
    if (!browser)
        return std::get<AndroidModel>(device.record).name;
    if (plainNamePlatform(platform()))
        return browser->name;
    return browser->nick.isEmpty() ? S::noNickName() : browser->nick;
}

int RobotPanel::selectedCount() const
{
    return m_model->selectedCount();
}

void RobotPanel::showCount()
{
    m_badge->setText(QString::number(selectedCount()));
}

void RobotPanel::setDeviceSelected(qint64 deviceId, bool selected)
{
    m_model->setSelected(m_model->rowOf(deviceId), selected);
}

void RobotPanel::setAllDevices(bool on)
{
    m_allDevices->setChecked(on);
    m_model->setAll(on);
}

void RobotPanel::setAllKinds(bool on)
{
    m_allKinds->setChecked(on);
    m_state->setAllKinds(on);
    drawKinds();
}

void RobotPanel::setKindOn(qint64 kindId, bool on)
{
    if (m_state->setKindOn(kindId, on))
        drawKinds();
}

QWidget *RobotPanel::kindCard(const TaskModel &kind)
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("t_%1").arg(kind.id));
    card->setFrameShape(QFrame::StyledPanel);
    auto *column = new QVBoxLayout(card);
    // A switch row: the kind's name, as the back-end wrote it, and its on/off switch; a press
    // anywhere on the row turns the switch over.
    auto *head = new ClickableWidget(card);
    head->setCursor(Qt::PointingHandCursor);
    auto *headLine = BoxLayout::row(head, {});
    auto *title = new QLabel(kind.name, head);
    title->setObjectName(QStringLiteral("kindName"));
    title->setTextFormat(Qt::PlainText);
    auto *toggle = new ToggleSwitch(head);
    toggle->setObjectName(QStringLiteral("kindSwitch"));
    toggle->setToolTip(PlainTip::of(kind.name));
    toggle->setChecked(kindOn(kind.id));
    headLine->addWidget(title, 1);
    headLine->addWidget(toggle);
    const qint64 id = kind.id;
    connect(toggle, &QCheckBox::clicked, this, [this, id](bool on) {
        // Redrawn after the click has been handled: the switch is part of what is redrawn.
        QTimer::singleShot(0, this, [this, id, on] { setKindOn(id, on); });
    });
    connect(head, &ClickableWidget::clicked, toggle, &QAbstractButton::click);
    column->addWidget(head);
    if (!kindOn(kind.id))
        return card;
    column->addWidget(line(card));
    const std::optional<QString> stored = m_carried.contains(kind.id)
                                              ? std::optional<QString>(m_carried.value(kind.id))
                                              : Settings::Key<QString>(settingKey(kind.id), QString()).find();
    QString formError;
    const QList<TaskForm> items = TaskModelExt::getForm(kind, &formError);
    if (!formError.isEmpty())
        logger().error(QStringLiteral("task %1: %2").arg(kind.cmd, formError));
    auto *form = new TaskCommonConfig(items, signedInUser(), stored, card);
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
        // The back-end's text, as written, on one line cut to the card's width; the whole in the tip.
        QString oneLine = kind.desc;
        oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
        auto *desc = new OneLineLabel(oneLine, 40, card);
        desc->setObjectName(QStringLiteral("kindDesc"));
        desc->setTextFormat(Qt::PlainText);
        desc->setToolTip(PlainTip::of(kind.desc));
        auto *descRow = new QHBoxLayout;
        auto *warn = new QLabel(card);
        warn->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(14), Icons::Fa::TriangleExclamation, 14, Theme::Warning));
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
        if (kindOn(it.key()))
            m_carried.insert(it.key(), it.value()->currentText());
    m_forms.clear();
    while (m_kindColumn->count() > 1) {
        QLayoutItem *item = m_kindColumn->takeAt(0);
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    int at = 0;
    for (const TaskModel &kind : kinds())
        m_kindColumn->insertWidget(at++, kindCard(kind));
}

QCoro::Task<> RobotPanel::initTasks()
{
    const QPointer<RobotPanel> self(this);
    if (!co_await m_state->loadKinds() || !self)
        co_return;
    if (m_allKinds->isChecked())
        m_state->setAllKinds(true);
    drawKinds();
}

QCoro::Task<> RobotPanel::initRobotTimer(int sec)
{
    co_await m_state->loadJob(sec);
}

QCoro::Task<> RobotPanel::start()
{
    if (m_state->submitting())
        co_return;
    QPointer<QWidget> where = this;
    // Without the robot's batch job nothing can be queued: the press asks for it again.
    if (!robotJob()) {
        initRobotTimer(5);
        Tools::showWarnToast(S::watting(), {.context = where});
        co_return;
    }
    const std::optional<int> days = RobotPlan::parseDays(m_days->text());
    if (!days) {
        Tools::showWarnToast(S::timerDaysRange(), {.context = where});
        co_return;
    }
    RobotPlan::Input input;
    for (const Device &device : m_model->devices())
        if (device.selected())
            input.devices << device.id;
    if (input.devices.isEmpty()) {
        Tools::showWarnToast(S::selOneMore(), {.context = where});
        co_return;
    }
    for (const TaskModel &kind : kinds()) {
        if (!kindOn(kind.id))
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
    input.days = *days;
    input.start = nowClock()();
    input.jobId = robotJob()->id;
    input.target = deviceKind();
    const QList<CompanyQueueTaskModel> tasks = RobotPlan::tasks(input);

    m_start->setEnabled(false);
    const auto send = [state = m_state, tasks] { return state->submit(tasks); };
    const auto sent = co_await CallToast::answer(this, send);
    if (!sent.screenAlive)
        co_return;
    m_start->setEnabled(true);
}
