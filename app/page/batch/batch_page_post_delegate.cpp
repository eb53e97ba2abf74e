// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_page_post_delegate.h"

#include "kit/chat/avatar_pictures.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

using Batch::PagePost::Row;

constexpr int TickSide = 14;
constexpr int PictureGap = 6; // between the tick, the pictures and the link mark
constexpr int TextGap = 12;   // between the page's picture and the texts
// The two lines: the title line is taller by a pixel or two where the second line holds the
// folder's clear mark, whose button sits lower, and the second line is that much lower.
constexpr int TitleHeight = 25;
constexpr int TitleHeightWithFolder = 27;
constexpr int SecondTop = 27; // from the top of the pictures
constexpr int SecondTopWithFolder = 28;
constexpr int SecondHeight = 25;
constexpr int ChipPad = 8; // the chip's room on either side of its text
constexpr int ChipGap = 2;
constexpr int PartGap = 4;      // between the parts of the second line
constexpr int ButtonLead = 3;   // a button's room before its mark
constexpr int ButtonTrail = 19; // and after its text
constexpr int GlyphSide = 13;
constexpr int GlyphGap = 2;
constexpr int LinkSide = 12;
constexpr int ClearSide = 12;
// The widest the outside texts of a row are drawn: longer ones are cut.
constexpr int TagWidth = 200;
constexpr int DeviceWidth = 200;
constexpr int PageIdWidth = 200;
constexpr int FolderWidth = 360; // cut in its middle, so that both ends show

QFont bodyFont()
{
    return Theme::pixelFont(Theme::Px::Body);
}

QFont nameFont()
{
    return Theme::pixelFont(Theme::Px::Body, true);
}

QFont chipFont()
{
    return Theme::pixelFont(Theme::Px::Chip);
}

// A flat button's rect from its left edge: its mark, then its text.
QRect buttonRect(int left, const QRect &line, const QString &text)
{
    const int width =
        ButtonLead + GlyphSide + GlyphGap + QFontMetrics(bodyFont()).horizontalAdvance(text) + ButtonTrail;
    return {left, line.top(), width, line.height()};
}

void paintButton(QPainter *p, const QRect &rect, char32_t glyph, const QColor &colour, const QString &text,
                 bool hovered, qreal ratio)
{
    if (hovered) {
        p->setPen(Qt::NoPen);
        p->setBrush(Theme::Chosen);
        p->drawRoundedRect(rect.adjusted(0, 1, 0, -1), 4, 4);
    }
    const int glyphTop = rect.center().y() - GlyphSide / 2;
    p->drawPixmap(rect.left() + ButtonLead, glyphTop,
                  Icons::glyphPixmap(Icons::fontAwesome(GlyphSide), glyph, GlyphSide, colour, ratio));
    if (text.isEmpty())
        return;
    p->setFont(bodyFont());
    p->setPen(Theme::Plain);
    const QRect textRect = rect.adjusted(ButtonLead + GlyphSide + GlyphGap, 0, 0, 0);
    p->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

} // namespace

PagePostRowLayout PagePostRowLayout::of(const QRect &row, const Row &page)
{
    PagePostRowLayout out;
    constexpr int Width = PagePostRowDelegate::AvatarWidth;
    const QRect inner = row.adjusted(4, 6, -4, -7);
    const int cy = inner.center().y();
    out.tick = QRect(inner.left(), cy - TickSide / 2, TickSide, TickSide);
    out.deviceAvatar = QRect(out.tick.right() + 1 + PictureGap, inner.top(), Width, Width);
    out.link =
        QRect(out.deviceAvatar.right() + 1 + PictureGap, inner.top() + (Width - LinkSide) / 2, LinkSide, LinkSide);
    out.pagePicture = QRect(out.link.right() + 1 + PictureGap, inner.top(), Width, Width);
    const int left = out.pagePicture.right() + 1 + TextGap;
    const int right = inner.right();
    const bool folder = !page.folder.isEmpty();
    const QRect title(left, inner.top(), std::max(0, right - left + 1), folder ? TitleHeightWithFolder : TitleHeight);
    const QRect second(left, inner.top() + (folder ? SecondTopWithFolder : SecondTop), title.width(), SecondHeight);

    // The title line: the tag's chip, then the name.
    int x = left;
    if (!page.tag.isEmpty()) {
        const QFontMetrics chip(chipFont());
        out.chipText = chip.elidedText(page.tag, Qt::ElideRight, TagWidth);
        out.chip = QRect(x, title.top(), chip.horizontalAdvance(out.chipText) + 2 * ChipPad, title.height());
        x = out.chip.right() + 1 + ChipGap;
    }
    const QFontMetrics name(nameFont());
    out.nameText = name.elidedText(page.name, Qt::ElideRight, std::max(0, right - x + 1));
    out.name = QRect(x, title.top(), name.horizontalAdvance(out.nameText), title.height());

    // The second line: the device, the page id, the folder button, the folder and its clear mark.
    const QFontMetrics body(bodyFont());
    out.deviceText = body.elidedText(page.deviceName, Qt::ElideRight, DeviceWidth) + QStringLiteral(" ●");
    out.device = QRect(left, second.top(), body.horizontalAdvance(out.deviceText), second.height());
    out.pageIdText = body.elidedText(page.pageId, Qt::ElideRight, PageIdWidth);
    out.pageId = buttonRect(out.device.right() + 1 + PartGap, second, out.pageIdText);
    out.chooseText = S::selDir();
    out.choose = buttonRect(out.pageId.right() + 1 + PartGap, second, out.chooseText);
    out.folderText = body.elidedText(page.folder, Qt::ElideMiddle, FolderWidth);
    out.folder =
        QRect(out.choose.right() + 1 + PartGap, second.top(), body.horizontalAdvance(out.folderText), second.height());
    if (folder)
        out.clear =
            QRect(out.folder.right() + 1 + PartGap, second.top(), ButtonLead + ClearSide + ButtonLead, second.height());
    return out;
}

QRect PagePostRowLayout::rectOf(PagePostPart part) const
{
    switch (part) {
    case PagePostPart::Tick:
        return tick.adjusted(-4, -4, 4, 4); // a little more than the box, as a check box's own
    case PagePostPart::PagePicture:
        return pagePicture;
    case PagePostPart::PageId:
        return pageId;
    case PagePostPart::ChooseFolder:
        return choose;
    case PagePostPart::ClearFolder:
        return clear;
    case PagePostPart::None:
        break;
    }
    return {};
}

PagePostPart PagePostRowLayout::at(const QPoint &point) const
{
    for (PagePostPart part : {PagePostPart::Tick, PagePostPart::PagePicture, PagePostPart::PageId,
                              PagePostPart::ChooseFolder, PagePostPart::ClearFolder})
        if (rectOf(part).contains(point))
            return part;
    return PagePostPart::None;
}

PagePostRowDelegate::PagePostRowDelegate(QObject *parent)
    : CardDelegate<Row>(RowHeight, parent)
{
}

void PagePostRowDelegate::trackPointer(QListView *view)
{
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    m_viewport = view->viewport();
    view->setMouseTracking(true);
    view->viewport()->installEventFilter(this);
}

void PagePostRowDelegate::paintRow(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Row *page = recordOf(index);
    if (!page)
        return;
    const PagePostRowLayout layout = PagePostRowLayout::of(option.rect, *page);
    const PagePostPart hovered = index == m_hoverIndex ? m_hoverPart : PagePostPart::None;
    const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;

    // The tick.
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    QStyleOptionButton box;
    box.rect = layout.tick;
    box.state = QStyle::State_Enabled | (page->ticked ? QStyle::State_On : QStyle::State_Off);
    if (hovered == PagePostPart::Tick)
        box.state |= QStyle::State_MouseOver;
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, option.widget);

    // The device's picture, the link mark and the page's picture.
    AvatarPictures &pictures = AvatarPictures::instance();
    pictures.paintOrMark(p, layout.deviceAvatar, page->deviceAvatar, ratio);
    p->drawPixmap(layout.link.topLeft(),
                  Icons::glyphPixmap(Icons::fontAwesome(LinkSide), Icons::Fa::Link, LinkSide, Theme::Muted, ratio));
    pictures.paintOrMark(p, layout.pagePicture, page->pageAvatar, ratio);

    // The title line. Names come from outside: drawn as plain text, cut to their room.
    if (!layout.chip.isEmpty()) {
        p->setPen(Qt::NoPen);
        p->setBrush(Theme::DarkFill);
        p->drawRoundedRect(layout.chip, 4, 4);
        p->setFont(chipFont());
        p->setPen(Theme::OnDark);
        p->drawText(layout.chip, Qt::AlignCenter | Qt::TextSingleLine, layout.chipText);
    }
    p->setFont(nameFont());
    p->setPen(Theme::Plain);
    p->drawText(layout.name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, layout.nameText);

    // The second line.
    p->setFont(bodyFont());
    p->setPen(Theme::Muted);
    p->drawText(layout.device, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, layout.deviceText);
    paintButton(p, layout.pageId, Icons::Fa::UpRightFromSquare, Theme::Primary, layout.pageIdText,
                hovered == PagePostPart::PageId, ratio);
    paintButton(p, layout.choose, Icons::Fa::Folder, Theme::Icon, layout.chooseText,
                hovered == PagePostPart::ChooseFolder, ratio);
    p->setFont(bodyFont());
    p->setPen(Theme::Plain);
    p->drawText(layout.folder, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, layout.folderText);
    if (!layout.clear.isEmpty()) {
        if (hovered == PagePostPart::ClearFolder) {
            p->setPen(Qt::NoPen);
            p->setBrush(Theme::Chosen);
            p->drawRoundedRect(layout.clear.adjusted(0, 1, 0, -1), 4, 4);
        }
        p->drawPixmap(
            layout.clear.left() + ButtonLead, layout.clear.center().y() - ClearSide / 2,
            Icons::glyphPixmap(Icons::fontAwesome(ClearSide), Icons::Fa::CircleXmark, ClearSide, Theme::Danger, ratio));
    }

    // The divider under every row but the last.
    if (index.row() + 1 < index.model()->rowCount())
        p->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), Theme::Line);
}

void PagePostRowDelegate::paintCard(QPainter *, const QStyleOptionViewItem &, const Row &) const
{
    // paintRow draws the whole row, the divider and the hovered part included.
}

std::optional<QString> PagePostRowDelegate::cardTip(const QStyleOptionViewItem &option, const Row &page,
                                                    const QPoint &at) const
{
    const PagePostRowLayout layout = PagePostRowLayout::of(option.rect, page);
    if (layout.deviceAvatar.contains(at))
        return page.deviceNick;
    if (layout.pagePicture.contains(at))
        return S::openPublicPage();
    if (layout.folder.contains(at))
        return page.folder;
    return QString();
}

bool PagePostRowDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // The view is asked for at each event: while it is being destroyed its viewport still gets
    // events, and by then it is no list view any more.
    if (QListView *view = watched == m_viewport ? listViewOf(m_viewport) : nullptr) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
            const QModelIndex index = view->indexAt(pos);
            const Row *page = recordOf(index);
            const PagePostPart part = page ? PagePostRowLayout::of(view->visualRect(index), *page).at(pos)
                                           : PagePostPart::None;
            setHover(part == PagePostPart::None ? QModelIndex() : index, part);
        } else if (event->type() == QEvent::Leave) {
            setHover({}, PagePostPart::None);
        }
    }
    return CardDelegate<Row>::eventFilter(watched, event);
}

void PagePostRowDelegate::setHover(const QModelIndex &index, PagePostPart part)
{
    if (QModelIndex(m_hoverIndex) == index && m_hoverPart == part)
        return;
    QListView *view = listViewOf(m_viewport);
    if (!view)
        return;
    if (m_hoverIndex.isValid())
        m_viewport->update(view->visualRect(m_hoverIndex));
    m_hoverIndex = index;
    m_hoverPart = part;
    if (index.isValid())
        m_viewport->update(view->visualRect(index));
    if (part == PagePostPart::None)
        m_viewport->unsetCursor();
    else
        m_viewport->setCursor(Qt::PointingHandCursor);
}
