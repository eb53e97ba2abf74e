// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_page.h"
#include "model/balance_model.h"
#include "model/company_model.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

// The filters of the balance records as the back-end takes them: -1 stands for any value.
namespace BalanceFilters {

struct Choice
{
    QString (*label)();
};
const QList<Choice> &directions(); // in/out, in, out
const QList<Choice> &categories(); // any, auto recharge, hand recharge, hand deduction, SMS
const QList<Choice> &states();     // any, submitted, processing, success, fail

// The code sent for a list position: the position minus one.
inline qint64 codeOf(int position) { return position - 1; }

// "2024-03-05 14:07:09" (or with milliseconds) read as local time, in whole seconds; 0 when the
// text is not such a date.
qint64 boundOf(const QString &text);

} // namespace BalanceFilters

// The company's balance movements, 50 to a page, filtered by direction, category, state and a date
// range, under the current balance and the confirmed sum of the matching records.
class BalanceListPage : public QWidget
{
    Q_OBJECT
public:
    explicit BalanceListPage(QWidget *parent = nullptr);

    ListPage<BalanceModel> *list() const { return m_list; }
    QLineEdit *fromField() const { return m_from; }
    QLineEdit *toField() const { return m_to; }
    double sum() const { return m_sum; }

    // A filter's position in its list; the list loads again from its first page.
    void setDirection(int position);
    void setCategory(int position);
    void setState(int position);
    QCoro::Task<> loadData(int cacheAge = CacheAge::PageChange);

private:
    QToolButton *filterMenu(const QString &name, const QList<BalanceFilters::Choice> &choices, int *position);
    QLineEdit *dateField(const QString &name, qint64 time);
    QCoro::Task<> pickDate(QLineEdit *field);
    void filterChanged();
    void redrawTotals();

    ListPage<BalanceModel> *m_list = nullptr;
    CompanyModel m_company;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QLabel *m_totals = nullptr;
    QList<QToolButton *> m_menus;
    int m_direction = 0;
    int m_category = 0;
    int m_state = 0;
    double m_sum = 0.0;
    int m_fetches = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
