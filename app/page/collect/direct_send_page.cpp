// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "direct_send_page.h"

#include "api/task_api.h"
#include "generated/l10n.h"
#include "kit/chat/android_contact_ext.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/list/list_fetch.h"
#include "kit/list/sys_page.h"
#include "kit/list/sys_row_delegate.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/platform_widgets.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/platform_code.h"
#include "model/wa_message_ext.h"
#include "page/routes/navigation.h"
#include "page/routes/page_route.h"
#include "page/routes/screen_registry.h"
#include "service/launcher/browser_ext_device.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/text/time_format.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTableView>
#include <QVBoxLayout>

namespace MessageHistoryExt {

namespace {

// The first WhatsApp or WhatsApp Business device of the company whose account is the number.
std::optional<BrowserModel> senderDevice(qint64 hostNumber)
{
    const RecordBox<BrowserModel> box = Boxes::browsers();
    const QString account = QString::number(hostNumber);
    for (qint64 id : Settings::browserIds.get())
        if (const std::optional<BrowserModel> device = box.find(id);
            device && device->account == account && PlatformCode::isWhatsApp(device->target))
            return device;
    return std::nullopt;
}

} // namespace

PersonCell getHost(const MessageHistoryModel &record)
{
    const std::optional<BrowserModel> device = senderDevice(record.hostNumber);
    PersonCell cell;
    cell.title = QString::number(record.hostNumber);
    if (!device)
        return cell;
    cell.avatar = BrowserExt::wsAvatarUrl(*device);
    cell.pictureKey = QStringLiteral("%1_%2").arg(record.hostNumber).arg(device->avatar);
    cell.title = device->nick;
    cell.subtitle = QStringLiteral("+%1").arg(record.hostNumber);
    cell.flagNumber = record.hostNumber;
    return cell;
}

PersonCell getTarget(const MessageHistoryModel &record)
{
    const std::optional<BrowserModel> device = senderDevice(record.hostNumber);
    // The number alone while a long-used installation's contacts are still being read.
    const auto contacts = Boxes::contacts();
    const std::optional<ContactModel> contact =
        device && contacts.isOpen() ? contacts.find(QStringLiteral("%1:%2").arg(device->id).arg(record.target))
                                    : std::nullopt;
    PersonCell cell;
    cell.title = QString::number(record.target);
    if (!contact)
        return cell;
    cell.avatar = AndroidContactExt::wsAvatarUrl(*contact);
    cell.pictureKey = QStringLiteral("%1_%2").arg(contact->number).arg(contact->avatar);
    cell.title = contact->name;
    cell.subtitle = QStringLiteral("+%1").arg(contact->number);
    cell.flagNumber = record.target;
    return cell;
}

QString getMessageType(const MessageHistoryModel &record)
{
    for (const auto &[code, label] : WsMessageExt::wsMessageType())
        if (code == record.mtype)
            return label;
    return S::c61();
}

} // namespace MessageHistoryExt

namespace {

constexpr int AvatarSize = 38;
constexpr int PersonRole = Qt::UserRole + 40;

// A person cell: the round avatar (with a white ring; the placeholder while there is none), the
// title and under it the country's flag and the number.
class PersonCellDelegate : public SysRowDelegate
{
public:
    using SysRowDelegate::SysRowDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        SysRowDelegate::paint(painter, option, index); // the row's ground and lines; no text
        const auto cell = index.data(PersonRole).value<MessageHistoryExt::PersonCell>();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect r = option.rect.adjusted(SysTableStyle::CellPadding, 0, -SysTableStyle::CellPadding, 0);
        const QRect avatar(r.left(), r.center().y() - AvatarSize / 2, AvatarSize, AvatarSize);
        const QString address = cell.avatar.isEmpty() ? QString() : cell.avatar + QStringLiteral("?v=") + cell.pictureKey;
        if (address.isEmpty() || !AvatarPictures::instance().paint(painter, avatar.adjusted(1, 1, -1, -1), address)) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(Theme::Line);
            painter->drawEllipse(avatar);
            // A known person's initial; a bare number gets the plain placeholder.
            if (!cell.subtitle.isEmpty()) {
                painter->setPen(Theme::OnDark);
                painter->drawText(avatar, Qt::AlignCenter, cell.title.left(1).toUpper());
            }
        }
        painter->setPen(QPen(Theme::Surface, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(avatar.adjusted(1, 1, -1, -1));
        const int left = avatar.right() + 10;
        const QFontMetrics metrics(option.font);
        painter->setPen(Theme::Text);
        if (cell.subtitle.isEmpty()) {
            const QRect line(left, r.top(), r.right() - left, r.height());
            painter->drawText(line, Qt::AlignVCenter | Qt::AlignLeft,
                              metrics.elidedText(cell.title, Qt::ElideRight, line.width()));
        } else {
            const int top = r.center().y() - metrics.height();
            const QRect title(left, top, r.right() - left, metrics.height());
            painter->drawText(title, Qt::AlignVCenter | Qt::AlignLeft,
                              metrics.elidedText(cell.title, Qt::ElideRight, title.width()));
            QRect sub(left, top + metrics.height() + 2, r.right() - left, metrics.height());
            ContactModel flagOf;
            flagOf.number = cell.flagNumber;
            const QPixmap flag = AndroidContactExt::countryFlag(flagOf, 11, painter->device()->devicePixelRatioF());
            if (!flag.isNull()) {
                const QSize size = flag.deviceIndependentSize().toSize();
                painter->drawPixmap(QPoint(sub.left(), sub.center().y() - size.height() / 2), flag);
                sub.setLeft(sub.left() + size.width() + 5);
            }
            painter->setPen(Theme::Muted);
            painter->drawText(sub, Qt::AlignVCenter | Qt::AlignLeft,
                              metrics.elidedText(cell.subtitle, Qt::ElideRight, sub.width()));
        }
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        SysRowDelegate::initStyleOption(option, index);
        option->text.clear(); // painted above
    }
};

// A column of person cells: its text for sorting and export, the cell itself for the delegate.
Column<MessageHistoryModel> personColumn(MessageText label, MessageHistoryExt::PersonCell (*cell)(const MessageHistoryModel &))
{
    Column<MessageHistoryModel> column = Cols::text<MessageHistoryModel>(
        label, [cell](const MessageHistoryModel &m) { return cell(m).text(); }, 220);
    column.look = [cell](const MessageHistoryModel &m, int role) -> QVariant {
        if (role == PersonRole)
            return QVariant::fromValue(cell(m));
        if (role == Qt::ToolTipRole)
            return cell(m).text();
        return {};
    };
    return column;
}

ListPage<MessageHistoryModel>::Spec messageListSpec()
{
    using M = MessageHistoryModel;
    ListPage<M>::Spec spec;
    spec.fetch = ListFetch::of([](ListFetch::Page p) { return TaskApi::apiMessageOutList(p.page, p.cacheAge); });
    const Tools::TimeText time{.showSec = false, .showTodayYear = false};
    spec.columns = {
        Cols::id(&M::id, 60),
        personColumn(&S::wsAccount, &MessageHistoryExt::getHost),
        personColumn(&S::target, &MessageHistoryExt::getTarget),
        Cols::text<M>(&S::type, &MessageHistoryExt::getMessageType),
        Cols::text<M>(&S::time, [time](const M &m) { return Tools::timestampToStr(m.at, time); }),
    };
    spec.ticks = false;
    return spec;
}

} // namespace

MessageListPage::MessageListPage(QWidget *parent)
    : ListPage<MessageHistoryModel>(messageListSpec(), parent)
{
    setObjectName(QStringLiteral("MessageListPage"));
    table()->setRowHeight(60);
    // The two person columns paint avatars, and paint again when a picture arrives.
    auto *people = new PersonCellDelegate(&table()->tableStyle(), this);
    table()->view()->setItemDelegateForColumn(1, people);
    table()->view()->setItemDelegateForColumn(2, people);
    connect(&AvatarPictures::instance(), &AvatarPictures::arrived, this, [this] { table()->view()->viewport()->update(); });
    // The targets' names, once a long-used installation's contacts are in.
    if (!Boxes::contacts().isOpen())
        Boxes::contacts().onceOpen(this, [this] { table()->view()->viewport()->update(); });
    // What the client stored within a week at once, then the back-end's page within 15 s.
    state().loadData(604800);
    state().openLater(std::chrono::milliseconds(300), CacheAge::PageChange);
}

namespace {

// The direct-sending job as a job of the job page: its own preset, an 8 s refresh, the sent
// messages as its Data tab, no export, a Log tab without a count, and the task's description
// behind its information button only.
const Collect::CollectKind &directKind()
{
    static const Collect::CollectKind kind = [] {
        Collect::CollectKind k;
        k.code = QStringLiteral("send_message");
        k.stem = QStringLiteral("AdvDirect");
        k.title = &S::dsm;
        k.presetCall = [](qint64 cacheAge) { return TaskApi::apiPresetSendMessage(cacheAge); };
        k.pollMs = AdvDirectPage::PollMs;
        k.dataTab = [] { return static_cast<QWidget *>(new MessageListPage); };
        k.exportTab = false;
        k.logCount = false;
        k.descriptionLine = false; // the description shows from its information button alone
        return k;
    }();
    return kind;
}

} // namespace

AdvDirectPage::AdvDirectPage(JobClock clock, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AdvDirectPage"));
    auto *column = BoxLayout::column(this, {});
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("headerBar"));
    auto *row = BoxLayout::row(bar, {16, 10, 16, 6});
    auto *title = new QLabel(bar);
    Tr::text(title, &S::dsm);
    title->setObjectName(QStringLiteral("PageTitle"));
    row->addWidget(title);
    row->addStretch(1);
    m_templates = PlatformWidgets::textButton(Icons::Fa::FileLines, S::adt(), bar);
    Tr::text(m_templates, &S::adt);
    m_templates->setObjectName(QStringLiteral("adt"));
    connect(m_templates, &QAbstractButton::clicked, this,
            [] { Navigation::push(QStringLiteral("/betch/whatsapp/template")); });
    row->addWidget(m_templates);
    column->addWidget(bar);
    m_job = new CollectJobPage(directKind(), 0, std::move(clock), this);
    column->addWidget(m_job, 1);
}

void registerDirectSendScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("AdvDirectPage"), [](const RouteState &) { return new AdvDirectPage; });
}
