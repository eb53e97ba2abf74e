// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_model_list.h"

#include "kit/list/viewport_view.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>

#include <QHelpEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

AiModelRowLayout AiModelRowLayout::of(const QRect &item)
{
    AiModelRowLayout out;
    out.update = QRect(item.right() - 6 - 30, item.top() + (item.height() - 30) / 2, 30, 30);
    const int textRight = out.update.left() - 6;
    out.name = QRect(item.left() + 14, item.top() + 9, textRight - item.left() - 14, 20);
    out.tag = QRect(out.name.left(), out.name.bottom() + 4, out.name.width(), 16);
    return out;
}

namespace {

// Paints a model's row; the hovered update button is raised.
class AiModelRowDelegate : public CardDelegate<AiModelRow>
{
public:
    AiModelRowDelegate()
        : CardDelegate<AiModelRow>(AiModelRowLayout::Height)
    {
    }

    QPoint hover{-1, -1};

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (!recordOf(index))
            return false;
        if (AiModelRowLayout::of(option.rect).update.contains(event->pos()))
            QToolTip::showText(event->globalPos(), S::pullnewmodel(), view);
        else
            QToolTip::hideText();
        return true;
    }

protected:
    void paintRow(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.row() > 0) {
            p->setPen(Theme::Line);
            p->drawLine(option.rect.topLeft(), option.rect.topRight());
        }
        CardDelegate<AiModelRow>::paintRow(p, option, index);
    }

    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const AiModelRow &row) const override
    {
        const AiModelRowLayout layout = AiModelRowLayout::of(option.rect);
        if (row.chosen) {
            p->fillRect(option.rect.adjusted(0, 1, 0, 0), Theme::Row);
            p->fillRect(QRect(option.rect.left(), option.rect.top() + 1, 3, option.rect.height() - 1), Theme::Primary);
        }
        // Model names and sizes are the model server's texts, drawn as they are.
        QFont bold = option.font;
        bold.setWeight(QFont::DemiBold);
        p->setFont(bold);
        p->setPen(row.chosen ? Theme::Primary : Theme::Ink);
        p->drawText(layout.name, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(bold).elidedText(row.model.fullName, Qt::ElideRight, layout.name.width()));
        QFont small = option.font;
        small.setPointSizeF(option.font.pointSizeF() * 0.85);
        p->setFont(small);
        p->setPen(Theme::Muted);
        const QString tag = row.model.size + QStringLiteral("  ") + Tools::timestampToStr(row.model.last);
        p->drawText(layout.tag, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(small).elidedText(tag, Qt::ElideRight, layout.tag.width()));
        if (layout.update.contains(hover)) {
            p->setPen(Qt::NoPen);
            p->setBrush(Theme::Chosen);
            p->drawRoundedRect(layout.update, 4, 4);
        }
        const QPixmap glyph = Icons::glyphPixmap(Icons::fontAwesome(14), Icons::Fa::Download, 14, Theme::Icon,
                                                 p->device()->devicePixelRatioF());
        const QSizeF side = QSizeF(glyph.size()) / glyph.devicePixelRatio();
        p->drawPixmap(QPointF(layout.update.center().x() + 1 - side.width() / 2,
                              layout.update.center().y() + 1 - side.height() / 2),
                      glyph);
    }

private:
};

// The hand over the rows, and the raised update button under the pointer.
class AiModelPointer : public ViewportPointerOf<AiModelRowDelegate>
{
public:
    using ViewportPointerOf::ViewportPointerOf;

protected:
    bool viewportEvent(QListView *view, QEvent *event) override
    {
        followPointer(view, event, owner()->hover, [view](QPoint at) { return view->indexAt(at).isValid(); });
        return false;
    }
};

} // namespace

AiModelList::AiModelList(Action choose, Action update, QWidget *parent)
    : CardList<AiModelRow>([](const AiModelRow &row) { return row.model.name; }, new AiModelRowDelegate, parent)
    , m_choose(std::move(choose))
    , m_update(std::move(update))
{
    setObjectName(QStringLiteral("modelList"));
    QListView *list = view();
    list->setUniformItemSizes(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFrameShape(QFrame::NoFrame);
    new AiModelPointer(list, static_cast<AiModelRowDelegate *>(delegate()));
    setEmptyState(new QWidget(this));
    connect(this, &CardListBase::tapped, this, &AiModelList::tap);
}

void AiModelList::setModels(const QList<AiModel> &models, const QString &chosen)
{
    QList<AiModelRow> rows;
    rows.reserve(models.size());
    for (const AiModel &model : models)
        rows.append({model, model.name == chosen});
    setRows(std::move(rows));
}

AiModelRowLayout AiModelList::rowOf(const QString &name) const
{
    const int row = model()->rowOf(name);
    if (row < 0)
        return {};
    return AiModelRowLayout::of(view()->visualRect(model()->index(row)));
}

void AiModelList::tap(const QModelIndex &index, const QPoint &pos)
{
    const AiModelRow *shown = recordAt(index);
    if (!shown)
        return;
    const QString name = shown->model.name;
    if (AiModelRowLayout::of(view()->visualRect(index)).update.contains(pos)) {
        if (m_update)
            m_update(name);
    } else if (m_choose) {
        m_choose(name);
    }
}
