// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "dm_columns.h"

#include "api/android_sync.h"
#include "api/browser_api.h"
#include "api/browser_im.h"
#include "api/im_api.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "inbox_calls.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/chat_icons.h"
#include "kit/chat/chat_palette.h"
#include "kit/chat/prompt_dialog.h"
#include "kit/inbox/inbox_contact_column.h"
#include "kit/inbox/inbox_shell.h"
#include "kit/list/device_card_tap.h"
#include "kit/list/device_column.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/toast/sys_tip.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/simple_search.h"
#include "kit/widgets/toggle_switch.h"
#include "model/browser_send_data.h"
#include "page/routes/navigation.h"
#include "service/launcher/browser_device_sync.h"
#include "service/launcher/browser_ext_launch.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/text/time_format.h"
#include "util/text/tools_text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextLayout>
#include <QToolTip>
#include <QVBoxLayout>

// The platforms' marks live in the resources of the head bar and of the phone screens.
static void dmInitPlatformMarks()
{
    Q_INIT_RESOURCE(platform_icons);
    Q_INIT_RESOURCE(android_platform_icons);
}

namespace {

constexpr int DmStatusStep = 22;
constexpr qint64 DmDeviceListAge = 60; // how old a device list a pull on the column accepts

std::function<void(QWidget *)> &dmStatePicker()
{
    static std::function<void(QWidget *)> picker;
    return picker;
}

void dmGlyph(QPainter *p, const QRect &rect, char32_t g, const QColor &color, int size)
{
    p->setFont(Icons::fontAwesome(size));
    p->setPen(color);
    p->drawText(rect, Qt::AlignCenter, QString::fromUcs4(&g, 1));
}

void dmText(QPainter *p, const QRect &rect, const QString &text, int px, bool bold, bool italic, const QColor &color)
{
    QFont f = QApplication::font(); // the painter may still hold the icon font
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    p->setFont(f);
    p->setPen(color);
    // One line: a line break in a name from outside shows as a blank.
    p->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(f).elidedText(text.simplified(), Qt::ElideRight, rect.width()));
}

// The title of a device's card: its nickname in bold, or the placeholder in italics.
struct DmTitle
{
    QString text;
    QFont font;
    QColor color;
};

DmTitle dmTitle(const BrowserModel &d)
{
    QFont f = QApplication::font();
    if (d.nick.isEmpty()) {
        f.setPixelSize(Theme::Px::Caption);
        f.setItalic(true);
        return {S::noNickName(), f, Theme::Muted};
    }
    f.setPixelSize(Theme::Px::CardTitle);
    f.setBold(true);
    // A line break in a nickname from outside shows as a blank.
    return {d.nick.simplified(), f, Theme::Ink};
}

// Lays a title out in lines `width` wide, broken between words and inside a word only where the
// word is wider than a line; answers how many lines it takes.
int dmWrap(QTextLayout &layout, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const int spacing = QFontMetrics(layout.font()).lineSpacing();
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        line.setPosition(QPointF(0, lines * spacing));
        ++lines;
    }
    layout.endLayout();
    return std::max(1, lines);
}

QString dmDeviceName(const BrowserModel &d)
{
    return d.nick.isEmpty() ? d.name : d.nick;
}

// The device's picture where it has one, else its initial on a soft disc.
// A device's picture, or its initial on a disc, in a light ring 2 wide.
void dmAvatar(QPainter *p, const QRect &rect, const QString &name, const QString &picture)
{
    if (AvatarPictures::instance().paint(p, rect, picture)) {
        p->setPen(QPen(Theme::Surface, 2));
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(rect);
        return;
    }
    p->setPen(QPen(Theme::Surface, 2));
    p->setBrush(ChatPalette::colorByMsg(name.isEmpty() ? QStringLiteral("?") : name));
    p->drawEllipse(rect);
    QFont f = QApplication::font();
    f.setPixelSize(rect.height() / 2);
    f.setBold(true);
    p->setFont(f);
    p->setPen(Theme::OnDark);
    p->drawText(rect, Qt::AlignCenter, name.left(1).toUpper());
}

} // namespace

// ---- DmHostCardDelegate ----------------------------------------------------------------------

DmHostCardDelegate::DmHostCardDelegate(DmPlatform row, QObject *parent)
    : CardDelegate<BrowserModel>(row.facebookRules ? RowHeight : 0, parent)
    , m_row(std::move(row))
{
}

QString DmHostCardDelegate::chipText(const BrowserModel &d)
{
    if (d.proxyId == 0)
        return {};
    if (!d.preProxyId.trimmed().isEmpty())
        return QStringLiteral("PRESET");
    return QStringLiteral("%1ms").arg(d.proxyDelay);
}

QColor DmHostCardDelegate::chipColor(const BrowserModel &d)
{
    const QColor &green = Theme::Online;
    if (d.proxyId != 0 && !d.preProxyId.trimmed().isEmpty())
        return green;
    // 0 is no answer; any other value up to 1000 is green.
    if (d.proxyDelay == 0 || d.proxyDelay > 2000)
        return Theme::Danger;
    if (d.proxyDelay > 1000)
        return Theme::Warning;
    return green;
}

DmHostCardDelegate::Geometry DmHostCardDelegate::geometry(const QRect &row, const BrowserModel &d) const
{
    Geometry g;
    g.card = row.adjusted(6, 3, -6, -3);
    // The picture, 52 across, level with the title and the line under it.
    g.avatar = QRect(g.card.left() + 10, g.card.top() + 3, DeviceAvatar, DeviceAvatar);
    g.settings = QRect(g.card.right() - 32, g.card.top() + 14, 26, 26);
    g.title = QRect(g.avatar.right() + 10, g.card.top() + 9, g.settings.left() - 6 - (g.avatar.right() + 10), 20);
    if (!m_row.facebookRules) {
        // The whole title: what it takes beyond one line moves the rest of the card down.
        const DmTitle title = dmTitle(d);
        QTextLayout layout(title.text, title.font);
        g.titleLines = dmWrap(layout, g.title.width());
        g.below = (g.titleLines - 1) * QFontMetrics(title.font).lineSpacing();
    }
    const int statusTop = g.card.top() + 64 + g.below;
    const QString chip = chipText(d);
    if (!chip.isEmpty()) {
        QFont f;
        f.setPixelSize(Theme::Px::Pill);
        f.setBold(true);
        const int w = QFontMetrics(f).horizontalAdvance(chip) + 12;
        g.badge = QRect(g.card.right() - 8 - w, statusTop + 1, w, 16);
    }
    g.proxy = QRect((g.badge.isEmpty() ? g.card.right() - 8 : g.badge.left() - 4) - DmStatusStep, statusTop,
                    DmStatusStep, 18);
    QRect at(g.card.left() + 8, statusTop, DmStatusStep, 18);
    if (m_row.facebookRules && d.block) {
        g.tips.append({at, S::blockMsg()});
        at.translate(DmStatusStep, 0);
    }
    if (m_row.facebookRules && d.market) {
        g.tips.append({at, S::store()});
        at.translate(DmStatusStep, 0);
    }
    g.tips.append({at, d.isOnline ? S::online() : S::disonline()});
    at.translate(DmStatusStep, 0);
    g.tips.append({at, d.taskRun ? S::taskOpen() : S::taskClose()});
    at.translate(DmStatusStep + 2, 0);
    g.tips.append({QRect(at.topLeft(), QPoint(g.proxy.left() - 4, at.bottom())), S::lastLaunchAt()});
    return g;
}

DmHostCardDelegate::Part DmHostCardDelegate::hit(const BrowserModel &device, const QRect &rect, const QPoint &pos) const
{
    const Geometry g = geometry(rect, device);
    if (g.settings.contains(pos))
        return Part::Settings;
    if (g.proxy.contains(pos))
        return Part::Proxy;
    if (g.badge.contains(pos) && device.preProxyId.trimmed().isEmpty())
        return Part::Badge;
    return Part::Card;
}

void DmHostCardDelegate::paintCard(QPainter *p, const QStyleOptionViewItem &option, const BrowserModel &d) const
{
    const Geometry g = geometry(option.rect, d);
    const bool chosen = Settings::isOpen() && Settings::Key<qint64>(m_row.deviceKey(), 0).get() == d.id;
    const bool hover = option.state & QStyle::State_MouseOver;
    p->setPen(chosen ? QPen(Theme::Primary, 1.5) : QPen(Theme::Line));
    p->setBrush(chosen || hover ? Theme::Chosen : Theme::Surface);
    p->drawRoundedRect(g.card, 8, 8);
    dmAvatar(p, g.avatar, dmDeviceName(d), d.avatar);

    const int right = g.title.right() + 1;
    if (m_row.facebookRules) {
        // One line: a public homepage's mark, then the nickname (or the placeholder) cut to its room.
        int left = g.title.left();
        if (d.pubPage) {
            const QString mark = S::publicPage() + QStringLiteral("●");
            QFont f = option.font;
            f.setPixelSize(Theme::Px::Caption);
            f.setBold(true);
            const int w = std::min(QFontMetrics(f).horizontalAdvance(mark) + 4, g.title.width() / 2);
            dmText(p, QRect(left, g.title.top(), w, 20), mark, Theme::Px::Caption, true, false, Theme::Online);
            left += w;
        }
        if (d.nick.isEmpty())
            dmText(p, QRect(left, g.title.top(), right - left, 20), S::noNickName(), Theme::Px::Caption, false, true,
                   Theme::Muted);
        else
            dmText(p, QRect(left, g.title.top(), right - left, 20), d.nick, Theme::Px::CardTitle, true, false,
                   Theme::Ink);
    } else {
        // Whole, on its lines; the first in the middle of the title's room, as a one-line title sits.
        const DmTitle title = dmTitle(d);
        QTextLayout layout(title.text, title.font);
        dmWrap(layout, g.title.width());
        p->setPen(title.color);
        const qreal first = g.title.top() + (g.title.height() - QFontMetrics(title.font).lineSpacing()) / 2.0;
        layout.draw(p, QPointF(g.title.left(), first));
    }
    const int sub = g.avatar.right() + 10;
    const int lineTop = g.card.top() + 31 + g.below;
    // Where the device is hosted: a laptop on this computer, a cast elsewhere.
    const QRect hostMark(sub - 3, lineTop, 18, 18);
    if (BrowserExt::isLocal(d)) {
        dmGlyph(p, hostMark, Icons::Fa::Laptop, Theme::Muted, 11);
    } else {
        p->setFont(Icons::material(13));
        p->setPen(Theme::Muted);
        p->drawText(hostMark, Qt::AlignCenter, QString::fromUcs4(&Icons::Md::Cast, 1));
    }
    // Facebook names the device; the others name it beside a nickname and show the host otherwise.
    const QString second = m_row.facebookRules || !d.nick.isEmpty() ? d.name : d.host;
    // Facebook's second line is a caption over a note of the last start; the others' the reverse.
    const int secondPx = m_row.facebookRules ? Theme::Px::Caption : Theme::Px::Note;
    const int timePx = m_row.facebookRules ? Theme::Px::Note : Theme::Px::Caption;
    dmText(p, QRect(sub + 16, lineTop, right - sub - 16, 18), second, secondPx, false, false, Theme::Muted);
    dmGlyph(p, g.settings, Icons::Fa::Sliders, Theme::Icon, 14);

    p->setPen(Theme::Line);
    p->drawLine(g.card.left() + 10, g.card.top() + 58 + g.below, g.card.right() - 10, g.card.top() + 58 + g.below);
    const QColor &green = Theme::Online;
    int mark = 0;
    if (m_row.facebookRules && d.block)
        dmGlyph(p, g.tips.at(mark++).first, Icons::Fa::CircleInfo, Theme::Danger, 12);
    if (m_row.facebookRules && d.market)
        dmGlyph(p, g.tips.at(mark++).first, Icons::Fa::CartShopping, green, 12);
    dmGlyph(p, g.tips.at(mark++).first, Icons::Fa::Wifi, d.isOnline ? green : Theme::Offline, 12);
    dmGlyph(p, g.tips.at(mark++).first, Icons::Fa::ListCheck, d.taskRun ? green : Theme::Offline, 12);
    Tools::TimeText format;
    format.showTodayYear = false;
    format.showSec = !m_row.facebookRules;
    dmText(p, g.tips.at(mark).first, Tools::timestampToStr(d.connectAt, format), timePx, false, false, Theme::Muted);
    dmGlyph(p, g.proxy, Icons::Fa::Lock, d.proxyId ? green : Theme::Plain, 12);
    if (!g.badge.isEmpty()) {
        p->setPen(Qt::NoPen);
        p->setBrush(chipColor(d));
        p->drawRoundedRect(g.badge, 8, 8);
        QFont f = option.font;
        f.setPixelSize(Theme::Px::Pill);
        f.setBold(true);
        p->setFont(f);
        p->setPen(Theme::OnDark);
        p->drawText(g.badge, Qt::AlignCenter, chipText(d));
    }
}

int DmHostCardDelegate::cardHeight(const BrowserModel &device, int width) const
{
    return RowHeight + geometry(QRect(0, 0, width, RowHeight), device).below;
}

bool DmHostCardDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    const BrowserModel *d = recordOf(index);
    if (!d)
        return false;
    const Geometry g = geometry(option.rect, *d);
    const QPoint pos = event->pos();
    QString tip = DeviceColumn::partTip(g, pos);
    if (tip.isEmpty() && QRect(g.avatar.right() + 7, g.card.top() + 31 + g.below, 18, 18).contains(pos))
        tip = d->host;
    for (const auto &[rect, text] : g.tips)
        if (tip.isEmpty() && rect.contains(pos))
            tip = text;
    if (tip.isEmpty())
        return false;
    PlainTip::show(event->globalPos(), tip, view);
    return true;
}

// ---- DmHostBox -------------------------------------------------------------------------------

void DmHostBox::setStatePicker(std::function<void(QWidget *)> picker)
{
    dmStatePicker() = std::move(picker);
}

bool DmHostBox::statePickerInstalled()
{
    return bool(dmStatePicker());
}

namespace {

// Whether the column lists the stored device (the search text in lower case).
bool listable(const DmPlatform &row, const BrowserModel &d, const QString &needle, const QString &filter)
{
    if (d.target != row.target || (row.facebookRules && d.pubPage))
        return false;
    if (filter == QLatin1String("Online") && !d.isOnline)
        return false;
    if (filter != QLatin1String("All") && filter != QLatin1String("Online") && d.isOnline)
        return false;
    return needle.isEmpty() || d.nick.toLower().contains(needle) || d.name.toLower().contains(needle)
           || d.uuid.toLower().contains(needle);
}

} // namespace

QList<BrowserModel> DmHostBox::devicesShown(const DmPlatform &row, const QString &search, const QString &filter)
{
    QList<BrowserModel> shown;
    QSet<qint64> seen;
    const QString needle = search.toLower();
    for (qint64 id : Settings::browserIds.get()) {
        if (seen.contains(id))
            continue;
        seen.insert(id);
        const std::optional<BrowserModel> d = Boxes::browsers().find(id);
        if (d && listable(row, *d, needle, filter))
            shown.append(*d);
    }
    return shown;
}

DmHostBox::DmHostBox(DmPlatform row, QWidget *parent)
    : QWidget(parent)
    , m_row(std::move(row))
    , m_count(new QLabel(this))
    , m_state(new QPushButton(this))
    , m_search(nullptr)
    , m_delegate(new DmHostCardDelegate(m_row))
    , m_cards(new CardList<BrowserModel>([](const BrowserModel &d) { return QString::number(d.id); }, m_delegate, this))
{
    const auto [column, bar] = DeviceColumn::frame(this, m_count, QStringLiteral("DmHostCount"));
    // The state chip sits at the end of the search field.
    m_state->setObjectName(QStringLiteral("DmStateChip"));
    m_state->setCursor(Qt::PointingHandCursor);
    m_state->setFixedSize(62, 20);
    m_search = new SimpleSearch({.suffix = m_state}, this);
    m_search->setObjectName(QStringLiteral("DmHostSearch"));
    if (Settings::isOpen())
        m_search->setText(Settings::box().get(searchKey()).toString());
    bar->addWidget(m_search, 1);
    m_cards->setPull([] { return Sync::syncAllBrowserDevice(DmDeviceListAge); });
    // A device list that could not be loaded again is a note: the cards stay as they were.
    m_cards->pull()->setFailureToast(PullRefresh::FailureToast::Information);
    m_cards->redrawOn(&AvatarPictures::instance(), &AvatarPictures::arrived); // a device's picture came
    // The cards' own words (the placeholder for a missing nickname) follow a language switch, and
    // a title shown whole is measured again in them.
    connect(S::notifier(), &LanguageNotifier::languageChanged, m_cards, [this] { m_cards->cardModel()->refreshRows(); });
    column->addWidget(m_cards, 1);

    const auto hit = [delegate = m_delegate](const BrowserModel &d, const QRect &rect, const QPoint &pos) {
        return delegate->hit(d, rect, pos);
    };
    DeviceColumn::followTaps(m_cards, this, hit, [](const QString &to) { Navigation::go(to); }, [this](qint64 id) {
        BrowserApi::apiBrowserIMUsers(id);
        const Settings::Key<qint64> chosen(m_row.deviceKey(), 0);
        if (chosen.get() == id)
            chosen.remove();
        else
            chosen.set(id);
    });
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (Settings::box().get(searchKey()).toString() != text)
            Settings::box().put(searchKey(), text);
        rebuild();
    });
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        if (Settings::box().get(searchKey()).toString() != m_search->text())
            Settings::box().put(searchKey(), m_search->text());
        m_search->clearFocus();
    });
    connect(m_state, &QPushButton::clicked, this, [this] {
        m_search->clearFocus();
        if (dmStatePicker())
            dmStatePicker()(this);
    });
    const auto retranslate = [this] { m_search->setPlaceholderText(S::searchContactFilter()); };
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, retranslate);
    retranslate();

    if (Settings::isOpen()) {
        Settings::box().listen({Settings::browserIds.name(), AndroidKeys::deviceFilter.name(), m_row.deviceKey(),
                                searchKey()},
                               this, [this] {
                                   refreshChip();
                                   rebuild();
                               });
        Boxes::browsers().listenKeys(this, [this](const QList<qint64> &ids) { devicesChanged(ids); },
                                     Qt::QueuedConnection);
    }
    refreshChip();
    rebuild();
}

void DmHostBox::devicesChanged(const QList<qint64> &ids)
{
    const QString needle = m_search->text().toLower();
    const QString filter = AndroidKeys::deviceFilter.get();
    DeviceColumn::devicesChanged(
        m_cards, ids, [&](const BrowserModel &d) { return listable(m_row, d, needle, filter); }, [this] { rebuild(); });
}

QList<qint64> DmHostBox::shown() const
{
    QList<qint64> ids;
    for (const BrowserModel &d : m_cards->rows())
        ids.append(d.id);
    return ids;
}

void DmHostBox::refreshChip()
{
    const QString state = Settings::isOpen() ? AndroidKeys::deviceFilter.get() : QStringLiteral("All");
    DeviceColumn::showState(m_state, QStringLiteral("DmStateChip"), state, 10, 8);
}

void DmHostBox::rebuild()
{
    if (!Settings::isOpen())
        return;
    // The count and the list come from one filtered list, so they always agree.
    const QList<BrowserModel> shown = devicesShown(m_row, m_search->text(), AndroidKeys::deviceFilter.get());
    m_count->setText(QString::number(shown.size()));
    m_cards->setRows(shown);
    m_cards->redraw();
}

// ---- DmContactHome ---------------------------------------------------------------------------

DmContactHome::DmContactHome(DmPlatform row, QWidget *parent)
    : QWidget(parent)
    , m_row(std::move(row))
    , m_header(new QWidget(this))
    , m_avatar(new QLabel(m_header))
    , m_platform(new QLabel(m_header))
    , m_title(new QLabel(m_header))
    , m_subtitle(new QLabel(m_header))
    , m_interval(new QLabel(m_header))
    , m_read(new ToggleSwitch(m_header))
    , m_readTip(new SysTipPopup(m_read, {.waitDuration = std::chrono::milliseconds(200)}))
    , m_tabs(new QTabBar(this))
    , m_pages(new QStackedWidget(this))
    , m_body(new QWidget(this))
{
    setFixedWidth(280);
    auto adapter = std::make_shared<DmInboxAdapter>(m_row);
    const InboxShellSpec spec = DmPlatforms::shellSpec(m_row);
    m_current = new InboxContactColumn(adapter, spec, InboxContactColumn::Scope::Device, m_pages);
    m_all = new InboxContactColumn(adapter, spec, InboxContactColumn::Scope::All, m_pages);
    m_pages->addWidget(m_current);
    m_pages->addWidget(m_all);

    auto *outer = BoxLayout::column(this, {}, 0);
    outer->addWidget(m_body, 1);
    auto *column = BoxLayout::column(m_body, {}, 0);
    m_header->setFixedHeight(57);
    auto *headerRow = BoxLayout::row(m_header, {8, 4, 8, 4});
    m_avatar->setFixedSize(40, 40);
    headerRow->addWidget(m_avatar);
    auto *names = new QVBoxLayout;
    names->setSpacing(0);
    m_title->setTextFormat(Qt::RichText);
    if (m_row.facebookRules) {
        // One line, cut with "…" to the room the switch leaves it.
        m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_title->installEventFilter(this);
    } else {
        m_title->setWordWrap(true); // never shortened
    }
    names->addWidget(m_title);
    auto *subRow = new QHBoxLayout;
    subRow->setSpacing(4);
    m_interval->setCursor(Qt::PointingHandCursor);
    subRow->addWidget(m_interval);
    m_subtitle->setObjectName(QStringLiteral("Muted"));
    m_subtitle->setTextFormat(Qt::PlainText);
    subRow->addWidget(m_subtitle, 1);
    names->addLayout(subRow);
    headerRow->addLayout(names, 1);
    headerRow->addWidget(m_read);
    // The platform's mark sits over the header's corner, outside its layout.
    dmInitPlatformMarks();
    m_platform->setFixedSize(18, 18);
    m_platform->setPixmap(QIcon(m_row.icon).pixmap(18, 18));
    m_platform->move(0, 0);
    m_platform->raise();
    column->addWidget(m_header);
    m_tabs->setExpanding(true);
    m_tabs->setFixedHeight(30);
    m_tabs->addTab(QString());
    m_tabs->addTab(QString());
    column->addWidget(m_tabs);
    column->addWidget(m_pages, 1);

    m_interval->installEventFilter(this);
    m_read->setAttribute(Qt::WA_Hover);
    m_read->installEventFilter(this);
    // The device's picture arrives after the header was drawn.
    connect(&AvatarPictures::instance(), &AvatarPictures::arrived, this, [this](const QString &address) {
        if (const auto d = device() != 0 ? Boxes::browsers().find(device()) : std::nullopt; d && d->avatar == address)
            refreshHeader();
    });
    connect(m_read, &QCheckBox::clicked, this, [this](bool on) {
        // The box shows the record's value until the back-end took the change.
        m_read->setChecked(!on);
        toggleReading(on);
    });
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        m_pages->setCurrentIndex(index);
        if (Settings::isOpen() && Settings::box().get(tabKey()).toInt() != index)
            Settings::box().put(tabKey(), index);
    });
    if (Settings::isOpen()) {
        Settings::box().listen({m_row.deviceKey()}, this, [this] { refresh(); });
        Settings::box().listen({tabKey()}, this, [this] { showStoredTab(); });
        Boxes::browsers().listenKeys(
            this,
            [this](const QList<qint64> &ids) {
                if (const qint64 shown = device(); shown != 0 && ids.contains(shown))
                    refreshHeader();
            },
            Qt::QueuedConnection);
        showStoredTab();
    }
    m_pages->setCurrentIndex(m_tabs->currentIndex());
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &DmContactHome::retranslate);
    retranslate();
    refresh();
}

bool DmContactHome::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the interval opens its dialog; the back-end keeps the new interval.
    if (watched == m_interval && event->type() == QEvent::MouseButtonRelease && device() != 0)
        PromptDialog::ask(this, Prompts::browserMsgDuringInput(device()));
    if (watched == m_title && event->type() == QEvent::Resize)
        refreshTitle();
    if (watched == m_read)
        m_readTip->track(event, m_read, m_readTipText);
    return QWidget::eventFilter(watched, event);
}

void DmContactHome::showStoredTab()
{
    // Only a tapped tab is stored: following the key leaves its value as it is (a 5 shows the
    // all-accounts tab and stays 5).
    const int index = std::clamp(Settings::box().get(tabKey()).toInt(), 0, 1);
    if (m_tabs->currentIndex() == index)
        return;
    {
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(index);
    }
    m_pages->setCurrentIndex(index);
}

qint64 DmContactHome::device() const
{
    return Settings::isOpen() ? Settings::Key<qint64>(m_row.deviceKey(), 0).get() : 0;
}

void DmContactHome::retranslate()
{
    m_tabs->setTabText(0, S::currentContact());
    m_tabs->setTabText(1, S::allContact());
    m_interval->setToolTip(S::newMsgDuring());
    refreshHeader();
}

void DmContactHome::refresh()
{
    // Without a chosen device the column is empty: no header, no tabs, no lists.
    m_body->setVisible(device() != 0);
    refreshHeader();
}

void DmContactHome::refreshHeader()
{
    const std::optional<BrowserModel> d = device() != 0 ? Boxes::browsers().find(device()) : std::nullopt;
    m_header->setVisible(d.has_value());
    if (!d)
        return;
    const QString name = dmDeviceName(*d);
    QPixmap disc = PaintedMarks::clear(QSize(40, 40), devicePixelRatioF());
    {
        QPainter p(&disc);
        p.setRenderHint(QPainter::Antialiasing);
        dmAvatar(&p, QRect(1, 1, 38, 38), name, d->avatar);
    }
    m_avatar->setPixmap(disc);
    refreshTitle();
    const char32_t clock = Icons::Fa::Clock;
    m_interval->setText(QStringLiteral("<span style=\"font-family:'%1'\">%2</span> %3")
                            .arg(Icons::fontAwesome(11).family(), QString::fromUcs4(&clock, 1))
                            .arg(d->msgReadDuring));
    m_subtitle->setText((d->nick.isEmpty() ? d->host : d->name).simplified());
    m_read->setChecked(d->msgRead);
    m_readTipText = d->msgRead ? S::openMsgRead() : S::closeMsgRead();
    m_readTip->setMessage(m_readTipText);
}

void DmContactHome::refreshTitle()
{
    const std::optional<BrowserModel> d = device() != 0 ? Boxes::browsers().find(device()) : std::nullopt;
    if (!d)
        return;
    QString name = dmDeviceName(*d).simplified();
    QString mark;
    if (m_row.facebookRules && d->pubPage)
        mark = S::publicPage() + QStringLiteral("●");
    if (m_row.facebookRules) {
        QFont bold = m_title->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        const int room = std::max(0, m_title->width() - metrics.horizontalAdvance(mark) - 4);
        name = metrics.elidedText(name, Qt::ElideRight, room);
    }
    QString title = QStringLiteral("<b>%1</b>").arg(name.toHtmlEscaped());
    if (!mark.isEmpty())
        title.prepend(
            QStringLiteral("<b style=\"color:%1\">%2</b>").arg(Theme::css(Theme::Online), mark.toHtmlEscaped()));
    m_title->setText(title);
}

QCoro::Task<> DmContactHome::toggleReading(bool on)
{
    const qint64 id = device();
    if (id == 0)
        co_return;
    const QPointer<DmContactHome> self(this);
    // The header redraws from the device's record.
    const ApiResult answer = co_await DmDevices::toggleReading(id, on);
    if (!answer.ok && self)
        Tools::showFailToast(answer.msg, {.context = self});
}
