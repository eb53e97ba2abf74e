// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_batch.h"
#include "android_phone_card.h"

#include <QWidget>

#include <memory>

class AndroidBoxState;
class QLineEdit;
class QMenu;
class QToolButton;
namespace AndroidViews {
class Chip;
}

// The shell of the phone branch: the phone list with its filters and batch menu on the left (280
// wide), the page of the current route on the right.
class AndroidBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit AndroidBoxPage(QWidget *content, QWidget *parent = nullptr);

    // The ids the list shows now.
    QList<qint64> listedIds() const;
    QLineEdit *searchField() const { return m_search; }
    AndroidBoxState *state() const { return m_state; }
    // The painted phone cards, one per listed id.
    CardList<AndroidPhoneSlot> *list() const { return m_list; }
    // The batch menu's entries, as it would open now.
    QMenu *batchMenu() const { return m_batch; }

    QCoro::Task<> onRefresh();
    QCoro::Task<> batchResetManager();
    QCoro::Task<> batchLabel();
    QCoro::Task<> batchDelete();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCoro::Task<> chooseOnline();
    QWidget *header();
    QWidget *filterBar();
    QWidget *bottomBar();
    void rebuildList();
    void pressCard(const QModelIndex &index, const QPoint &pos);
    void refreshFilterBar();
    QCoro::Task<std::optional<QList<AndroidModel>>> pickPhones();

    AndroidBoxState *m_state = nullptr;
    QLineEdit *m_search = nullptr;
    AndroidViews::Chip *m_onlineChip = nullptr;
    QToolButton *m_boxButton = nullptr;
    QToolButton *m_seatButton = nullptr;
    QToolButton *m_labelButton = nullptr;
    CardList<AndroidPhoneSlot> *m_list = nullptr;
    QMenu *m_batch = nullptr;
};
