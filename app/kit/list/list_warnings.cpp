// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "list_warnings.h"

#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/toast/toasts.h"

namespace ListWarnings {

void noneTicked(QWidget *context)
{
    Tools::showWarnToast(S::operateSel(), {.context = context});
}

void notExactlyOne(int ticked, QWidget *context)
{
    Tools::showWarnToast(ticked == 0 ? S::selectOneItem() : S::c53(), {.context = context});
}

void pickLimit(int limit, QWidget *context)
{
    Tools::showWarnToast(S::pickLimit(limit), {.context = context});
}

void pickOne(QWidget *context)
{
    Tools::showWarnToast(S::selectOneItem(), {.context = context});
}

void ownerUnknown(QWidget *context)
{
    Tools::showWarnToast(S::a94(), {.context = context});
}

QString deleteTitle()
{
    return S::notice();
}

QString deleteYes()
{
    return S::delete_();
}

QCoro::Task<bool> confirmDeleteTicked(QWidget *context)
{
    co_return co_await ConfirmDialog::ask(context, &deleteTitle, &S::deleteSel, &deleteYes);
}

} // namespace ListWarnings
