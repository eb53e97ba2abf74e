// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_manager_page.h"

#include "api/android_sync.h"
#include "box_widgets.h"
#include "generated/l10n.h"
#include "kit/ask/ask.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/empty_state.h"
#include "kit/widgets/title_row.h"
#include "page/routes/navigation.h"
#include "remote_android_sim.h"
#include "service/box/android_proxy_ip.h"
#include "service/box/box_batch.h"
#include "service/box/box_settings.h"
#include "service/box/myt_sim_ext.h"
#include "util/net/local_ip.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

QWidget *column(QWidget *parent, int width, QWidget *header, QWidget *body, QWidget *foot = nullptr)
{
    auto *box = new QWidget(parent);
    if (width > 0)
        box->setFixedWidth(width);
    auto *layout = BoxLayout::column(box, {4, 0, 4, 0});
    layout->addWidget(header);
    layout->addWidget(body, 1);
    if (foot)
        layout->addWidget(foot);
    return box;
}

// The containers of the chosen box on the chosen positions, as the state holds them; every change
// of the state is one reset of the painted rows.
class ContainerRows : public QAbstractListModel
{
public:
    ContainerRows(const BoxManagerState *state, QObject *parent)
        : QAbstractListModel(parent)
        , m_state(state)
    {
    }

    // The same containers as drawn: their rows are painted again where they are (a tick keeps the
    // list's scroll); other containers start the rows over.
    void reload()
    {
        QStringList keys;
        keys.reserve(m_state->containers.size());
        for (const MytSimModel &sim : m_state->containers)
            keys << BoxManagerState::entry(sim);
        if (keys == m_keys) {
            if (!keys.isEmpty())
                Q_EMIT dataChanged(index(0), index(int(keys.size()) - 1));
            return;
        }
        beginResetModel();
        m_keys = std::move(keys);
        endResetModel();
    }
    const MytSimModel *at(int row) const
    {
        return row >= 0 && row < m_state->containers.size() ? &m_state->containers.at(row) : nullptr;
    }
    bool ticked(int row) const { return at(row) && m_state->ticked(*at(row)); }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_state->containers.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const MytSimModel *sim = at(index.row());
        if (!sim)
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return sim->name;
        if (role == Qt::CheckStateRole)
            return ticked(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    }

private:
    const BoxManagerState *m_state;
    QStringList m_keys;
};

// Paints a container: the tick, its machine position in a grey circle, its name (a press renames
// it) over its box and state, and the round start or stop button at the far end.
class ContainerDelegate : public QStyledItemDelegate
{
public:
    struct Parts
    {
        QRect tick, badge, name, toggle;
    };
    struct Actions
    {
        std::function<void(const MytSimModel &, bool)> tick;
        std::function<void(const MytSimModel &)> rename;
        std::function<void(const MytSimModel &)> toggle;
    };
    static constexpr int RowHeight = 52;
    static constexpr int ToggleSize = 30; // the round start or stop button
    static constexpr int ToggleGlyph = 16;

    ContainerDelegate(Actions actions, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_actions(std::move(actions))
    {
    }

    static Parts parts(const QStyleOptionViewItem &option, const MytSimModel &sim)
    {
        const QRect r = option.rect;
        const int cy = r.center().y();
        const QFontMetrics fm(option.font);
        Parts out;
        out.tick = QRect(r.left() + 8, cy - 9, 18, 18);
        out.badge = QRect(out.tick.right() + 9, cy - 13, 26, 26);
        out.toggle = QRect(r.right() - 8 - ToggleSize + 1, cy - ToggleSize / 2, ToggleSize, ToggleSize);
        const int left = out.badge.right() + 9;
        const int room = std::max(0, out.toggle.left() - 8 - left);
        out.name = QRect(left, cy - 2 - fm.height(), std::min(room, fm.horizontalAdvance(sim.name) + 4), fm.height());
        return out;
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), RowHeight};
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *rows = dynamic_cast<const ContainerRows *>(index.model());
        const MytSimModel *sim = rows ? rows->at(index.row()) : nullptr;
        if (!sim)
            return;
        const Parts at = parts(option, *sim);
        const QRect r = option.rect;
        const QFontMetrics fm(option.font);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        QStyleOptionButton box;
        box.rect = at.tick;
        box.state = QStyle::State_Enabled | (rows->ticked(index.row()) ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, option.widget);

        p->setPen(Qt::NoPen);
        p->setBrush(Theme::Row);
        p->drawEllipse(at.badge.adjusted(1, 1, -1, -1));
        QFont small = option.font;
        small.setPixelSize(std::max(Theme::Px::LeastBadge, at.badge.height() / 2));
        p->setFont(small);
        p->setPen(Theme::Plain);
        p->drawText(at.badge, Qt::AlignCenter, QString::number(sim->number.toInt()));

        p->setFont(option.font);
        p->setPen(Theme::Primary);
        p->drawText(at.name, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(sim->name, Qt::ElideRight, at.name.width()));
        // Below the name: the box address, then the state in green.
        const int room = std::max(0, at.toggle.left() - 8 - at.name.left());
        const QRect below(at.name.left(), r.center().y() + 2, room, fm.height());
        const QString address = fm.elidedText(sim->ip, Qt::ElideRight, room);
        p->setPen(Theme::Muted);
        p->drawText(below, Qt::AlignLeft | Qt::AlignVCenter, address);
        const int stateLeft = below.left() + fm.horizontalAdvance(address + QStringLiteral("  "));
        const QRect state(stateLeft, below.top(), std::max(0, below.right() - stateLeft + 1), below.height());
        p->setPen(Theme::Online);
        p->drawText(state, Qt::AlignLeft | Qt::AlignVCenter,
                    fm.elidedText(sim->open ? S::online() : S::disonline(), Qt::ElideRight, state.width()));

        // A round button: a red stop for a running container, a green start otherwise.
        p->setPen(Qt::NoPen);
        p->setBrush(Theme::Row);
        p->drawEllipse(at.toggle.adjusted(1, 1, -1, -1));
        const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
        const QPixmap glyph = Icons::faIcon(sim->open ? Icons::Fa::Stop : Icons::Fa::Play, ToggleGlyph,
                                            sim->open ? Theme::Danger : Theme::Online)
                                  .pixmap(QSize(ToggleGlyph, ToggleGlyph), ratio);
        p->drawPixmap(at.toggle.left() + (ToggleSize - ToggleGlyph) / 2,
                      at.toggle.top() + (ToggleSize - ToggleGlyph) / 2, glyph);
        p->setPen(Theme::Line);
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->restore();
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        const auto *rows = dynamic_cast<const ContainerRows *>(model);
        const MytSimModel *sim = rows ? rows->at(index.row()) : nullptr;
        if (!sim || event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
        if (mouse->button() != Qt::LeftButton || !option.rect.contains(at))
            return false;
        const Parts parts = ContainerDelegate::parts(option, *sim);
        // After the press has been handled: every action redraws the rows.
        const MytSimModel copy = *sim;
        const bool on = !rows->ticked(index.row());
        std::function<void()> run;
        if (parts.toggle.contains(at))
            run = [f = m_actions.toggle, copy] { f(copy); };
        else if (parts.name.contains(at))
            run = [f = m_actions.rename, copy] { f(copy); };
        else
            run = [f = m_actions.tick, copy, on] { f(copy, on); };
        QTimer::singleShot(0, this, run);
        return true;
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        const auto *rows = dynamic_cast<const ContainerRows *>(index.model());
        const MytSimModel *sim = rows ? rows->at(index.row()) : nullptr;
        if (sim && event->type() == QEvent::ToolTip) {
            const Parts parts = ContainerDelegate::parts(option, *sim);
            if (parts.toggle.contains(event->pos()))
                QToolTip::showText(event->globalPos(), sim->open ? S::ctsp() : S::ctst(), view->viewport(), parts.toggle);
            else
                QToolTip::hideText();
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

private:
    Actions m_actions;
};

QListView *paintedList(QWidget *parent)
{
    auto *list = new QListView(parent);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The rows' catalogue texts are painted in the language of the moment.
    Tr::onSwitch(list, [viewport = list->viewport()] { viewport->update(); });
    return list;
}

} // namespace

AndroidMytManager::AndroidMytManager(QWidget *parent)
    : QWidget(parent)
    , m_state(this)
    , m_boxes(paintedList(this))
    , m_boxRows(new BoxRowsModel(this))
    , m_positions(new QListWidget(this))
    , m_containers(paintedList(this))
    , m_all(new QCheckBox(this))
    , m_previewArea(new QWidget(this))
    , m_previewGrid(new QGridLayout(m_previewArea))
{
    auto *outer = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    // The title bar: a router mark, no title, and the actions at its end.
    auto *mark = new QLabel(this);
    mark->setObjectName(QStringLiteral("routerMark"));
    mark->setPixmap(Icons::materialIcon(Icons::Md::Router, 22, Theme::Icon).pixmap(22, 22));
    bar->addWidget(mark);
    bar->addStretch();
    using Text = QString (*)();
    const QList<std::tuple<Text, Text, std::function<void()>>> actions = {
        {&S::autoReset, &S::autoResetDesc, [this] { betchReset(); }},
        {&S::installApp, &S::installTalvexNotice, [this] { askInstallApp(); }},
        {&S::bind, &S::bindDesc, [this] { betchBindTalvex(); }},
        {&S::delete_, nullptr, [this] { betchRemove(); }},
        {&S::create, nullptr, [] { Navigation::go(QStringLiteral("/myt_manager/create")); }},
        {&S::boxmanager, nullptr, [] { Navigation::go(QStringLiteral("/myt_manager/server")); }},
        {&S::settingFresh, nullptr, [this] { refresh(); }},
    };
    for (const auto &[label, hint, run] : actions) {
        auto *button = new QToolButton(this);
        Tr::text(button, label);
        if (hint)
            Tr::toolTip(button, hint);
        button->setObjectName(QStringLiteral("Link"));
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QToolButton::clicked, this, run);
        bar->addWidget(button);
        m_actions << button;
    }
    outer->addLayout(bar);

    // Boxes.
    // The column is narrow: its title reads whole and the check's text gives way (cut, the whole
    // text in its tip).
    auto *boxHead = new TitleRow(this);
    boxHead->row()->setSpacing(-1); // the style's own
    Tr::text(boxHead->title(), &S::box);
    QToolButton *check = boxHead->addAction(QIcon());
    Tr::text(check, &S::onlineCheck);
    check->setObjectName(QStringLiteral("Link"));
    check->setAutoRaise(false);
    check->setCursor(Qt::ArrowCursor);
    auto *add = new QToolButton(boxHead);
    add->setText(QStringLiteral("+"));
    Tr::toolTip(add, &S::add);
    boxHead->addTrailing(add);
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
    auto *footLayout = BoxLayout::row(foot, {});
    // A fixed label, the same in every language: the catalogues have no text for it.
    footLayout->addWidget(new QLabel(QStringLiteral("Local Ip"), foot));
    footLayout->addWidget(localButton, 1);
    m_local = new QLabel(localButton);
    Theme::setLook(m_local, Theme::Look::PrimaryBold);
    auto *localLayout = BoxLayout::row(localButton, {4, 0, 4, 0});
    localLayout->addWidget(m_local);

    // Positions.
    auto *positionTitle = new QLabel(this);
    Tr::text(positionTitle, &S::boxindex);
    positionTitle->setObjectName(QStringLiteral("PageTitle"));
    positionTitle->setWordWrap(true);
    m_positions->setSelectionMode(QAbstractItemView::MultiSelection);
    // Containers.
    auto *deviceHead = new QWidget(this);
    auto *deviceHeadLayout = BoxLayout::row(deviceHead, {});
    auto *deviceTitle = new QLabel(deviceHead);
    Tr::text(deviceTitle, &S::device);
    deviceTitle->setObjectName(QStringLiteral("PageTitle"));
    deviceHeadLayout->addWidget(deviceTitle);
    deviceHeadLayout->addStretch();
    deviceHeadLayout->addWidget(m_all);
    connect(m_all, &QCheckBox::clicked, this, [this](bool on) { m_state.tickAll(on); });

    // Previews.
    // The two choices one above the other: side by side they would make the window wider than its
    // least in every language.
    auto *previewHead = new QWidget(this);
    auto *previewHeadRows = BoxLayout::column(previewHead, {});
    auto selector = [this, previewHeadRows](QString (*label)(), const Settings::Key<qint64> &key, qint64 shown,
                                            const QList<QPair<qint64, QString>> &values) {
        auto *previewHeadLayout = new QHBoxLayout;
        previewHeadRows->addLayout(previewHeadLayout);
        auto *caption = new QLabel(this);
        Tr::text(caption, label);
        caption->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred); // never cut
        previewHeadLayout->addWidget(caption);
        auto *group = new QButtonGroup(this);
        for (const auto &[value, text] : values) {
            auto *segment = new QPushButton(text, this);
            segment->setFixedWidth(40);
            segment->setCheckable(true);
            segment->setChecked(shown == value);
            group->addButton(segment, int(value));
            previewHeadLayout->addWidget(segment);
        }
        connect(group, &QButtonGroup::idClicked, this, [&key](int value) { key.set(value); });
        previewHeadLayout->addStretch();
    };
    selector(&S::videoQick, BoxSettings::vquick, BoxSettings::shownSmoothness(true),
             {{1, QStringLiteral("8x")}, {4, QStringLiteral("4x")}, {8, QStringLiteral("1x")}});
    selector(&S::videoQick2, BoxSettings::vquick2, BoxSettings::vquick2.get(),
             {{3, QStringLiteral("3x")}, {2, QStringLiteral("2x")}, {1, QStringLiteral("1x")}});
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_previewArea);

    m_boxes->setModel(m_boxRows);
    m_boxes->setItemDelegate(new BoxRowDelegate({}, m_boxes));
    connect(m_boxes, &QListView::clicked, this, [this](const QModelIndex &index) {
        BoxSettings::mipSel.set(index.data(BoxRowsModel::AddressRole).toString());
        m_state.refreshDevice();
    });
    auto *containerRows = new ContainerRows(&m_state, m_containers);
    m_containerRows = containerRows;
    m_containers->setModel(containerRows);
    ContainerDelegate::Actions act;
    act.tick = [this](const MytSimModel &sim, bool on) { m_state.tick(sim, on); };
    act.rename = [this](const MytSimModel &sim) { renameOne(sim); };
    act.toggle = [this](const MytSimModel &sim) { startOrStop(sim); };
    m_containers->setItemDelegate(new ContainerDelegate(std::move(act), m_containers));
    BoxEmpty::follow(m_boxes);
    BoxEmpty::follow(m_containers);
    auto *body = new QHBoxLayout;
    body->addWidget(column(this, 250, boxHead, m_boxes, foot));
    body->addWidget(column(this, 120, positionTitle, m_positions)); // room for the title's longest word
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
    const QString chosen = BoxSettings::mipSel.get();
    QList<BoxRowsModel::Row> rows;
    for (const QVariant &value : Settings::mips.get()) {
        const QString address = value.toString();
        rows << BoxRowsModel::Row{address, m_state.online->value(address), address == chosen};
    }
    m_boxRows->setRows(std::move(rows));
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
    m_all->setChecked(m_state.selectAll);
    static_cast<ContainerRows *>(m_containerRows)->reload();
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
            // The tile: the bar along the top edge, the picture, and over the picture's centre
            // "Window" with "Manage" under it while a phone is bound to the container.
            tile = new QWidget(m_previewArea);
            auto *layout = BoxLayout::column(tile, {}, 0);
            layout->addWidget(new PreviewBar(sim.name, sim.ip, QString::number(sim.number.toInt()), tile));
            auto *stack = new QGridLayout;
            stack->setContentsMargins(0, 0, 0, 0);
            auto *picture = new RemoteAndroidSim(sim, tile);
            stack->addWidget(picture, 0, 0);
            auto *keys = new QWidget(tile);
            keys->setObjectName(QStringLiteral("PreviewKeys"));
            auto *keyColumn = BoxLayout::column(keys, {}, 6);
            auto *window = new QPushButton(keys);
            Tr::text(window, &S::showWindow);
            connect(window, &QPushButton::clicked, this, [sim] { MytSimModelExt::launchWindow(sim.ip, sim.fname); });
            keyColumn->addWidget(window);
            if (const qint64 phone = MytSimModelExt::hasBind(sim)) {
                auto *manage = new QPushButton(keys);
                Tr::text(manage, &S::manage);
                connect(manage, &QPushButton::clicked, this,
                        [phone] { Navigation::go(QStringLiteral("/android/%1").arg(phone)); });
                keyColumn->addWidget(manage);
            }
            stack->addWidget(keys, 0, 0, Qt::AlignCenter);
            layout->addLayout(stack);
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
    const std::optional<QString> name = co_await BoxTextInput::ask(this, &S::name, sim.name);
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
    const bool sure = co_await ConfirmDialog::ask(this, &S::notice, &S::delnorep, &S::submit);
    if (!sure || !self)
        co_return;
    const QStringList selection = m_state.selection;
    const auto removeAll = [selection]() -> QCoro::Task<ApiResult> {
        // Entries that could not be sent count as failed with the boxes' refusals (both are in the log).
        const BoxBatch::RemoveCount count = co_await BoxBatch::removeAll(selection);
        const int failed = count.refused + count.notSent;
        if (failed == 0)
            co_return ApiResult{true, {}};
        co_return ApiResult{false, S::batchResult(count.removed, failed)};
    };
    const auto removed = co_await CallToast::answer(this, removeAll, {.onOk = CallToast::Toast::Info, .okText = &S::success});
    if (removed.screenAlive)
        co_await m_state.refreshDevice();
}

QCoro::Task<> AndroidMytManager::runOnSelection(std::function<QCoro::Task<bool>(BoxBatch::Entry)> work,
                                                std::function<QCoro::Task<>()> prepare)
{
    QPointer<AndroidMytManager> self(this);
    const QStringList selection = m_state.selection;
    Tools::showProcessLoading(int(selection.size()), this);
    if (prepare)
        co_await prepare();
    co_await BoxBatch::runGrouped(selection, std::move(work));
    if (!self) {
        Tools::dismissLoading();
        co_return;
    }
    co_await m_state.refreshDevice();
    Tools::dismissLoading();
}

QCoro::Task<> AndroidMytManager::betchBindTalvex()
{
    if (emptySelection())
        co_return;
    co_await runOnSelection([](BoxBatch::Entry e) { return BoxBatch::bindOne(e); });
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
    // The files are staged under the progress overlay, before the first container asks for them.
    auto names = std::make_shared<QStringList>();
    co_await runOnSelection([names](BoxBatch::Entry e) { return BoxBatch::installOne(e, *names); },
                            [names, files]() -> QCoro::Task<> { *names = co_await BoxBatch::stageFiles(files); });
    // Every container has fetched the files, or failed to: the network is served them no longer.
    BoxBatch::unstageFiles(*names);
}

QCoro::Task<> AndroidMytManager::betchReset()
{
    if (emptySelection())
        co_return;
    // Each container takes the public address its phone's proxy leads to; a phone whose look-up
    // fails is skipped and logged.
    auto address = [](qint64 phoneId) -> QCoro::Task<ApiValue<QString>> {
        const std::optional<AndroidModel> phone = AndroidSync::phone(phoneId);
        if (!phone)
            co_return ApiValue<QString>{false, S::noDevice(), {}};
        co_return co_await AndroidExt::findProxyIp(*phone);
    };
    co_await runOnSelection([address](BoxBatch::Entry e) { return BoxBatch::resetOne(e, address); });
}

QCoro::Task<> AndroidMytManager::refresh()
{
    QPointer<AndroidMytManager> self(this);
    co_await Tools::autoFindServer();
    if (self)
        co_await m_state.refreshDevice();
}
