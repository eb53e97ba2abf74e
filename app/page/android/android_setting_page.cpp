// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_setting_page.h"

#include "android_views.h"
#include "api/android_sync.h"
#include "generated/l10n.h"
#include "kit/ask/ask.h"
#include "kit/pick/picker_fields.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/empty_state.h"
#include "kit/widgets/plain_tip.h"
#include "service/box/box_list.h"
#include "util/config/device_identity.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace AndroidViews;

namespace {

QList<ManagerModel> accountManagers()
{
    QList<ManagerModel> out;
    for (const QVariant &id : Settings::box().get(QStringLiteral("ManagerIds")).toList())
        if (const auto m = Boxes::managers().find(id.toLongLong()))
            out << *m;
    return out;
}

// A scanned container is told by its box, its seat and its full name.
QString scannedContainerKey(const AndroidContainerRow &row)
{
    const MytSimModel &c = row.container;
    return QStringList{c.ip, c.number, c.fname}.join(QLatin1Char('|'));
}

constexpr int ContainerBadge = 38;
constexpr int ContainerMark = 16;

} // namespace

AndroidContainerDelegate::AndroidContainerDelegate(QObject *parent)
    : CardDelegate<AndroidContainerRow>(RowHeight, parent)
{
}

AndroidContainerDelegate::Layout AndroidContainerDelegate::layout(const QRect &row)
{
    Layout out;
    const int left = row.left() + 12;
    const int right = row.right() - 12;
    out.badge = QRect(left, row.top() + (row.height() - ContainerBadge) / 2, ContainerBadge, ContainerBadge);
    out.wifi = QRect(right - 24 + 1, row.top() + (row.height() - 24) / 2, 24, 24);
    const int textLeft = out.badge.right() + 1 + 12;
    const int textWidth = std::max(0, out.wifi.left() - 8 - textLeft);
    out.title = QRect(textLeft, row.top() + 8, textWidth, 22);
    out.subtitle = QRect(textLeft, out.title.bottom() + 1, textWidth, 18);
    return out;
}

QString AndroidContainerDelegate::tipAt(const QRect &row, const MytSimModel &container, const QPoint &pos)
{
    if (!row.contains(pos))
        return {};
    // Read now, in the language of the moment.
    if (layout(row).wifi.contains(pos))
        return container.open ? S::online() : S::disonline();
    return container.name + QLatin1Char('\n') + container.fname;
}

bool AndroidContainerDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                         const QModelIndex &index)
{
    const AndroidContainerRow *row = recordOf(index);
    if (event->type() != QEvent::ToolTip || !row)
        return CardDelegate<AndroidContainerRow>::helpEvent(event, view, option, index);
    const QString tip = tipAt(option.rect, row->container, event->pos());
    if (tip.isEmpty())
        return false;
    PlainTip::show(event->globalPos(), tip, view);
    return true;
}

void AndroidContainerDelegate::paintCard(QPainter *p, const QStyleOptionViewItem &option,
                                         const AndroidContainerRow &shown) const
{
    const MytSimModel &container = shown.container;
    const QRect row = option.rect;
    const Layout at = layout(row);
    p->fillRect(row, shown.chosen                             ? Theme::Chosen
                     : option.state & QStyle::State_MouseOver ? Theme::ChosenGrey
                                                              : Theme::Surface);
    p->setPen(Theme::Line);
    p->drawLine(row.left() + 12, row.bottom(), row.right() - 12, row.bottom());

    p->setPen(Qt::NoPen);
    p->setBrush(Theme::Primary);
    p->drawEllipse(at.badge);
    const QFont figure = Theme::pixelFont(Theme::Px::DiscFigure, true);
    p->setFont(figure);
    p->setPen(Theme::OnDark);
    p->drawText(at.badge, Qt::AlignCenter,
                QFontMetrics(figure).elidedText(container.number, Qt::ElideRight, at.badge.width() - 4));

    const QFont titleFont = Theme::pixelFont(Theme::Px::CardTitle, true);
    p->setFont(titleFont);
    p->setPen(Theme::Ink);
    p->drawText(at.title, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(titleFont).elidedText(container.name, Qt::ElideRight, at.title.width()));
    const QFont small = Theme::pixelFont(Theme::Px::Caption);
    p->setFont(small);
    p->setPen(Theme::Secondary);
    p->drawText(at.subtitle, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(small).elidedText(container.fname, Qt::ElideRight, at.subtitle.width()));

    const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
    const QPixmap mark = Icons::faIcon(Icons::Fa::Wifi, ContainerMark, container.open ? Theme::Online : Theme::Offline)
                             .pixmap(QSize(ContainerMark, ContainerMark), ratio);
    p->drawPixmap(at.wifi.left() + (at.wifi.width() - ContainerMark) / 2,
                  at.wifi.top() + (at.wifi.height() - ContainerMark) / 2, mark);
}

AndroidSettingPage::AndroidSettingPage(qint64 phoneId, QWidget *parent)
    : QWidget(parent)
    , m_id(phoneId)
    , m_work(new AndroidSettingWork(this))
{
    setObjectName(QStringLiteral("AndroidSettingPage"));
    const std::optional<AndroidModel> phone = AndroidSync::phone(phoneId);
    m_known = phone.has_value();
    auto *page = BoxLayout::column(this, {});
    if (!m_known)
        return;
    // Everything the screen shows, hidden at once when the phone's record goes.
    m_body = new QWidget(this);
    page->addWidget(m_body);
    auto *column = BoxLayout::column(m_body, {});
    m_work->state() = AndroidSettingState::of(*phone, accountManagers(), Tools::getDeviceId());

    auto *title = new TitleBar(&S::setting, m_body);
    title->addAction(&S::submit, Icons::Fa::FloppyDisk, [this] { submit(); });
    column->addWidget(title);

    auto *kinds = new QHBoxLayout;
    kinds->setContentsMargins(16, 8, 16, 0);
    m_phoneKind = new QPushButton(m_body);
    Tr::text(m_phoneKind, &S::truePhone);
    m_boxKind = new QPushButton(m_body);
    Tr::text(m_boxKind, &S::myt);
    auto *group = new QButtonGroup(this);
    for (QPushButton *b : {m_phoneKind, m_boxKind}) {
        b->setCheckable(true);
        group->addButton(b);
        kinds->addWidget(b);
    }
    kinds->addStretch();
    column->addLayout(kinds);
    connect(m_phoneKind, &QPushButton::clicked, this, [this] {
        m_work->state().setKind(AndroidSettingState::Kind::Phone);
        rebuild();
    });
    connect(m_boxKind, &QPushButton::clicked, this, [this] {
        m_work->state().setKind(AndroidSettingState::Kind::Box);
        rebuild();
    });

    auto *row = new QHBoxLayout;
    row->setContentsMargins(16, 8, 16, 8);
    auto *left = new QWidget(m_body);
    left->setFixedWidth(400);
    auto *form = new QVBoxLayout(left);
    // The phone's label by its name from the box `label`; a label the box lacks shows by its number.
    std::optional<LabelModel> label;
    if (m_work->state().label != 0) {
        label = Boxes::labels().find(m_work->state().label);
        if (!label) {
            label = LabelModel{};
            label->id = m_work->state().label;
        }
    }
    const auto user = Settings::user.find();
    m_label = PickerFields::label(label, S::allowEmpty(), S::label(), user ? user->id : 0,
                                  [this](const std::optional<LabelModel> &chosen) {
                                      m_work->state().label = chosen ? chosen->id : 0;
                                  },
                                  left);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->bindTexts(&S::label, &S::allowEmpty);
    form->addWidget(m_label);
    auto *nameCaption = new QLabel(left);
    Tr::text(nameCaption, &S::name);
    form->addWidget(nameCaption);
    m_name = new QLineEdit(m_work->state().name, left);
    m_name->setObjectName(QStringLiteral("name"));
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_work->state().name = t;
        showContainers();
    });
    form->addWidget(m_name);

    m_boxSection = new QGroupBox(left);
    auto *box = new QVBoxLayout(m_boxSection);
    auto *managerRow = new QHBoxLayout;
    auto *managerCaption = new QLabel(m_boxSection);
    Tr::text(managerCaption, &S::deviceManager);
    managerRow->addWidget(managerCaption);
    m_manager = new QToolButton(m_boxSection);
    m_manager->setObjectName(QStringLiteral("manager"));
    // A drop-down's face: the chosen computer, the caret after it.
    m_manager->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_manager->setIcon(Icons::faIcon(Icons::Fa::CaretDown, 12, Theme::Icon));
    m_manager->setLayoutDirection(Qt::RightToLeft);
    connect(m_manager, &QToolButton::clicked, this, [this] { chooseManager(); });
    managerRow->addWidget(m_manager, 1);
    box->addLayout(managerRow);
    auto *addressRow = new QHBoxLayout;
    m_address = new QLineEdit(m_work->state().address, m_boxSection);
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setPlaceholderText(QStringLiteral("IP"));
    connect(m_address, &QLineEdit::textEdited, this, [this](const QString &t) { m_work->state().address = t; });
    connect(m_address, &QLineEdit::returnPressed, this, [this] { scan(true); });
    m_seat = new QLineEdit(m_work->state().seat, m_boxSection);
    m_seat->setObjectName(QStringLiteral("seat"));
    Tr::placeholder(m_seat, &S::pnum);
    connect(m_seat, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_work->state().seat = t;
        showContainers();
    });
    // Each field under its caption: the address two thirds of the row, the seat one third.
    const auto captioned = [](QWidget *field, QLabel *caption) {
        auto *column = new QVBoxLayout;
        column->setSpacing(2);
        column->addWidget(caption);
        column->addWidget(field);
        return column;
    };
    auto *addressCaption = new QLabel(QStringLiteral("IP"), m_boxSection);
    auto *seatCaption = new QLabel(m_boxSection);
    Tr::text(seatCaption, &S::pnum);
    addressRow->addLayout(captioned(m_address, addressCaption), 2);
    addressRow->addLayout(captioned(m_seat, seatCaption), 1);
    box->addLayout(addressRow);
    m_history = new QWidget(m_boxSection);
    new QHBoxLayout(m_history);
    box->addWidget(m_history);
    auto *autofind = new QPushButton(m_boxSection);
    Tr::text(autofind, &S::autofind);
    autofind->setObjectName(QStringLiteral("Primary"));
    connect(autofind, &QPushButton::clicked, this, [this]() -> QCoro::Task<> {
        QPointer<AndroidSettingPage> self(this);
        Tools::showLoading({.context = this});
        co_await AndroidSettingWork::findBoxes();
        Tools::dismissLoading();
        if (self)
            rebuild();
    });
    box->addWidget(autofind);
    form->addWidget(m_boxSection);
    form->addStretch();
    row->addWidget(left, 0, Qt::AlignTop);

    m_scanCard = new QGroupBox(m_body);
    m_scanCard->setFixedSize(500, 500);
    auto *scanColumn = new QVBoxLayout(m_scanCard);
    // The card's head: "Discover device" and the scan of the address.
    auto *scanHead = new QHBoxLayout;
    auto *discover = new QLabel(m_scanCard);
    discover->setObjectName(QStringLiteral("scanTitle"));
    Tr::text(discover, &S::dscan);
    auto *quick = new QPushButton(Icons::faIcon(Icons::Fa::Search, 14, Theme::Primary), QString(), m_scanCard);
    Tr::text(quick, &S::quickSelect);
    connect(quick, &QPushButton::clicked, this, [this] { scan(true); });
    scanHead->addWidget(discover);
    scanHead->addStretch();
    scanHead->addWidget(quick);
    scanColumn->addLayout(scanHead);
    // The name filter under its caption, as the other fields stand.
    auto *filterCaption = new QLabel(m_scanCard);
    filterCaption->setObjectName(QStringLiteral("filterCaption"));
    Tr::text(filterCaption, &S::filetername);
    m_filter = new QLineEdit(m_scanCard);
    m_filter->setObjectName(QStringLiteral("filter"));
    connect(m_filter, &QLineEdit::returnPressed, this, [this] { scan(false); });
    scanColumn->addLayout(captioned(m_filter, filterCaption));
    m_containers = new CardList<AndroidContainerRow>(scannedContainerKey, new AndroidContainerDelegate, m_scanCard);
    m_containers->setObjectName(QStringLiteral("containers"));
    m_containers->setEmptyState(new EmptyState);
    connect(m_containers, &CardListBase::tapped, this, [this](const QModelIndex &index, const QPoint &) {
        const int i = index.row();
        if (i < 0 || i >= m_work->found().size())
            return;
        m_work->choose(i);
        m_name->setText(m_work->state().name);
        m_seat->setText(m_work->state().seat);
        showContainers();
    });
    scanColumn->addWidget(m_containers, 1);
    row->addWidget(m_scanCard, 0, Qt::AlignTop);
    row->addStretch();
    column->addLayout(row, 1);
    Settings::mips.listen(this, [this] { rebuild(); });
    rebuild();
    // "Not controlled" and the like are catalogue texts chosen by the state.
    Tr::onSwitch(this, [this] { m_manager->setText(m_work->state().managerFace()); });
    QTimer::singleShot(300, this, [this] { lookUpLabel(); });
}

QCoro::Task<> AndroidSettingPage::lookUpLabel()
{
    if (!m_known || m_work->state().label == 0)
        co_return;
    QPointer<AndroidSettingPage> self(this);
    const std::optional<QString> name = co_await m_work->lookUpLabel();
    if (self && name)
        m_label->setChips({*name});
}

QCoro::Task<> AndroidSettingPage::chooseManager()
{
    const QPointer<AndroidSettingPage> self(this);
    auto *menu = new QMenu(this);
    Theme::setLook(menu, Theme::Look::TallMenu); // entries 48 high
    for (const ManagerModel &m : std::as_const(m_work->state().managers)) {
        QAction *action = menu->addAction(QString());
        action->setData(m.id);
        Tr::text(action, [this, m] { return m_work->state().managerEntry(m); });
    }
    QAction *picked = co_await Ask::menu(this, menu, m_manager->mapToGlobal(QPoint(0, m_manager->height())));
    if (!self)
        co_return;
    // Closing the menu without a pick clears the choice.
    m_work->state().managerId = picked ? picked->data().toLongLong() : 0;
    rebuild();
}

void AndroidSettingPage::rebuild()
{
    if (!m_known)
        return;
    const bool box = m_work->state().kind == AndroidSettingState::Kind::Box;
    m_phoneKind->setChecked(!box);
    m_boxKind->setChecked(box);
    m_boxSection->setVisible(box);
    m_scanCard->setVisible(box);
    m_manager->setText(m_work->state().managerFace());
    auto *chips = static_cast<QHBoxLayout *>(m_history->layout());
    while (QLayoutItem *item = chips->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const QStringList known = BoxList::addresses();
    m_history->setMinimumHeight(known.isEmpty() ? 20 : 0);
    for (const QString &address : known) {
        auto *chip = new QToolButton(m_history);
        chip->setText(address);
        connect(chip, &QToolButton::clicked, this, [this, address] {
            m_work->state().address = address;
            m_address->setText(address);
            scan(false);
        });
        chips->addWidget(chip);
        chips->addWidget(iconButton(
            Icons::Fa::Xmark, Theme::Muted, &S::delete_, m_history, [address] { BoxList::remove(address); }, 10));
    }
    chips->addStretch();
    showContainers();
}

void AndroidSettingPage::showContainers()
{
    const AndroidSettingState &s = m_work->state();
    QList<AndroidContainerRow> rows;
    rows.reserve(m_work->found().size());
    for (const MytSimModel &c : m_work->found())
        rows.append({c, c.name == s.name && c.number == s.seat});
    m_containers->setRows(std::move(rows));
}

QCoro::Task<> AndroidSettingPage::scan(bool fromField)
{
    QString address = m_address->text().trimmed();
    if (fromField) {
        if (address.isEmpty()) {
            Tools::showInfoToast(S::piip(), {.context = this});
            co_return;
        }
        if (BoxList::add(address) == BoxList::Added::Invalid) {
            Tools::showFailToast(S::piip(), {.context = this});
            co_return;
        }
    }
    const QString filter = m_filter->text().trimmed();
    QPointer<AndroidSettingPage> self(this);
    const bool scanned = co_await m_work->scan(address, filter);
    if (self && scanned)
        rebuild();
}

QCoro::Task<> AndroidSettingPage::submit()
{
    if (!m_known)
        co_return;
    // The phone is read now: the page may close while the back-end answers, and the phone's record
    // is read again all the same.
    const qint64 id = m_id;
    const auto save = [work = m_work] { return work->save(); };
    const QPointer<AndroidSettingPage> self(this);
    co_await CallToast::run(this, save);
    co_await AndroidSettingWork::reread(id);
    if (!self)
        co_return;
    // The phone as the back-end now keeps it; a phone the box lost leaves an empty view.
    m_known = m_work->readPhone();
    m_body->setVisible(m_known);
    rebuild();
}
