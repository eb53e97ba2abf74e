// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

// The pickers that the task settings form opens for its selection items (countries, products,
// categories, templates, files, phones, browser devices). The selector dialogs replace the minimal
// chooser given here, which takes the ids or file digests as typed text.
class TaskFormPickers
{
public:
    struct Choice
    {
        QJsonValue id; // an integer id, or a file digest
        QString name;
        bool operator==(const Choice &) const = default;
    };
    struct Request
    {
        QString uiType;
        bool single = true;
        qint64 uid = 0;         // the company; 0 makes device, template and file pickers refuse
        qint64 browserType = 0; // browser devices of this platform target only; 0: all
        QString label;
        QString hint;
        QList<Choice> current;
    };

    virtual ~TaskFormPickers() = default;

    // The records the stored ids or digests name, in their order; a failed look-up gives none.
    virtual QCoro::Task<QList<Choice>> lookup(QString uiType, QList<QJsonValue> ids) = 0;
    // Lets the operator choose; nothing when dismissed.
    virtual QCoro::Task<std::optional<QList<Choice>>> choose(QWidget *context, Request request) = 0;

    // The installed pickers; the minimal chooser while none is installed.
    static TaskFormPickers &instance();
    static void install(TaskFormPickers *pickers);
    static bool installed();
    // The chooser that takes ids or file digests as typed text.
    static TaskFormPickers &minimal();
};
