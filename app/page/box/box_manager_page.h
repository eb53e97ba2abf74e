// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "box_manager_state.h"
#include "service/box/box_batch.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGridLayout;
class BoxRowsModel;
class QAbstractListModel;
class QListView;
class QListWidget;
class QToolButton;
class RemoteAndroidSim;

// The boxes of the local network and their containers: the known boxes with their state, the
// twelve machine positions, the containers of the chosen box on the chosen positions and live
// pictures of the ticked running ones; single starts, stops and renames, and the batch actions.
class AndroidMytManager : public QWidget
{
    Q_OBJECT
public:
    explicit AndroidMytManager(QWidget *parent = nullptr);

    BoxManagerState &state() { return m_state; }
    QListView *boxList() const { return m_boxes; }
    QListWidget *positionList() const { return m_positions; }
    QListView *containerList() const { return m_containers; }
    QCheckBox *selectAllBox() const { return m_all; }
    const QList<QToolButton *> &actions() const { return m_actions; }
    QList<RemoteAndroidSim *> previewTiles() const;

    QCoro::Task<> betchRemove();
    QCoro::Task<> betchBindTalvex();
    QCoro::Task<> betchInstallApp(QStringList files);
    QCoro::Task<> betchReset();
    QCoro::Task<> refresh();

private:
    QCoro::Task<> askInstallApp();
    void redrawBoxes();
    void redrawPositions();
    void redrawContainers();
    void redrawPreviews();
    QCoro::Task<> startOrStop(MytSimModel sim);
    QCoro::Task<> renameOne(MytSimModel sim);
    bool emptySelection();
    // `work` on every chosen container, a box's containers together, under the progress overlay
    // (`prepare` first, when given); then the containers again.
    QCoro::Task<> runOnSelection(std::function<QCoro::Task<bool>(BoxBatch::Entry)> work,
                                 std::function<QCoro::Task<>()> prepare = {});

    BoxManagerState m_state;
    QList<QToolButton *> m_actions;
    QListView *m_boxes;
    BoxRowsModel *m_boxRows;
    QListWidget *m_positions;
    QListView *m_containers;
    QAbstractListModel *m_containerRows = nullptr;
    QCheckBox *m_all;
    QWidget *m_previewArea;
    QGridLayout *m_previewGrid;
    QWidget *m_previewEmpty = nullptr; // shown while no container is previewed
    QHash<QString, QPointer<RemoteAndroidSim>> m_tiles;
    class QLabel *m_local = nullptr;
};
