// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_text_results.h"

#include "kit/list/sys_row_delegate.h"
#include "kit/list/viewport_view.h"
#include "kit/theme/theme.h"
#include "kit/toast/sys_tip.h"

#include <generated/l10n.h>

#include <QListView>
#include <QMouseEvent>
#include <QPainter>

#include <climits>

namespace {

// The card's padding: left, top, right (beside the tick) and bottom; the room between text and tick.
constexpr int TextPadLeft = 12;
// Shared by the text and the tick, so their tops line up. A change to a padding reaches of(),
// textWidth() and rowHeight() alike, which must agree.
constexpr int TextPadTop = 10;
constexpr int TextPadRight = 10;
constexpr int TextPadBottom = 10;
constexpr int TextTickRoom = 8;

// The flags must be those paintCard draws with, or the lines would break elsewhere than measured
// and the text would not fit its row. The rectangle is so tall that it sets no limit to the
// height; half of INT_MAX leaves room for sums on its edges.
int wrappedHeight(const QFont &font, const QString &text, int width)
{
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, std::max(1, width), INT_MAX / 2), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                      text)
        .height();
}

// Paints a written result's card: white with a thin border, its whole text wrapped, its tick.
class AiTextCardDelegate : public CardDelegate<AiTextCard>
{
public:
    AiTextCardDelegate()
        : CardDelegate<AiTextCard>(0)
    {
    }

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const AiTextCard &card) const override
    {
        const AiTextCardLayout layout = AiTextCardLayout::of(option.rect);
        p->setPen(QPen(Theme::Line, 1));
        p->setBrush(Theme::Surface);
        // The pen is centred on the outline, so half a pixel inwards puts a 1 pixel border on
        // whole pixels inside the card: for a card 100 wide the outline runs from 0.5 to 99.5.
        p->drawRoundedRect(QRectF(layout.card).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        SysRowDelegate::paintCheck(p, layout.tick, card.ticked, option.widget);
        p->setFont(option.font);
        p->setPen(Theme::Text);
        p->setClipRect(layout.text); // a word longer than the line stays inside its card
        p->drawText(layout.text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, card.text);
    }

    // The width is the row's; the text is measured at the narrower width that of() gives it for
    // painting. The font is the parent view's, and the default one when the parent is no widget.
    int cardHeight(const AiTextCard &card, int width) const override
    {
        const auto *view = qobject_cast<const QWidget *>(parent());
        const QFont font = view ? view->font() : QFont();
        return AiTextCardLayout::rowHeight(wrappedHeight(font, card.text, AiTextCardLayout::textWidth(width)));
    }
};

// The hand over a result's text and tick, and the tip "Copy" while the pointer rests on a text.
class AiTextPointer : public ViewportPointer
{
public:
    AiTextPointer(QListView *view, SysTipPopup *tip)
        : ViewportPointer(view, view)
        , m_tip(tip)
    {
        // A new run's results: the tip of a text that is gone goes with it.
        connect(view->model(), &QAbstractItemModel::modelReset, this, [this] { leave(); });
    }

protected:
    bool viewportEvent(QListView *view, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::Leave:
            break;
        case QEvent::MouseButtonPress:
            // As over a widget: the tip goes, and shows again once the pointer comes to rest on
            // another text.
            m_tip->leave();
            // m_tipRow keeps its row here, unlike in leave(), so further moves over the same text
            // do not bring the tip back.
            return false;
        case QEvent::Wheel:
        // A wheel moves the cards under a resting pointer and a hidden view has nothing to point
        // at, so the row is forgotten and the next move over a text starts afresh.
        case QEvent::Hide:
            leave();
            return false;
        default:
            return false;
        }
        followPointer(view, event, m_hover, [view](const QPoint &at) {
            // Below the last card the index is invalid and its layout comes from an empty
            // rectangle, which means nothing; isValid() rules it out. The padding and the gap
            // under a card are no target either.
            const QModelIndex index = view->indexAt(at);
            const AiTextCardLayout layout = AiTextCardLayout::of(view->visualRect(index));
            return index.isValid() && (layout.text.contains(at) || layout.tick.contains(at));
        });
        const QModelIndex index = view->indexAt(m_hover);
        // Narrower than the test for the hand: the tick has the hand but no tip.
        if (!index.isValid() || !AiTextCardLayout::of(view->visualRect(index)).text.contains(m_hover)) {
            leave();
            return false;
        }
        // Moves within one text must not start the rest over, so the tip is asked for just when
        // the row changes.
        if (index.row() != m_tipRow) {
            m_tipRow = index.row();
            // The function below outlives this call. A persistent index follows its row through
            // changes of the model and turns invalid when the row goes, which then gives an empty
            // rectangle. The place is worked out when asked for, so scrolling in between is taken
            // into account.
            const QPersistentModelIndex shown(index);
            QWidget *viewport = view->viewport();
            m_tip->rest(
                [viewport, shown] {
                    const auto *list = listViewOf(viewport);
                    if (!list || !shown.isValid())
                        return QRect();
                    const QRect text = AiTextCardLayout::of(list->visualRect(shown)).text;
                    return QRect(viewport->mapToGlobal(text.topLeft()), text.size());
                },
                S::copy());
        }
        return false;
    }

private:
    void leave()
    {
        // -1 matches no row, so coming back to the same text shows its tip again.
        m_tipRow = -1;
        m_tip->leave();
    }

    SysTipPopup *m_tip;
    QPoint m_hover{-1, -1};
    int m_tipRow = -1;
};

} // namespace

// For a row 400 wide and 60 high at the origin, the card is 400 by 50, the text starts at 12 and
// is 350 wide, and the tick lies at 370, 8 after the text's end.
AiTextCardLayout AiTextCardLayout::of(const QRect &item)
{
    AiTextCardLayout out;
    out.card = QRect(item.left(), item.top(), item.width(), std::max(0, item.height() - Gap));
    // QRect::right() is the last pixel inside, left + width - 1, hence the + 1.
    out.tick = QRect(out.card.right() + 1 - TextPadRight - Tick, out.card.top() + TextPadTop, Tick, Tick);
    out.text = QRect(out.card.left() + TextPadLeft, out.card.top() + TextPadTop, textWidth(item.width()),
                     std::max(0, out.card.height() - TextPadTop - TextPadBottom));
    return out;
}

int AiTextCardLayout::textWidth(int itemWidth)
{
    return std::max(1, itemWidth - TextPadLeft - TextTickRoom - Tick - TextPadRight);
}

// The reverse of of(): a text 30 high gives 60, from which of() gets 30 back. A single line lower
// than the tick is counted as 20, so the tick keeps its room.
int AiTextCardLayout::rowHeight(int textHeight)
{
    return TextPadTop + std::max(textHeight, Tick) + TextPadBottom + Gap;
}

AiTextResultList::AiTextResultList(Action copy, Action toggle, QWidget *parent)
    : CardList<AiTextCard>([](const AiTextCard &card) { return QString::number(card.index); }, new AiTextCardDelegate,
                           parent)
    , m_copy(std::move(copy))
    , m_toggle(std::move(toggle))
{
    setObjectName(QStringLiteral("textResults"));
    QListView *list = view();
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The cards lie on the output's own ground.
    list->viewport()->setAutoFillBackground(false);
    // The tip must exist before the pointer watcher, which stores it and calls it on events.
    m_tip = new SysTipPopup(list->viewport());
    new AiTextPointer(list, m_tip);
    setEmptyState(new QWidget(this));
    connect(this, &CardListBase::tapped, this, &AiTextResultList::tap);
}

AiTextCardLayout AiTextResultList::cardAt(int row) const
{
    if (row < 0 || row >= model()->rowCount())
        return {};
    return AiTextCardLayout::of(view()->visualRect(model()->index(row)));
}

void AiTextResultList::tap(const QModelIndex &index, const QPoint &pos)
{
    const AiTextCard *shown = recordAt(index);
    if (!shown)
        return;
    // The callbacks may refill the list and so end the record that shown points to; they get a
    // copy.
    const AiTextCard card = *shown;
    // The same layout as painted, so a click meets what is seen. A click on the padding or in the
    // gap does nothing.
    const AiTextCardLayout layout = AiTextCardLayout::of(view()->visualRect(index));
    if (layout.tick.contains(pos)) {
        if (m_toggle)
            m_toggle(card);
    } else if (layout.text.contains(pos)) {
        m_tip->leave();
        if (m_copy)
            m_copy(card);
    }
}
