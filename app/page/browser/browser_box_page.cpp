// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_box_page.h"

#include "api/browser_api.h"
#include "api/label_api.h"
#include "browser_batch_menu.h"
#include "browser_keys.h"
#include "browser_labels.h"
#include "browser_list_model.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/ask/ask.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/list/pull_refresh.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/device_state_chip.h"
#include "kit/widgets/platform_widgets.h"
#include "kit/widgets/simple_search.h"
#include "page/routes/navigation.h"
#include "service/launcher/browser_device_ops.h"
#include "service/launcher/browser_device_sync.h"
#include "service/launcher/browser_ext_device.h"
#include "service/launcher/browser_ext_launch.h"
#include "service/launcher/browser_targets.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "util/helpers/helper_processes.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/text/tools_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int DeviceColumnWidth = 280;

BrowserBoxPage::StatePicker &statePicker()
{
    static BrowserBoxPage::StatePicker picker;
    return picker;
}

QToolButton *iconButton(char32_t glyph, const QString &tip, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setIcon(Icons::faIcon(glyph, 16, Theme::Icon));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    b->setFixedSize(26, 26);
    return b;
}

// One entry of a filter's menu: its text, its value and the mark before the text (none when null).
struct FilterEntry
{
    QString text;
    qint64 id = 0;
    QIcon icon{};
};

// A filter's menu on `button`: "All" (0) and the entries `entries` gives, read afresh each time it
// opens. A choice sets `key`; closing the menu without one clears the filter.
void filterMenu(QToolButton *button, const Settings::Key<qint64> &key, std::function<QList<FilterEntry>()> entries)
{
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, entries = std::move(entries)] {
        menu->clear();
        QAction *all = menu->addAction(QString());
        all->setData(0);
        Tr::text(all, &S::selAll);
        // A name is shown as it was written, an "&" included.
        for (const FilterEntry &entry : entries())
            menu->addAction(entry.icon, Tools::menuText(entry.text))->setData(entry.id);
    });
    QObject::connect(menu, &QMenu::triggered, menu, [menu, &key](QAction *a) {
        menu->setProperty("chose", true);
        key.set(a->data().toLongLong());
    });
    // The menu hides before its action triggers: whether one was chosen is known only after.
    QObject::connect(menu, &QMenu::aboutToHide, menu, [menu, &key] {
        QMetaObject::invokeMethod(
            menu,
            [menu, &key] {
                if (!menu->property("chose").toBool())
                    key.set(0);
                menu->setProperty("chose", false);
            },
            Qt::QueuedConnection);
    });
    Ask::buttonMenu(button, menu);
}

QString deviceLocation(qint64 id, const char *tail = "")
{
    return QStringLiteral("/browser/") + QString::number(id) + QString::fromLatin1(tail);
}

} // namespace

BrowserBoxPage::BrowserBoxPage(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_model(new BrowserListModel(this))
    , m_list(new QListView(this))
{
    setObjectName(QStringLiteral("BrowserBoxPage"));
    auto *column = new QWidget(this);
    column->setFixedWidth(DeviceColumnWidth);
    column->setObjectName(QStringLiteral("PageBackground"));
    auto *left = BoxLayout::column(column, {}, 0);
    left->addWidget(header());
    left->addWidget(searchBar());

    auto *delegate = new BrowserItemDelegate(this);
    m_list->setModel(m_model);
    m_list->setItemDelegate(delegate);
    delegate->follow(m_list);
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    // The rows lie on the page's ground, which the list paints itself.
    QPalette ground = m_list->palette();
    ground.setColor(QPalette::Base, Theme::Row);
    m_list->setPalette(ground);
    m_list->viewport()->setAutoFillBackground(true);
    left->addWidget(m_list, 1);
    // Pulling the list down reads the devices again, as the Refresh button does.
    m_pull = new PullRefresh(m_list, [] { return Sync::syncAllBrowserDevice(PullRefresh::SyncAge); });
    left->addWidget(bottomBar());
    connect(delegate, &BrowserItemDelegate::clicked, this,
            [this](qint64 id, BrowserItemDelegate::Part part) { rowClicked(id, part); });

    auto *layout = BoxLayout::row(this, {}, 0);
    layout->addWidget(column);
    if (content) {
        content->setParent(this);
        layout->addWidget(content, 1);
    } else {
        layout->addStretch(1);
    }

    const QStringList keys = {Settings::browserIds.name(),           BrowserKeys::deviceFilter.name(),
                              Settings::browserDeviceSaveSel.name(), BrowserKeys::statueSel.name(),
                              BrowserKeys::cateSel.name(),           BrowserKeys::labelSel.name()};
    connect(
        &Settings::box(), &Box::changed, this,
        [this, keys](const QStringList &changed) {
            for (const QString &key : changed) {
                if (keys.contains(key)) {
                    rebuild();
                    return;
                }
            }
            for (const QString &key : changed)
                if (key.startsWith(QLatin1String("proxy:"))) {
                    // A new measure moves devices in or out of the high-delay list.
                    if (BrowserKeys::statueSel.get() == 2)
                        rebuild();
                    m_list->viewport()->update();
                    return;
                }
        },
        Qt::QueuedConnection);
    // A changed record may move its device in or out of a filtered list; unfiltered, only its row
    // is painted again.
    Boxes::browsers().listenKeys(
        this,
        [this](const QList<qint64> &changed) {
            if (!DeviceFilter::current(m_search ? m_search->text() : QString()).open()) {
                rebuild();
                return;
            }
            m_model->touch(changed);
        },
        Qt::QueuedConnection);
    // A local profile made or removed here turns its device's mark between here and elsewhere.
    Boxes::profiles().listenKeys(
        m_list->viewport(), [viewport = m_list->viewport()](const QList<QString> &) { viewport->update(); },
        Qt::QueuedConnection);
    // An account's picture that has just been fetched shows in its row.
    connect(&AvatarPictures::instance(), &AvatarPictures::arrived, m_list->viewport(),
            [viewport = m_list->viewport()] { viewport->update(); });
    connect(S::notifier(), &LanguageNotifier::languageChanged, this, &BrowserBoxPage::retranslate);
    rebuild();
    Sync::syncAllBrowserDevice(300); // shown as soon as it lands
    LabelApi::labels.list();
}

QWidget *BrowserBoxPage::header()
{
    auto *bar = new QWidget(this);
    auto *row = BoxLayout::row(bar, {10, 8, 4, 4}, 0);
    m_title = new QLabel(S::fingerprintBrowser(), bar);
    m_title->setObjectName(QStringLiteral("PageTitle"));
    row->addWidget(m_title, 1);
    m_refresh = iconButton(Icons::Fa::ArrowsRotate, S::settingFresh(), bar);
    auto *create = iconButton(Icons::Fa::Plus, S::createBrowser(), bar);
    m_create = create;
    auto *info = iconButton(Icons::Fa::CircleInfo, QString(), bar);
    row->addWidget(m_refresh);
    row->addWidget(create);
    row->addWidget(info);
    connect(m_refresh, &QToolButton::clicked, this, [this] { refreshAll(); });
    connect(create, &QToolButton::clicked, this, [] { Navigation::go(QStringLiteral("/browser_create")); });
    connect(info, &QToolButton::clicked, this, [] { Navigation::go(QStringLiteral("/browser_info")); });
    return bar;
}

QWidget *BrowserBoxPage::searchBar()
{
    auto *bar = new QWidget(this);
    auto *row = BoxLayout::row(bar, {8, 0, 6, 6}, 4);

    m_platform = iconButton(Icons::Fa::TableCells, QString(), bar);
    filterMenu(m_platform, BrowserKeys::cateSel, [] {
        QList<FilterEntry> out;
        for (const BrowserExt::Target &t : BrowserExt::allTarget())
            out.append({t.name, t.code, PlatformWidgets::platformIcon(t.code)});
        return out;
    });
    row->addWidget(m_platform);

    // The online chip stands inside the search field, at its right end.
    m_online = new QToolButton(bar);
    m_online->setObjectName(QStringLiteral("OnlineChip"));
    m_online->setCursor(Qt::PointingHandCursor);
    connect(m_online, &QToolButton::clicked, this, [this] { chooseOnline(); });
    m_search = new SimpleSearch({.hint = S::searchDeviceFilter(),
                                 .onSubmit = [this](const QString &) { m_search->clearFocus(); },
                                 .suffix = m_online},
                                bar);
    connect(m_search, &QLineEdit::textChanged, this, [this] { rebuild(); });
    row->addWidget(m_search, 1);

    m_sort = iconButton(Icons::Fa::Sort, QString(), bar);
    m_sort->setPopupMode(QToolButton::InstantPopup);
    auto *sorts = new QMenu(m_sort);
    connect(sorts, &QMenu::aboutToShow, sorts, [sorts] {
        sorts->clear();
        for (const auto &[key, text] : {std::pair{"name", &S::name}, std::pair{"time", &S::createAt}}) {
            QAction *entry = sorts->addAction(QString());
            entry->setData(QString::fromLatin1(key));
            Tr::text(entry, text);
        }
    });
    connect(sorts, &QMenu::triggered, this, [this](QAction *a) {
        Sync::browserSortSel.set(a->data().toString());
        showChips();
        Sync::syncAllBrowserDevice(600);
    });
    Ask::buttonMenu(m_sort, sorts);
    row->addWidget(m_sort);
    return bar;
}

QWidget *BrowserBoxPage::bottomBar()
{
    auto *bar = new QWidget(this);
    // The status chips sit beside the icons when their texts fit, in a row of their own when not.
    auto *rows = BoxLayout::column(bar, {8, 4, 6, 8}, 4);
    auto *row = new QHBoxLayout();
    row->setSpacing(4);
    rows->addLayout(row);
    m_chipLines = new QVBoxLayout();
    m_chipLines->setSpacing(4);
    rows->addLayout(m_chipLines);
    m_iconRow = row;
    m_bottomBar = bar;
    bar->installEventFilter(this);
    auto *labels = iconButton(Icons::Fa::Tag, S::label(), bar);
    filterMenu(labels, BrowserKeys::labelSel, [] {
        QList<FilterEntry> out;
        for (const LabelModel &l : storedLabels())
            out.append({l.name, l.id});
        return out;
    });
    m_labels = labels;
    row->addWidget(labels);

    const QList<QString (*)()> texts = {&S::all, &S::noUse, &S::hdelay};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        auto *chip = new QPushButton(texts.at(i)(), bar);
        chip->setObjectName(QStringLiteral("Chip"));
        chip->setCheckable(true);
        chip->setCursor(Qt::PointingHandCursor);
        // Never narrower than its text.
        chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(chip, &QPushButton::clicked, this, [i] { BrowserKeys::statueSel.set(qint64(i)); });
        m_chips << chip;
        row->addWidget(chip);
    }
    row->addStretch(1);
    m_batch = iconButton(Icons::Fa::ListCheck, S::betchDeal(), bar);
    connect(m_batch, &QToolButton::clicked, this, [this] { BrowserBatchMenu::open(this, m_batch); });
    row->addWidget(m_batch);
    return bar;
}

void BrowserBoxPage::showChips()
{
    const qint64 statue = BrowserKeys::statueSel.get();
    for (qsizetype i = 0; i < m_chips.size(); ++i)
        m_chips.at(i)->setChecked(i == statue);
    const DeviceStateChip::Face online = DeviceStateChip::of(BrowserKeys::deviceFilter.get());
    m_online->setText(online.text);
    Theme::setLook(m_online, Theme::Look::FilterChip, online.colour);
    const qint64 cate = BrowserKeys::cateSel.get();
    // A chosen platform puts its mark at the top left of the grid; a label filter a green dot.
    m_platform->setIcon(PlatformWidgets::markedIcon(Icons::Fa::TableCells, 16, Theme::Icon,
                                                    cate ? PlatformWidgets::platformIcon(cate, 9) : QIcon()));
    m_platform->setToolTip(cate ? BrowserExt::targetById(cate).name : S::selAll());
    m_labels->setIcon(PlatformWidgets::markedIcon(
        Icons::Fa::Tag, 16, Theme::Icon,
        BrowserKeys::labelSel.get() != 0 ? std::optional<QColor>(Theme::Online) : std::nullopt));
    m_sort->setToolTip(Sync::browserSortSel.get() == QLatin1String("name") ? S::sortByName() : S::sortById());
}

void BrowserBoxPage::placeChips()
{
    if (!m_bottomBar || !m_iconRow || !m_chipLines)
        return;
    const QMargins margins = m_bottomBar->layout()->contentsMargins();
    const int spacing = m_iconRow->spacing();
    const int room = m_bottomBar->width() - margins.left() - margins.right();
    int chips = 0;
    for (QPushButton *chip : std::as_const(m_chips))
        chips += chip->sizeHint().width() + spacing;
    const int icons = m_labels->sizeHint().width() + m_batch->sizeHint().width() + 2 * spacing;
    // The line of each chip: 0 beside the icons, then the lines below, filled in order.
    QList<int> lineOf;
    if (icons + chips <= room) {
        lineOf.fill(0, m_chips.size());
    } else {
        int line = 1;
        int used = 0;
        for (QPushButton *chip : std::as_const(m_chips)) {
            const int width = chip->sizeHint().width();
            if (used > 0 && used + width > room) {
                ++line;
                used = 0;
            }
            lineOf << line;
            used += width + spacing;
        }
    }
    if (lineOf == m_chipLineOf)
        return;
    m_chipLineOf = lineOf;
    for (QPushButton *chip : std::as_const(m_chips))
        m_iconRow->removeWidget(chip);
    while (QLayoutItem *item = m_chipLines->takeAt(0)) {
        if (QLayout *line = item->layout())
            while (QLayoutItem *inner = line->takeAt(0))
                delete inner; // the chip itself stays
        delete item;
    }
    QList<QHBoxLayout *> lines;
    int besideIcons = 0;
    for (qsizetype i = 0; i < m_chips.size(); ++i) {
        const int line = lineOf.at(i);
        if (line == 0) {
            m_iconRow->insertWidget(1 + besideIcons++, m_chips.at(i)); // after the label button
            continue;
        }
        while (lines.size() < line) {
            auto *row = new QHBoxLayout();
            row->setSpacing(spacing);
            m_chipLines->addLayout(row);
            lines << row;
        }
        lines.at(line - 1)->addWidget(m_chips.at(i));
    }
    for (QHBoxLayout *row : std::as_const(lines))
        row->addStretch(1);
}

bool BrowserBoxPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bottomBar && event->type() == QEvent::Resize)
        placeChips();
    return QWidget::eventFilter(watched, event);
}

void BrowserBoxPage::retranslate()
{
    m_title->setText(S::fingerprintBrowser());
    m_refresh->setToolTip(S::settingFresh());
    m_create->setToolTip(S::createBrowser());
    m_search->setPlaceholderText(S::searchDeviceFilter());
    m_labels->setToolTip(S::label());
    m_batch->setToolTip(S::betchDeal());
    const QList<QString (*)()> texts = {&S::all, &S::noUse, &S::hdelay};
    for (qsizetype i = 0; i < m_chips.size() && i < texts.size(); ++i)
        m_chips.at(i)->setText(texts.at(i)());
    placeChips();
    showChips();
    m_list->viewport()->update(); // the rows paint their texts in the current language
}

void BrowserBoxPage::rebuild()
{
    m_model->refresh(m_search ? m_search->text() : QString());
    showChips();
}

QCoro::Task<bool> BrowserBoxPage::onRefresh()
{
    // The pull's own indicator and failure toast; the list keeps what it had when it fails.
    co_return co_await m_pull->refresh();
}

void BrowserBoxPage::setStatePicker(StatePicker picker)
{
    statePicker() = std::move(picker);
}

bool BrowserBoxPage::statePickerInstalled()
{
    return bool(statePicker());
}

QCoro::Task<> BrowserBoxPage::chooseOnline()
{
    m_search->clearFocus();
    if (const StatePicker picker = statePicker())
        co_await picker(this);
}

QCoro::Task<> BrowserBoxPage::refreshAll()
{
    // The profiles follow the devices as they are now, so the list is read first.
    co_await onRefresh();
    for (const qint64 id : Settings::browserIds.get())
        if (const auto device = BrowserListModel::record(id)) {
            const BrowserModel stored = *device;
            co_await BrowserExt::syncFBrowser(stored);
        }
}

QCoro::Task<> BrowserBoxPage::rowClicked(qint64 id, BrowserItemDelegate::Part part)
{
    QPointer<BrowserBoxPage> self(this);
    const auto device = BrowserListModel::record(id);
    if (!device)
        co_return;
    switch (part) {
    case BrowserItemDelegate::Part::Row:
        Navigation::go(deviceLocation(id));
        co_return;
    case BrowserItemDelegate::Part::Proxy:
    case BrowserItemDelegate::Part::Label:
        Navigation::go(deviceLocation(id, "/config"));
        co_return;
    case BrowserItemDelegate::Part::Badge:
        if (!device->isOnline) {
            Tools::showInfoToast(S::deviceDisonline(), {.context = this});
            co_return;
        }
        {
            BrowserSendData order;
            order.deviceId = id;
            order.cmd = 1;
            BrowserApi::apiBrowserCmdTask(order);
        }
        Tools::showInfoToast(S::b98(), {.context = this});
        co_return;
    case BrowserItemDelegate::Part::Index: {
        const auto profile = FBrowserModelExt::profile(device->uuid);
        if (!profile) {
            Tools::showInfoToast(S::remoteDevice(), {.context = this});
            co_return;
        }
        if (!device->isOnline) {
            Tools::showInfoToast(S::browserLaunched(), {.context = this});
            co_return;
        }
        // Brought up as the device page does: the helper names the process, the robot raises it.
        const ApiResult raised = co_await BrowserExt::setBrowserTop(*device);
        if (!self)
            co_return;
        if (raised.ok)
            Tools::showOkToast(S::success(), {.context = self});
        else
            Tools::showFailToast(raised.msg, {.context = self});
        co_return;
    }
    }
}
