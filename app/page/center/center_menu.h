// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/company_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

class QWidget;

// The company centre's menu as a table: what each entry shows, the value of `center_tab_sel`
// that highlights it and the location it leads to.
namespace CenterMenu {

struct Entry
{
    enum Tap {
        Go,     // the router goes to the location
        Device, // a browser device is chosen first; "%1" of the location stands for its id
    };
    QString select;   // the value of center_tab_sel that highlights the entry
    QString location; // where a tap goes
    QString (*title)() = nullptr;
    // The subtitle as it reads now (the recharge entry's is the balance line).
    QString (*subtitle)() = nullptr;
    Tap tap = Go;
};

// The entries in menu order; "Customer Management" only for a company that may manage
// sub-companies.
QList<Entry> entries(bool isProxy);

// What a tap on the entry does: goes to its location, or first lets the operator choose one of the
// company's browser devices over context (nothing happens when the choice is dismissed).
QCoro::Task<> open(Entry entry, QWidget *context);

// "USD: 12.50  Computing power : 300" of the company record.
QString balanceLine(const CompanyModel &company);

// The balance line of the record stored under `company` (an empty record when none is stored).
QString storedBalanceLine();

} // namespace CenterMenu
