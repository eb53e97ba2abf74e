// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "browser_item_delegate.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>

class BrowserListModel;
class PullRefresh;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The fingerprint-browser devices: the device list on the left (header, search bar, list, bottom
// bar with the status chips and the batch menu) and the page of the chosen device beside it.
class BrowserBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit BrowserBoxPage(QWidget *content, QWidget *parent = nullptr);

    BrowserListModel *model() const { return m_model; }
    QListView *list() const { return m_list; }
    QLineEdit *search() const { return m_search; }
    QToolButton *onlineChip() const { return m_online; }
    QToolButton *platformButton() const { return m_platform; }
    QToolButton *labelButton() const { return m_labels; }
    QToolButton *refreshButton() const { return m_refresh; }
    QToolButton *batchButton() const { return m_batch; }
    const QList<QPushButton *> &statusChips() const { return m_chips; }
    PullRefresh *pullRefresh() const { return m_pull; }

    // The device-state dialog the online chip opens (installed at start-up); it stores the answer.
    using StatePicker = std::function<QCoro::Task<>(QWidget *context)>;
    static void setStatePicker(StatePicker picker);
    static bool statePickerInstalled();

    // What a click on a part of a device's row does.
    QCoro::Task<> rowClicked(qint64 id, BrowserItemDelegate::Part part);
    // Pull-to-refresh: the devices again from the back-end (5 s), a failure toasted.
    QCoro::Task<bool> onRefresh();

private:
    QWidget *header();
    QWidget *searchBar();
    QWidget *bottomBar();
    void rebuild();
    void showChips();
    // The texts again in the language just chosen.
    void retranslate();
    // Puts the status chips beside the icons when their whole texts fit there, in lines below them
    // when not.
    void placeChips();
    bool eventFilter(QObject *watched, QEvent *event) override;
    QCoro::Task<> refreshAll();
    QCoro::Task<> chooseOnline();

    BrowserListModel *m_model;
    QListView *m_list;
    PullRefresh *m_pull = nullptr;
    QLineEdit *m_search = nullptr;
    QToolButton *m_online = nullptr;
    QToolButton *m_platform = nullptr;
    QToolButton *m_sort = nullptr;
    QToolButton *m_refresh = nullptr;
    QToolButton *m_batch = nullptr;
    QToolButton *m_labels = nullptr;
    QToolButton *m_create = nullptr;
    QLabel *m_title = nullptr;
    QList<QPushButton *> m_chips;
    QWidget *m_bottomBar = nullptr;
    QHBoxLayout *m_iconRow = nullptr;
    QVBoxLayout *m_chipLines = nullptr;
    QList<int> m_chipLineOf; // the line of each chip as last placed (0: beside the icons)
};
