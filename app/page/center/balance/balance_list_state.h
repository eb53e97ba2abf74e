// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/balance_model.h"
#include "model/company_model.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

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

// What the balance records screen knows and does, without a window: the company record read once
// when it opens, the filters (positions in the direction, category and state lists, and the two
// date texts as typed), the pages of matching records and the confirmed sum of the latest load. A
// load that waits finds the object gone when it was deleted meanwhile and changes nothing.
class BalanceListState : public QObject
{
    Q_OBJECT
public:
    // `now` in seconds: the dates run from a year before it to a day after it.
    explicit BalanceListState(qint64 now, QObject *parent = nullptr);
    ~BalanceListState() override;

    const CompanyModel &company() const { return m_company; }
    double sum() const { return m_sum; }

    int direction() const { return m_direction; }
    int category() const { return m_category; }
    int statue() const { return m_statue; }
    void setDirection(int position) { m_direction = position; }
    void setCategory(int position) { m_category = position; }
    void setStatue(int position) { m_statue = position; }

    // The date texts as the fields hold them; they count at the next load.
    const QString &from() const { return m_from; }
    const QString &to() const { return m_to; }
    void setFrom(const QString &text) { m_from = text; }
    void setTo(const QString &text) { m_to = text; }

    // What a load sends besides the page.
    struct Query
    {
        qint64 io = -1;
        qint64 cate = -1;
        qint64 statue = -1;
        qint64 start = 0;
        qint64 end = 0;
    };
    Query query() const;

    // One page of the records the filters match. When the answer of the latest load succeeds, its
    // sum becomes the one shown and `totalsChanged` follows; an earlier load's answer leaves it,
    // as the list applies only the latest load's rows.
    QCoro::Task<ApiPage<BalanceModel>> fetch(int page);

    // "Balance : $ 250.50    Accumulated confirmed amount : $ 12.00" in the current language.
    QString totals() const;
    static QString dollars(double amount);

    // The day the date picker starts on: the field's day, today when it holds no date.
    static QDate pickerStart(const QString &text, QDate today);
    // A picked day as the field then holds it: that day at midnight, "2024-03-05 00:00:00.000".
    static QString pickedText(QDate day);

Q_SIGNALS:
    void totalsChanged();

private:
    CompanyModel m_company;
    QString m_from;
    QString m_to;
    int m_direction = 0;
    int m_category = 0;
    int m_statue = 0;
    double m_sum = 0.0;
    int m_fetches = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
