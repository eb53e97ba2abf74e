// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/toast/toast_pill.h"

#include <QColor>
#include <QEvent>
#include <QHash>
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

// Records the colour of every toast that shows while it is installed, by its text: the colour
// tells the kind (information, success, warning, failure).
class ToastColours : public QObject
{
public:
    QHash<QString, QColor> shown;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *pill = qobject_cast<ToastPill *>(watched))
                shown.insert(pill->text(), pill->color());
        return false;
    }
};
