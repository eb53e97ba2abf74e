// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/tr.h"

#include <QAbstractButton>
#include <QAbstractListModel>
#include <QColor>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>
#include <optional>

// Small painted pieces the cloud-phone screens share.

// A filled circle with a short text in it (a machine position, a state).
class Badge : public QWidget
{
public:
    Badge(const QString &text, QColor fill, int diameter, QWidget *parent = nullptr);
    void setFill(QColor fill);
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_text;
    QColor m_fill;
    QColor m_ink;
};

// The bar along the top edge of a container's preview: its short name and box address in white on
// black, and its machine position in a badge at the right.
class PreviewBar : public QWidget
{
public:
    PreviewBar(QString name, QString box, QString position, QWidget *parent = nullptr);
    QString text() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_name;
    QString m_box;
    QString m_position;
};

// A rounded button filled with one colour, white text; its colour marks it.
class ChipButton : public QAbstractButton
{
public:
    explicit ChipButton(const QString &text, QWidget *parent = nullptr);
    void setFill(QColor fill);
    QColor fill() const { return m_fill; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_fill;
};

class QAbstractItemView;

// Shows the empty state over the list's viewport while the list has no rows.
namespace BoxEmpty {
void follow(QAbstractItemView *list);
}

// The known boxes as painted rows: a dot green while the box answers, its address, "Online" or
// "Offline", and on the box list a "Delete" at the far end. The chosen box of the manager is
// drawn white on the selection's colour. A company's hundreds of boxes are one model, no widget each.
class BoxRowsModel : public QAbstractListModel
{
public:
    struct Row
    {
        QString address;
        bool online = false;
        bool chosen = false;
        bool operator==(const Row &) const = default;
    };
    enum Role {
        AddressRole = Qt::UserRole + 1,
        OnlineRole,
        ChosenRole,
    };

    using QAbstractListModel::QAbstractListModel;

    // The same addresses in the same order redraw the rows that changed only.
    void setRows(QList<Row> rows);
    const QList<Row> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<Row> m_rows;
};

class BoxRowDelegate : public QStyledItemDelegate
{
public:
    // remove: what a press on the row's "Delete" does; none: the row has no "Delete".
    explicit BoxRowDelegate(std::function<void(const QString &address)> remove, QObject *parent = nullptr);

    static constexpr int RowHeight = 40;
    // Where the row's "Delete" lies; empty without one.
    QRect removeRect(const QStyleOptionViewItem &option) const;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    std::function<void(const QString &)> m_remove;
};

// A one-line text question over the window: title, field, "Cancel" and "Submit". Answers the text
// as typed (possibly empty), or nothing when it was cancelled. The title is made again after a
// language switch while the question is open.
namespace BoxTextInput {
QCoro::Task<std::optional<QString>> ask(QWidget *context, Tr::Make title, QString initial);
}
