// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_device_chooser.h"

#include "batch_rows.h"
#include "batch_rules.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/pick/choice_popup.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/bold_label.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/platform_widgets.h"
#include "model/label_model.h"
#include "model/platform_code.h"
#include "service/launcher/browser_ext_device.h"
#include "service/launcher/browser_ext_launch.h"
#include "util/store/boxes.h"
#include "util/text/tools_text.h"

#include <generated/l10n.h>
#include <generated/language_notifier.h>

#include <QAbstractListModel>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int ChooserHostWidth = 130;           // the host's text, cut with an ellipsis
constexpr int ChooserRowHeight = 52;
constexpr int ChooserPicture = 36;

// The chooser's rows for a list view: the view asks for the rows it shows, and a change of ticks
// redraws the rows that changed (all of them only for "Select all" and the like).
class DeviceListModel : public QAbstractListModel
{
public:
    DeviceListModel(BatchDevices *devices, QObject *parent)
        : QAbstractListModel(parent)
        , m_devices(devices)
    {
        connect(devices, &BatchDevices::listAboutToChange, this, [this] { beginResetModel(); });
        connect(devices, &BatchDevices::listChanged, this, [this] { endResetModel(); });
        connect(devices, &BatchDevices::rowChanged, this, [this](int row) { Q_EMIT dataChanged(index(row), index(row)); });
        connect(devices, &BatchDevices::ticksChanged, this, [this] {
            if (rowCount() > 0)
                Q_EMIT dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
        });
    }

    const BatchDevices *devices() const { return m_devices; }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_devices->size(); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_devices->size())
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return m_devices->row(index.row()).title;
        case Qt::CheckStateRole:
            return m_devices->isTicked(index.row()) ? Qt::Checked : Qt::Unchecked;
        case Qt::ToolTipRole: {
            const Batch::DeviceRow row = m_devices->row(index.row());
            // The host comes from the back-end: its tip shows it as written, never as rich text.
            return row.host == Batch::DeviceRow::Host::None ? QVariant() : QVariant(PlainTip::of(row.subtitle));
        }
        default:
            return {};
        }
    }

private:
    BatchDevices *m_devices;
};

// Paints a device row: the picture at its side, the title line, the line under it with the
// label chip, the tick at the far end and the divider under it.
class DeviceRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), ChooserRowHeight};
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *model = static_cast<const DeviceListModel *>(index.model());
        const Batch::DeviceRow row = model->devices()->row(index.row());
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setRenderHint(QPainter::TextAntialiasing);
        const QRect r = option.rect.adjusted(4, 0, -4, 0);
        const int cy = r.center().y();
        p->setPen(Theme::Line);
        p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());

        // The picture.
        const QRect picture(r.left(), cy - ChooserPicture / 2, ChooserPicture, ChooserPicture);
        paintPicture(p, picture, row, option);
        const int x = picture.right() + 11;

        // The tick.
        const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        QStyleOptionButton box;
        box.rect = QRect(r.right() - 20, cy - 9, 18, 18);
        box.state = QStyle::State_Enabled | (row.ticked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, option.widget);
        const int right = r.right() - 30;

        // The title line: the marker or the machine position, then the title.
        QFont titleFont = option.font;
        const QFontMetrics tm(titleFont);
        int tx = x;
        const int titleY = cy - 4;
        p->setFont(titleFont);
        if (row.pubPage) {
            const QString marker = S::publicPage() + QStringLiteral(" ●");
            p->setPen(Theme::Online);
            p->drawText(tx, titleY, marker);
            tx += tm.horizontalAdvance(marker) + tm.horizontalAdvance(QLatin1Char(' '));
        }
        if (!row.seat.isEmpty()) {
            const QString seat = QStringLiteral(" %1 ").arg(row.seat);
            const QRect seatRect(tx, titleY - tm.ascent(), tm.horizontalAdvance(seat), tm.height());
            p->fillRect(seatRect, Theme::Primary);
            p->setPen(Theme::OnDark);
            p->drawText(seatRect, Qt::AlignCenter, seat);
            tx = seatRect.right() + 1 + tm.horizontalAdvance(QLatin1Char(' '));
        }
        p->setPen(Theme::Ink);
        p->drawText(tx, titleY, tm.elidedText(row.title, Qt::ElideRight, std::max(0, right - tx)));

        // The line under it: the subtitle, then the label chip.
        const int subY = cy + 16;
        const QFontMetrics sm(option.font);
        int sx = x;
        QFont chipFont = Theme::smaller(option.font);
        const QSize chip = row.label.isEmpty() ? QSize() : PlatformWidgets::chipSize(chipFont, row.label);
        const int chipRoom = row.label.isEmpty() ? 0 : std::min(chip.width(), 140) + 6;
        if (row.host != Batch::DeviceRow::Host::None) {
            // The hosting computer: its mark, then its name in small type; the chip in full size.
            const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
            const int mark = 14;
            const Icons::FaceGlyph face = Batch::hostMark(row.host);
            const QPixmap glyph = Icons::glyphPixmap(face.font, face.glyph, mark, Theme::Muted, ratio);
            p->drawPixmap(sx, subY - sm.ascent() + (sm.ascent() - mark) / 2 + 1, glyph);
            sx += mark + 4;
            const QFont small = Theme::smaller(option.font);
            const QFontMetrics hm(small);
            const QString shown = hm.elidedText(row.subtitle, Qt::ElideRight, std::min(ChooserHostWidth, std::max(0, right - sx)));
            p->setFont(small);
            p->setPen(Theme::Muted);
            p->drawText(sx, subY, shown);
            p->setFont(option.font);
            sx += hm.horizontalAdvance(shown) + 6;
            chipFont = option.font;
        } else if (!row.subtitle.isEmpty()) {
            const QString shown = sm.elidedText(row.subtitle, Qt::ElideRight, std::max(0, right - sx - chipRoom));
            p->setPen(Theme::Muted);
            p->drawText(sx, subY, shown);
            sx += sm.horizontalAdvance(shown) + 6;
        }
        if (!row.label.isEmpty() && right - sx >= 40) {
            const QFontMetrics cm(chipFont);
            const QSize drawn = PlatformWidgets::chipSize(chipFont, row.label);
            const int width = std::min(drawn.width(), right - sx);
            const QString shown = width < drawn.width() ? cm.elidedText(row.label, Qt::ElideRight, width - 16) : row.label;
            const QRect chipRect(sx, subY - sm.ascent() - 2, width, drawn.height());
            PlatformWidgets::paintChip(p, chipRect, shown, chipFont, Theme::Primary, Theme::Row);
        }
        p->restore();
    }

private:
    static void paintPicture(QPainter *p, const QRect &rect, const Batch::DeviceRow &row, const QStyleOptionViewItem &option)
    {
        const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
        switch (row.picture) {
        case Batch::DeviceRow::Picture::Platform:
            PlatformWidgets::paintPlatformBadge(p, rect, row.target, Theme::Primary, ratio);
            return;
        case Batch::DeviceRow::Picture::Wifi: {
            const int size = 28;
            const QPixmap wifi = Icons::glyphPixmap(Icons::fontAwesome(16), Icons::Fa::Wifi, size,
                                                    row.online ? Theme::Online : Theme::Disabled, ratio);
            p->drawPixmap(rect.left() + (rect.width() - size) / 2, rect.top() + (rect.height() - size) / 2, wifi);
            return;
        }
        case Batch::DeviceRow::Picture::Avatar:
            // A light circle with the person mark while there is no picture.
            AvatarPictures::instance().paintOrMarkOn(p, rect, row.avatar, Theme::Row, ratio);
            return;
        }
    }
};

} // namespace

Icons::FaceGlyph Batch::hostMark(DeviceRow::Host host)
{
    if (host == DeviceRow::Host::Here)
        return {Icons::fontAwesome(12), Icons::Fa::Laptop};
    return {Icons::material(14), Icons::Md::Cast};
}

// ---------------------------------------------------------------------------------------------
// BatchDevices

BatchDevices::BatchDevices(const Batch::Spec &spec, qint64 platform, QObject *parent)
    : QObject(parent)
    , m_spec(spec)
    , m_platform(platform)
{
    m_ticked.setAllBox(spec.chooser.selectAll);
}

void BatchDevices::open()
{
    if (phones()) {
        QList<AndroidModel> listed = BatchRules::listPhones(m_phoneLabel);
        const QSet<qint64> first = BatchRules::firstTicks(m_spec, listed);
        setList({}, std::move(listed));
        m_ticked.tickOnly(first);
    } else {
        QList<BrowserModel> listed = BatchRules::openingBrowsers(m_spec, m_platform, m_labelIds);
        const QSet<qint64> first = BatchRules::firstTicks(m_spec, listed);
        setList(std::move(listed), {});
        m_ticked.tickOnly(first);
    }
    Q_EMIT listChanged();
}

void BatchDevices::setList(QList<BrowserModel> browsers, QList<AndroidModel> phones)
{
    Q_EMIT listAboutToChange();
    m_browsers = std::move(browsers);
    m_phones = std::move(phones);
    m_ids.clear();
    m_rows.clear();
    m_ids.reserve(m_browsers.size() + m_phones.size());
    m_rows.reserve(m_browsers.size() + m_phones.size());
    for (const BrowserModel &d : std::as_const(m_browsers)) {
        m_rows.insert(d.id, int(m_ids.size()));
        m_ids << d.id;
    }
    for (const AndroidModel &p : std::as_const(m_phones)) {
        m_rows.insert(p.id, int(m_ids.size()));
        m_ids << p.id;
    }
    m_ticked.clear();
}

Batch::DeviceRow BatchDevices::row(int at) const
{
    Batch::DeviceRow out;
    if (at < 0 || at >= m_ids.size())
        return out;
    out.id = m_ids.at(at);
    out.ticked = m_ticked.contains(out.id);
    qint64 label = 0;
    if (!phones()) {
        const BrowserModel &d = m_browsers.at(at);
        out.target = d.target;
        if (m_spec.chooser.iconTargets.contains(d.target)) {
            out.picture = Batch::DeviceRow::Picture::Platform;
            out.title = d.name;
            if (m_spec.chooser.hostLine) {
                out.subtitle = d.host;
                out.host = BrowserExt::isLocal(d) ? Batch::DeviceRow::Host::Here : Batch::DeviceRow::Host::Elsewhere;
            }
        } else {
            // A WhatsApp device shows its account's picture; the number platforms, after the
            // device name, the account's number.
            out.avatar = PlatformCode::isWhatsApp(d.target) ? BrowserExt::wsAvatarUrl(d) : d.avatar;
            out.title = d.nick.isEmpty() ? S::noNickName() : d.nick;
            out.subtitle = d.name;
            if (m_spec.chooser.numberTargets.contains(d.target) && !d.account.isEmpty())
                out.subtitle += QStringLiteral(" +") + d.account;
        }
        out.pubPage = d.target == PlatformCode::Facebook && d.pubPage;
        label = d.label;
    } else {
        const AndroidModel &p = m_phones.at(at);
        out.picture = Batch::DeviceRow::Picture::Wifi;
        out.online = p.isOnline;
        out.title = p.name;
        if (m_spec.chooser.phoneBadge && p.mnum != 0)
            out.seat = QString::number(p.mnum);
        out.subtitle = p.uuid;
        label = p.label;
    }
    if (m_spec.chooser.has(Batch::ChooserButton::Labels))
        out.label = BatchRules::labelName(label);
    return out;
}

std::optional<Batch::DeviceRow> BatchDevices::rowById(qint64 id) const
{
    const int at = rowOf(id);
    if (at < 0)
        return std::nullopt;
    return row(at);
}

QList<BrowserModel> BatchDevices::tickedBrowsers() const
{
    return m_ticked.picked(m_browsers, &BrowserModel::id);
}

QList<AndroidModel> BatchDevices::tickedPhones() const
{
    return m_ticked.picked(m_phones, &AndroidModel::id);
}

void BatchDevices::setTicked(qint64 id, bool on)
{
    const int at = rowOf(id);
    if (at >= 0 && m_ticked.tick(id, on))
        Q_EMIT rowChanged(at);
}

void BatchDevices::toggle(int row)
{
    if (row >= 0 && row < m_ids.size())
        setTicked(m_ids.at(row), !isTicked(row));
}

void BatchDevices::tickWhere(const std::function<bool(int row)> &on)
{
    m_ticked.clear();
    for (int i = 0; i < m_ids.size(); ++i)
        if (on(i))
            m_ticked.tick(m_ids.at(i), true);
    Q_EMIT ticksChanged();
}

void BatchDevices::setSelectAll(bool on)
{
    m_ticked.setAll(on, m_ids);
    Q_EMIT ticksChanged();
}

void BatchDevices::selectPersonal()
{
    m_ticked.setAllBox(false);
    tickWhere([this](int i) { return !phones() && !m_browsers.at(i).pubPage; });
}

void BatchDevices::selectPubPages()
{
    m_ticked.setAllBox(false);
    tickWhere([this](int i) { return !phones() && m_browsers.at(i).pubPage; });
}

void BatchDevices::chooseLabels(const QList<qint64> &labelIds)
{
    m_labelIds = labelIds;
    refresh();
}

void BatchDevices::choosePhoneLabel(qint64 labelId)
{
    m_phoneLabel = labelId;
    refresh();
}

void BatchDevices::refresh()
{
    if (phones())
        setList({}, BatchRules::listPhones(m_phoneLabel));
    else
        setList(BatchRules::listBrowsers(m_spec, m_platform, m_labelIds), {});
    if (m_spec.chooser.refreshTicks == Batch::RefreshTicks::SelectAll)
        m_ticked.tickAllAgain(m_ids);
    Q_EMIT listChanged();
}

// ---------------------------------------------------------------------------------------------
// BatchDeviceChooser

BatchDeviceChooser::BatchDeviceChooser(const Batch::Spec &spec, qint64 platform, QWidget *parent)
    : QWidget(parent)
    , m_spec(spec)
    , m_devices(spec, platform)
{
    setObjectName(QStringLiteral("deviceChooser"));
    auto *column = BoxLayout::column(this, {12, 8, 12, 8});
    auto *header = new QHBoxLayout;
    m_title = boldLabel(QString(), 0, this);
    header->addWidget(m_title);
    m_badge = BatchRows::tickedBadge(this);
    header->addWidget(m_badge, 0, Qt::AlignVCenter); // its own height, whatever the row's
    // The public homepages, and the buttons that tick them apart, are Facebook's.
    const bool facebook = platform == PlatformCode::Facebook;
    if (m_spec.chooser.personalButton && facebook) {
        m_personal = new QToolButton(this);
        m_personal->setObjectName(QStringLiteral("Link"));
        connect(m_personal, &QToolButton::clicked, this, [this] { m_devices.selectPersonal(); });
        header->addWidget(m_personal);
    }
    // The row's buttons, each kind in its place: "Select public homepage" and the phones' label
    // menu in the header, the caption before the box, the browser devices' label field under the
    // list.
    if (m_spec.chooser.has(Batch::ChooserButton::PubPages) && facebook) {
        m_pubPages = new QToolButton(this);
        m_pubPages->setObjectName(QStringLiteral("Link"));
        connect(m_pubPages, &QToolButton::clicked, this, [this] { m_devices.selectPubPages(); });
        header->addWidget(m_pubPages);
    }
    const bool labels = m_spec.chooser.has(Batch::ChooserButton::Labels);
    m_labelButton = new QToolButton(this);
    m_labelButton->setObjectName(QStringLiteral("labelButton"));
    m_labelButton->setIcon(Icons::faIcon(Icons::Fa::Tag, 12, Theme::Icon));
    m_labelButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(m_labelButton, &QToolButton::clicked, this, &BatchDeviceChooser::openLabelFilter);
    if (labels && !m_spec.chooser.multiLabel)
        header->addWidget(m_labelButton);
    header->addStretch();
    m_selectAllCaption = new QLabel(this);
    m_selectAllCaption->setVisible(m_spec.chooser.has(Batch::ChooserButton::SelectAllCaption));
    header->addWidget(m_selectAllCaption);
    m_selectAllBox = new QCheckBox(this);
    m_selectAllBox->setObjectName(QStringLiteral("selectAll"));
    m_selectAllBox->setChecked(m_devices.selectAll());
    connect(m_selectAllBox, &QCheckBox::clicked, this, [this](bool on) { m_devices.setSelectAll(on); });
    header->addWidget(m_selectAllBox);
    column->addLayout(header);

    m_view = new QListView(this);
    m_view->setObjectName(QStringLiteral("deviceList"));
    m_view->setModel(new DeviceListModel(&m_devices, m_view));
    m_view->setItemDelegate(new DeviceRowDelegate(m_view));
    m_view->setUniformItemSizes(true);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(m_view, &QListView::clicked, this, [this](const QModelIndex &index) { m_devices.toggle(index.row()); });
    // A picture that arrives repaints the rows in sight.
    connect(&AvatarPictures::instance(), &AvatarPictures::arrived, m_view->viewport(),
            [viewport = m_view->viewport()] { viewport->update(); });
    column->addWidget(m_view, 1);
    m_noDevice = new QLabel(this);
    m_noDevice->setObjectName(QStringLiteral("EmptyText"));
    m_noDevice->setAlignment(Qt::AlignCenter);
    column->addWidget(m_noDevice);
    if (labels && m_spec.chooser.multiLabel)
        column->addWidget(m_labelButton, 0, Qt::AlignLeft);
    m_labelButton->setVisible(labels);

    connect(&m_devices, &BatchDevices::listChanged, this, &BatchDeviceChooser::redrawHeader);
    connect(&m_devices, &BatchDevices::rowChanged, this, &BatchDeviceChooser::redrawHeader);
    connect(&m_devices, &BatchDevices::ticksChanged, this, &BatchDeviceChooser::redrawHeader);
    retranslate();
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &BatchDeviceChooser::retranslate);
}

void BatchDeviceChooser::openLabelFilter()
{
    ChoicePopup::Spec spec;
    spec.title = &S::label;
    for (const LabelModel &label : Boxes::labels().all())
        spec.entries << ChoiceEntry{label.id, label.name};
    const QPointer<BatchDeviceChooser> self(this);
    if (m_spec.chooser.multiLabel) {
        spec.mode = ChoicePopup::Mode::Several;
        spec.ticked = m_devices.labelIds();
        // The ticked labels count once the list closes, as a dialog's confirmation would.
        ChoicePopup::open(m_labelButton, std::move(spec), [self](std::optional<QList<qint64>> chosen) {
            if (self)
                self->m_devices.chooseLabels(chosen.value_or(QList<qint64>{}));
        });
        return;
    }
    spec.mode = ChoicePopup::Mode::One;
    spec.first = PinnedChoice{0, &S::selAll};
    // Closing the list without a choice lists every phone again.
    ChoicePopup::open(m_labelButton, std::move(spec), [self](std::optional<QList<qint64>> chosen) {
        if (!self)
            return;
        self->m_devices.choosePhoneLabel(chosen && !chosen->isEmpty() ? chosen->first() : 0);
        self->retranslate();
    });
}

void BatchDeviceChooser::redrawHeader()
{
    m_badge->setText(QString::number(m_devices.ticked().size()));
    m_noDevice->setVisible(m_devices.size() == 0);
    m_selectAllBox->setChecked(m_devices.selectAll());
}

void BatchDeviceChooser::retranslate()
{
    m_title->setText(m_spec.chooser.title ? m_spec.chooser.title() : S::subSel());
    if (m_personal)
        m_personal->setText(S::selPerson());
    if (m_pubPages)
        m_pubPages->setText(S::selPubPage());
    m_selectAllCaption->setText(S::selAll());
    m_noDevice->setText(S::noDevice());
    // A label's name as written: an "&" in it is no shortcut. With no label chosen the button is its
    // icon alone, without the room of a text.
    const QString label = m_spec.chooser.multiLabel ? S::label()
                                                    : Tools::menuText(BatchRules::labelName(m_devices.phoneLabel()));
    m_labelButton->setText(label);
    m_labelButton->setToolButtonStyle(label.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    m_view->viewport()->update();
    redrawHeader();
}
