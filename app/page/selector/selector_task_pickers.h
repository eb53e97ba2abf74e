// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "page/task/task_form_pickers.h"

// The task settings form's pickers: each selection item opens the selector of its kind, and the
// form's field takes the answer by the family's rules (a one-record item only a one-record answer;
// a many-record item appends what it does not hold yet).
class SelectorTaskPickers : public TaskFormPickers
{
public:
    QCoro::Task<QList<Choice>> lookup(QString uiType, QList<QJsonValue> ids) override;
    QCoro::Task<std::optional<QList<Choice>>> choose(QWidget *context, Request request) override;

    static SelectorTaskPickers &instance();
    // The extensions a file item of that kind lists.
    static QString extensionsOf(const QString &uiType);
    // Device, phone and template items, and many-file items, belong to a company.
    static bool needsCompany(const QString &uiType, bool single);
    // The field rule over the dialog's answer: nothing keeps the item as it was.
    static std::optional<QList<Choice>> take(const Request &request, const std::optional<QList<Choice>> &answer);
};
