// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "card_list.h"

#include "kit/theme/tr.h"
#include "kit/widgets/plain_tip.h"
#include "press_hold.h"
#include "util/box/box.h"

#include <QPainter>
#include <QSet>
#include <QToolTip>

#include <algorithm>

namespace {

// The list view of a card list: a changed card redraws its own rect, where a plain list view
// redraws the whole viewport for any change.
class CardListView : public QListView
{
public:
    using QListView::QListView;

protected:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) override
    {
        if (topLeft.isValid() && topLeft == bottomRight)
            QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
        else
            QListView::dataChanged(topLeft, bottomRight, roles);
    }
};

} // namespace

int CardListModelBase::rowOf(const QString &key) const
{
    indexKeys();
    return m_firstRow.value(key, -1);
}

void CardListModelBase::indexKeys() const
{
    // Made when first asked: a list set again at every key of a search over 50,000 rows is not
    // indexed at every key.
    if (m_indexed)
        return;
    m_indexed = true;
    m_firstRow.clear();
    m_firstRow.reserve(m_keys.size());
    m_listedTwice = false;
    for (int row = 0; row < m_keys.size(); ++row)
        if (!m_firstRow.contains(m_keys.at(row)))
            m_firstRow.insert(m_keys.at(row), row);
        else
            m_listedTwice = true;
}

void CardListModelBase::refreshKeys(const QStringList &keys)
{
    if (keys.isEmpty() || m_keys.isEmpty())
        return;
    // A write of a whole list's worth of keys (a synchronisation of an address book) draws every
    // row again: finding each key's row would first index the tens of thousands of rows.
    if (keys.size() >= ManyKeys && 2 * keys.size() >= m_keys.size()) {
        refreshRows();
        return;
    }
    indexKeys();
    QList<int> rows;
    if (!m_listedTwice) {
        // Each changed key finds its row: a write of a few records costs a few rows, however
        // long the list.
        rows.reserve(keys.size());
        for (const QString &key : keys)
            if (const int row = rowOf(key); row >= 0)
                rows.append(row);
    } else {
        const QSet<QString> changed(keys.cbegin(), keys.cend());
        for (int row = 0; row < m_keys.size(); ++row)
            if (changed.contains(m_keys.at(row)))
                rows.append(row);
    }
    rowsChanged(rows);
}

void CardListModelBase::refreshRows()
{
    if (m_keys.isEmpty())
        return;
    for (quint64 &revision : m_revisions)
        revision = nextRevision();
    Q_EMIT dataChanged(index(0), index(int(m_keys.size()) - 1));
}

int CardListModelBase::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_keys.size());
}

QVariant CardListModelBase::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_keys.size())
        return {};
    switch (role) {
    case KeyRole:
    case Qt::DisplayRole:
        return m_keys.at(index.row());
    case RevisionRole:
        return m_revisions.at(index.row());
    default:
        return {};
    }
}

void CardListModelBase::replaceKeys(QStringList keys)
{
    m_keys = std::move(keys);
    m_firstRow.clear();
    m_indexed = false;
    m_revisions.resize(m_keys.size());
    for (quint64 &revision : m_revisions)
        revision = nextRevision();
}

void CardListModelBase::rowChanged(int row)
{
    m_revisions[row] = nextRevision();
    Q_EMIT dataChanged(index(row), index(row));
}

void CardListModelBase::rowsChanged(const QList<int> &rows)
{
    if (rows.isEmpty())
        return;
    // One change from the first row to the last: a synchronisation of 50,000 records is one
    // signal, not one per row (each of which a view and the delegate's measuring would hear).
    // The rows between keep their revisions, so their cards stay as drawn and measured.
    int first = rows.first();
    int last = first;
    for (const int row : rows) {
        m_revisions[row] = nextRevision();
        first = std::min(first, row);
        last = std::max(last, row);
    }
    Q_EMIT dataChanged(index(first), index(last));
}

CardDelegateBase::CardDelegateBase(int fixedHeight, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_fixed(fixedHeight)
{
}

int CardDelegateBase::rowHeight(const QModelIndex &, int) const
{
    return m_fixed;
}

QSize CardDelegateBase::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // A card spans the viewport as it stands (with or without its vertical scroll bar): the rect
    // a view asks with may still be the width before the bar appeared.
    const auto *view = qobject_cast<const QAbstractItemView *>(parent());
    const int width = view ? view->viewport()->width() : option.rect.width();
    if (m_fixed > 0)
        return {width, m_fixed};
    // Views ask at the laid-out width and at none: both stay known.
    const QPair<quint64, int> key(index.data(CardListModelBase::RevisionRole).toULongLong(), width);
    const auto known = m_heights.constFind(key);
    if (known != m_heights.cend())
        return {width, *known};
    const int height = rowHeight(index, width);
    // Rows that changed or left keep their measures for a short while only.
    const qsizetype rows = index.model() ? index.model()->rowCount() : 0;
    if (m_heights.size() > 8 * rows + 64)
        m_heights.clear();
    m_heights.insert(key, height);
    return {width, height};
}

bool CardDelegateBase::answerTip(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                 const QModelIndex &index, const std::optional<QString> &tip)
{
    if (!tip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    if (tip->isEmpty())
        QToolTip::hideText();
    else
        PlainTip::show(event->globalPos(), *tip, view);
    return true;
}

void CardDelegateBase::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    paintRow(painter, option, index);
    painter->restore();
}

CardListBase::CardListBase(CardListModelBase *model, CardDelegateBase *delegate, QWidget *parent)
    : QStackedWidget(parent)
    , m_model(model)
    , m_delegate(delegate)
    , m_view(new CardListView(this))
{
    setObjectName(QStringLiteral("CardList"));
    m_model->setParent(this);
    m_delegate->setParent(m_view);
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->setUniformItemSizes(m_delegate->fixedHeight() > 0);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setFrameShape(QFrame::NoFrame);
    // Cards follow the viewport's width, so that a scroll bar coming or going lays them out again
    // and none runs under it.
    m_view->setResizeMode(QListView::Adjust);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setMouseTracking(true);
    addWidget(m_view);
    // A card's own words (a stand-in for a missing name, "Yesterday") are made as it is painted:
    // a language switch paints every card again.
    Tr::onSwitch(this, [this] { redraw(); });

    auto *press = new PressHold(m_view);
    connect(press, &PressHold::clicked, this, &CardListBase::tapped);
    connect(press, &PressHold::held, this, &CardListBase::held);

    // A card of varying height is measured again when its record changes.
    if (m_delegate->fixedHeight() <= 0)
        connect(m_model, &QAbstractItemModel::dataChanged, m_delegate,
                [this](const QModelIndex &from) { Q_EMIT m_delegate->sizeHintChanged(from); });
    connect(m_model, &QAbstractItemModel::modelReset, this, &CardListBase::showState);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &CardListBase::showState);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &CardListBase::showState);
}

void CardListBase::setEmptyState(QWidget *empty)
{
    if (m_empty)
        m_empty->deleteLater();
    m_empty = empty;
    if (m_empty)
        addWidget(m_empty);
    showState();
}

void CardListBase::setEmptyAllowed(bool allowed)
{
    m_emptyAllowed = allowed;
    showState();
}

bool CardListBase::isShowingEmptyState() const
{
    return m_empty && currentWidget() == m_empty;
}

void CardListBase::setPull(PullRefresh::Run sync)
{
    // Installed after the press filter, it sees a press first: a drag from the top can start a pull.
    delete m_pull;
    m_pull = new PullRefresh(m_view, std::move(sync));
}

void CardListBase::followBox(::Box *box)
{
    if (!box)
        return;
    connect(box, &::Box::changed, this, [this](const QStringList &keys) { refreshKeys(keys); },
            Qt::QueuedConnection);
}

void CardListBase::refreshKeys(const QStringList &keys)
{
    m_model->refreshKeys(keys);
}

void CardListBase::wrapIntoRows(int spacing)
{
    m_view->setViewMode(QListView::IconMode);
    m_view->setFlow(QListView::LeftToRight);
    m_view->setWrapping(true);
    m_view->setMovement(QListView::Static);
    m_view->setResizeMode(QListView::Adjust);
    m_view->setSpacing(spacing);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->viewport()->setAutoFillBackground(false);
}

void CardListBase::redraw()
{
    m_view->viewport()->update();
}

void CardListBase::showState()
{
    const bool empty = m_empty && m_emptyAllowed && m_model->rowCount() == 0;
    setCurrentWidget(empty ? m_empty : static_cast<QWidget *>(m_view));
}
