// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/dialogs/confirm_dialog.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace MvTest {

// Answers the next question asked in the window of context, as soon as it shows: its yes button
// when yes, its cancel button otherwise. The watch ends with the answer or with context.
inline void answerNextQuestion(QWidget *context, bool yes)
{
    auto *watch = new QTimer(context);
    watch->setInterval(10);
    QObject::connect(watch, &QTimer::timeout, context, [context, watch, yes] {
        ConfirmDialog *question = ConfirmDialog::current(context);
        if (!question)
            return;
        watch->stop();
        watch->deleteLater();
        (yes ? question->yesButton() : question->cancelButton())->click();
    });
    watch->start();
}

} // namespace MvTest
