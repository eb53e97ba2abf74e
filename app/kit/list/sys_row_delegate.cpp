// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sys_row_delegate.h"

#include "cell_chips.h"
#include "cell_text_boxes.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/plain_tip.h"
#include "sys_table_model.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

bool oneLineColumn(const QModelIndex &index)
{
    const auto *model = qobject_cast<const SysTableModel *>(index.model());
    if (!model)
        return false;
    const int column = index.column() - (model->showCheckbox() ? 1 : 0);
    return column >= 0 && column < model->columns().size() && model->columns().at(column).oneLine;
}

} // namespace

SysRowDelegate::SysRowDelegate(const SysTableStyle *style, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_style(style)
{
}

void SysRowDelegate::paintCheck(QPainter *painter, const QRect &rect, bool checked, const QWidget *widget, bool enabled)
{
    QStyle *style = widget ? widget->style() : QApplication::style();
    QStyleOptionButton box;
    const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget);
    const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, widget);
    box.rect = QRect(rect.x() + (rect.width() - w) / 2, rect.y() + (rect.height() - h) / 2, w, h);
    box.state = (enabled ? QStyle::State_Enabled : QStyle::State_None)
                | (checked ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
}

QRect SysRowDelegate::pictureBox(const QRect &cell, const CellPicture &picture)
{
    const QSize size = !picture.round && picture.state == CellPicture::State::Shown && !picture.pixmap.isNull()
                           ? picture.pixmap.deviceIndependentSize().toSize()
                           : picture.box;
    return QRect(cell.x() + (cell.width() - size.width()) / 2, cell.y() + (cell.height() - size.height()) / 2,
                 size.width(), size.height());
}

namespace {

// How far a carousel's step has moved its pictures to the left; 0 when it stands still.
int pictureSlideShift(const QRect &cell, const CellPicture &picture)
{
    return picture.next && picture.slide > 0 ? int(std::lround(std::min<qreal>(picture.slide, 1) * cell.width())) : 0;
}

CellPicture standingPicture(const CellPicture &picture)
{
    CellPicture still = picture;
    still.next.reset();
    still.slide = 0;
    return still;
}

// The card of a picture cell, inside the cell's lines.
constexpr int PictureCardMargin = 4;
QRect pictureCard(const QRect &cell)
{
    return cell.adjusted(PictureCardMargin, PictureCardMargin, -PictureCardMargin, -PictureCardMargin);
}

CellPicture withoutCard(const CellPicture &picture)
{
    CellPicture bare = picture;
    bare.card = QColor();
    return bare;
}

} // namespace

QRect SysRowDelegate::pictureTarget(const QRect &cell, const CellPicture &picture)
{
    if (picture.round)
        return {};
    if (picture.card.isValid())
        return pictureTarget(pictureCard(cell), withoutCard(picture));
    if (const int shift = pictureSlideShift(cell, picture))
        return pictureTarget(cell.translated(-shift, 0), standingPicture(picture)) & cell;
    const QRect box = pictureBox(cell, picture);
    switch (picture.state) {
    case CellPicture::State::Shown:
        return box;
    case CellPicture::State::Failed:
        return QRect(box.center() - QPoint(DownloadButton / 2, DownloadButton / 2),
                     QSize(DownloadButton, DownloadButton));
    case CellPicture::State::Busy:
    case CellPicture::State::None:
        break;
    }
    return {};
}

void SysRowDelegate::paintPicture(QPainter *painter, const QRect &cell, const CellPicture &picture)
{
    if (picture.card.isValid()) {
        constexpr qreal CardRadius = 4;
        const QRect card = pictureCard(cell);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(picture.card);
        painter->drawRoundedRect(QRectF(card), CardRadius, CardRadius);
        paintPicture(painter, card, withoutCard(picture));
        painter->restore();
        return;
    }
    if (picture.state == CellPicture::State::None)
        return;
    if (const int shift = pictureSlideShift(cell, picture)) {
        painter->save();
        painter->setClipRect(cell, Qt::IntersectClip);
        paintPicture(painter, cell.translated(-shift, 0), standingPicture(picture));
        paintPicture(painter, cell.translated(cell.width() - shift, 0), standingPicture(*picture.next));
        painter->restore();
        return;
    }
    constexpr qreal Radius = 6;
    const QRect box = pictureBox(cell, picture);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (picture.round) {
        paintRound(painter, box, picture);
        painter->restore();
        return;
    }
    if (picture.state == CellPicture::State::Shown) {
        QPainterPath corners;
        corners.addRoundedRect(QRectF(box), Radius, Radius);
        painter->setClipPath(corners, Qt::IntersectClip);
        painter->drawPixmap(box, picture.pixmap);
        painter->restore();
        return;
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::ChatPlaceholder);
    painter->drawRoundedRect(QRectF(box), Radius, Radius);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    constexpr int Glyph = 16;
    if (picture.state == CellPicture::State::Busy) {
        const QPixmap mark =
            Icons::glyphPixmap(Icons::fontAwesome(Glyph), Icons::Fa::ArrowsRotate, Glyph, Theme::Muted, ratio);
        painter->drawPixmap(QRect(box.center() - QPoint(Glyph / 2, Glyph / 2), QSize(Glyph, Glyph)), mark);
    } else {
        const QRect button = pictureTarget(cell, picture);
        painter->setBrush(Theme::Surface);
        painter->drawEllipse(button);
        const QPixmap mark =
            Icons::glyphPixmap(Icons::fontAwesome(Glyph), Icons::Fa::Download, Glyph, Theme::Primary, ratio);
        painter->drawPixmap(QRect(button.center() - QPoint(Glyph / 2 - 1, Glyph / 2 - 1), QSize(Glyph, Glyph)), mark);
    }
    painter->restore();
}

void SysRowDelegate::paintRound(QPainter *painter, const QRect &box, const CellPicture &picture)
{
    QPainterPath circle;
    circle.addEllipse(QRectF(box));
    painter->setClipPath(circle, Qt::IntersectClip);
    if (picture.state == CellPicture::State::Shown && !picture.pixmap.isNull()) {
        // The picture covers the circle, its middle kept.
        const QSize side = picture.pixmap.size().scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        painter->drawPixmap(QRect(box.center() - QPoint(side.width() / 2, side.height() / 2), side), picture.pixmap);
        return;
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::ChatPlaceholder);
    painter->drawEllipse(QRectF(box));
    if (picture.mark == 0)
        return;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const int glyph = std::max(8, box.width() / 2);
    const QPixmap mark = Icons::glyphPixmap(Icons::fontAwesome(glyph), picture.mark, glyph, Theme::Muted, ratio);
    painter->drawPixmap(QRect(box.center() - QPoint(glyph / 2, glyph / 2), QSize(glyph, glyph)), mark);
}

QRect SysRowDelegate::copyButton(const QRect &cell, int width)
{
    const int right = cell.right() - SysTableStyle::CellPadding;
    return QRect(right - width + 1, cell.top(), width, cell.height());
}

CellButtons SysRowDelegate::buttonsOf(const QModelIndex &index)
{
    if (const QVariant own = index.data(SysTableModel::ButtonRole); own.canConvert<CellButtons>())
        return own.value<CellButtons>();
    return {};
}

QList<QRect> SysRowDelegate::buttonRects(const QRect &cell, const CellButtons &buttons)
{
    int whole = 0;
    for (const CellButton &button : buttons)
        whole += button.width;
    QList<QRect> out;
    out.reserve(buttons.size());
    const bool centred = std::ranges::any_of(buttons, &CellButton::centred);
    int x = centred ? cell.left() + (cell.width() - whole) / 2 : copyButton(cell, whole).left();
    for (const CellButton &button : buttons) {
        out << QRect(x, cell.top(), button.width, cell.height());
        x += button.width;
    }
    return out;
}

int SysRowDelegate::buttonAt(const QRect &cell, const CellButtons &buttons, const QPoint &at)
{
    const QList<QRect> rects = buttonRects(cell, buttons);
    for (int i = 0; i < rects.size(); ++i)
        if (rects.at(i).contains(at))
            return i;
    return -1;
}

void SysRowDelegate::paintButton(QPainter *painter, const QRect &button, const CellButton &shown, const QFont &font)
{
    constexpr int Glyph = 14;
    constexpr int Gap = 4;
    const QColor colour = shown.danger ? Theme::Danger : Theme::Primary;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QFontMetrics metrics(font);
    const int text = shown.label.isEmpty() ? 0 : metrics.horizontalAdvance(shown.label);
    const int mark = shown.mark != 0 ? Glyph : 0;
    const int whole = mark + text + (mark != 0 && text != 0 ? Gap : 0);
    int x = button.x() + (button.width() - whole) / 2;
    painter->save();
    if (shown.danger) {
        // The divider that sets the row's delete apart from the cell's text.
        constexpr int DividerHeight = 18;
        painter->setPen(Theme::Line);
        const int top = button.center().y() - DividerHeight / 2;
        painter->drawLine(button.left(), top, button.left(), top + DividerHeight);
    }
    if (mark != 0) {
        const QPixmap glyph = Icons::glyphPixmap(Icons::fontAwesome(Glyph), shown.mark, Glyph, colour, ratio);
        painter->drawPixmap(QRect(x, button.center().y() - Glyph / 2, Glyph, Glyph), glyph);
        x += mark + Gap;
    }
    if (text != 0) {
        painter->setFont(font);
        painter->setPen(colour);
        painter->drawText(QRect(x, button.y(), button.right() - x + 1, button.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown.label);
    }
    painter->restore();
}

void SysRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const SysTableModel *>(index.model());
    const bool ticked = index.data(SysTableModel::SelectedRole).toBool();
    const QRect r = option.rect;
    painter->fillRect(r, ticked ? m_style->rowColor : Theme::Surface);

    // Every row draws the line under it, which also gives the line under the last row.
    painter->setPen(m_style->borderColor);
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    if (m_style->border == SysTableStyle::Border::AllLines) {
        painter->drawLine(r.topRight(), r.bottomRight());
        if (index.column() == 0)
            painter->drawLine(r.topLeft(), r.bottomLeft());
    }

    if (model && model->isCheckColumn(index.column())) {
        paintCheck(painter, r, ticked, option.widget);
        return;
    }
    if (const QVariant picture = index.data(SysTableModel::PictureRole); picture.canConvert<CellPicture>()) {
        const CellPicture shown = picture.value<CellPicture>();
        paintPicture(painter, r, shown);
        // Nothing to show: the cell's own text stands in the picture's place.
        if (shown.state != CellPicture::State::None)
            return;
    }
    if (const QVariant chips = index.data(CellChipsRole); chips.canConvert<CellChips>()) {
        if (m_chips)
            m_chips->paintCell(painter, r, index, chips.value<CellChips>());
        else
            CellChipStrips::paint(painter, r, chips.value<CellChips>(), option.font, 0, -1);
        return;
    }
    if (CellTextBoxes::boxWidth(index) > 0) {
        const QVariant own = index.data(Qt::ForegroundRole);
        QColor colour = option.palette.color(QPalette::Text);
        if (own.typeId() == QMetaType::QColor)
            colour = own.value<QColor>();
        else if (own.typeId() == QMetaType::QBrush)
            colour = own.value<QBrush>().color();
        if (m_boxes)
            m_boxes->paintCell(painter, r, index, colour);
        else
            CellTextBoxes::paint(painter, r, index, option.font, colour);
        return;
    }
    QStyleOptionViewItem cell = option;
    cell.rect = r.adjusted(SysTableStyle::CellPadding, 0,
                           -SysTableStyle::CellPadding - index.data(SysTableModel::TrailRole).toInt(), -1);
    cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (oneLineColumn(index))
        cell.features &= ~QStyleOptionViewItem::WrapText;
    cell.backgroundBrush = Qt::NoBrush;
    const CellButtons buttons = buttonsOf(index);
    const QList<QRect> places = buttonRects(r, buttons);
    for (int i = 0; i < buttons.size(); ++i)
        paintButton(painter, places.at(i), buttons.at(i), option.font);
    const QPixmap mark = index.data(SysTableModel::MarkRole).value<QPixmap>();
    if (mark.isNull()) {
        QStyledItemDelegate::paint(painter, cell, index);
        return;
    }
    // The text keeps room for the mark, which follows right behind what is shown of it.
    constexpr int MarkGap = 4;
    const QSizeF markSize = mark.deviceIndependentSize();
    QStyleOptionViewItem text = cell;
    text.rect.setRight(cell.rect.right() - int(markSize.width()) - MarkGap);
    QStyledItemDelegate::paint(painter, text, index);
    initStyleOption(&text, index);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &text, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QString shown = text.fontMetrics.elidedText(text.text, text.textElideMode, textRect.width() - 2 * margin);
    const int x = std::min(textRect.left() + margin + text.fontMetrics.horizontalAdvance(shown) + MarkGap,
                           cell.rect.right() - int(markSize.width()));
    painter->drawPixmap(QPointF(x, cell.rect.center().y() - markSize.height() / 2), mark);
}

void SysRowDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!oneLineColumn(index))
        return;
    // A line break would start a second line all the same: it stands as a space.
    QString &text = option->text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar brk : {QChar(u'\r'), QChar(u'\n'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        text.replace(brk, QLatin1Char(' '));
}

bool SysRowDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The cells hold outside text (collected names, file names): every tip shows it as written.
    // A cut cell shows its whole text on hover, unless the model gives its own tool tip.
    const QVariant own = index.data(Qt::ToolTipRole);
    const CellButtons buttons = buttonsOf(index);
    const int button = buttonAt(option.rect, buttons, event->pos());
    QString tip;
    if (button >= 0 && !buttons.at(button).tip.isEmpty()) {
        tip = buttons.at(button).tip; // the button's own
    } else if (own.isValid()) {
        tip = own.toString();
    } else {
        const QString text = index.data(Qt::DisplayRole).toString();
        const int room = option.rect.width() - 2 * SysTableStyle::CellPadding;
        if (!text.isEmpty() && option.fontMetrics.horizontalAdvance(text) > room)
            tip = text;
    }
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        PlainTip::show(event->globalPos(), tip, view);
    return true;
}
