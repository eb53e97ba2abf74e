// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "damaged_box_dialog.h"

#include "generated/l10n.h"
#include "util/box/box_set_aside.h"
#include "util/view/toasts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace DamagedBoxDialog {

bool ask(const QString &box, const QString &reason)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    QMessageBox dialog(QMessageBox::Warning, S::boxDamagedTitle(), S::boxDamagedText(box));
    dialog.setObjectName(QStringLiteral("damagedBoxDialog"));
    dialog.setDetailedText(reason);
    QPushButton *setAside = dialog.addButton(S::boxDamagedSetAside(), QMessageBox::AcceptRole);
    dialog.addButton(S::boxDamagedQuit(), QMessageBox::RejectRole);
    dialog.setDefaultButton(setAside);
    dialog.exec();
    return dialog.clickedButton() == setAside;
}

void showNotices()
{
    for (const BoxSetAside::Notice &notice : BoxSetAside::takeNotices())
        Tools::showWarnToast(S::boxSetAsideNotice(notice.box, notice.keptAs));
}

void showStartFailure(const QString &reason)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QMessageBox dialog(QMessageBox::Critical, S::startUpFailedTitle(), S::startUpFailedText(reason));
    dialog.setObjectName(QStringLiteral("startFailureDialog"));
    dialog.exec();
}

} // namespace DamagedBoxDialog
