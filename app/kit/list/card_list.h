// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "pull_refresh.h"
#include "util/store/boxes.h"

#include <QAbstractListModel>
#include <QHash>
#include <QHelpEvent>
#include <QList>
#include <QListView>
#include <QPair>
#include <QStackedWidget>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>
#include <utility>

class Box;

// The rows of a card list by key (a record's id or store key), in list order. Each row carries a
// revision that changes whenever its record does, so a view redraws and measures only the rows
// that changed. CardListModel<T> below holds the records themselves.
class CardListModelBase : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        RevisionRole, // unique per row and record: a new one after every change of the row
    };

    using QAbstractListModel::QAbstractListModel;

    const QStringList &keys() const { return m_keys; }
    // The first row of key; -1 when it is not listed.
    int rowOf(const QString &key) const;
    // Draws the rows of these keys again (their stored records changed); other rows stay as drawn,
    // unless the keys are many (ManyKeys or more) and at least half as many as the rows: then
    // every row is drawn again.
    void refreshKeys(const QStringList &keys);
    static constexpr qsizetype ManyKeys = 2048;
    // Draws every row again (a mark that every card shows changed).
    void refreshRows();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

protected:
    // Replaces the keys inside a model reset that the caller began.
    void replaceKeys(QStringList keys);
    // The record of row changed: a new revision, and the views redraw that row only.
    void rowChanged(int row);
    // The records of these rows changed: new revisions, and one change signalled over them.
    void rowsChanged(const QList<int> &rows);

private:
    quint64 nextRevision() { return ++m_lastRevision; }

    // Makes m_firstRow and m_listedTwice for the keys, once after each replaceKeys.
    void indexKeys() const;

    QStringList m_keys;
    mutable QHash<QString, int> m_firstRow; // the first row of each key
    mutable bool m_listedTwice = false;     // a key is on more than one row
    mutable bool m_indexed = true;
    QList<quint64> m_revisions;
    quint64 m_lastRevision = 0;
};

// The records of a card list. Setting the rows again with the same keys in the same order
// redraws only the rows whose record differs; other key lists start the views over.
template<typename T>
class CardListModel : public CardListModelBase
{
public:
    using KeyOf = std::function<QString(const T &)>;

    explicit CardListModel(KeyOf keyOf, QObject *parent = nullptr)
        : CardListModelBase(parent)
        , m_keyOf(std::move(keyOf))
    {
    }

    const QList<T> &rows() const { return m_rows; }
    const T *at(int row) const { return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr; }

    void setRows(QList<T> rows)
    {
        QStringList keys;
        keys.reserve(rows.size());
        for (const T &row : std::as_const(rows))
            keys << m_keyOf(row);
        if (keys != this->keys()) {
            beginResetModel();
            m_rows = std::move(rows);
            replaceKeys(std::move(keys));
            endResetModel();
            return;
        }
        QList<int> changed;
        for (int i = 0; i < rows.size(); ++i)
            if (!(rows.at(i) == m_rows.at(i))) {
                m_rows[i] = std::move(rows[i]);
                changed.append(i);
            }
        rowsChanged(changed);
    }

    // Replaces the listed record of the same key; only its row is drawn again. False when the key
    // is not listed.
    bool update(const T &record)
    {
        const int row = rowOf(m_keyOf(record));
        if (row < 0)
            return false;
        if (!(m_rows.at(row) == record)) {
            m_rows[row] = record;
            rowChanged(row);
        }
        return true;
    }

private:
    KeyOf m_keyOf;
    QList<T> m_rows;
};

// Paints the rows of a card list, no widget per row. The height of a card is asked once per row,
// width and record and kept until the record changes; a list of equal cards gives one fixed
// height and is laid out without asking each row.
class CardDelegateBase : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // fixedHeight 0: the cards' heights vary (rowHeight answers them).
    explicit CardDelegateBase(int fixedHeight, QObject *parent = nullptr);

    int fixedHeight() const { return m_fixed; }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // Paints the card of index within option.rect; the painter is saved before, antialiased, and
    // restored after.
    virtual void paintRow(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const = 0;
    // The height of the card of index at width, for cards of varying height.
    virtual int rowHeight(const QModelIndex &index, int width) const;
    // Answers a help event with `tip`, the tip of the card's part under the pointer: none, as a
    // plain delegate does; empty, with no tip (a tip showing goes); else with the tip, as written.
    bool answerTip(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index, const std::optional<QString> &tip);

private:
    int m_fixed;
    mutable QHash<QPair<quint64, int>, int> m_heights; // by row revision and width
};

// A delegate that paints one record of a CardListModel<T>.
template<typename T>
class CardDelegate : public CardDelegateBase
{
public:
    using CardDelegateBase::CardDelegateBase;

    // The record shown at index; none for an index of another kind of model.
    static const T *recordOf(const QModelIndex &index)
    {
        const auto *model = dynamic_cast<const CardListModel<T> *>(index.model());
        return model ? model->at(index.row()) : nullptr;
    }

    // A tool tip over a card is its part's (cardTip).
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        const T *record = event->type() == QEvent::ToolTip ? recordOf(index) : nullptr;
        return answerTip(event, view, option, index, record ? cardTip(option, *record, event->pos()) : std::nullopt);
    }

protected:
    virtual void paintCard(QPainter *p, const QStyleOptionViewItem &option, const T &record) const = 0;
    virtual int cardHeight(const T &record, int width) const
    {
        Q_UNUSED(record);
        Q_UNUSED(width);
        return fixedHeight();
    }
    // The tip of the card's part at `at`: empty where the part tells nothing; none where the card
    // has no tips of its own.
    virtual std::optional<QString> cardTip(const QStyleOptionViewItem &option, const T &record, const QPoint &at) const
    {
        Q_UNUSED(option);
        Q_UNUSED(record);
        Q_UNUSED(at);
        return std::nullopt;
    }

    void paintRow(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (const T *record = recordOf(index))
            paintCard(p, option, *record);
    }
    int rowHeight(const QModelIndex &index, int width) const override
    {
        const T *record = recordOf(index);
        return record ? cardHeight(*record, width) : fixedHeight();
    }
};

// A list of painted cards: a list view without frame, selection or editing, with hover tracked,
// over a card model and delegate; an empty state in its place while there are no rows; on
// request pull-to-refresh. A click on a card comes as `tapped`, a press held half a second as
// `held` (and then no click).
class CardListBase : public QStackedWidget
{
    Q_OBJECT
public:
    QListView *view() const { return m_view; }
    CardListModelBase *cardModel() const { return m_model; }
    CardDelegateBase *delegate() const { return m_delegate; }
    // The pull-to-refresh; none until setPull.
    PullRefresh *pull() const { return m_pull; }

    // What shows while the list has no rows (a picture, a text, a button); the list owns it.
    void setEmptyState(QWidget *empty);
    // Whether the empty state may show now (a list that offers it in one mode only).
    void setEmptyAllowed(bool allowed);
    bool isShowingEmptyState() const;
    // Wheeling or dragging down past the top runs sync once (PullRefresh).
    void setPull(PullRefresh::Run sync);
    // The cards whose key the box writes or deletes are drawn again, the others stay as drawn.
    void followBox(::Box *box); // (QFrame has a Box of its own)
    template<class T, class K>
    void followBox(const RecordBox<T, K> &box)
    {
        box.listenKeys(
            this,
            [this](const QList<K> &keys) {
                QStringList texts;
                texts.reserve(keys.size());
                for (const K &key : keys)
                    texts.append(BoxKey::text(key));
                refreshKeys(texts);
            },
            Qt::QueuedConnection);
    }

    // Draws every card again.
    void redraw();
    // Lays the cards out as tiles that wrap into rows, `spacing` apart, the view scrolling by
    // pixels over the screen's own ground.
    void wrapIntoRows(int spacing);
    // Draws every card again whenever sender emits signal (a picture arrived, a mark changed).
    template<typename Sender, typename Signal>
    void redrawOn(const Sender *sender, Signal signal)
    {
        connect(sender, signal, this, [this] { redraw(); });
    }

Q_SIGNALS:
    // pos is in the view's viewport, within the card's rect (view()->visualRect(index)).
    void tapped(const QModelIndex &index, const QPoint &pos);
    void held(const QModelIndex &index);

protected:
    CardListBase(CardListModelBase *model, CardDelegateBase *delegate, QWidget *parent);

private:
    void refreshKeys(const QStringList &keys);
    void showState();

    CardListModelBase *m_model;
    CardDelegateBase *m_delegate;
    QListView *m_view;
    QWidget *m_empty = nullptr;
    PullRefresh *m_pull = nullptr;
    bool m_emptyAllowed = true;
};

// A card list of records of type T, each row painted by a CardDelegate<T>:
//
//     auto *cards = new CardList<BrowserModel>([](const BrowserModel &d) { return QString::number(d.id); },
//                                              new HostCardDelegate, this);
//     cards->setRows(devices);
template<typename T>
class CardList : public CardListBase
{
public:
    CardList(typename CardListModel<T>::KeyOf keyOf, CardDelegate<T> *delegate, QWidget *parent = nullptr)
        : CardListBase(new CardListModel<T>(std::move(keyOf)), delegate, parent)
    {
    }

    CardListModel<T> *model() const { return static_cast<CardListModel<T> *>(cardModel()); }
    const QList<T> &rows() const { return model()->rows(); }
    void setRows(QList<T> rows) { model()->setRows(std::move(rows)); }
    const T *recordAt(const QModelIndex &index) const
    {
        return index.model() == model() ? model()->at(index.row()) : nullptr;
    }
};
