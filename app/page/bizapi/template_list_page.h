// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_page.h"
#include "template_list_state.h"

#include <QColor>
#include <QCoro/QCoroTask>

namespace WaTemplateExt {
// The colour of a review state: pending blue, approved green, rejected red, disabled grey, else black.
QColor getStatueColor(const QString &status);
} // namespace WaTemplateExt

// The templates of one account whatever their review state: the back-end brings them up to date
// with the provider ("Sync"), the builder makes new ones, one ticked template is deleted.
class WaTemplateListPage : public ListPage<WaTemplateRow>
{
    Q_OBJECT
public:
    explicit WaTemplateListPage(WaAccount account, QWidget *parent = nullptr);

    const WaAccount &account() const { return m_account; }
    WaTemplateListState *listState() const { return m_state; }
    QCoro::Task<> sync();
    QCoro::Task<> remove();
    // Opens the builder for the category and reads the list again once it has closed.
    QCoro::Task<> create(QString category);

Q_SIGNALS:
    // The builder is open over the list (for the tests).
    void builderOpened(QWidget *builder);

private:
    WaAccount m_account;
    WaTemplateListState *m_state;
};
