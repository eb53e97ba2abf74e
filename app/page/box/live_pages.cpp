// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "live_pages.h"

#include "box_widgets.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/empty_state.h"
#include "live_preview.h"
#include "live_room_state.h"
#include "model/label_model.h"
#include "page/routes/navigation.h"
#include "service/box/box_settings.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr char32_t LiveTvGlyph = 0xF26C; // Font Awesome's "tv"

// Sets a text now and again whenever the language changes, for as long as owner lives.
void liveText(QObject *owner, const std::function<void()> &apply)
{
    apply();
    QObject::connect(S::notifier(), &LanguageNotifier::languageChanged, owner, apply);
}

// A room's row as the list draws it, with a thin divider along its foot.
class LiveRoomRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(p, option, index);
        p->save();
        p->setPen(Theme::Line);
        p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        p->restore();
    }
};

const QString LiveLabelGap = QStringLiteral("   ");
constexpr int LivePhoneLabelRole = Qt::UserRole + 1; // the name of the phone's label, empty for none

// A phone's row: its mark, the online glyph, its name and uuid, then its label as a chip in the
// label's look (12-pt white text on the primary colour, 18 high). The row's text ends with the
// label's name; the chip stands in its place.
class LivePhoneRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int ChipHeight = 18;

    // Where the label chip of the row is drawn (empty without a label).
    QRect chipRect(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        const QString label = index.data(LivePhoneLabelRole).toString();
        if (label.isEmpty())
            return {};
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        const int left = text.left() + opt.fontMetrics.horizontalAdvance(opt.text) + 12;
        const int width = QFontMetrics(chipFont(opt.font)).horizontalAdvance(label) + 12;
        const int room = std::max(0, option.rect.right() - 4 - left);
        return QRect(left, option.rect.center().y() - ChipHeight / 2, std::min(width, room), ChipHeight);
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(p, option, index);
        const QRect chip = chipRect(option, index);
        if (chip.isEmpty())
            return;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(Theme::Primary);
        p->drawRoundedRect(chip, ChipHeight / 2.0, ChipHeight / 2.0);
        const QFont font = chipFont(option.font);
        p->setFont(font);
        p->setPen(Theme::OnDark);
        p->drawText(chip, Qt::AlignCenter,
                    QFontMetrics(font).elidedText(index.data(LivePhoneLabelRole).toString(), Qt::ElideRight,
                                                  std::max(0, chip.width() - 8)));
        p->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString label = index.data(LivePhoneLabelRole).toString();
        const QString tail = LiveLabelGap + label;
        if (!label.isEmpty() && option->text.endsWith(tail))
            option->text.chop(tail.size());
    }

private:
    static QFont chipFont(const QFont &base)
    {
        QFont font = base;
        font.setPointSize(Theme::Pt::LabelChipLarge);
        return font;
    }
};

} // namespace

LiveBoxPage::LiveBoxPage(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_rooms(new QListWidget(this))
{
    auto *layout = BoxLayout::row(this, {});
    auto *side = new QWidget(this);
    side->setFixedWidth(270);
    auto *sideLayout = new QVBoxLayout(side);
    auto *head = new QHBoxLayout;
    auto *title = new QLabel(side);
    title->setObjectName(QStringLiteral("PageTitle"));
    auto *add = new QToolButton(side);
    add->setText(QStringLiteral("+"));
    liveText(title, [title, add] {
        title->setText(S::liveRoomManager());
        add->setToolTip(S::add());
    });
    head->addWidget(title);
    head->addStretch();
    head->addWidget(add);
    sideLayout->addLayout(head);
    // The open room is marked by its ground, not by a selection the list would keep of its own.
    m_rooms->setSelectionMode(QAbstractItemView::NoSelection);
    m_rooms->setItemDelegate(new LiveRoomRowDelegate(m_rooms));
    m_rooms->setTextElideMode(Qt::ElideRight);
    sideLayout->addWidget(m_rooms, 1);
    layout->addWidget(side);
    if (content)
        layout->addWidget(content, 1);
    connect(add, &QToolButton::clicked, this, [this] { addRoom(); });
    connect(m_rooms, &QListWidget::itemClicked, this,
            [](QListWidgetItem *item) { Navigation::go(QStringLiteral("/live/") + item->text()); });
    BoxSettings::liveRooms.listen(this, [this] { redraw(); });
    Settings::liveSel.listen(this, [this] { redraw(); });
    redraw();
}

void LiveBoxPage::redraw()
{
    m_rooms->clear();
    const QString chosen = Settings::liveSel.get();
    const QIcon tv = Icons::faIcon(LiveTvGlyph, 14, Theme::Icon);
    for (const QString &room : LiveRooms::rooms()) {
        auto *item = new QListWidgetItem(tv, room, m_rooms);
        if (room == chosen)
            item->setBackground(Theme::Row); // the open room on a light grey ground
    }
}

QCoro::Task<> LiveBoxPage::addRoom()
{
    QPointer<LiveBoxPage> self(this);
    const std::optional<QString> name = co_await BoxTextInput::ask(this, &S::liveRoom, QString());
    if (!self || !name || name->isEmpty())
        co_return;
    if (!LiveRooms::addRoom(*name))
        Tools::showFailToast(S::pifm(), {this});
}

LiveRoomPage::LiveRoomPage(const QString &room, QWidget *parent)
    : QWidget(parent)
    , m_room(room)
    , m_server(new QLabel(this))
    , m_all(new QCheckBox(this))
    , m_list(new QListWidget(this))
    , m_phoneStack(new QStackedWidget(this))
    , m_noPhones(new EmptyState(m_phoneStack))
    , m_push(new QPushButton(this))
{
    auto *outer = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(this);
    title->setObjectName(QStringLiteral("PageTitle"));
    auto *remove = new QToolButton(this);
    liveText(this, [this, title, remove, room] {
        title->setText(S::liveRoomManager() + QStringLiteral(" - ") + room);
        remove->setText(S::delete_());
        m_all->setText(S::selAll());
        m_push->setText(S::onneKeyPush());
    });
    Theme::setLook(remove, Theme::Look::DangerText);
    bar->addWidget(title);
    bar->addStretch();
    bar->addWidget(remove);
    outer->addLayout(bar);

    auto *body = new QHBoxLayout;
    auto *left = new QWidget(this);
    left->setFixedWidth(360);
    auto *leftLayout = new QVBoxLayout(left);
    auto *serverTitle = new QLabel(left);
    liveText(serverTitle, [serverTitle] { serverTitle->setText(S::server()); });
    leftLayout->addWidget(serverTitle);
    auto *kinds = new QHBoxLayout;
    auto *group = new QButtonGroup(this);
    for (const QString &kind : {QStringLiteral("rtmp"), QStringLiteral("webrtc")}) {
        auto *segment = new QPushButton(kind.toUpper(), left);
        segment->setCheckable(true);
        segment->setChecked(kind == m_kind);
        group->addButton(segment);
        connect(segment, &QPushButton::clicked, this, [this, kind] { setKind(kind); });
        kinds->addWidget(segment);
    }
    leftLayout->addLayout(kinds);
    auto copyRow = [this, left, leftLayout](QLabel *label, std::function<QString()> text) {
        auto *row = new QHBoxLayout;
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->addWidget(label, 1);
        auto *copy = new QToolButton(left);
        copy->setIcon(Icons::faIcon(Icons::Fa::Copy, 14, Theme::Primary));
        liveText(copy, [copy] { copy->setToolTip(S::copy()); });
        connect(copy, &QToolButton::clicked, this, [this, text] {
            QGuiApplication::clipboard()->setText(text());
            Tools::showOkToast(S::copySuccess(), {this});
        });
        row->addWidget(copy);
        leftLayout->addLayout(row);
    };
    copyRow(m_server, [this] { return m_server->text(); });
    auto *codeTitle = new QLabel(left);
    liveText(codeTitle, [codeTitle] { codeTitle->setText(S::pushStreamCode()); });
    leftLayout->addWidget(codeTitle);
    copyRow(new QLabel(room, left), [room] { return room; });
    auto *tools = new QHBoxLayout;
    auto *refresh = new QToolButton(left);
    liveText(refresh, [refresh] { refresh->setText(S::settingFresh()); });
    tools->addWidget(refresh);
    tools->addStretch();
    tools->addWidget(m_all);
    leftLayout->addLayout(tools);
    m_list->setItemDelegate(new LivePhoneRowDelegate(m_list));
    m_phoneStack->addWidget(m_list);
    m_phoneStack->addWidget(m_noPhones);
    leftLayout->addWidget(m_phoneStack, 1);
    m_push->setObjectName(QStringLiteral("Primary"));
    leftLayout->addWidget(m_push);
    body->addWidget(left);

    m_preview = new LivePreview(room, this);
    body->addWidget(m_preview, 1);
    outer->addLayout(body, 1);

    connect(refresh, &QToolButton::clicked, this, &LiveRoomPage::refreshDevice);
    Settings::localIp.listen(this, [this] { redraw(); });
    connect(m_all, &QCheckBox::clicked, this, [this](bool on) {
        for (bool &mark : m_marks)
            mark = on;
        redraw();
    });
    connect(m_push, &QPushButton::clicked, this, [this] { push(); });
    connect(remove, &QToolButton::clicked, this, &LiveRoomPage::remove);
    m_all->setChecked(true);
    refreshDevice();
}

void LiveRoomPage::setKind(const QString &kind)
{
    m_kind = kind;
    redraw();
}

void LiveRoomPage::refreshDevice()
{
    m_phones = LiveRooms::phones();
    m_marks = QList<bool>(m_phones.size(), m_all->isChecked());
    redraw();
}

void LiveRoomPage::redraw()
{
    const QString local = Settings::localIp.get();
    m_server->setText(LiveRooms::serverAddress(m_kind, local));
    m_list->clear();
    const QIcon online = Icons::faIcon(Icons::Fa::Wifi, 14, Theme::Online);
    for (int i = 0; i < m_phones.size(); ++i) {
        // The phone's name, its uuid and its label, as plain text.
        const AndroidModel &phone = m_phones.at(i);
        QString text = phone.name + LiveLabelGap + phone.uuid;
        QString labelName;
        if (phone.label != 0)
            if (const std::optional<LabelModel> label = Boxes::labels().find(phone.label))
                labelName = label->name;
        if (!labelName.isEmpty())
            text += LiveLabelGap + labelName;
        auto *item = new QListWidgetItem(online, text, m_list);
        item->setData(LivePhoneLabelRole, labelName);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(m_marks.at(i) ? Qt::Checked : Qt::Unchecked);
    }
    // No phone online on a box: the empty state in place of a blank list.
    m_phoneStack->setCurrentWidget(m_phones.isEmpty() ? static_cast<QWidget *>(m_noPhones) : m_list);
    disconnect(m_list, &QListWidget::itemChanged, this, nullptr);
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        const int row = m_list->row(item);
        if (row >= 0 && row < m_marks.size())
            m_marks[row] = item->checkState() == Qt::Checked;
    });
}

QCoro::Task<> LiveRoomPage::push()
{
    QPointer<LiveRoomPage> self(this);
    const QString local = Settings::localIp.get();
    QList<AndroidModel> marked;
    for (int i = 0; i < m_phones.size(); ++i)
        if (m_marks.at(i))
            marked << m_phones.at(i);
    if (marked.isEmpty()) {
        Tools::showWarnToast(S::pifm(), {this});
        co_return;
    }
    // An address without this computer's address reaches no stream.
    if (local.isEmpty()) {
        Tools::showFailToast(S::pifm(), {this});
        co_return;
    }
    const QString kind = m_kind;
    const QString room = m_room;
    const LiveRooms::PushResult result = co_await LiveRooms::push(kind, local, room, marked);
    if (!self)
        co_return;
    if (result.ok)
        Tools::showOkToast(S::success(), {this});
    else
        Tools::showFailToast(result.failures.join(QLatin1Char('\n')), {this});
}

void LiveRoomPage::remove()
{
    if (!LiveRooms::deleteRoom(m_room)) {
        Tools::showWarnToast(S::defaultRoomCannotBeDeleted(), {this});
        return;
    }
    Navigation::go(QStringLiteral("/live/") + LiveRooms::DefaultRoom);
}
