// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>

class TaskEditorPage;

namespace Tools {

// Queues a task of the command on a browser device through the task editor, its settings started
// from `settings` (JSON text): the task kind is looked up under the loading overlay of the
// element's window, then the editor opens as a page over the element's page for the signed-in
// company. A failed
// look-up is told in a toast; nothing happens once the element is gone. Answers the editor, or
// null when none opened.
QCoro::Task<TaskEditorPage *> goBrowserAddTask(QWidget *element, QString command, qint64 deviceId, QString settings);

} // namespace Tools
