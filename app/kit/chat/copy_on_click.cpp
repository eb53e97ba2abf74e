// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "copy_on_click.h"

#include "generated/l10n.h"
#include "kit/toast/toasts.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

// Copies a bubble's text on a left click, through one event filter shared by the bubble and the
// child widgets it has when watch() runs; children added later are not covered. The press position
// kept by the filter is compared at release to tell a click from a drag.
CopyOnClick::CopyOnClick(QString text, QWidget *bubble)
    : QObject(bubble)
    , m_text(std::move(text))
    , m_bubble(bubble)
{
}

void CopyOnClick::watch(const QString &text, QWidget *bubble)
{
    auto *filter = new CopyOnClick(text, bubble);
    bubble->installEventFilter(filter);
    for (QWidget *child : bubble->findChildren<QWidget *>())
        child->installEventFilter(filter);
}

bool CopyOnClick::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressAt = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto *release = static_cast<QMouseEvent *>(event);
        // Distance is |dx| + |dy|: a move of 2 and 1 gives 3 and copies, 2 and 2 gives 4 and does
        // not.
        if (release->button() == Qt::LeftButton
            && (release->globalPosition().toPoint() - m_pressAt).manhattanLength() < 4 && m_bubble) {
            QGuiApplication::clipboard()->setText(m_text);
            Tools::showOkToast(S::copySuccess(), {.context = m_bubble.data()});
        }
    }
    return QObject::eventFilter(watched, event);
}
