// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "damaged_box_dialog.h"

#include "generated/l10n.h"
#include "kit/toast/toasts.h"
#include "util/box/box_set_aside.h"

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

MissingKey::Choice askMissingKey(int sealedBoxes)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return MissingKey::Choice::Quit;
    QMessageBox dialog(QMessageBox::Warning, S::boxKeyMissingTitle(), S::boxKeyMissingText(sealedBoxes));
    dialog.setObjectName(QStringLiteral("missingKeyDialog"));
    QPushButton *tryAgain = dialog.addButton(S::boxKeyMissingTryAgain(), QMessageBox::AcceptRole);
    QPushButton *setAside = dialog.addButton(S::boxKeyMissingSetAside(), QMessageBox::DestructiveRole);
    dialog.addButton(S::boxDamagedQuit(), QMessageBox::RejectRole);
    dialog.setDefaultButton(tryAgain);
    dialog.exec();
    if (dialog.clickedButton() == tryAgain)
        return MissingKey::Choice::TryAgain;
    if (dialog.clickedButton() == setAside)
        return MissingKey::Choice::SetAside;
    return MissingKey::Choice::Quit;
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

void showNoKeyStore(const QString &reason)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QMessageBox dialog(QMessageBox::Critical, S::keyStoreUnavailableTitle(), S::keyStoreUnavailableText());
    // The same window as any failed start, so whoever waits for it finds it.
    dialog.setObjectName(QStringLiteral("startFailureDialog"));
    dialog.setProperty("noKeyStore", true);
    dialog.setDetailedText(reason);
    dialog.exec();
}

} // namespace DamagedBoxDialog
