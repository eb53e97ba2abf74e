// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class QWidget;

// The warnings and confirmation texts of the shared list and picker templates, kept out of their
// headers so that a screen including a template does not read every message key.
namespace ListWarnings {

void noneTicked(QWidget *context);              // nothing ticked for an action on the ticked rows
void notExactlyOne(int ticked, QWidget *context); // an action on one row, with none or several ticked
void pickLimit(int limit, QWidget *context);    // a picker with a limit, at the limit
void pickOne(QWidget *context);                 // a single picker submitted with several chosen
void ownerUnknown(QWidget *context);            // a picker of an owner's records with no owner chosen
QString deleteTitle();
QString deleteYes();
// Asks before the ticked rows are deleted: true only when the operator pressed "Delete".
QCoro::Task<bool> confirmDeleteTicked(QWidget *context);

} // namespace ListWarnings
