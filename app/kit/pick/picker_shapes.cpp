// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "picker_shapes.h"

#include "generated/l10n.h"
#include "kit/list/sys_table_model.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int StandardRowHeight = 52;
constexpr int BadgeSize = 30;
constexpr QSize ChipSize{156, 46};
constexpr int ChipGap = 8;

QString textOf(const QModelIndex &index, int role)
{
    return index.data(role).toString();
}

// One candidate of the list shape: its circle (the id, a glyph or a dot of colour), the title over
// its grey line, the tick box at the right end.
class ListRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    int rowHeight = StandardRowHeight;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), rowHeight};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect r = option.rect.adjusted(0, 2, 0, -2);
        const bool ticked = index.data(SysTableModel::SelectedRole).toBool();
        painter->fillRect(r, ticked ? Theme::Row.darker(104) : Theme::Surface);

        // The circle: a glyph or the id in white on indigo, or a dot of the record's colour; none
        // without any of them.
        const QString badgeText = textOf(index, PickerRole::Badge);
        const QVariant colour = index.data(PickerRole::BadgeColor);
        const char32_t glyph = char32_t(index.data(PickerRole::BadgeGlyph).toUInt());
        // The circle stays inside a compact row.
        const int side = std::min(BadgeSize, r.height());
        QRect badge(r.left() + 10, r.center().y() - side / 2, side, side);
        if (glyph != 0) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(colour.isValid() ? colour.value<QColor>() : Theme::Primary);
            painter->drawEllipse(badge);
            const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
            const int inset = side * 7 / BadgeSize;
            const int glyphSize = side - 2 * inset;
            const QRect mark = badge.adjusted(inset, inset, -inset, -inset);
            painter->drawPixmap(
                mark, Icons::glyphPixmap(Icons::fontAwesome(glyphSize), glyph, glyphSize, Theme::OnDark, ratio));
        } else if (badgeText.isEmpty() && !colour.isValid()) {
            badge.setWidth(0);
        } else {
            painter->setPen(Qt::NoPen);
            painter->setBrush(colour.isValid() ? colour.value<QColor>() : Theme::Primary);
            painter->drawEllipse(colour.isValid() ? badge.adjusted(7, 7, -7, -7) : badge);
            QFont small = option.font;
            small.setPixelSize(badgeText.size() > 3 ? Theme::Px::CrowdedBadge : Theme::Px::Chip);
            painter->setFont(small);
            painter->setPen(Theme::OnDark);
            painter->drawText(badge, Qt::AlignCenter,
                              QFontMetrics(small).elidedText(badgeText, Qt::ElideRight, BadgeSize - 2));
        }

        QStyleOptionButton tick;
        const int box = 18;
        tick.rect = QRect(r.right() - 12 - box, r.center().y() - box / 2, box, box);
        tick.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_CheckBox, &tick, painter, widget);

        const int textLeft = badge.right() + 10;
        const QRect textArea(textLeft, r.top() + 6, tick.rect.left() - 10 - textLeft, r.height() - 12);
        const QString subtitle = textOf(index, PickerRole::Subtitle);
        QFont title = option.font;
        title.setWeight(QFont::DemiBold);
        painter->setFont(title);
        painter->setPen(Theme::Ink);
        const QRect titleRect = subtitle.isEmpty() ? textArea : textArea.adjusted(0, 0, 0, -textArea.height() / 2);
        painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(title).elidedText(textOf(index, PickerRole::Title), Qt::ElideRight, titleRect.width()));
        if (!subtitle.isEmpty()) {
            QFont line = option.font;
            const int stepped = line.pixelSize() > 0 ? line.pixelSize() - Theme::Px::PickerLineStep
                                                     : Theme::Px::PickerLine;
            line.setPixelSize(qMax(Theme::Px::LeastPickerLine, stepped));
            painter->setFont(line);
            painter->setPen(Theme::Muted.darker(130));
            const QRect lineRect = textArea.adjusted(0, textArea.height() / 2, 0, 0);
            painter->drawText(lineRect, Qt::AlignLeft | Qt::AlignVCenter,
                              QFontMetrics(line).elidedText(subtitle, Qt::ElideRight, lineRect.width()));
        }
        painter->restore();
    }
};

// One candidate of the chip-grid shape: a small round picture, the title over the line under it;
// filled while ticked.
class ChipDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return ChipSize; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF chip = QRectF(option.rect).adjusted(ChipGap / 2.0, ChipGap / 2.0, -ChipGap / 2.0, -ChipGap / 2.0);
        const bool ticked = index.data(SysTableModel::SelectedRole).toBool();
        painter->setPen(ticked ? Qt::NoPen : QPen(Theme::Line, 1));
        painter->setBrush(ticked ? Theme::Primary : Theme::Surface);
        painter->drawRoundedRect(chip, chip.height() / 2, chip.height() / 2);

        // The picture, 17.55 × 13, clipped to a circle.
        const QRectF flag(chip.left() + 10, chip.center().y() - 6.5, 17.55, 13);
        const QPixmap picture = index.data(Qt::DecorationRole).value<QIcon>().pixmap(QSize(18, 13), option.widget
                                                                                          ? option.widget->devicePixelRatioF()
                                                                                          : 1.0);
        QPainterPath round;
        round.addEllipse(QRectF(flag.center().x() - 8, flag.center().y() - 8, 16, 16));
        painter->save();
        painter->setClipPath(round);
        if (picture.isNull())
            painter->fillRect(flag, Theme::Offline);
        else
            painter->drawPixmap(flag, picture, QRectF(picture.rect()));
        painter->restore();

        const QColor ink = ticked ? Theme::OnDark : Theme::Ink;
        const QRectF text(flag.right() + 8, chip.top() + 4, chip.right() - 12 - flag.right() - 8, chip.height() - 8);
        QFont top = option.font;
        top.setPixelSize(Theme::Px::ChipName);
        QFont under = top;
        under.setPixelSize(Theme::Px::Chip);
        painter->setFont(top);
        painter->setPen(ink);
        const QRectF upper = text.adjusted(0, 0, 0, -text.height() / 2);
        painter->drawText(upper, Qt::AlignLeft | Qt::AlignBottom,
                          QFontMetrics(top).elidedText(textOf(index, PickerRole::Title), Qt::ElideRight, int(upper.width())));
        painter->setFont(under);
        painter->setPen(ticked ? Theme::OnChosenSoft : Theme::Muted.darker(140));
        const QRectF lower = text.adjusted(0, text.height() / 2, 0, 0);
        painter->drawText(lower, Qt::AlignLeft | Qt::AlignTop,
                          QFontMetrics(under).elidedText(textOf(index, PickerRole::Subtitle), Qt::ElideRight,
                                                         int(lower.width())));
        painter->restore();
    }
};

} // namespace

PickerChoiceView::PickerChoiceView(PickerShape shape, QWidget *parent)
    : QListView(parent)
    , m_shape(shape)
{
    setObjectName(shape == PickerShape::ChipGrid ? QStringLiteral("PickerChips") : QStringLiteral("PickerList"));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    if (shape == PickerShape::ChipGrid) {
        setViewMode(QListView::IconMode);
        setFlow(QListView::LeftToRight);
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        setMovement(QListView::Static);
        setUniformItemSizes(true);
        setGridSize(ChipSize);
        setItemDelegate(new ChipDelegate(this));
    } else {
        setUniformItemSizes(true);
        setSpacing(0);
        setItemDelegate(new ListRowDelegate(this));
    }
    QPalette look = palette();
    look.setColor(QPalette::Base, Theme::Row);
    setPalette(look);
    setAutoFillBackground(true);
    connect(this, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (m_model && index.isValid())
            m_model->toggleRow(index.row());
    });
}

void PickerChoiceView::setRowHeight(int height)
{
    if (auto *rows = dynamic_cast<ListRowDelegate *>(itemDelegate()); rows && height > 0) {
        rows->rowHeight = height;
        scheduleDelayedItemsLayout();
    }
}

void PickerChoiceView::setPickerModel(SysTableModel *model)
{
    m_model = model;
    setModel(model);
    setModelColumn(model->viewColumn(0));
}

PickerLetterBar::PickerLetterBar(QWidget *parent)
    : QWidget(parent)
    , m_row(nullptr)
    , m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("PickerLetters"));
    auto *inner = new QWidget;
    m_row = BoxLayout::row(inner, {}, 4);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(40);
    auto *layout = BoxLayout::row(this, {});
    layout->addWidget(scroll);
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::buttonClicked, this, [this](QAbstractButton *button) {
        if (m_onChoose)
            m_onChoose(button->property("letter").toString());
    });
}

void PickerLetterBar::setLetters(const QStringList &letters, const QString &chosen)
{
    const QList<QAbstractButton *> old = m_group->buttons();
    for (QAbstractButton *button : old) {
        m_group->removeButton(button);
        button->deleteLater();
    }
    while (QLayoutItem *item = m_row->takeAt(0))
        delete item;
    QStringList all{QString()};
    all << letters;
    for (const QString &letter : std::as_const(all)) {
        auto *button = new QPushButton(letter.isEmpty() ? S::all() : letter);
        button->setObjectName(QStringLiteral("PickerLetter"));
        button->setProperty("letter", letter);
        button->setCheckable(true);
        button->setChecked(letter == chosen);
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumWidth(letter.isEmpty() ? 48 : 30);
        m_group->addButton(button);
        m_row->addWidget(button);
    }
    m_row->addStretch();
}

QList<QAbstractButton *> PickerLetterBar::buttons() const
{
    return m_group->buttons();
}

void PickerLetterBar::retranslate()
{
    for (QAbstractButton *button : m_group->buttons())
        if (button->property("letter").toString().isEmpty())
            button->setText(S::all());
}
