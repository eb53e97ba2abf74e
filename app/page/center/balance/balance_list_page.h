// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "balance_list_state.h"
#include "kit/list/list_page.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

// The company's balance movements, 50 to a page, filtered by direction, category, state and a date
// range, under the current balance and the confirmed sum of the matching records. What it knows
// and asks for is its state's; the screen draws it and forwards the operator's choices.
class BalanceListPage : public QWidget
{
    Q_OBJECT
public:
    explicit BalanceListPage(QWidget *parent = nullptr);

    ListPage<BalanceModel> *list() const { return m_list; }
    QLineEdit *fromField() const { return m_from; }
    QLineEdit *toField() const { return m_to; }
    BalanceListState *state() const { return m_state; }
    double sum() const { return m_state->sum(); }

    // A filter's position in its list; the list loads again from its first page.
    void setDirection(int position);
    void setCategory(int position);
    void setState(int position);
    QCoro::Task<> loadData(int cacheAge = CacheAge::PageChange);

private:
    QToolButton *filterMenu(const QString &name, const QList<BalanceFilters::Choice> &choices,
                            int (BalanceListState::*position)() const, void (BalanceListState::*choose)(int));
    QLineEdit *dateField(const QString &name, const QString &text, void (BalanceListState::*typed)(const QString &));
    QCoro::Task<> pickDate(QLineEdit *field);
    void filterChanged();
    void redrawTotals();

    BalanceListState *m_state;
    ListPage<BalanceModel> *m_list = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QLabel *m_totals = nullptr;
    QList<QToolButton *> m_menus;
};
