// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "kit/list/page_interface.h"
#include "model/select_model.h"
#include "model/wa_api_model.h"

#include <QCoro/QCoroTask>
#include <QObject>

// A template as a row of the template list: the record and its tick.
struct WaTemplateRow : SelectModel
{
    WaTemplate templ;

    bool operator==(const WaTemplateRow &other) const { return templ.id == other.templ.id; }
};

// What the template list of one Business API account does, without a window: every template
// whatever its review state, always asked anew; the back-end bringing them up to date with the
// provider; the deletion of one. The calls keep what they need in their own frames, so one that
// waits while the object is deleted still ends as it began.
class WaTemplateListState : public QObject
{
    Q_OBJECT
public:
    explicit WaTemplateListState(qint64 accountId, QObject *parent = nullptr);

    qint64 accountId() const { return m_id; }
    // Every template is a row of one page.
    QCoro::Task<PageAnswer<WaTemplateRow>> fetch() const;
    QCoro::Task<ApiResult> sync() const;
    // Deletes the template and then brings the account's list up to date, so the provider's copy
    // goes too; the answer is the deletion's. A refused deletion syncs nothing.
    QCoro::Task<ApiResult> remove(qint64 templateId) const;

private:
    qint64 m_id;
};
