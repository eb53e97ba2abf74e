// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "choice_popup.h"

#include "generated/l10n.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

constexpr int IdRole = Qt::UserRole + 1;
constexpr int PinnedRole = Qt::UserRole + 2;
constexpr int PopupWidth = 280;

// The search keeps the entry that stands above the others.
class ChoiceFilter : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        if (sourceModel()->index(row, 0, parent).data(PinnedRole).toBool())
            return true;
        return QSortFilterProxyModel::filterAcceptsRow(row, parent);
    }
};

} // namespace

ChoicePopup *ChoicePopup::open(QWidget *anchor, Spec spec, Done done)
{
    auto *popup = new ChoicePopup(anchor, std::move(spec), std::move(done));
    popup->place(anchor);
    popup->show();
    popup->m_search->setFocus();
    return popup;
}

ChoicePopup::ChoicePopup(QWidget *anchor, Spec spec, Done done)
    : QFrame(anchor, Qt::Popup)
    , m_mode(spec.mode)
    , m_done(std::move(done))
    , m_title(new QLabel(this))
    , m_search(new QLineEdit(this))
    , m_list(new QListView(this))
    , m_model(new QStandardItemModel(this))
    , m_filter(new ChoiceFilter(this))
{
    setObjectName(QStringLiteral("ChoicePopup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    m_title->setObjectName(QStringLiteral("PickerTitle"));
    m_title->setVisible(bool(spec.title));
    if (spec.title)
        Tr::text(m_title, spec.title);
    m_search->setObjectName(QStringLiteral("choiceSearch"));
    m_search->setClearButtonEnabled(true);
    Tr::placeholder(m_search, &S::searchKey);
    m_list->setObjectName(QStringLiteral("choiceList"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setUniformItemSizes(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    const QSet<qint64> ticked(spec.ticked.cbegin(), spec.ticked.cend());
    const auto add = [this, &ticked](const ChoiceEntry &entry, bool pinned) {
        auto *item = new QStandardItem(entry.text);
        item->setData(entry.id, IdRole);
        item->setData(pinned, PinnedRole);
        item->setToolTip(PlainTip::of(entry.text));
        // Ticked by a click anywhere on the row, not by the indicator alone.
        item->setFlags(Qt::ItemIsEnabled);
        if (m_mode == Mode::Several)
            item->setData(ticked.contains(entry.id) ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        if (pinned)
            item->setTextAlignment(Qt::AlignCenter);
        m_model->appendRow(item);
    };
    if (spec.first && m_mode == Mode::One) {
        add(ChoiceEntry{spec.first->id, QString()}, true);
        // The search keeps it, whatever its text in the language of the moment.
        Tr::bind(this, "pinned", [item = m_model->item(0), make = spec.first->text] {
            item->setText(make());
            item->setToolTip(PlainTip::of(item->text()));
        });
    }
    for (const ChoiceEntry &entry : std::as_const(spec.entries))
        add(entry, false);
    m_filter->setSourceModel(m_model);
    m_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_list->setModel(m_filter);

    auto *column = BoxLayout::column(this, {6, 6, 6, 6}, 6);
    column->addWidget(m_title);
    column->addWidget(m_search);
    column->addWidget(m_list, 1);

    connect(m_search, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_filter->setFilterFixedString(text.trimmed()); });
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) { take(index.row()); });
}

QList<qint64> ChoicePopup::tickedIds() const
{
    QList<qint64> out;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row);
        if (item->data(Qt::CheckStateRole).toInt() == Qt::Checked)
            out << item->data(IdRole).toLongLong();
    }
    return out;
}

void ChoicePopup::take(int proxyRow)
{
    const QModelIndex at = m_filter->mapToSource(m_filter->index(proxyRow, 0));
    QStandardItem *item = m_model->itemFromIndex(at);
    if (!item)
        return;
    if (m_mode == Mode::Several) {
        const bool on = item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
        item->setData(on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        return;
    }
    m_chosen = item->data(IdRole).toLongLong();
    close();
}

void ChoicePopup::place(QWidget *anchor)
{
    const int rowHeight = std::max(m_list->sizeHintForRow(0), fontMetrics().height() + 8);
    const int rows = std::max(1, m_model->rowCount());
    m_list->setFixedHeight(std::min(MaxListHeight, rows * rowHeight + 4));
    setFixedWidth(std::max(PopupWidth, anchor->width()));
    adjustSize();
    const QPoint below = anchor->mapToGlobal(QPoint(0, anchor->height()));
    const QScreen *screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    QRect room = screen ? screen->availableGeometry() : QRect(below, size());
    QPoint at = below;
    if (at.y() + height() > room.bottom()) {
        const int above = anchor->mapToGlobal(QPoint(0, 0)).y() - height();
        at.setY(above >= room.top() ? above : std::max(room.top(), room.bottom() - height()));
    }
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width())));
    move(at);
}

void ChoicePopup::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    if (m_answered)
        return;
    m_answered = true;
    const Done done = m_done; // the answer may end the popup's owner
    if (m_mode == Mode::Several)
        done(tickedIds());
    else
        done(m_chosen ? std::optional<QList<qint64>>(QList<qint64>{*m_chosen}) : std::nullopt);
}

void ChoicePopup::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // One: the first entry the search shows; Several: the ticks as they stand.
        if (m_mode == Mode::One && m_filter->rowCount() > 0)
            take(m_filter->rowCount() > 1 && m_filter->index(0, 0).data(PinnedRole).toBool() ? 1 : 0);
        else
            close();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}
