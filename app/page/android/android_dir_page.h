// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_dir_state.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QListView;

// The entries of the folder shown, for the painted list: a folder of thousands of files is one
// model reset, not a widget per file.
class AndroidDirModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        PathRole = Qt::UserRole + 1,
        FolderRole,
        InfoRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void setEntries(QList<AndroidDirEntry> entries);
    const QList<AndroidDirEntry> &entries() const { return m_entries; }
    const AndroidDirEntry *at(int row) const { return row >= 0 && row < m_entries.size() ? &m_entries.at(row) : nullptr; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<AndroidDirEntry> m_entries;
};

// Paints an entry: its icon, the name with a file's details under it, and the row's buttons at the
// far end (install for a package, download for a file, delete for both). A press on a button
// runs it; a press elsewhere is the list's click (a folder opens).
class AndroidDirDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum class Action { Install, Download, Delete };
    struct Button
    {
        Action action;
        QRect rect;
    };

    using QStyledItemDelegate::QStyledItemDelegate;

    // The buttons of an entry in a row's rectangle, left to right.
    static QList<Button> buttons(const AndroidDirEntry &entry, const QRect &row);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // Whether the last press on this row was taken by one of its buttons (the list's click that
    // follows it is then no click on the row); asking clears it.
    bool takePressed(const QModelIndex &index);

Q_SIGNALS:
    void triggered(const AndroidDirEntry &entry, AndroidDirDelegate::Action action);

private:
    QPersistentModelIndex m_pressed;
};

// The file manager of one phone: a breadcrumb over the entries of the current folder, with
// download, install, delete and upload.
class AndroidDirPage : public QWidget
{
    Q_OBJECT
public:
    // Asks where to save a download (suggested name) or which file to upload; "" for none.
    using AskPath = std::function<QCoro::Task<QString>(QWidget *parent, const QString &suggested)>;

    explicit AndroidDirPage(qint64 phoneId, QWidget *parent = nullptr);

    AndroidDirState *state() const { return m_state; }
    QListView *entries() const { return m_entries; }
    QWidget *breadcrumb() const { return m_crumbs; }
    void setAskSave(AskPath ask) { m_askSave = std::move(ask); }
    void setAskOpen(AskPath ask) { m_askOpen = std::move(ask); }

    QCoro::Task<> download(AndroidDirEntry entry);
    QCoro::Task<> upload();
    QCoro::Task<> remove(AndroidDirEntry entry);
    QCoro::Task<> install(AndroidDirEntry entry);

private:
    void rebuild();
    void drawCrumbs();

    AndroidDirState *m_state;
    QWidget *m_crumbs = nullptr;
    QHBoxLayout *m_crumbRow = nullptr;
    AndroidDirModel *m_model = nullptr;
    AndroidDirDelegate *m_delegate = nullptr;
    QListView *m_entries = nullptr;
    AskPath m_askSave;
    AskPath m_askOpen;
};
