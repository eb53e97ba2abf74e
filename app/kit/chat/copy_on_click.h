// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;

// A click on a message bubble copies its text and says so (a drag that selects part of the text
// does not). Lives as long as the bubble.
class CopyOnClick : public QObject
{
public:
    // Watches the bubble and every widget in it.
    static void watch(const QString &text, QWidget *bubble);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CopyOnClick(QString text, QWidget *bubble);

    QString m_text;
    QPointer<QWidget> m_bubble;
    QPoint m_pressAt;
};
