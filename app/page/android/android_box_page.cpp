// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_box_page.h"

#include "android_box_state.h"
#include "android_ext.h"
#include "android_phone_card.h"
#include "android_views.h"
#include "api/android_sync.h"
#include "generated/l10n.h"
#include "kit/ask/ask.h"
#include "kit/pick/device_statue_select.h"
#include "kit/pick/picker_kinds.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/device_state_chip.h"
#include "kit/widgets/entry_menu.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/platform_widgets.h"
#include "kit/widgets/simple_search.h"
#include "page/routes/navigation.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "util/text/tools_text.h"

#include <generated/l10n.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace AndroidViews;

namespace {

QFrame *line(QWidget *parent)
{
    auto *l = new QFrame(parent);
    l->setFrameShape(QFrame::HLine);
    l->setForegroundRole(QPalette::Mid);
    return l;
}

// A filter's menu under anchor; the choice (or none, the menu closed without one) goes to the
// filter, unless the screen has gone meanwhile.
QCoro::Task<> choose(QWidget *screen, QWidget *anchor, AndroidBoxState::Filter filter)
{
    const QPointer<QWidget> alive(screen);
    auto *menu = new QMenu(anchor);
    for (const AndroidBoxState::Choice &entry : AndroidBoxState::choices(filter)) {
        // A label's name shows as typed, an "&" in it no keyboard shortcut.
        QAction *action = menu->addAction(Tools::menuText(entry.text));
        action->setData(entry.value);
        if (entry.make)
            Tr::text(action, entry.make);
    }
    QAction *picked = co_await Ask::menu(screen, menu, anchor->mapToGlobal(QPoint(0, anchor->height())));
    if (!alive)
        co_return;
    AndroidBoxState::choose(filter, picked ? std::optional(picked->data()) : std::nullopt);
}

} // namespace

AndroidBoxPage::AndroidBoxPage(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_state(new AndroidBoxState(this))
{
    setObjectName(QStringLiteral("AndroidBoxPage"));
    auto *row = BoxLayout::row(this, {}, 0);
    auto *panel = new QWidget(this);
    panel->setFixedWidth(280);
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Theme::Surface);
    panel->setPalette(p);
    auto *column = BoxLayout::column(panel, {}, 0);
    column->addWidget(header());
    column->addWidget(line(panel));
    column->addWidget(filterBar());
    column->addWidget(line(panel));
    // Painted cards: only the cards in view are drawn, each from its phone's record as it is then,
    // and a write of one phone draws its card alone again.
    m_list = new CardList<AndroidPhoneSlot>([](const AndroidPhoneSlot &slot) { return QString::number(slot.id); },
                                            new AndroidPhoneCardDelegate, panel);
    m_list->setObjectName(QStringLiteral("AndroidPhoneList"));
    m_list->view()->setObjectName(QStringLiteral("AndroidPhoneCards"));
    m_list->view()->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->followBox(Boxes::phones());
    // Times may read in words of the language ("today").
    Tr::onSwitch(m_list, [list = m_list] { list->redraw(); });
    connect(m_list, &CardListBase::tapped, this, &AndroidBoxPage::pressCard);
    column->addWidget(m_list, 1);
    column->addWidget(line(panel));
    column->addWidget(bottomBar());
    row->addWidget(panel);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setForegroundRole(QPalette::Mid);
    row->addWidget(divider);
    if (content)
        row->addWidget(content, 1);
    else
        row->addStretch(1);

    for (const auto *key : {&AndroidKeys::androidIds})
        key->listen(this, [this] { rebuildList(); });
    for (const auto *key : {&AndroidKeys::deviceFilter, &AndroidKeys::sortSel, &AndroidKeys::boxSel})
        key->listen(this, [this] {
            refreshFilterBar();
            rebuildList();
        });
    AndroidKeys::labelSel.listen(this, [this] {
        refreshFilterBar();
        rebuildList();
    });
    Settings::managerDeviceSaveSel.listen(this, [this] { rebuildList(); });
    // The label chips and the label menu show the names of box `label`.
    // The label chips show the labels' names.
    Boxes::labels().listen({}, this, [this] {
        rebuildList();
        m_list->redraw();
    });
    Settings::mips.listen(this, [this] { refreshFilterBar(); });
    refreshFilterBar();
    rebuildList();
    // The online chip and the seat button's tip are catalogue texts chosen by the filters.
    Tr::onSwitch(this, [this] { refreshFilterBar(); });

    AndroidBoxState::open();
}

QWidget *AndroidBoxPage::header()
{
    auto *bar = new QWidget(this);
    bar->setFixedHeight(42);
    auto *row = BoxLayout::row(bar, {12, 0, 4, 0});
    auto *title = new QLabel(bar);
    Tr::text(title, &S::phone);
    title->setObjectName(QStringLiteral("PageTitle"));
    row->addWidget(title);
    row->addStretch();
    row->addWidget(iconButton(
        Icons::Fa::ArrowsRotate, Theme::Icon, &S::settingFresh, bar, [this] { onRefresh(); }, 15));
    row->addWidget(iconButton(
        Icons::Fa::Plus, Theme::Icon, &S::createAndroid, bar,
        [] { Navigation::go(QStringLiteral("/myt_manager/create")); }, 15));
    row->addWidget(iconButton(
        Icons::Fa::CircleInfo, Theme::Icon, QString(), bar, [] { Navigation::go(QStringLiteral("/android_info")); },
        15));
    return bar;
}

QWidget *AndroidBoxPage::filterBar()
{
    auto *bar = new QWidget(this);
    bar->setFixedHeight(42);
    auto *row = BoxLayout::row(bar, {6, 0, 6, 0}, 4);
    m_boxButton = iconButton(
        Icons::Fa::Server, Theme::Icon, &S::selAll, bar,
        [this] { choose(this, m_boxButton, AndroidBoxState::Filter::Box); }, 15);
    m_boxButton->setObjectName(QStringLiteral("AndroidBoxFilter"));
    row->addWidget(m_boxButton);
    // The online chip stands inside the search field, at its right end, 66 wide.
    m_onlineChip = new Chip(QString(), Theme::Primary, bar);
    m_onlineChip->setObjectName(QStringLiteral("AndroidOnlineChip"));
    m_onlineChip->setFixedWidth(66);
    m_onlineChip->setCursor(Qt::PointingHandCursor);
    m_onlineChip->installEventFilter(this);
    m_search = new SimpleSearch(
        {.onSubmit = [this](const QString &) { m_search->clearFocus(); }, .suffix = m_onlineChip}, bar);
    m_search->setObjectName(QStringLiteral("AndroidSearch"));
    Tr::placeholder(m_search, &S::searchDeviceFilter);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_state->setSearch(text);
        rebuildList();
    });
    row->addWidget(m_search, 1);
    m_seatButton = iconButton(
        Icons::Fa::Sort, Theme::Icon, S::all(), bar, // its tip follows the seat filter
        [this] { choose(this, m_seatButton, AndroidBoxState::Filter::Seat); }, 15);
    row->addWidget(m_seatButton);
    return bar;
}

QWidget *AndroidBoxPage::bottomBar()
{
    auto *bar = new QWidget(this);
    bar->setFixedHeight(42);
    auto *row = BoxLayout::row(bar, {6, 0, 6, 0});
    m_labelButton = iconButton(
        Icons::Fa::Tag, Theme::Icon, &S::label, bar,
        [this] { choose(this, m_labelButton, AndroidBoxState::Filter::Label); }, 15);
    m_labelButton->setObjectName(QStringLiteral("AndroidLabelFilter"));
    row->addWidget(m_labelButton);
    row->addStretch();
    row->addWidget(iconButton(
        Icons::Fa::FileLines, Theme::Icon, &S::log, bar, [] { Navigation::go(QStringLiteral("/sim_launch_log")); }, 15));
    row->addWidget(iconButton(
        Icons::Fa::Server, Theme::Icon, &S::mytmanager, bar, [] { Navigation::go(QStringLiteral("/myt_manager")); },
        15));
    m_batch = new EntryMenu(this);
    Tr::text(m_batch->addAction(
                 Icons::faIcon(Icons::Fa::AddressBook, 16, Theme::Icon), QString(), this,
                 [] {
                     Navigation::go(
                         QStringLiteral("/android/%1/contact/import").arg(Settings::managerDeviceSaveSel.get()));
                 }),
             &S::b5);
    Tr::text(m_batch->addAction(Icons::faIcon(Icons::Fa::Server, 16, Theme::Icon), QString(), this,
                                [this] { batchResetManager(); }),
             &S::betchResetManager);
    Tr::text(m_batch->addAction(Icons::faIcon(Icons::Fa::Globe, 16, Theme::Icon), QString(), this,
                                [] { Navigation::go(QStringLiteral("/android_proxy_betch_set")); }),
             &S::proxyBetchSet);
    Tr::text(
        m_batch->addAction(Icons::faIcon(Icons::Fa::Tag, 16, Theme::Icon), QString(), this, [this] { batchLabel(); }),
        &S::betchLabel);
    // The one entry that destroys phones stands out in red, its mark and its text.
    QAction *remove = m_batch->addAction(Icons::faIcon(Icons::Fa::Trash, 16, Theme::Danger), QString(), this,
                                         [this] { batchDelete(); });
    EntryMenu::setLook(remove, EntryMenu::Look::Danger);
    Tr::text(remove, &S::bdelete);
    auto *more = iconButton(
        Icons::Fa::EllipsisVertical, Theme::Icon, &S::betchDeal, bar,
        [this] { m_batch->popup(mapToGlobal(QPoint(280, height() - 42 - m_batch->sizeHint().height()))); }, 15);
    row->addWidget(more);
    return bar;
}

bool AndroidBoxPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_onlineChip && event->type() == QEvent::MouseButtonRelease) {
        chooseOnline();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QCoro::Task<> AndroidBoxPage::chooseOnline()
{
    m_search->clearFocus();
    // The stored filter is the one this list follows; the dialog keeps it when dismissed.
    co_await DeviceStatue::selectDeviceStatue(this);
}

void AndroidBoxPage::refreshFilterBar()
{
    const QString online = AndroidKeys::deviceFilter.get();
    const DeviceStateChip::Face face = DeviceStateChip::of(online);
    m_onlineChip->setText(face.text);
    m_onlineChip->setColour(face.colour);
    const QString seat = AndroidKeys::sortSel.get();
    m_seatButton->setToolTip(seat == QLatin1String("ALL") ? S::all() : PlainTip::of(seat));
    m_seatButton->setIcon(
        Icons::faIcon(Icons::Fa::Sort, 15, seat == QLatin1String("ALL") ? Theme::Icon : Theme::Primary));
    // A set box or label filter puts a small dot at the top left of its button.
    const auto markIf = [](bool set, const QColor &colour) { return set ? std::optional(colour) : std::nullopt; };
    m_boxButton->setIcon(PlatformWidgets::markedIcon(Icons::Fa::Server, 15, Theme::Icon,
                                                     markIf(!AndroidKeys::boxSel.get().isEmpty(), Theme::Primary)));
    m_labelButton->setIcon(PlatformWidgets::markedIcon(Icons::Fa::Tag, 15, Theme::Icon,
                                                       markIf(AndroidKeys::labelSel.get() != 0, Theme::Online)));
}

QList<qint64> AndroidBoxPage::listedIds() const
{
    return m_state->listed();
}

void AndroidBoxPage::rebuildList()
{
    const qint64 selected = Settings::managerDeviceSaveSel.get();
    QList<AndroidPhoneSlot> slots;
    for (const qint64 id : listedIds())
        slots << AndroidPhoneSlot{id, id == selected};
    m_list->setRows(std::move(slots));
}

void AndroidBoxPage::pressCard(const QModelIndex &index, const QPoint &pos)
{
    const AndroidPhoneSlot *slot = m_list->recordAt(index);
    const std::optional<AndroidModel> phone = slot ? AndroidSync::phone(slot->id) : std::nullopt;
    if (!phone)
        return; // an empty slot
    const QRect card = m_list->view()->visualRect(index);
    AndroidPhoneCardDelegate::press(*phone, AndroidPhoneCardDelegate::partAt(card, *phone, m_list->view()->font(), pos),
                                    this);
}

QCoro::Task<> AndroidBoxPage::onRefresh()
{
    const auto sync = [] { return AndroidBoxState::refresh(); };
    co_await CallToast::run(this, sync, {.onOk = CallToast::Toast::None, .overlay = false});
}

QCoro::Task<std::optional<QList<AndroidModel>>> AndroidBoxPage::pickPhones()
{
    QPointer<AndroidBoxPage> self(this);
    PickerSpec<Pickable<AndroidModel>> spec = PickerKinds::get().phones({AndroidBoxState::company(), {}, false, 0});
    const auto picked = co_await pick(this, std::move(spec));
    if (!self || !picked || picked->isEmpty())
        co_return std::nullopt;
    QList<AndroidModel> phones;
    for (const Pickable<AndroidModel> &row : *picked)
        phones << row.record;
    co_return phones;
}

QCoro::Task<> AndroidBoxPage::batchResetManager()
{
    QPointer<AndroidBoxPage> self(this);
    const auto phones = co_await pickPhones();
    if (!phones || !self)
        co_return;
    const auto here = AndroidBoxState::hereManager();
    if (!here) {
        AndroidNotice{AndroidNotice::Warn, S::managerNotFound()}.show(this);
        co_return;
    }
    co_await AndroidNotice::tellAfterLoading(this, [&]() -> QCoro::Task<AndroidNotice> {
        co_return (co_await AndroidBoxState::resetManager(*phones, *here)).notice();
    });
}

QCoro::Task<> AndroidBoxPage::batchLabel()
{
    QPointer<AndroidBoxPage> self(this);
    const auto phones = co_await pickPhones();
    if (!phones || !self)
        co_return;
    PickerSpec<LabelModel> spec = PickerKinds::get().labels(PickerKinds::LabelKind::Device, true, AndroidBoxState::company());
    const auto labels = co_await pick(this, std::move(spec));
    if (!self || !labels || labels->isEmpty())
        co_return;
    Tools::showLoading({.context = this});
    const AndroidBatch::Count count = co_await AndroidBoxState::setLabel(*phones, labels->first().id);
    Tools::dismissLoading();
    // Only failures are told: the changed labels show in the list.
    if (self && count.failed > 0)
        count.notice().show(self);
}

QCoro::Task<> AndroidBoxPage::batchDelete()
{
    QPointer<AndroidBoxPage> self(this);
    const auto phones = co_await pickPhones();
    if (!phones || !self)
        co_return;
    co_await AndroidNotice::tellAfterLoading(this, [&] { return AndroidBoxState::deletePhones(*phones); });
}
