// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "picker_field.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/country_icon.h"
#include "kit/widgets/plain_tip.h"

#include <QAbstractListModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// A chip's text: as wide as the text up to its widest, narrower (cut with an ellipsis) when the
// chips of a row need the room.
class ChipText : public QLabel
{
public:
    ChipText(QString text, int widest, QWidget *parent)
        : QLabel(parent)
        , m_full(std::move(text))
        , m_widest(widest)
    {
        setObjectName(QStringLiteral("ChipText"));
        setToolTip(PlainTip::of(m_full));
        setText(fontMetrics().elidedText(m_full, Qt::ElideRight, m_widest));
    }
    QSize sizeHint() const override
    {
        return {qMin(fontMetrics().horizontalAdvance(m_full) + 1, m_widest), QLabel::sizeHint().height()};
    }
    QSize minimumSizeHint() const override
    {
        return {qMin(sizeHint().width(), fontMetrics().horizontalAdvance(QStringLiteral("MMM…"))), QLabel::minimumSizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        setText(fontMetrics().elidedText(m_full, Qt::ElideRight, qMin(width(), m_widest)));
    }

private:
    QString m_full;
    int m_widest;
};

// A chip is this high, or the taller height when a second line stands under its text.
constexpr int FieldChipHeight = 28;
constexpr int TwoLineChipHeight = 36;
// A chip's picture fills its height but for this much above and below.
constexpr int ChipPictureInset = 2;

// A chip's round picture: the picture clipped to the circle on a white disc, or a person mark on
// the disc while it has none.
void paintFieldChipPicture(QPainter *p, const QRect &circle, const QPixmap &picture)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath round;
    round.addEllipse(QRectF(circle));
    p->fillPath(round, Theme::Surface);
    if (!picture.isNull()) {
        p->setClipPath(round, Qt::IntersectClip);
        const QSize side = picture.size().scaled(circle.size(), Qt::KeepAspectRatioByExpanding);
        p->drawPixmap(QRect(circle.center() - QPoint(side.width() / 2, side.height() / 2), side), picture);
    } else {
        Icons::personMark(p, circle, p->device() ? p->device()->devicePixelRatioF() : 1.0);
    }
    p->restore();
}

// The picture at the head of a one-record field's chip.
class FieldChipPicture : public QWidget
{
public:
    FieldChipPicture(QPixmap picture, int side, QWidget *parent)
        : QWidget(parent)
        , m_picture(std::move(picture))
    {
        setObjectName(QStringLiteral("ChipPicture"));
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        paintFieldChipPicture(&p, rect(), m_picture);
    }

private:
    QPixmap m_picture;
};

// A chip of `widest` text at most (none: as wide as its place allows), with `line` under its text
// when that is not empty.
QWidget *chipWidget(const QString &text, const QString &line, const ChipMark *mark, const QPixmap *picture,
                    std::optional<int> widest, QToolButton **remove, QWidget *parent)
{
    auto *chip = new QWidget(parent);
    chip->setObjectName(QStringLiteral("Chip"));
    chip->setAttribute(Qt::WA_StyledBackground);
    const int height = line.isEmpty() ? FieldChipHeight : TwoLineChipHeight;
    chip->setFixedHeight(height);
    auto *row = BoxLayout::row(chip, {picture ? ChipPictureInset : 8, 2, 2, 2}, 4);
    // A chip keeps its width with a mark: the text gives up the mark's room.
    int textWidth = widest.value_or(QWIDGETSIZE_MAX);
    if (picture) {
        const int side = height - 2 * ChipPictureInset;
        if (widest)
            textWidth -= side + row->spacing() - (8 - ChipPictureInset);
        row->addWidget(new FieldChipPicture(*picture, side, chip));
    }
    if (mark && !mark->icon.isNull()) {
        if (widest)
            textWidth -= 16 + row->spacing();
        auto *picture = new QLabel(chip);
        picture->setObjectName(QStringLiteral("ChipMark"));
        picture->setPixmap(mark->icon.pixmap(QSize(16, 16)));
        picture->setAccessibleName(mark->name);
        picture->setToolTip(PlainTip::of(mark->tip));
        row->addWidget(picture);
    }
    auto *name = new ChipText(text, textWidth, chip);
    ChipText *under = nullptr;
    if (!line.isEmpty()) {
        // Two lines: the style sheet sizes the name and the line under it by their `chipLine`.
        name->setProperty("chipLine", QStringLiteral("name"));
        under = new ChipText(line, textWidth, chip); // white, as the name
        under->setProperty("chipLine", QStringLiteral("under"));
    }
    *remove = new QToolButton(chip);
    (*remove)->setObjectName(QStringLiteral("ChipDelete"));
    (*remove)->setIcon(Icons::materialIcon(Icons::Md::HighlightOff, 14, Theme::OnDark));
    (*remove)->setToolTip(S::delete_());
    (*remove)->setAutoRaise(true);
    if (under) {
        auto *texts = new QVBoxLayout;
        texts->setContentsMargins(0, 0, 0, 0);
        texts->setSpacing(0);
        texts->addWidget(name);
        texts->addWidget(under);
        row->addLayout(texts, 1);
    } else {
        row->addWidget(name, 1);
    }
    row->addWidget(*remove);
    return chip;
}

// The painted chips of a many-record field: two to a row, as high as a chip widget.
constexpr int FieldChipGap = 4;
constexpr int FieldChipMarkSize = 16;
constexpr int FieldChipDeleteSize = 14;
const QColor FieldChipGround = Theme::Primary; // the theme's #Chip

// Where the parts of a chip lie within its cell.
struct FieldChipParts
{
    QRect chip;
    QRect picture;
    QRect mark;
    QRect text;
    QRect remove;
};

FieldChipParts fieldChipParts(const QRect &cell, bool pictured, bool marked, bool twoLines)
{
    FieldChipParts parts;
    const int height = twoLines ? TwoLineChipHeight : FieldChipHeight;
    parts.chip = QRect(cell.left(), cell.top() + (cell.height() - height) / 2, cell.width() - FieldChipGap, height);
    int x = parts.chip.left() + 8;
    const int cy = parts.chip.center().y();
    if (pictured) {
        const int side = height - 2 * ChipPictureInset;
        parts.picture = QRect(parts.chip.left() + ChipPictureInset, parts.chip.top() + ChipPictureInset, side, side);
        x = parts.picture.right() + 1 + FieldChipGap;
    }
    if (marked) {
        parts.mark = QRect(x, cy - FieldChipMarkSize / 2 + 1, FieldChipMarkSize, FieldChipMarkSize);
        x = parts.mark.right() + 1 + FieldChipGap;
    }
    parts.remove = QRect(parts.chip.right() - 4 - FieldChipDeleteSize - 2, cy - FieldChipDeleteSize / 2 - 1, FieldChipDeleteSize + 4,
                         FieldChipDeleteSize + 4);
    parts.text = QRect(x, parts.chip.top(), std::max(0, parts.remove.left() - FieldChipGap - x), height);
    return parts;
}

} // namespace

// The chips' texts, pictures, marks and lines under the texts, one row each.
class PickerChipModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setChips(const QStringList &texts, const QList<ChipMark> &marks, const QStringList &lines,
                  const QList<QPixmap> &pictures)
    {
        beginResetModel();
        m_texts = texts;
        m_marks = marks;
        m_lines = lines;
        m_pictures = pictures;
        m_twoLines = std::any_of(lines.begin(), lines.end(), [](const QString &l) { return !l.isEmpty(); });
        endResetModel();
    }
    // New pictures for the same chips: only their drawing changes.
    void setPictures(const QList<QPixmap> &pictures)
    {
        m_pictures = pictures;
        if (!m_texts.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_texts.size()) - 1), {Qt::DecorationRole});
    }
    // The chip's picture (null: the person mark), or nothing for a chip without one.
    const QPixmap *picture(int row) const
    {
        return row >= 0 && row < m_pictures.size() ? &m_pictures.at(row) : nullptr;
    }
    QString line(int row) const { return m_lines.value(row); }
    // The tip of the chips' delete marks: the field's own text, else "Delete" in the language of the
    // moment.
    QString deleteTip() const { return m_deleteTip.isEmpty() ? S::delete_() : m_deleteTip; }
    void setDeleteTip(const QString &tip) { m_deleteTip = tip; }
    // Any chip has a second line: every row of chips is then as high as a two-line chip.
    bool twoLines() const { return m_twoLines; }
    const ChipMark *mark(int row) const
    {
        return row >= 0 && row < m_marks.size() && !m_marks.at(row).icon.isNull() ? &m_marks.at(row) : nullptr;
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_texts.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_texts.size())
            return {};
        if (role == Qt::ToolTipRole) {
            // A record's name (and the line under it), shown as written.
            const QString line = m_lines.value(index.row());
            return PlainTip::of(line.isEmpty() ? m_texts.at(index.row()) : m_texts.at(index.row()) + u'\n' + line);
        }
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return m_texts.at(index.row());
        return {};
    }

private:
    QStringList m_texts;
    QList<ChipMark> m_marks;
    QStringList m_lines;
    QList<QPixmap> m_pictures;
    bool m_twoLines = false;
    QString m_deleteTip;
};

namespace {

class FieldChipDelegate : public QStyledItemDelegate
{
public:
    FieldChipDelegate(const PickerChipModel *chips, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_chips(chips)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // Two chips to a row, whether or not the scroll bar takes its room.
        const auto *view = qobject_cast<const QAbstractScrollArea *>(parent());
        int width = option.rect.width();
        if (view) {
            width = view->width() - 2 * view->frameWidth();
            if (const QScrollBar *bar = view->verticalScrollBar())
                width -= bar->sizeHint().width();
        }
        // A row takes cells only while they end before its last pixel.
        return {std::max(40, (width - 1) / 2),
                (m_chips->twoLines() ? TwoLineChipHeight : FieldChipHeight) + FieldChipGap};
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const ChipMark *mark = m_chips->mark(index.row());
        const QPixmap *picture = m_chips->picture(index.row());
        const QString line = m_chips->line(index.row());
        const FieldChipParts parts =
            fieldChipParts(option.rect, picture != nullptr, mark != nullptr, m_chips->twoLines());
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QPainterPath ground;
        ground.addRoundedRect(parts.chip, 4, 4);
        p->fillPath(ground, FieldChipGround);
        if (picture)
            paintFieldChipPicture(p, parts.picture, *picture);
        if (mark)
            p->drawPixmap(parts.mark, mark->icon.pixmap(QSize(FieldChipMarkSize, FieldChipMarkSize)));
        p->setPen(Theme::OnDark);
        const QString text = index.data().toString();
        if (line.isEmpty()) {
            p->setFont(option.font);
            p->drawText(parts.text, Qt::AlignVCenter | Qt::AlignLeft,
                        option.fontMetrics.elidedText(text, Qt::ElideRight, parts.text.width()));
        } else {
            // The name over its line, each cut with an ellipsis.
            QFont top = option.font;
            top.setPixelSize(Theme::Px::ChipName);
            QFont under = option.font;
            under.setPixelSize(Theme::Px::Chip);
            const QRect upper = parts.text.adjusted(0, 2, 0, -parts.text.height() / 2);
            const QRect lower = parts.text.adjusted(0, parts.text.height() / 2, 0, -2);
            p->setFont(top);
            p->drawText(upper, Qt::AlignBottom | Qt::AlignLeft,
                        QFontMetrics(top).elidedText(text, Qt::ElideRight, upper.width()));
            p->setFont(under);
            p->drawText(lower, Qt::AlignTop | Qt::AlignLeft,
                        QFontMetrics(under).elidedText(line, Qt::ElideRight, lower.width()));
        }
        static const QIcon remove = Icons::materialIcon(Icons::Md::HighlightOff, FieldChipDeleteSize, Theme::OnDark);
        p->drawPixmap(parts.remove.adjusted(2, 2, -2, -2), remove.pixmap(QSize(FieldChipDeleteSize, FieldChipDeleteSize)));
        p->restore();
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        const ChipMark *mark = m_chips->mark(index.row());
        const FieldChipParts parts =
            fieldChipParts(option.rect, m_chips->picture(index.row()) != nullptr, mark != nullptr, m_chips->twoLines());
        if (event->type() == QEvent::ToolTip) {
            if (mark && parts.mark.contains(event->pos())) {
                PlainTip::show(event->globalPos(), mark->tip, view);
                return true;
            }
            if (parts.remove.contains(event->pos())) {
                QToolTip::showText(event->globalPos(), m_chips->deleteTip(), view);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

private:
    const PickerChipModel *m_chips;
};

// The chips' view: a click on a chip's delete mark deletes it.
class FieldChipView : public QListView
{
public:
    FieldChipView(PickerChipModel *chips, QWidget *parent)
        : QListView(parent)
        , m_chips(chips)
    {
        setObjectName(QStringLiteral("chipView"));
        setModel(chips);
        setItemDelegate(new FieldChipDelegate(chips, this));
        setViewMode(QListView::ListMode);
        setFlow(QListView::LeftToRight);
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        // Each chip's size is asked at every layout: a size kept from an earlier width (before the
        // field was laid out, or before the scroll bar came) would wrap two chips onto two rows.
        setUniformItemSizes(false);
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        setFrameShape(QFrame::NoFrame);
        setMouseTracking(true);
        // The chips lie on the field's own ground.
        viewport()->setAutoFillBackground(false);
        setAutoFillBackground(false);
        Theme::setLook(this, Theme::Look::ChipView);
    }

    std::function<void(int)> onDelete;

    QRect deleteRect(int row) const { return parts(row).remove; }
    QRect pictureRect(int row) const { return parts(row).picture; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && index.isValid()
            && deleteRect(index.row()).contains(event->position().toPoint()) && onDelete) {
            onDelete(index.row());
            return;
        }
        QListView::mouseReleaseEvent(event);
    }

private:
    FieldChipParts parts(int row) const
    {
        const QModelIndex index = m_chips->index(row);
        if (!index.isValid())
            return {};
        return fieldChipParts(visualRect(index), m_chips->picture(row) != nullptr, m_chips->mark(row) != nullptr,
                              m_chips->twoLines());
    }

    PickerChipModel *m_chips;
};

} // namespace

namespace ChipMarks {

ChipMark file(const FileModel &file, const QColor &outline, int size)
{
    if (file.local)
        return {Icons::materialIcon(Icons::Md::CloudOutline, size, outline), QStringLiteral("local"), S::local()};
    return {Icons::materialIcon(Icons::Md::Cloud, size, Theme::Online), QStringLiteral("cloud"), S::cloud()};
}

ChipMark number(const std::optional<qint64> &number)
{
    const QString text = number ? QString::number(*number) : QString();
    // Drawn for the sharpest screens; the chip scales it to its mark's size.
    constexpr int Side = 16;
    constexpr qreal Ratio = 3.0;
    QPixmap pixmap = PaintedMarks::clear(QSize(Side, Side), Ratio);
    QPainter p(&pixmap);
    const QRect circle(0, 0, Side, Side);
    PaintedMarks::disc(&p, circle, Theme::OnDark);
    if (!text.isEmpty()) {
        QFont font;
        font.setPixelSize(text.size() > 2 ? Theme::Px::CrowdedBadge : Theme::Px::Chip);
        p.setFont(font);
        p.setPen(Theme::Primary);
        p.drawText(circle, Qt::AlignCenter, text);
    }
    p.end();
    return {QIcon(pixmap), text, text};
}

ChipMark flag(const QString &codeEn)
{
    // Drawn for the sharpest screens, as the country pickers draw it; the chip scales it down.
    constexpr int Height = 13;
    constexpr qreal Ratio = 3.0;
    QPixmap pixmap = Tools::countryFlag(codeEn, Height, Ratio);
    if (pixmap.isNull()) {
        pixmap = PaintedMarks::clear(QSize(Height, Height), Ratio);
        QPainter p(&pixmap);
        PaintedMarks::disc(&p, QRect(0, 0, Height, Height), Theme::OnDark);
    }
    return {QIcon(pixmap), codeEn, {}};
}

} // namespace ChipMarks

PickerField::PickerField(bool single, QString label, QString hint, QWidget *parent)
    : QWidget(parent)
    , m_single(single)
    , m_hintText(std::move(hint))
    , m_label(new QLabel(label, this))
    , m_hint(new QLabel(m_hintText, this))
    , m_hintBelow(new QLabel(this))
    , m_add(new QToolButton(this))
{
    setObjectName(QStringLiteral("PickerField"));
    // The white box is drawn by this mark, not by the object name, which forms give their own
    // fields (so a field on a grey form still shows its box and its chip area).
    setProperty("pickerField", true);
    setAttribute(Qt::WA_StyledBackground);
    setMinimumWidth(200);
    setMaximumWidth(400);
    m_label->setObjectName(QStringLiteral("PickerFieldLabel"));
    // A field without a label gives its room and the spacing after it to the chips.
    m_label->setHidden(label.isEmpty());
    m_hint->setObjectName(QStringLiteral("Muted"));
    m_hint->setAlignment(Qt::AlignCenter);
    // A hint longer than its room goes on in a second line rather than lose both its ends.
    m_hint->setWordWrap(true);
    m_hintBelow->setObjectName(QStringLiteral("Muted"));
    m_add->setIcon(Icons::faIcon(Icons::Fa::Plus, 14, Theme::Primary));
    m_add->setToolTip(label);
    m_add->setAutoRaise(true);

    auto *head = new QHBoxLayout;
    head->addWidget(m_label);
    head->addWidget(m_hint, 1);
    auto *column = BoxLayout::column(this, {8, 6, 8, 6}, 4);
    if (m_single) {
        m_chipBox = new QWidget(this);
        m_chipGrid = new QGridLayout(m_chipBox);
        m_chipGrid->setContentsMargins(0, 0, 0, 0);
        m_chipGrid->setSpacing(4);
        m_chipGrid->setAlignment(Qt::AlignTop);
        head->insertWidget(1, m_chipBox, 1);
        head->addWidget(m_add);
        column->addLayout(head);
        column->addWidget(m_hintBelow);
    } else {
        head->addWidget(m_add);
        m_chips = new PickerChipModel(this);
        auto *view = new FieldChipView(m_chips, this);
        view->onDelete = [this](int index) {
            if (m_onDelete)
                m_onDelete(index);
        };
        m_chipView = view;
        column->addLayout(head);
        column->addWidget(m_chipView, 1);
        m_hintBelow->hide();
    }
    connect(m_add, &QToolButton::clicked, this, [this] {
        if (m_onAdd)
            m_onAdd();
    });
    setChips({});
}

void PickerField::setChips(const QStringList &chips, const QList<ChipMark> &marks, const QStringList &lines,
                           const QList<QPixmap> &pictures)
{
    m_chipTexts = chips;
    m_chipLines.clear();
    m_chipLines.reserve(chips.size());
    for (int i = 0; i < chips.size(); ++i)
        m_chipLines << lines.value(i);
    m_markNames.clear();
    m_markNames.reserve(chips.size());
    for (int i = 0; i < chips.size(); ++i)
        m_markNames << (i < marks.size() ? marks.at(i).name : QString());
    m_marks = marks.mid(0, chips.size());
    m_pictures = pictures.mid(0, chips.size());
    if (!m_single) {
        m_chips->setChips(chips, m_marks, m_chipLines, m_pictures);
        if (m_chipHeight <= 0) {
            setFixedHeight(PickRules::fieldHeight(int(chips.size()), m_emptyHeight));
            // Without chips the head has the field's whole room, for a hint that takes two lines.
            m_chipView->setHidden(chips.isEmpty());
        }
        return;
    }
    buildOneChip();
}

void PickerField::refreshPictures()
{
    if (!m_pictureSource)
        return;
    QList<QPixmap> pictures = m_pictureSource();
    if (pictures.size() != m_chipTexts.size())
        return; // the chips are being replaced; the new ones ask for their own pictures
    m_pictures = std::move(pictures);
    if (m_single)
        buildOneChip();
    else
        m_chips->setPictures(m_pictures);
}

QRect PickerField::pictureRect(int index) const
{
    return m_chipView ? static_cast<const FieldChipView *>(m_chipView)->pictureRect(index) : QRect();
}

void PickerField::buildOneChip()
{
    const QStringList &chips = m_chipTexts;
    const bool any = !chips.isEmpty();
    m_deletes.clear();
    while (QLayoutItem *item = m_chipGrid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The one chip of a one-record field has the row's room.
    for (int i = 0; i < chips.size(); ++i) {
        QToolButton *remove = nullptr;
        const ChipMark *mark = i < m_marks.size() ? &m_marks.at(i) : nullptr;
        const QPixmap *picture = i < m_pictures.size() ? &m_pictures.at(i) : nullptr;
        QWidget *chip = chipWidget(chips.at(i), m_chipLines.at(i), mark, picture, std::nullopt, &remove, m_chipBox);
        m_chipGrid->addWidget(chip, i / 2, i % 2);
        if (!m_deleteTip.isEmpty())
            remove->setToolTip(m_deleteTip);
        m_deletes << remove;
        connect(remove, &QToolButton::clicked, this, [this, i] {
            if (m_onDelete)
                m_onDelete(i);
        });
    }
    // The hint stands in for the chip; with a chip it is repeated under the row when given.
    m_hint->setVisible(!any);
    m_chipBox->setVisible(any);
    m_hintBelow->setText(QStringLiteral("   ") + m_hintText);
    m_hintBelow->setVisible(any && m_repeatHint && !m_hintText.isEmpty());
}

void PickerField::setDeleteTip(const QString &tip)
{
    m_deleteTip = tip;
    if (m_chips)
        m_chips->setDeleteTip(tip);
    for (QToolButton *remove : std::as_const(m_deletes))
        remove->setToolTip(tip.isEmpty() ? S::delete_() : tip);
}

void PickerField::setTexts(const QString &label, const QString &hint)
{
    m_label->setText(label);
    m_label->setHidden(label.isEmpty());
    m_add->setToolTip(label);
    m_hintText = hint;
    m_hint->setText(hint);
    m_hint->setToolTip(m_hintTip ? PlainTip::of(hint) : QString());
    m_hintBelow->setText(QStringLiteral("   ") + m_hintText);
    m_hintBelow->setVisible(m_single && m_repeatHint && !m_chipTexts.isEmpty() && !m_hintText.isEmpty());
}

void PickerField::setHintTip(bool tip)
{
    m_hintTip = tip;
    m_hint->setToolTip(m_hintTip ? PlainTip::of(m_hintText) : QString());
}

void PickerField::setRepeatHint(bool repeat)
{
    m_repeatHint = repeat;
    setTexts(m_label->text(), m_hintText);
}

void PickerField::bindTexts(Tr::Make label, Tr::Make hint)
{
    Tr::bind(this, "pickerFieldTexts", [this, label = std::move(label), hint = std::move(hint)] {
        setTexts(label ? label() : QString(), hint ? hint() : QString());
    });
}

QRect PickerField::deleteRect(int index) const
{
    return m_chipView ? static_cast<const FieldChipView *>(m_chipView)->deleteRect(index) : QRect();
}

void PickerField::setEmptyHeight(int height)
{
    m_emptyHeight = height;
    if (!m_single && m_chipHeight <= 0)
        setFixedHeight(PickRules::fieldHeight(int(m_chipTexts.size()), m_emptyHeight));
}

void PickerField::setChipHeight(int height)
{
    m_chipHeight = height;
    if (!m_chipView)
        return;
    m_chipView->setFixedHeight(height);
    m_chipView->show();
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    // The chip area no longer grows, so neither does the field: it keeps to the height it shows
    // wherever a form has room to spare.
    QSizePolicy policy = sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Fixed);
    setSizePolicy(policy);
}
