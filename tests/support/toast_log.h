// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/toast/toast_pill.h"

#include <QEvent>
#include <QObject>
#include <QStringList>

// Records the text of every toast that shows while it is installed on the application.
class ToastLog : public QObject
{
public:
    QStringList texts;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *pill = qobject_cast<ToastPill *>(watched))
                texts << pill->text();
        return false;
    }
};
