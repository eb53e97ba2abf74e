// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_manager_page.h"

#include "box_widgets.h"
#include "remote_android_sim.h"

#include "api/android_sync.h"
#include "generated/l10n.h"
#include "page/android/android_proxy_ip.h"
#include "page/routes/navigation.h"
#include "util/net/local_ip.h"
#include "service/box/box_batch.h"
#include "service/box/box_settings.h"
#include "service/box/myt_sim_ext.h"
#include "util/store/settings.h"
#include "kit/ask/ask.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/widgets/empty_state.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPointer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QWidget *column(QWidget *parent, int width, QWidget *header, QWidget *body, QWidget *foot = nullptr)
{
    auto *box = new QWidget(parent);
    if (width > 0)
        box->setFixedWidth(width);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(header);
    layout->addWidget(body, 1);
    if (foot)
        layout->addWidget(foot);
    return box;
}

void addRow(QListWidget *list, QWidget *row)
{
    auto *item = new QListWidgetItem(list);
    item->setSizeHint(row->sizeHint());
    list->setItemWidget(item, row);
}

} // namespace

AndroidMytManager::AndroidMytManager(QWidget *parent)
    : QWidget(parent)
    , m_state(this)
    , m_boxes(new QListWidget(this))
    , m_positions(new QListWidget(this))
    , m_containers(new QListWidget(this))
    , m_all(new QCheckBox(this))
    , m_previewArea(new QWidget(this))
    , m_previewGrid(new QGridLayout(m_previewArea))
{
    auto *outer = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    bar->addStretch();
    const QList<std::tuple<QString, QString, std::function<void()>>> actions = {
        {S::autoReset(), S::autoResetDesc(), [this] { betchReset(); }},
        {S::installApp(), S::installTalvexNotice(), [this] { askInstallApp(); }},
        {S::bind(), S::bindDesc(), [this] { betchBindTalvex(); }},
        {S::delete_(), QString(), [this] { betchRemove(); }},
        {S::create(), QString(), [] { Navigation::go(QStringLiteral("/myt_manager/create")); }},
        {S::boxmanager(), QString(), [] { Navigation::go(QStringLiteral("/myt_manager/server")); }},
        {S::settingFresh(), QString(), [this] { refresh(); }},
    };
    for (const auto &[label, hint, run] : actions) {
        auto *button = new QToolButton(this);
        button->setText(label);
        button->setToolTip(hint);
        button->setObjectName(QStringLiteral("Link"));
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QToolButton::clicked, this, run);
        bar->addWidget(button);
        m_actions << button;
    }
    outer->addLayout(bar);

    // Boxes.
    auto *boxHead = new QWidget(this);
    auto *boxHeadLayout = new QHBoxLayout(boxHead);
    boxHeadLayout->setContentsMargins(0, 0, 0, 0);
    auto *boxTitle = new QLabel(S::box(), boxHead);
    boxTitle->setObjectName(QStringLiteral("PageTitle"));
    auto *check = new QToolButton(boxHead);
    check->setText(S::onlineCheck());
    check->setObjectName(QStringLiteral("Link"));
    auto *add = new QToolButton(boxHead);
    add->setText(QStringLiteral("+"));
    add->setToolTip(S::add());
    boxHeadLayout->addWidget(boxTitle);
    boxHeadLayout->addStretch();
    boxHeadLayout->addWidget(check);
    boxHeadLayout->addWidget(add);
    connect(check, &QToolButton::clicked, this, [this] { m_state.checkOnline(); });
    connect(add, &QToolButton::clicked, this, [] { Navigation::go(QStringLiteral("/myt_manager/server")); });
    auto *localButton = new QPushButton(this);
    localButton->setFlat(true);
    connect(localButton, &QPushButton::clicked, this, [this, localButton] {
        auto *menu = new QMenu(this);
        for (const QString &address : m_state.addresses)
            menu->addAction(address, this, [address] { Settings::localIp.set(address); });
        Ask::menu(this, menu, localButton->mapToGlobal(QPoint(0, localButton->height())));
    });
    auto *foot = new QWidget(this);
    auto *footLayout = new QHBoxLayout(foot);
    footLayout->setContentsMargins(0, 0, 0, 0);
    footLayout->addWidget(new QLabel(QStringLiteral("Local Ip"), foot));
    footLayout->addWidget(localButton, 1);
    m_local = new QLabel(localButton);
    m_local->setObjectName(QStringLiteral("Link"));
    auto *localLayout = new QHBoxLayout(localButton);
    localLayout->setContentsMargins(4, 0, 4, 0);
    localLayout->addWidget(m_local);

    // Positions.
    auto *positionTitle = new QLabel(S::boxindex(), this);
    positionTitle->setObjectName(QStringLiteral("PageTitle"));
    positionTitle->setWordWrap(true);
    m_positions->setSelectionMode(QAbstractItemView::MultiSelection);
    // Containers.
    auto *deviceHead = new QWidget(this);
    auto *deviceHeadLayout = new QHBoxLayout(deviceHead);
    deviceHeadLayout->setContentsMargins(0, 0, 0, 0);
    auto *deviceTitle = new QLabel(S::device(), deviceHead);
    deviceTitle->setObjectName(QStringLiteral("PageTitle"));
    deviceHeadLayout->addWidget(deviceTitle);
    deviceHeadLayout->addStretch();
    deviceHeadLayout->addWidget(m_all);
    connect(m_all, &QCheckBox::clicked, this, [this](bool on) { m_state.tickAll(on); });

    // Previews.
    auto *previewHead = new QWidget(this);
    auto *previewHeadLayout = new QHBoxLayout(previewHead);
    previewHeadLayout->setContentsMargins(0, 0, 0, 0);
    auto selector = [this, previewHeadLayout](const QString &label, const Settings::Key<qint64> &key,
                                              const QList<QPair<qint64, QString>> &values) {
        auto *caption = new QLabel(label, this);
        caption->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred); // never cut
        previewHeadLayout->addWidget(caption);
        auto *group = new QButtonGroup(this);
        for (const auto &[value, text] : values) {
            auto *segment = new QPushButton(text, this);
            segment->setFixedWidth(40);
            segment->setCheckable(true);
            segment->setChecked(key.get() == value);
            group->addButton(segment, int(value));
            previewHeadLayout->addWidget(segment);
        }
        connect(group, &QButtonGroup::idClicked, this, [&key](int value) { key.set(value); });
        previewHeadLayout->addSpacing(16);
    };
    selector(S::videoQick(), BoxSettings::vquick,
             {{1, QStringLiteral("8x")}, {4, QStringLiteral("4x")}, {8, QStringLiteral("1x")}});
    selector(S::videoQick2(), BoxSettings::vquick2,
             {{3, QStringLiteral("3x")}, {2, QStringLiteral("2x")}, {1, QStringLiteral("1x")}});
    previewHeadLayout->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_previewArea);

    BoxEmpty::follow(m_boxes);
    BoxEmpty::follow(m_containers);
    auto *body = new QHBoxLayout;
    body->addWidget(column(this, 250, boxHead, m_boxes, foot));
    body->addWidget(column(this, 100, positionTitle, m_positions));
    body->addWidget(column(this, 300, deviceHead, m_containers));
    body->addWidget(column(this, 0, previewHead, scroll), 1);
    outer->addLayout(body, 1);

    connect(&m_state, &BoxManagerState::changed, this, [this] {
        redrawBoxes();
        redrawContainers();
        redrawPreviews();
    });
    Settings::mips.listen(this, [this] { redrawBoxes(); });
    BoxSettings::mipSel.listen(this, [this] { redrawBoxes(); });
    BoxSettings::mipIndexs.listen(this, [this] { redrawPositions(); });
    Settings::localIp.listen(this, [this] { redrawBoxes(); });
    redrawBoxes();
    redrawPositions();
    QTimer::singleShot(600, this, [this] {
        m_state.checkOnline();
        m_state.refreshDevice();
        m_state.getLocals();
    });
}

void AndroidMytManager::redrawBoxes()
{
    m_boxes->clear();
    const QString chosen = BoxSettings::mipSel.get();
    for (const QVariant &value : Settings::mips.get()) {
        const QString address = value.toString();
        const bool up = m_state.online->value(address);
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->addWidget(new Badge(QString(), up ? Theme::Online : Theme::Offline, 14, row));
        auto *name = new QLabel(address, row);
        if (address == chosen)
            name->setObjectName(QStringLiteral("Primary"));
        layout->addWidget(name, 1);
        auto *state = new QLabel(up ? S::online() : S::disonline(), row);
        if (address == chosen) {
            // White on the selection's primary colour.
            for (QLabel *label : {name, state}) {
                QPalette palette = label->palette();
                palette.setColor(QPalette::WindowText, Qt::white);
                label->setPalette(palette);
            }
        } else {
            state->setObjectName(QStringLiteral("Muted"));
        }
        layout->addWidget(state);
        addRow(m_boxes, row);
        if (address == chosen)
            m_boxes->item(m_boxes->count() - 1)->setSelected(true);
    }
    disconnect(m_boxes, &QListWidget::itemClicked, this, nullptr);
    connect(m_boxes, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const QString address = Settings::mips.get().value(m_boxes->row(item)).toString();
        BoxSettings::mipSel.set(address);
        m_state.refreshDevice();
    });
    m_local->setText(Settings::localIp.get());
}

void AndroidMytManager::redrawPositions()
{
    m_positions->clear();
    const QStringList chosen = BoxManagerState::positions();
    for (int i = 1; i <= 12; ++i) {
        auto *item = new QListWidgetItem(QString::number(i), m_positions);
        item->setTextAlignment(Qt::AlignCenter);
        item->setSizeHint(QSize(80, 34));
        item->setSelected(chosen.contains(QString::number(i)));
    }
    disconnect(m_positions, &QListWidget::itemClicked, this, nullptr);
    connect(m_positions, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        BoxManagerState::togglePosition(item->text().toInt());
        m_state.refreshDevice();
    });
}

void AndroidMytManager::redrawContainers()
{
    m_containers->clear();
    m_all->setChecked(m_state.selectAll);
    for (const MytSimModel &sim : m_state.containers) {
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        auto *tick = new QCheckBox(row);
        tick->setChecked(m_state.ticked(sim));
        connect(tick, &QCheckBox::clicked, this, [this, sim](bool on) { m_state.tick(sim, on); });
        layout->addWidget(tick);
        layout->addWidget(new Badge(QString::number(sim.number.toInt()), Theme::Row, 26, row));
        auto *texts = new QVBoxLayout;
        auto *name = new QPushButton(sim.name, row);
        name->setFlat(true);
        name->setObjectName(QStringLiteral("Link"));
        connect(name, &QPushButton::clicked, this, [this, sim] { renameOne(sim); });
        auto *where = new QLabel(sim.ip + QStringLiteral("  ") + (sim.open ? S::online() : S::disonline()), row);
        where->setObjectName(QStringLiteral("Muted"));
        texts->addWidget(name, 0, Qt::AlignLeft);
        texts->addWidget(where);
        layout->addLayout(texts, 1);
        auto *toggle = new ChipButton(sim.open ? QStringLiteral("■") : QStringLiteral("▶"), row);
        toggle->setFill(sim.open ? Theme::Danger : Theme::Online);
        toggle->setToolTip(sim.open ? S::ctsp() : S::ctst());
        connect(toggle, &QAbstractButton::clicked, this, [this, sim] { startOrStop(sim); });
        layout->addWidget(toggle);
        addRow(m_containers, row);
    }
}

void AndroidMytManager::redrawPreviews()
{
    const QList<MytSimModel> shown = m_state.previews();
    QStringList keys;
    for (const MytSimModel &sim : shown)
        keys << sim.ip + QLatin1Char('_') + sim.fname;
    // Each container keeps its picture while it stays shown.
    for (auto it = m_tiles.begin(); it != m_tiles.end();) {
        if (!keys.contains(it.key())) {
            if (it.value())
                it.value()->parentWidget()->deleteLater();
            it = m_tiles.erase(it);
        } else {
            ++it;
        }
    }
    if (!m_previewEmpty)
        m_previewEmpty = new EmptyState(m_previewArea);
    if (shown.isEmpty()) {
        m_previewGrid->addWidget(m_previewEmpty, 0, 0, Qt::AlignCenter);
        m_previewEmpty->show();
    } else {
        m_previewGrid->removeWidget(m_previewEmpty);
        m_previewEmpty->hide();
    }
    const int perRow = std::max(1, (m_previewArea->width() - 20) / 220);
    for (int i = 0; i < shown.size(); ++i) {
        const MytSimModel &sim = shown.at(i);
        const QString key = keys.at(i);
        QWidget *tile = nullptr;
        if (m_tiles.value(key)) {
            tile = m_tiles.value(key)->parentWidget();
        } else {
            tile = new QWidget(m_previewArea);
            auto *layout = new QVBoxLayout(tile);
            layout->setContentsMargins(0, 0, 0, 0);
            auto *top = new QLabel(QStringLiteral("%1  %2  #%3").arg(sim.name, sim.ip, sim.number), tile);
            top->setObjectName(QStringLiteral("TileBar"));
            layout->addWidget(top);
            auto *picture = new RemoteAndroidSim(sim, tile);
            layout->addWidget(picture);
            auto *window = new QPushButton(S::showWindow(), tile);
            connect(window, &QPushButton::clicked, this, [sim] { MytSimModelExt::launchWindow(sim.ip, sim.fname); });
            layout->addWidget(window);
            if (const qint64 phone = MytSimModelExt::hasBind(sim)) {
                auto *manage = new QPushButton(S::manage(), tile);
                connect(manage, &QPushButton::clicked, this,
                        [phone] { Navigation::go(QStringLiteral("/android/%1").arg(phone)); });
                layout->addWidget(manage);
            }
            m_tiles.insert(key, picture);
        }
        m_previewGrid->addWidget(tile, i / perRow, i % perRow, Qt::AlignTop | Qt::AlignLeft);
    }
    m_previewGrid->setRowStretch(m_previewGrid->rowCount(), 1);
}

QList<RemoteAndroidSim *> AndroidMytManager::previewTiles() const
{
    QList<RemoteAndroidSim *> out;
    for (const auto &tile : m_tiles)
        if (tile)
            out << tile;
    return out;
}

QCoro::Task<> AndroidMytManager::startOrStop(MytSimModel sim)
{
    BoxManagerState *state = &m_state;
    const auto toggle = [state, sim] { return sim.open ? state->stop(sim) : state->start(sim); };
    co_await CallToast::run(this, toggle, {.okText = &S::success});
}

QCoro::Task<> AndroidMytManager::renameOne(MytSimModel sim)
{
    QPointer<AndroidMytManager> self(this);
    const QString title = S::name();
    const std::optional<QString> name = co_await BoxTextInput::ask(this, title, sim.name);
    if (!self || !name)
        co_return;
    const ApiResult result = co_await m_state.rename(sim, *name);
    if (!self)
        co_return;
    if (result.ok)
        Tools::showOkToast(S::success(), {this});
    else if (!result.msg.isEmpty())
        Tools::showFailToast(result.msg, {this});
}

bool AndroidMytManager::emptySelection()
{
    if (!m_state.selection.isEmpty())
        return false;
    Tools::showInfoToast(S::pselPhone(), {this});
    return true;
}

QCoro::Task<> AndroidMytManager::betchRemove()
{
    if (emptySelection())
        co_return;
    QPointer<AndroidMytManager> self(this);
    const QString title = S::notice();
    const QString text = S::delnorep();
    const QString yes = S::submit();
    const bool sure = co_await ConfirmDialog::ask(this, title, text, yes);
    if (!sure || !self)
        co_return;
    const QStringList selection = m_state.selection;
    const auto removeAll = [selection]() -> QCoro::Task<ApiResult> {
        const int refused = co_await BoxBatch::removeAll(selection);
        if (refused == 0)
            co_return ApiResult{true, {}};
        co_return ApiResult{false, QStringLiteral("%1 / %2").arg(refused).arg(selection.size())};
    };
    const auto removed = co_await CallToast::answer(this, removeAll, {.onOk = CallToast::Toast::Info, .okText = &S::success});
    if (removed.screenAlive)
        co_await m_state.refreshDevice();
}

QCoro::Task<> AndroidMytManager::betchBindTalvex()
{
    if (emptySelection())
        co_return;
    QPointer<AndroidMytManager> self(this);
    const QStringList selection = m_state.selection;
    Tools::showProcessLoading(int(selection.size()), this);
    const auto bind = [](BoxBatch::Entry e) { return BoxBatch::bindOne(e); };
    co_await BoxBatch::runGrouped(selection, bind);
    if (!self)
        co_return;
    co_await m_state.refreshDevice();
    Tools::dismissLoading();
}

QCoro::Task<> AndroidMytManager::askInstallApp()
{
    if (emptySelection())
        co_return;
    const QPointer<AndroidMytManager> self(this);
    const QStringList files = co_await Ask::openFiles(this, {S::installApp(), QString(), QStringLiteral("APK (*.apk)")});
    if (!self)
        co_return;
    if (files.isEmpty()) {
        Tools::showInfoToast(S::pleaseSelFile(), {this});
        co_return;
    }
    betchInstallApp(files);
}

QCoro::Task<> AndroidMytManager::betchInstallApp(QStringList files)
{
    if (emptySelection())
        co_return;
    QPointer<AndroidMytManager> self(this);
    const QStringList selection = m_state.selection;
    Tools::showProcessLoading(int(selection.size()), this);
    const QStringList names = BoxBatch::stageFiles(files);
    co_await BoxBatch::runGrouped(selection, [names](BoxBatch::Entry e) { return BoxBatch::installOne(e, names); });
    if (!self)
        co_return;
    co_await m_state.refreshDevice();
    Tools::dismissLoading();
}

QCoro::Task<> AndroidMytManager::betchReset()
{
    if (emptySelection())
        co_return;
    QPointer<AndroidMytManager> self(this);
    const QStringList selection = m_state.selection;
    Tools::showProcessLoading(int(selection.size()), this);
    // Each container takes the public address its phone's proxy leads to; a phone whose look-up
    // fails is skipped and logged.
    auto address = [](qint64 phoneId) -> QCoro::Task<ApiValue<QString>> {
        const std::optional<AndroidModel> phone = AndroidSync::phone(phoneId);
        if (!phone)
            co_return ApiValue<QString>{false, S::noDevice(), {}};
        co_return co_await AndroidExt::findProxyIp(*phone);
    };
    const auto reset = [address](BoxBatch::Entry e) { return BoxBatch::resetOne(e, address); };
    co_await BoxBatch::runGrouped(selection, reset);
    if (!self)
        co_return;
    co_await m_state.refreshDevice();
    Tools::dismissLoading();
}

QCoro::Task<> AndroidMytManager::refresh()
{
    QPointer<AndroidMytManager> self(this);
    co_await Tools::autoFindServer();
    if (self)
        co_await m_state.refreshDevice();
}
